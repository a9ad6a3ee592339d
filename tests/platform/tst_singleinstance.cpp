#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <cstdio>

using platform::SingleInstance;

// The same program plays the other copy of the game when started with
//   --second NAME  start, and exit 0 when another copy runs, 3 when this one is first
//   --hold NAME    be the first copy: say "held", then "raised" for each raise request
namespace {

int otherCopy(const QString &mode, const QString &name)
{
    SingleInstance guard(name);
    if (mode == QLatin1String("--second"))
        return guard.acquire() ? 3 : 0;
    if (!guard.acquire())
        return 4;
    QObject::connect(&guard, &SingleInstance::raiseRequested, [] {
        std::fputs("raised\n", stdout);
        std::fflush(stdout);
    });
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec(); // until the test kills it
}

QString uniqueName() { return QStringLiteral("zp-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12); }

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    // Starts this program as another copy of the game.
    static void start(QProcess &p, const char *mode, const QString &name)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), name});
        QVERIFY(p.waitForStarted(5000));
    }
    static void holdFirstCopy(QProcess &p, const QString &name)
    {
        start(p, "--hold", name);
        QTRY_VERIFY_WITH_TIMEOUT(p.canReadLine(), 10000);
        QCOMPARE(p.readLine(), QByteArray("held\n"));
    }
    static int secondCopyExit(const QString &name)
    {
        QProcess second;
        start(second, "--second", name);
        if (!second.waitForFinished(15000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

private slots:
    void secondCopyRaisesTheFirstAndEnds()
    {
        const QString name = uniqueName();
        SingleInstance first(name);
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QVERIFY(first.acquire());
        QCOMPARE(first.failures(), 0);
        QVERIFY(QFileInfo::exists(first.lockPath()));

        QCOMPARE(secondCopyExit(name), 0);
        QTRY_COMPARE(raised.size(), 1);
        QCOMPARE(secondCopyExit(name), 0);
        QTRY_COMPARE(raised.size(), 2);
    }

    void theLockEndsWithTheFirstCopy()
    {
        const QString name = uniqueName();
        {
            SingleInstance first(name);
            QVERIFY(first.acquire());
        }
        QCOMPARE(secondCopyExit(name), 3);
    }

    void aCrashedCopyDoesNotBlockTheGame()
    {
        const QString name = uniqueName();
        QProcess crashed;
        holdFirstCopy(crashed, name);
        crashed.kill(); // no chance to clean up: lock file and socket stay behind
        QVERIFY(crashed.waitForFinished(5000));
        SingleInstance guard(name);
        QVERIFY(QFileInfo::exists(guard.lockPath()));
        QVERIFY(guard.acquire());
        QCOMPARE(guard.failures(), 0);
        // The socket it left behind was taken over as well.
        QSignalSpy raised(&guard, &SingleInstance::raiseRequested);
        QCOMPARE(secondCopyExit(name), 0);
        QTRY_COMPARE(raised.size(), 1);
    }

    void aLongRunningCopyKeepsItsLock()
    {
        const QString name = uniqueName();
        QProcess first;
        holdFirstCopy(first, name);
        // An hour-old lock of a copy that still runs is not stale.
        QFile lock(SingleInstance(name).lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        lock.close();

        SingleInstance second(name);
        QVERIFY(!second.acquire());
        QTRY_VERIFY_WITH_TIMEOUT(first.canReadLine(), 10000);
        QCOMPARE(first.readLine(), QByteArray("raised\n"));
        first.kill();
        first.waitForFinished(5000);
        QFile::remove(second.lockPath());
        QFile::remove(second.socketPath());
    }

    void failuresOnlySetFlags()
    {
        SingleInstance guard(QStringLiteral("no-such-folder-%1/zp").arg(uniqueName()));
        QVERIFY(guard.acquire()); // play goes on
        QCOMPARE(guard.failures(), SingleInstance::LockFailed | SingleInstance::ServerFailed);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1].startsWith(QLatin1String("--")))
        return otherCopy(args[1], args[2]);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
