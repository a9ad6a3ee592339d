/*
 * Tests the clock panel TFClock against a fixture that records sounds and the screens asked for.
 * The cases cover the elapsed-time text, the hourly reminders, the time limit that calls up the
 * mummy, the hourglass countdown in a room, the face chosen by colour depth, keeping the focus,
 * and restarting. Most cases drive the clock by calling MainTimerTimer or TTimglasTimer directly,
 * after startedAgo has moved the start time back. A few let the real timers run while the
 * fixture's time source is advanced. init writes the pictures and sounds into a fresh data folder
 * and resets the game state before each case.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/UnClock.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using core::gameState;
using shell::TFClock;

namespace {
// Start times are kept as fractions of a day, so a span in seconds is divided by this to become a
// day fraction.
constexpr double secondsPerDay = 86400.0;

// The clock as if it had been started this many seconds ago.
void startedAgo(double seconds)
{
    // Moves the start time back by the given span; for example, 3600 seconds gives now minus
    // 3600/86400, about 0.0417 of a day.
    gameState().startTime = platform::TimeSource::instance().now() - seconds / secondsPerDay;
    // Marks the clock as running; with this flag at zero the clock shows an empty text and plays
    // nothing.
    gameState().clockRunning = 1;
}

// Seconds from hours, minutes and seconds; hms(1, 2, 3.4) is 3600 + 120 + 3.4 = 3723.4.
double hms(int h, int m, double s) { return h * 3600.0 + m * 60.0 + s; }
} // namespace

class TestClock : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // An 800 by 600 stage; the checks read its sound recorder and the list of screens that were
    // called for.
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;
    // Counts how many times the mummy scene was called for, which is how these tests see that time
    // has run out.
    int mummies() const { return int(game.screens.calls.count(QStringLiteral("mummy"))); }

    void picture(const QString &name, int w, int h, const QColor &colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        // Each picture is a BMP of one flat colour under pic/ in the data folder, so the pictures
        // can be told apart by colour.
        QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
    }

    // A stand-in for the arithmetic room: a screen with its picture Image1.
    std::unique_ptr<platform::Form> arithmeticRoom()
    {
        auto room = std::make_unique<platform::Form>(QStringLiteral("TFHead"));
        // Placed at 80,60 with a size of 640 by 480; the hourglass position checked later is
        // counted from this origin.
        room->setBounds(80, 60, 640, 480);
        room->show();
        // Made the current screen, which the hourglass hides when it runs out; the caller owns the
        // returned room.
        gameState().currentScreen = room.get();
        return room;
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        // The clock face, 78 by 28, the same size the clock is given in the cases below.
        picture(QStringLiteral("zar405"), 78, 28, QColor(200, 180, 120));
        // Fourteen hourglass pictures, zar4151 to zar41514, each 400 by 227 in its own colour.
        for (int i = 1; i <= 14; ++i)
            picture(QStringLiteral("zar415%1").arg(i), 400, 227, QColor(i * 15, 100, 50));
        for (const char *s : {"eng/remind", "eng/timeout", "thunder", "ojojoj", "mama1"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF")); // the recorder takes the name only
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        core::systemSettings().language = QStringLiteral("eng");
        // A five-hour limit by default; the timeLimit rows set their own.
        core::systemSettings().timeLimitHours = 5;
        // Sound effects are on, so reminders and hourglass sounds reach the recorder.
        core::usual().setSoundSwitch(true);
    }

    void format_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // The text is the hours without padding, then minutes and seconds in two digits each, then
        // a space; fractions are dropped (3.4 s shows as 03) and a negative span shows as zero.
        QTest::newRow("start") << 0.0 << "0.00.00 ";
        QTest::newRow("seconds and minutes") << hms(0, 5, 3) << "0.05.03 ";
        QTest::newRow("an hour") << hms(1, 2, 3.4) << "1.02.03 ";
        QTest::newRow("last second of nine hours") << hms(9, 59, 59) << "9.59.59 ";
        QTest::newRow("ten hours and more") << hms(10, 0, 0) << "10.00.00 ";
        // Hours are not taken modulo a day, so 25 hours shows as 25.
        QTest::newRow("a day does not wrap") << hms(25, 0, 0) << "25.00.00 ";
        QTest::newRow("clock set back") << -30.0 << "0.00.00 ";
    }
    void format()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        // longTimeText takes a day fraction, so the seconds are divided by secondsPerDay first.
        QCOMPARE(shell::longTimeText(seconds / secondsPerDay), text);
        // The clock cuts it to eight characters.
        TFClock clock;
        gameState().roomNumber = 1;
        startedAgo(seconds);
        clock.MainTimerTimer();
        // "0.00.00 " is eight characters and is kept whole, while "10.00.00 " loses its trailing
        // space and becomes "10.00.00".
        QCOMPARE(clock.clockText(), text.left(8));
        QCOMPARE(clock.PClock->caption(), text.left(8));
    }

    void stoppedClockShowsNothing()
    {
        TFClock clock;
        startedAgo(hms(1, 0, 0.2));
        gameState().clockRunning = 0;
        clock.MainTimerTimer();
        QCOMPARE(clock.clockText(), QString());
        QVERIFY(recorder.played().isEmpty());
    }

    void reminders_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("plays");
        // The 0.2 second offset keeps each tick inside the named second, so a second tick a little
        // later still reads that same second.
        QTest::newRow("1.00.00") << hms(1, 0, 0.2) << 1;
        QTest::newRow("2.00.00") << hms(2, 0, 0.2) << 1;
        QTest::newRow("2.55.00") << hms(2, 55, 0.2) << 1;
        // In room 1 the time limit never ends the game, so 8.55.00 still reminds.
        QTest::newRow("8.55.00 in room 1") << hms(8, 55, 0.2) << 1;
        QTest::newRow("2.54.59") << hms(2, 54, 59.2) << 0;
        QTest::newRow("2.55.01") << hms(2, 55, 1.2) << 0;
        // Reminders come on each whole hour and at 2.55.00 exactly; a second before or after it,
        // or 1.55.00, gives none.
        QTest::newRow("1.55.00 is no reminder") << hms(1, 55, 0.2) << 0;
    }
    void reminders()
    {
        QFETCH(double, seconds);
        QFETCH(int, plays);
        TFClock clock;
        gameState().roomNumber = 1;
        startedAgo(seconds);
        // Two ticks within the same second (a timer may fire early): one reminder.
        clock.MainTimerTimer();
        clock.MainTimerTimer();
        QCOMPARE(testsupport::soundNames(recorder, folder->path()), plays ? QStringList{"eng/remind"} : QStringList{});
    }

    void reminderFollowsTheSoundSwitch()
    {
        TFClock clock;
        // The sound switch is off only for this tick and is turned on again before the check.
        core::usual().setSoundSwitch(false);
        gameState().roomNumber = 1;
        startedAgo(hms(2, 0, 0.2));
        clock.MainTimerTimer();
        core::usual().setSoundSwitch(true);
        QVERIFY(recorder.played().isEmpty());
    }

    void timeLimit_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("limit");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("ends");
        // Room 1 has no time limit: seven hours against a five-hour limit does not end the game.
        QTest::newRow("room 1 never") << 1 << 5 << hms(7, 0, 0) << false;
        QTest::newRow("room 2 a second short") << 2 << 5 << hms(4, 59, 59.2) << false;
        // The game ends exactly at the limit: 4.59.59 passes, 5.00.00 ends it.
        QTest::newRow("room 2 at the hour") << 2 << 5 << hms(5, 0, 0.2) << true;
        QTest::newRow("room 40, one hour") << 40 << 1 << hms(1, 0, 0.2) << true;
        // Any time past the limit also ends the game; ten and a half hours is past five.
        QTest::newRow("ten hours are past five") << 2 << 5 << hms(10, 30, 0) << true;
    }
    void timeLimit()
    {
        QFETCH(int, room);
        QFETCH(int, limit);
        QFETCH(double, seconds);
        QFETCH(bool, ends);
        core::systemSettings().timeLimitHours = quint8(limit);
        TFClock clock;
        platform::Form screen(QStringLiteral("TFHead"));
        screen.show();
        gameState().currentScreen = &screen;
        gameState().roomNumber = room;
        startedAgo(seconds);
        clock.MainTimerTimer();
        // Running out calls up the mummy once, hides the current screen and stops the clock.
        QCOMPARE(mummies(), ends ? 1 : 0);
        QCOMPARE(screen.isVisible(), !ends);
        QCOMPARE(gameState().clockRunning, quint8(ends ? 0 : 1));
    }

    // The real one-second timer: the game ends at the first tick that reaches the limit.
    void timeRunsOutOnTheTick()
    {
        TFClock clock;
        platform::Form screen(QStringLiteral("TFHead"));
        screen.show();
        gameState().currentScreen = &screen;
        gameState().roomNumber = 2;
        // Ten seconds short of the limit, so the real timer's ticks reach the limit within the
        // QTRY wait.
        startedAgo(hms(4, 59, 50));
        QTRY_COMPARE(mummies(), 1);
        // Any text from 5.00.00 to 5.00.09 is accepted, which allows for a late tick.
        QVERIFY2(clock.clockText().startsWith(QLatin1String("5.00.0")), qPrintable(clock.clockText()));
        QVERIFY(!screen.isVisible());
        // Stopped: no second ending.
        platform::TimeSource::instance().advance(5000);
        QTest::qWait(30);
        QCOMPARE(mummies(), 1);
    }

    void timeUpNeverClosesTheMainForm()
    {
        TFClock clock;
        platform::Form main(QStringLiteral("TFMain"));
        // The main form is registered with the stage and made current, and it must stay visible
        // when time runs out; it is unregistered at the end of the case.
        platform::Stage::instance().setMainForm(&main);
        main.show();
        gameState().currentScreen = &main;
        gameState().roomNumber = 3;
        startedAgo(hms(6, 0, 0));
        clock.MainTimerTimer();
        QCOMPARE(mummies(), 1);
        QVERIFY(main.isVisible());
        platform::Stage::instance().setMainForm(nullptr);
    }

    void hourglassRunsOut()
    {
        TFClock clock;
        // The clock's own place before the hourglass starts; the hourglass moves it.
        clock.setBounds(6, 7, 78, 28);
        clock.show();
        auto room = arithmeticRoom();
        gameState().exitDirection = QStringLiteral("up");
        // Records every hourglassTick signal from the game events, together with its tick number.
        QSignalSpy ticks(&core::GameEvents::instance(), &core::GameEvents::hourglassTick);

        clock.startHourglass();
        // While the hourglass runs, the clock sits at the room's origin plus 525,130, with a size
        // of 100 by 227.
        QCOMPARE(clock.geometry(), QRect(80 + 525, 60 + 130, 100, 227));
        QVERIFY(clock.An1->isVisible() && clock.An1->active());
        QVERIFY(!clock.Image1->isVisible() && !clock.LClock->isVisible() && !clock.PClock->isVisible());
        // Starting counts as tick 1 and sends no signal, so the recorded signals begin at 2.
        QCOMPARE(clock.hourglassTick(), 1);

        // The room hears every tick up to 14 (it moves its picture with the sand).
        for (int tick = 2; tick <= 14; ++tick) {
            clock.TTimglasTimer();
            QCOMPARE(clock.hourglassTick(), tick);
            QVERIFY(room->isVisible());
        }
        // Ticks 2 to 14 give 13 signals.
        QCOMPARE(ticks.size(), 13);
        QCOMPARE(ticks.first().at(0).toInt(), 2);
        QCOMPARE(ticks.last().at(0).toInt(), 14);
        // Until the last tick the room's exit direction stays as it was.
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("up"));

        clock.TTimglasTimer(); // 15
        // Tick 15 ends the room: the exit turns to down, and the room, the clock and its animation
        // are hidden, while Image1 and LClock are no longer hidden, ready for the clock's return.
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("down"));
        QVERIFY(!room->isVisible());
        QVERIFY(!clock.hourglassRunning());
        QVERIFY(!clock.isVisible());
        QVERIFY(!clock.An1->isVisible());
        QVERIFY(!clock.Image1->isHidden() && !clock.LClock->isHidden());

        QStringList expected;
        // Eleven thunders for ticks 2 to 12, then ojojoj and the English timeout voice.
        for (int tick = 2; tick <= 12; ++tick)
            expected << "thunder";
        expected << "ojojoj" << "eng/timeout";
        QCOMPARE(testsupport::soundNames(recorder, folder->path()), expected);
    }

    // Through the real six-second timer, game time sped up.
    void hourglassTimerEndsTheRoom()
    {
        TFClock clock;
        auto room = arithmeticRoom();
        gameState().exitDirection = QStringLiteral("up");
        clock.startHourglass();
        // Waits up to 20 seconds of real time for the six-second timer to end the room by itself.
        QTRY_COMPARE_WITH_TIMEOUT(QString(gameState().exitDirection), QStringLiteral("down"), 20000);
        // The tick count stops at TFClock::hourglassLastTick.
        QCOMPARE(clock.hourglassTick(), TFClock::hourglassLastTick);
        QVERIFY(!room->isVisible());
    }

    void stoppedHourglassDoesNotEndTheNextRoom()
    {
        TFClock clock;
        clock.show();
        auto room = arithmeticRoom();
        gameState().exitDirection = QStringLiteral("up");
        clock.startHourglass();
        clock.TTimglasTimer();
        clock.TTimglasTimer();
        // Stopped after tick 3; with high colour Image1 returns and the panel face stays hidden.
        clock.stopHourglass();
        QVERIFY(!clock.hourglassRunning());
        QVERIFY(!clock.Image1->isHidden() && clock.PClock->isHidden());
        // Two minutes pass on the time source while the event loop runs; no later tick may arrive,
        // and the room keeps its exit.
        platform::TimeSource::instance().advance(120000);
        QTest::qWait(50);
        QCOMPARE(clock.hourglassTick(), 3);
        QVERIFY(room->isVisible());
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("up"));
    }

    void finishedRoomKeepsItsOutcome()
    {
        TFClock clock;
        auto room = arithmeticRoom();
        gameState().exitDirection = QStringLiteral("up");
        // With the room already finished, a full run of ticks stops the hourglass but leaves the
        // exit as it was.
        gameState().roomFinished = 1;
        clock.startHourglass();
        for (int tick = 2; tick <= 15; ++tick)
            clock.TTimglasTimer();
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("up"));
        QVERIFY(!clock.hourglassRunning());
    }

    void colourDepth_data()
    {
        QTest::addColumn<int>("highColour");
        QTest::newRow("high colour: the picture face") << 1;
        QTest::newRow("256 colours: the panel face") << 0;
    }
    void colourDepth()
    {
        QFETCH(int, highColour);
        gameState().highColour = quint8(highColour);
        // At 256 colours the face picture is deleted first, which shows that it is never read:
        // Image1 stays empty.
        if (!highColour)
            QFile::remove(folder->path() + QStringLiteral("pic/zar405.bmp")); // not read at all
        TFClock clock;
        clock.setBounds(6, 7, 78, 28);
        clock.show();
        QCOMPARE(clock.Image1->isVisible(), bool(highColour));
        QCOMPARE(clock.PClock->isVisible(), !highColour);
        QCOMPARE(clock.Image1->picture().isNull(), !highColour);

        // A click on the panel face plays "mama1".
        if (!highColour) {
            QTest::mouseClick(clock.PClock, Qt::LeftButton, {}, QPoint(10, 10));
            QCOMPARE(testsupport::soundNames(recorder, folder->path()), QStringList{"mama1"});
        }
        // The hourglass and back bring the same face again.
        gameState().currentScreen = nullptr;
        clock.startHourglass();
        QVERIFY(!clock.PClock->isVisible() && !clock.Image1->isVisible());
        clock.stopHourglass();
        // After stopping, the face shown before the hourglass is no longer hidden, and the other
        // face still is.
        QCOMPARE(!clock.Image1->isHidden(), bool(highColour));
        QCOMPARE(!clock.PClock->isHidden(), !highColour);
    }

    void showingTheClockKeepsTheFocus()
    {
        platform::Stage::instance().show();
        // The stage must be the active window before the focus can be checked.
        QVERIFY(QTest::qWaitForWindowActive(&platform::Stage::instance()));
        auto room = arithmeticRoom();
        auto *answer = new platform::Edit(room.get());
        answer->show();
        answer->setFocus();
        QVERIFY(answer->hasFocus());
        TFClock clock;
        clock.show();
        // Showing the clock must leave the keyboard focus on the room's edit box.
        QVERIFY(answer->hasFocus());
    }

    void startClockClearsTheLabel()
    {
        TFClock clock;
        gameState().roomNumber = 1;
        startedAgo(hms(0, 3, 0));
        clock.MainTimerTimer();
        QVERIFY(!clock.clockText().isEmpty());
        gameState().clockRunning = 0;
        // startClock empties the shown text, sets the running flag and takes the current time as
        // the start.
        clock.startClock();
        QCOMPARE(clock.clockText(), QString());
        QCOMPARE(gameState().clockRunning, quint8(1));
        // The new start lies within one second, 1/86400 of a day, of now.
        QVERIFY(qAbs(gameState().startTime - platform::TimeSource::instance().now()) < 1.0 / secondsPerDay);
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
