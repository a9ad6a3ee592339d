// Plays real sound through a private PulseAudio server with a null sink and
// measures what reached the sink's monitor. The server is this test's own child.
#include "platform/SoundOutput.h"
#include "platform/Time.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using platform::AudioOutput;
using platform::SoundOutput;

namespace {

QTemporaryDir *serverDir = nullptr; // made in main(), before anything can talk to PulseAudio

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished(2000);
        r.err = "timed out";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool pactlLists(const char *what)
{
    const Run r = run("pactl", {"list", "short", QString::fromLatin1(what)});
    return r.exitCode == 0 && !r.out.trimmed().isEmpty();
}

struct Measure {
    double length = 0;  // seconds recorded
    double rms = 0;     // of the whole recording
    double audible = 0; // seconds from the first to the last sound above 1 %
};

double statValue(const QByteArray &stat, const char *name)
{
    const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*([-0-9.naN]+)"));
    const auto m = re.match(QString::fromLatin1(stat));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

Measure measure(const QString &file)
{
    Measure m;
    const Run all = run("sox", {file, "-n", "stat"});
    m.length = statValue(all.err, "Length \\(seconds\\)");
    m.rms = statValue(all.err, "RMS\\s+amplitude");
    const Run trimmed = run("sox", {file, "-n", "silence", "1", "0.01", "1%", "reverse", "silence", "1", "0.01",
                                    "1%", "reverse", "stat"});
    m.audible = statValue(trimmed.err, "Length \\(seconds\\)");
    return m;
}

} // namespace

class TestRealAudio : public QObject {
    Q_OBJECT
    QProcess server;
    QProcess recorder;
    QTemporaryDir work;
    int recordings = 0;

    QString tone(double seconds, int hz)
    {
        const QString path = work.filePath(QStringLiteral("tone-%1-%2.wav").arg(seconds).arg(hz));
        if (!QFile::exists(path)) {
            const Run r = run("sox", {"-n", "-r", "44100", "-c", "1", "-b", "16", path, "synth", QString::number(seconds),
                                      "sine", QString::number(hz), "vol", "0.5"});
            if (r.exitCode != 0)
                qFatal("sox could not make a tone: %s", r.err.constData());
        }
        return path;
    }

    // Records the null sink's monitor while play() plays through a fresh output,
    // until the output has closed its stream, and measures the recording.
    void record(const std::function<void(AudioOutput &)> &play, Measure &m)
    {
        const QString file = work.filePath(QStringLiteral("recording-%1.wav").arg(++recordings));
        recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A short latency: parec hands over its data in fragments of this size.
        recorder.start("parec", {"--latency-msec=50", "-d", "zp_null.monitor", "--file-format=wav", file});
        QVERIFY2(recorder.waitForStarted(5000), qPrintable(recorder.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(pactlLists("source-outputs"), 10000);
        {
            AudioOutput out;
            play(out);
            // The sound's last buffer has gone when the output has closed its stream.
            QTRY_VERIFY_WITH_TIMEOUT(!pactlLists("sink-inputs"), 10000);
        }
        recorder.terminate(); // parec finishes the wave header on SIGTERM
        QVERIFY(recorder.waitForFinished(5000));
        m = measure(file);
        qInfo("recorded %.2f s, RMS %.3f, audible %.2f s", m.length, m.rms, m.audible);
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"pulseaudio", "parec", "pactl", "sox"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)").arg(tool)));
        }
        const QString script = QFINDTESTDATA("../../scripts/pulse-null-sink.sh");
        QVERIFY2(!script.isEmpty(), "scripts/pulse-null-sink.sh not found");
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start("bash", {script, serverDir->path()});
        QVERIFY2(server.waitForStarted(5000), qPrintable(server.errorString()));
        QElapsedTimer t;
        t.start();
        // Ready when it answers; a server that died says why.
        QTRY_VERIFY2_WITH_TIMEOUT(server.state() != QProcess::Running || run("pactl", {"info"}).exitCode == 0,
                                  "PulseAudio did not answer within 10 s", 10000);
        QVERIFY2(server.state() == QProcess::Running,
                 qPrintable("PulseAudio could not start: " + QString::fromLocal8Bit(server.readAllStandardError())));
        QVERIFY2(AudioOutput::deviceAvailable(), "Qt sees no audio output on the private server");
    }

    void cleanupTestCase()
    {
        if (recorder.state() != QProcess::NotRunning) {
            recorder.kill();
            recorder.waitForFinished(5000);
        }
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000)) {
                server.kill();
                server.waitForFinished(5000);
            }
        }
    }

    void aToneIsHeardWhole()
    {
        Measure m;
        record([this](AudioOutput &out) {
            QSignalSpy ended(&out, &SoundOutput::finished);
            QVERIFY2(out.playFile(tone(1.0, 440)), qPrintable(out.lastError()));
            QVERIFY(out.isPlaying());
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
        }, m);
        QVERIFY2(m.rms > 0.1, "the recording is silent");
        // The whole second, not cut off when the last data left the player.
        QVERIFY(m.audible > 0.9 && m.audible < 1.3);
    }

    void aFrozenScreenDoesNotStarveTheSound()
    {
        Measure m;
        record([this](AudioOutput &out) {
            QSignalSpy ended(&out, &SoundOutput::finished);
            QVERIFY(out.playFile(tone(1.0, 440)));
            platform::busyWaitSeconds(1.2); // no events at all meanwhile
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 5000);
        }, m);
        // One second of sound without a gap in it.
        QVERIFY(m.rms > 0.1);
        QVERIFY(m.audible > 0.9 && m.audible < 1.3);
    }

    void aLoopRepeatsUntilStopped()
    {
        Measure m;
        record([this](AudioOutput &out) {
            QSignalSpy ended(&out, &SoundOutput::finished);
            QVERIFY(out.playFile(tone(0.25, 550), true));
            QTest::qWait(1200); // real audio time: the loop must go on through it
            QVERIFY(out.isPlaying());
            QCOMPARE(ended.size(), 0);
            out.stop();
            QCOMPARE(ended.size(), 1);
        }, m);
        QVERIFY(m.audible > 0.9 && m.audible < 1.8);
    }

    void aNewSoundEndsTheOldOne()
    {
        Measure m;
        record([this](AudioOutput &out) {
            QVERIFY(out.playFile(tone(3.0, 440)));
            QTest::qWait(300); // real audio time
            QSignalSpy ended(&out, &SoundOutput::finished);
            QVERIFY(out.playFile(tone(0.3, 660)));
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 5000); // the long tone's end, then the short one's
        }, m);
        // 0.3 s of the long tone and the short one, far from the long tone's 3 s.
        QVERIFY(m.audible > 0.5 && m.audible < 1.3);
    }
};

int main(int argc, char **argv)
{
    // Qt's audio connects to the server named here when it is first used.
    serverDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zp-pulse-XXXXXX"));
    qputenv("PULSE_SERVER", "unix:" + serverDir->path().toLocal8Bit() + "/native");
    QGuiApplication app(argc, argv);
    int status;
    {
        TestRealAudio test;
        status = QTest::qExec(&test, argc, argv);
    }
    delete serverDir;
    return status;
}

#include "tst_realaudio.moc"
