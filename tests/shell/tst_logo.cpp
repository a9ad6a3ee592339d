#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/MediaDevices.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "shell/unAlogo.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

using core::gameState;
using shell::TFAlogo;

class TestLogo : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;
    QByteArray film; // a short film made once for all cases

    bool zare2Played() const
    {
        for (const QString &p : recorder.played())
            if (p.endsWith(QLatin1String("sound/zare2.wav")))
                return true;
        return false;
    }
    static bool filmOpen() { return controls::MediaDevices::instance().isOpen(QStringLiteral("AVI")); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg (a build dependency) is not installed");
        QTemporaryDir dir;
        const QString avi = dir.path() + QStringLiteral("/alogo.avi");
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                                QStringLiteral("-i"), QStringLiteral("testsrc=size=192x144:rate=10:duration=3"),
                                                QStringLiteral("-c:v"), QStringLiteral("mjpeg"), avi});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QFile f(avi);
        QVERIFY(f.open(QIODevice::ReadOnly));
        film = f.readAll();
        QVERIFY(!film.isEmpty());
    }
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        folder->writeFile(QStringLiteral("movie/alogo.avi"), film);
        folder->writeFile(QStringLiteral("sound/zare2.wav"), QByteArray("RIFF")); // the recorder takes the name only
        gameState().dataPath = folder->path();
        core::usual().setSoundSwitch(true);
        recorder.clear();
    }

    // Left alone, the logo stays its time, then the film and the screen close.
    void runsItsTimeAndCloses()
    {
        TFAlogo logo;
        QSignalSpy closed(&logo, &platform::Form::closed);
        bool sawFilm = false;
        platform::Timer look(nullptr, 1000, true);
        connect(&look, &platform::Timer::timeout, this, [&] {
            look.stop();
            sawFilm = logo.isVisible() && filmOpen() && logo.filmRunning();
        });
        const qint64 before = platform::TimeSource::instance().tickCount();
        logo.showLogo();
        const qint64 took = platform::TimeSource::instance().tickCount() - before;
        QVERIFY(sawFilm);
        QVERIFY2(took >= TFAlogo::logoMilliseconds, qPrintable(QString::number(took)));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!logo.isVisible());
        QVERIFY(!logo.aborted());
        QVERIFY(!filmOpen());
        QVERIFY(zare2Played());
        // Black over the whole screen, the film in its middle.
        QCOMPARE(logo.geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(logo.PMovie->geometry(), QRect(304, 228, 192, 144));
    }

    // The black screen is painted before the tune and the film start: bringing up
    // the sound output and the media player must not hold back the first picture.
    void paintsBeforeTheFilmStarts()
    {
        TFAlogo logo;
        struct FirstPaint : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && seen) {
                    seen();
                    seen = nullptr;
                }
                return false;
            }
        } watch;
        bool painted = false, filmAtPaint = true, tuneAtPaint = true;
        watch.seen = [&] {
            painted = true;
            filmAtPaint = filmOpen();
            tuneAtPaint = zare2Played();
        };
        logo.installEventFilter(&watch);
        bool sawFilm = false;
        platform::Timer look(nullptr, 1000, true);
        connect(&look, &platform::Timer::timeout, this, [&] {
            look.stop();
            sawFilm = filmOpen() && logo.filmRunning();
        });
        logo.showLogo();
        QVERIFY(painted);
        QVERIFY(!filmAtPaint);
        QVERIFY(!tuneAtPaint);
        QVERIFY(sawFilm);
        QVERIFY(zare2Played());
    }

    // A click on the film or a key let go ends the logo at once.
    void playerEndsIt_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click on the film") << false;
        QTest::newRow("key released") << true;
    }
    void playerEndsIt()
    {
        QFETCH(bool, byKey);
        TFAlogo logo;
        bool closedAtOnce = false;
        platform::Timer press(nullptr, 800, true);
        connect(&press, &platform::Timer::timeout, this, [&] {
            press.stop();
            QVERIFY(filmOpen());
            if (byKey) {
                QTest::keyPress(&logo, Qt::Key_Space);
                QVERIFY(filmOpen()); // the press alone does not end it
                QTest::keyRelease(&logo, Qt::Key_Space);
            } else
                QTest::mouseRelease(logo.PMovie, Qt::LeftButton, {}, QPoint(90, 70));
            closedAtOnce = !logo.isVisible() && !filmOpen();
        });
        logo.showLogo();
        QVERIFY(closedAtOnce);
        QVERIFY(logo.aborted());
        QVERIFY(!logo.filmRunning());
        QVERIFY(!filmOpen());
    }

    // A key let go here that went down on the screen before (the Return that
    // closed a message box) is no request to end the logo.
    void releaseOfAKeyPressedElsewhereIsIgnored()
    {
        TFAlogo logo;
        bool stillRunning = false;
        platform::Timer press(nullptr, 800, true);
        connect(&press, &platform::Timer::timeout, this, [&] {
            press.stop();
            QTest::keyRelease(&logo, Qt::Key_Return);
            stillRunning = logo.isVisible() && filmOpen();
        });
        logo.showLogo();
        QVERIFY(stillRunning);
        QVERIFY(!logo.aborted());
    }

    // The tune is a sound effect: the switch governs it.
    void tuneFollowsTheSoundSwitch()
    {
        core::usual().setSoundSwitch(false);
        TFAlogo logo;
        logo.showLogo();
        QVERIFY(!zare2Played());
    }

    // Without its film the logo still keeps its time (and says what is missing).
    void missingFilm()
    {
        QFile::remove(folder->path() + QStringLiteral("movie/alogo.avi"));
        platform::DataFiles::clearCache();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content:.*alogo")));
        TFAlogo logo;
        logo.showLogo();
        QVERIFY(!logo.isVisible());
        QVERIFY(!filmOpen());
    }
};

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
