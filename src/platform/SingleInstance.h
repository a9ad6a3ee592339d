#pragma once
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace platform {

// Lets the game run once per user: the first copy holds a lock file and listens
// on a local socket; a second copy finds the lock held, asks the first copy to
// come to the front through the socket, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // What did not work in the first copy; play goes on without it.
    enum Failure {
        ServerFailed = 1, // no socket: a second copy cannot raise this one
        LockFailed = 2,   // no lock: a second copy will run as well
    };

    // name: unique to the game; it names the lock file and the socket in the
    // user's runtime folder (or the temporary folder when there is none).
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True: this is the first copy (or the guard could not tell), play on.
    // False: another copy runs and has been asked to come forward; end at once.
    bool acquire();

    int failures() const { return m_failures; }
    QString lockPath() const { return m_lockPath; }
    QString socketPath() const { return m_socketPath; }

    // The folder that holds the lock and the socket.
    static QString runtimeFolder();

signals:
    // A second copy was started: bring the game's stage to the front.
    void raiseRequested();

private:
    void listen();
    bool askFirstCopy() const;

    QString m_lockPath;
    QString m_socketPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    int m_failures = 0;
};

} // namespace platform
