// Player files under real trouble, each copy of the game a process of its own:
// killed in the middle of saving, two pupils on one class folder at once, a full
// disk and a read-only one.
#include "files/PlayerFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace files;

namespace {

// The helper program is expected beside the test binary; initTestCase fails at once when it is not
// there.
QString child() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zp-playerfile-child"); }

// Returns the child's standard output and error joined and trimmed, or the text timed out after a
// minute; exitCode is written only when the child finished.
QString run(const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(child(), args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out");
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// A shell in a mount namespace of its own, as root: what it mounts goes with it.
// Empty when the machine does not allow it.
bool privateMountsWork()
{
    // A new mount namespace needs root here, so for anyone else the probe is not even tried.
    if (geteuid() != 0)
        return false;
    QProcess p;
    p.start(QStringLiteral("unshare"), {"-m", "--propagation", "private", "true"});
    // Runs the command true in a private mount namespace; only a normal exit with code 0 counts as
    // allowed.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString inPrivateMounts(const QString &script, const QString &folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's path and the folder go in through the environment, so the script uses them as
    // quoted $CHILD and $DIR instead of having paths spliced into its text.
    env.insert(QStringLiteral("CHILD"), child());
    env.insert(QStringLiteral("DIR"), folder);
    p.setProcessEnvironment(env);
    // With private propagation the tmpfs mounts made by the script stay inside this shell and
    // vanish when it ends, leaving the real folder as it was.
    p.start(QStringLiteral("unshare"), {"-m", "--propagation", "private", "sh", "-c", script});
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out");
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

} // namespace

class TestPlayerFileProcesses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo::exists(child()), qPrintable(child())); }

    void killedInTheMiddleOfSavingLeavesAWholeFile()
    {
        QTemporaryDir dir;
        // A whole file exists before the first kill, so every round has an old file that must
        // survive.
        QVERIFY(run({"saveone", dir.path(), "ANNA", "1"}).startsWith("saved"));
        // A fixed seed makes the kill delays the same on every run.
        QRandomGenerator random(20240501);
        for (int round = 0; round < 200; ++round) {
            QProcess saver;
            saver.start(child(), {"save", dir.path(), "ANNA", "1", "0"});
            QVERIFY(saver.waitForReadyRead(10000)); // saving has begun
            // Waits under 3 milliseconds, so the kills land at varied points of the write and
            // replace.
            QThread::usleep(random.bounded(3000));
            saver.kill(); // SIGKILL: no chance to tidy up
            QVERIFY(saver.waitForFinished(10000));
            const PlayerRead read = readPlayerFile(dir.filePath("ANNA.zr1"));
            QVERIFY2(read.status == PlayerRead::Ok, qPrintable(QStringLiteral("round %1").arg(round)));
            // A fresh child must also read the file and report room 1, the room every save here
            // writes.
            QCOMPARE(run({"read", dir.path(), "ANNA", "1"}), QStringLiteral("read 1"));
        }
        // Half-written new files may stay behind; they are never taken for players.
        QCOMPARE(listPlayers(dir.path()), QStringList{"ANNA"});
    }

    void twoPupilsOnOneClassFolderNeverReadATornRecord()
    {
        QTemporaryDir dir;
        QList<QProcess *> processes;
        const auto start = [&](const QStringList &args) {
            auto *p = new QProcess(this);
            p->start(child(), args);
            processes << p;
        };
        // Two writers save 400 times each into the same player file with rooms 1 and 2 while two
        // readers read it 3000 times each; the checks below need exit code 0 and the final counts
        // in each output.
        start({"save", dir.path(), "KLASS", "1", "400"});
        start({"save", dir.path(), "KLASS", "2", "400"});
        start({"read", dir.path(), "KLASS", "3000"});
        start({"read", dir.path(), "KLASS", "3000"});
        QStringList outputs;
        // Waited for in the order started, so outputs[0] and [1] are the savers and [2] and [3]
        // the readers.
        for (QProcess *p : processes) {
            QVERIFY(p->waitForFinished(120000));
            outputs << QString::fromLocal8Bit(p->readAllStandardOutput()).trimmed();
            QVERIFY2(p->exitCode() == 0, qPrintable(outputs.join(" | ")));
            delete p;
        }
        QVERIFY2(outputs[0].endsWith("saved 400") && outputs[1].endsWith("saved 400"), qPrintable(outputs.join(" | ")));
        QVERIFY2(outputs[2].startsWith("read ") && outputs[3].startsWith("read "), qPrintable(outputs.join(" | ")));
        QCOMPARE(readPlayerFile(dir.filePath("KLASS.zr1")).status, PlayerRead::Ok);
    }

    void aFullDiskKeepsTheOldFile()
    {
        if (!privateMountsWork())
            QSKIP("no private mounts here (not root): the simulated full disk of tst_playerrecord stands in");
        QTemporaryDir dir;
        // A disk of two pages: the first save fits, then a filler takes the rest.
        const QString out = inPrivateMounts(QStringLiteral(
            "mount -t tmpfs -o size=8k tmpfs \"$DIR\" || exit 3\n"
            "\"$CHILD\" saveone \"$DIR\" ANNA 7\n"
            "dd if=/dev/zero of=\"$DIR/filler\" bs=1k count=64 2>/dev/null\n"
            "\"$CHILD\" saveone \"$DIR\" ANNA 20\n"), dir.path());
        // The first save fits the 8 kilobyte disk, the filler takes the rest, and the second save
        // must fail with room 7 still in the file; if the mount fails the script exits with 3 and
        // the output no longer matches.
        QCOMPARE(out, QStringLiteral("saved; file holds room 7\nfailed; file holds room 7"));
    }

    void aReadOnlyFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        if (privateMountsWork()) {
            const QString out = inPrivateMounts(QStringLiteral(
                "mount -t tmpfs tmpfs \"$DIR\" || exit 3\n"
                "\"$CHILD\" saveone \"$DIR\" ANNA 7\n"
                "mount -o remount,ro \"$DIR\" || exit 3\n"
                "\"$CHILD\" saveone \"$DIR\" ANNA 20\n"), dir.path());
            QCOMPARE(out, QStringLiteral("saved; file holds room 7\nfailed; file holds room 7"));
            return;
        }
        if (geteuid() == 0)
            QSKIP("root ignores folder permissions and private mounts are not allowed here");
        QVERIFY(run({"saveone", dir.path(), "ANNA", "7"}).startsWith("saved"));
        // Without private mounts the folder is made read-only through permissions: read and enter
        // only, so the save cannot create its new file.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        int code = 0;
        const QString out = run({"saveone", dir.path(), "ANNA", "20"}, &code);
        // Write access comes back before the checks, so QTemporaryDir can remove the folder even
        // when a check fails.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(out, QStringLiteral("failed; file holds room 7"));
        // The child is expected to end with 1 when its save failed.
        QCOMPARE(code, 1);
    }
};

QTEST_GUILESS_MAIN(TestPlayerFileProcesses)
#include "tst_playerfile_processes.moc"
