#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace platform {

namespace {
const QByteArray raiseLine = QByteArrayLiteral("raise\n");
constexpr int connectTimeoutMs = 2000;
} // namespace

QString SingleInstance::runtimeFolder()
{
    // XDG_RUNTIME_DIR is private to the user; asking QStandardPaths for it would
    // warn on systems that have none, so the fallback is chosen here.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent)
{
    // The temporary folder is shared by all users: the user id keeps them apart.
    const QString base = QStringLiteral("%1/%2-%3").arg(runtimeFolder(), name).arg(::getuid());
    m_lockPath = base + QStringLiteral(".lock");
    m_socketPath = base + QStringLiteral(".socket");
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // The lock stays ours for the whole run, however long it lasts; a lock left by
    // a copy that crashed is recognised by its dead process and taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return true;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        askFirstCopy(); // even if the first copy does not answer, it runs
        return false;
    }
    m_failures |= LockFailed;
    listen();
    return true;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left here belongs to a crashed copy.
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath)) {
        m_failures |= ServerFailed;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine() == raiseLine)
                        emit raiseRequested();
                }
            });
        }
    });
}

bool SingleInstance::askFirstCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    // Bounded waits: this runs before the game has any screen or event loop.
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(raiseLine);
    const bool sent = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(connectTimeoutMs);
    return sent;
}

} // namespace platform
