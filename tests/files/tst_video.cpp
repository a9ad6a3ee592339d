#include "TestSupport.h"
#include "controls/VideoSurface.h"
#include "files/Unmm.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

using core::gameState;
using files::MovieEnd;
using files::PlayMovie;
using files::TFMM;

namespace {
// What the cinema looked like while it was up.
struct Seen {
    bool up = false;
    QString heading;
    QString title;
    QRect frame;
    int clockRunning = -1;
    bool panelShown = true;
    QTimer poll; // stops with the test that looks
};

TFMM *cinema()
{
    return platform::Stage::instance().findChild<TFMM *>(QStringLiteral("TFMM"));
}
} // namespace

class TestVideo : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    platform::SoundRecorder recorder;
    std::unique_ptr<platform::Form> clock;

    // Looks at the cinema while a clip runs (the title shows once the clip starts).
    void watch(Seen &seen)
    {
        seen.poll.setInterval(1);
        connect(&seen.poll, &QTimer::timeout, this, [&seen, this] {
            TFMM *screen = cinema();
            if (!screen || !screen->isVisible() || !screen->LTitle->isVisible())
                return;
            seen.up = true;
            seen.heading = screen->LNamn->caption();
            seen.title = screen->LTitle->caption();
            seen.frame = screen->PDuk->geometry();
            seen.clockRunning = gameState().clockRunning;
            seen.panelShown = clock->isVisible();
            seen.poll.stop();
        });
        seen.poll.start();
    }

private slots:
    void initTestCase()
    {
        platform::Stage::instance().setStageSize(800, 600);
        platform::SoundOutput::setInstance(&recorder);
    }
    void cleanupTestCase() { platform::SoundOutput::setInstance(nullptr); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        folder = std::make_unique<testsupport::DataFolder>();
        folder->writeFile(QStringLiteral("sound/eelong.wav"), QByteArray("RIFF")); // the recorder takes the name only
        gameState().dataPath = folder->path();
        core::systemSettings().language = QStringLiteral("eng");
        core::usual().setSoundSwitch(true);
        clock = std::make_unique<platform::Form>(QStringLiteral("TFClock"));
        clock->setStayOnTop(true);
        clock->show();
        core::usual().setPanels(clock.get(), nullptr, nullptr, nullptr);
        recorder.clear();
    }
    void cleanup()
    {
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
        clock.reset();
    }

    void heading_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("swe") << "swe" << "BIOGRAFEN";
        QTest::newRow("dan") << "dan" << "BIOGRAFEN";
        QTest::newRow("nor") << "nor" << "KINOEN";
        QTest::newRow("ger") << "ger" << "DAS KINO";
        QTest::newRow("eng") << "eng" << "THE CINEMA";
        QTest::newRow("isl") << "isl" << "THE CINEMA";
        QTest::newRow("fre") << "fre" << "THE CINEMA";
    }
    void heading()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        core::systemSettings().language = language;
        TFMM screen;
        QCOMPARE(screen.LNamn->caption(), heading);
    }

    void missingFileShowsNothing()
    {
        gameState().clockRunning = 1;
        Seen seen;
        watch(seen);
        QCOMPARE(PlayMovie(QStringLiteral("nosuch"), QStringLiteral("Nothing"), QStringLiteral("eelong"), 1),
                 MovieEnd::NotFound);
        QCoreApplication::processEvents();
        QVERIFY(!seen.up);
        QVERIFY(!cinema());
        QCOMPARE(gameState().clockRunning, quint8(1));
        QVERIFY(clock->isVisible());
        QVERIFY(recorder.played().isEmpty());
        QVERIFY(testsupport::messages().isEmpty());
    }

    // A broken clip must end on its own, quickly, and leave the game as it was.
    void brokenClipEnds_data()
    {
        QTest::addColumn<int>("clockBefore");
        QTest::addColumn<int>("size");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("clock running, normal size") << 1 << 1 << QRect(162, 115, 320, 240);
        QTest::newRow("clock stopped, small size") << 0 << 2 << QRect(202, 145, 240, 180);
    }
    void brokenClipEnds()
    {
        QFETCH(int, clockBefore);
        QFETCH(int, size);
        QFETCH(QRect, frame);
        folder->writeFile(QStringLiteral("movie/Broken.avi"), QByteArray("RIFF\x10\0\0\0AVI LIST this is no film", 33));
        gameState().clockRunning = quint8(clockBefore);
        Seen seen;
        watch(seen);
        const MovieEnd end = PlayMovie(QStringLiteral("broken"), QStringLiteral("The Fire"), QStringLiteral("eelong"), size);
        // The player either reports the fault or takes the clip for a clip of unknown
        // length that never plays; then the bound ends it.
        QVERIFY2(end == MovieEnd::Failed || end == MovieEnd::TimedOut, "a broken clip cannot finish");
        QVERIFY(seen.up);
        QCOMPARE(seen.heading, QStringLiteral("THE CINEMA"));
        QCOMPARE(seen.title, QStringLiteral("'The Fire'"));
        QCOMPARE(seen.frame, frame);
        QCOMPARE(seen.clockRunning, 0);
        QVERIFY(!seen.panelShown);
        QCOMPARE(gameState().clockRunning, quint8(clockBefore));
        QVERIFY(clock->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!cinema());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // A clip plays to its end and its pictures reach the screen, with or without a
    // sound track, also where there is no sound device (as on a bare X server):
    // the sound track must not hold the pictures back.
    void realClipPlaysToItsEnd_data()
    {
        QTest::addColumn<bool>("soundTrack");
        QTest::newRow("silent") << false;
        QTest::newRow("with a sound track") << true;
    }
    void realClipPlaysToItsEnd()
    {
        QFETCH(bool, soundTrack);
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed (scripts/install-deps.sh installs it)");
        const QString out = folder->path() + QStringLiteral("movie/fires.avi");
        QStringList args{"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25"};
        if (soundTrack)
            args << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-c:a", "pcm_s16le"};
        else
            args << QStringLiteral("-an");
        args << QStringList{"-t", "0.6", "-c:v", "mjpeg", out};
        QProcess p;
        p.start(ffmpeg, args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Counts the pictures that reach the cinema's screen.
        int frames = 0;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            TFMM *screen = cinema();
            auto *video = screen ? screen->findChild<controls::VideoSurface *>() : nullptr;
            if (!video || !video->hasSink())
                return;
            poll.stop();
            connect(video->videoSink(), &QVideoSink::videoFrameChanged, this, [&frames](const QVideoFrame &frame) {
                frames += frame.isValid() ? 1 : 0;
            });
        });
        poll.start();
        // Real playback runs in real time: game time runs only a little faster here,
        // so that the clip's bound (its length and a margin) outlasts the clip.
        platform::TimeSource::instance().setSpeed(2);
        gameState().clockRunning = 1;
        const MovieEnd end = PlayMovie(QStringLiteral("FIRES"), QStringLiteral("The Fire"), QStringLiteral("eelong"), 1);
        QCOMPARE(end, MovieEnd::Finished);
        QVERIFY2(frames >= 5, qPrintable(QStringLiteral("%1 pictures shown").arg(frames)));
        QCOMPARE(recorder.played().size(), 1);
        QVERIFY(recorder.played().first().endsWith(QStringLiteral("sound/eelong.wav")));
        QCOMPARE(gameState().clockRunning, quint8(1));
    }
};

QTEST_MAIN(TestVideo)
#include "tst_video.moc"
