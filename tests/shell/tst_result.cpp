/*
 * Drives the result screen that follows each ending of a room, over a throwaway data folder of
 * flat pictures, placeholder sounds and short text files, and checks the room and door the game
 * state holds afterwards. Each case sets the exit, room and corridor flag in the game state,
 * registers a callback with whileModal that runs while the modal TFResult form is up, then calls
 * showResult; by the time it returns the screen is hidden, as the cases check. Callbacks either
 * record what was on screen into a Seen or press keys and click, so all the checking happens
 * inside that one call. The sound recorder, cleared in init, gives the names played.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "helper_result.h"

#include "controls/Anim32.h"
#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/PyramidPlaces.h"
#include "shell/Unresult.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <memory>

using core::gameState;
using shell::TFResult;
using namespace resulttest;

namespace {
// Game time counts in days, so startedAgo divides seconds by this: 60 seconds back is 60 / 86400,
// about 0.000694 of a day.
constexpr double secondsPerDay = 86400.0;

// The outcome lines in the order they follow RTnyttrum in each korr.txt; the outcomes rows pick
// one by its index.
const QStringList lines{"after up", "after corridor", "after down", "after left", "after fetch", "after change"};

// What the screen showed while it was up.
struct Seen {
    bool shown = false;
    bool current = false;
    QString line;
    // Stays -1 until the callback has seen the screen.
    int lineTop = -1;
    // True when the line's rectangle does not meet the torch animation's.
    bool lineClearOfTorch = false;
    bool picture = false;
    bool position = false;
    // Where the position label sat; compared with resultTable for the room after the move.
    QPoint mark;
    // Filled only when the room label was visible.
    QString roomCaption, roomNumber, timeCaption;
};
} // namespace

// Lets QPoint be a column in doorByClick_data.
Q_DECLARE_METATYPE(QPoint)

class TestResult : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    testsupport::GameFixture game{800, 600};
    platform::SoundRecorder &recorder = game.sounds;
    // Rebuilt in init and dropped in cleanup so each case starts from a fresh screen; the
    // callbacks reach it through this pointer.
    std::unique_ptr<TFResult> result;

    // Writes a flat 64 by 48 bitmap under pic/; the cases check which widgets show, not what the
    // pictures hold.
    void picture(const QString &name, const QColor &colour)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(colour);
        QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
    }

    // Names of the sounds played, relative to the data folder, such as "zare1a" or "eng/veljveg".
    QStringList played() const { return soundNames(recorder, folder->path()); }

    void startedAgo(double seconds)
    {
        // Sets the start that many seconds before the game clock's now and marks the clock
        // running, so the time left is the limit less those seconds.
        gameState().startTime = platform::TimeSource::instance().now() - seconds / secondsPerDay;
        gameState().clockRunning = 1;
    }

    // Prepares the screen for an ending, as the dispatcher does, and notes what it showed.
    Seen prepare(const QString &exit, int room, bool fromCorridor = false)
    {
        gameState().exitDirection = exit;
        gameState().roomNumber = room;
        gameState().fromCorridor = fromCorridor ? 1 : 0;
        Seen seen;
        QObject context;
        // The callback only reads widgets and the game state, touching no control.
        whileModal(&context, QStringLiteral("TFResult"), [this, &seen](platform::Form *) {
            seen.shown = true;
            // Checks that the screen made itself the current screen while up.
            seen.current = gameState().currentScreen == result.get();
            // An empty line means the outcome label was hidden.
            seen.line = result->LResultat->isVisible() ? result->LResultat->caption() : QString();
            seen.lineTop = result->LResultat->y();
            seen.lineClearOfTorch = !result->LResultat->geometry().intersects(result->Animate1->geometry());
            seen.picture = result->Image2->isVisible();
            seen.position = result->LLeget->isVisible();
            seen.mark = result->LLeget->pos();
            if (result->LRoom->isVisible()) {
                seen.roomCaption = result->LRoom->caption();
                seen.roomNumber = result->LnRoom->caption();
                seen.timeCaption = result->LRest->caption();
            }
        });
        // The callback runs from within this call; once it returns the outcome has been applied to
        // the game state.
        result->showResult();
        return seen;
    }

    // Shows the screen for a move into room `to` and runs action while it is up.
    void arriveIn(int to, const std::function<void(TFResult *)> &action, const QString &exit = QStringLiteral("up"))
    {
        gameState().exitDirection = exit;
        // Moving up adds one to the room (7 goes to 8 in outcomes), so "up" starts one room below
        // `to`; the other exits used here keep the room as it is.
        gameState().roomNumber = exit == QLatin1String("up") ? to - 1 : to;
        gameState().fromCorridor = 0;
        QObject context;
        whileModal(&context, QStringLiteral("TFResult"), [this, action](platform::Form *) { action(result.get()); });
        result->showResult();
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        // The result pictures the outcomes may load, all plain brown.
        for (const char *p : {"zar211a", "zar352a", "zar353", "zar354", "zar351"})
            picture(QLatin1String(p), QColor(90, 70, 40));
        QImage torch(648, 137, QImage::Format_RGB32);
        torch.fill(QColor(200, 120, 30));
        QVERIFY(torch.save(folder->path() + QStringLiteral("pic/torch.bmp")));
        // Each sound is a bare RIFF header; only the names reach the recorder.
        for (const char *s : {"mysko1", "zare5b", "femman", "zare1a", "footstep", "git", "ojojoj", "eng/veljveg",
                              "swe/veljveg"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF"));
        for (const char *lang : {"eng", "nor", "swe"}) {
            // RTother and its line come first, so a screen that took the file's first lines
            // instead of the RTnyttrum section would show "not this".
            folder->writeText(QLatin1String(lang), QStringLiteral("korr.txt"),
                              QStringList{"RTother", "not this"} + QStringList{"RTnyttrum"} + lines);
            // Captions the screens read; "Now you are in room:" and "Time left:" are what the
            // outcomes expect.
            folder->writeText(QLatin1String(lang), QStringLiteral("files.txt"),
                              {"RTtitel", "title", "RTresttid", "MAP", "Time left:", "You are in room:",
                               "Now you are in room:"});
        }
        gameState().dataPath = folder->path();
        gameState().highColour = 1;
        core::systemSettings().language = QStringLiteral("eng");
        // Five hours, the limit remainingTime's rows count down from unless they set their own.
        core::systemSettings().timeLimitHours = 5;
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
        // Started a minute ago, before the screen is built.
        startedAgo(60);
        result = std::make_unique<TFResult>();
        // Cleared last so the setup leaves no sound for the cases to see.
        recorder.clear();
    }
    void cleanup() { result.reset(); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("exit");
        QTest::addColumn<bool>("fromCorridor");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("roomAfter");
        QTest::addColumn<int>("line");   // -1: the screen is not shown
        QTest::addColumn<int>("lineTop");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("position");
        QTest::addColumn<QString>("sound");

        QTest::newRow("up from a room") << "up" << false << 7 << 8 << 0 << 4 << true << true << "mysko1";
        QTest::newRow("up from room 63") << "up" << false << 63 << 64 << 0 << 4 << true << true << "mysko1";
        // A solved corridor moves up like a room, but puts the line lower, at y 355, and shows no
        // position mark.
        QTest::newRow("solved corridor into a low room")
            << "up" << true << 11 << 12 << 1 << 355 << true << false << "zare5b";
        QTest::newRow("solved corridor into a middle room")
            << "up" << true << 19 << 20 << 1 << 355 << true << false << "zare5b";
        QTest::newRow("solved corridor into a high room")
            << "up" << true << 42 << 43 << 1 << 355 << true << false << "zare5b";
        // Room 64 left through its corridor ends in room 65 with no screen and no sound, only the
        // move.
        QTest::newRow("64 solved with its corridor: room 65 without the screen")
            << "up" << true << 64 << 65 << -1 << 0 << false << false << "";
        QTest::newRow("down from a room") << "down" << false << 9 << 8 << 2 << 4 << true << true << "zare1a";
        // Down takes one off the room, but room 1 goes no lower.
        QTest::newRow("down in room 1 stays 1") << "down" << false << 1 << 1 << 2 << 4 << true << true << "zare1a";
        // A failed corridor leaves the room as it is and puts its line at y 410.
        QTest::newRow("failed corridor: no move") << "down" << true << 17 << 17 << 2 << 410 << true << false << "femman";
        QTest::newRow("left stays") << "left" << false << 4 << 4 << 3 << 190 << false << false << "footstep";
        QTest::newRow("fetched player") << "hemtat" << false << 30 << 30 << 4 << 4 << true << true << "git";
        QTest::newRow("changed room") << "bytt" << false << 12 << 12 << 5 << 200 << false << false << "ojojoj";
    }
    void outcomes()
    {
        QFETCH(QString, exit);
        QFETCH(bool, fromCorridor);
        QFETCH(int, room);
        QFETCH(int, roomAfter);
        QFETCH(int, line);
        QFETCH(int, lineTop);
        QFETCH(bool, picture);
        QFETCH(bool, position);
        QFETCH(QString, sound);
        core::usual().hidePanels();
        // Set to 1 so that the reset to 0 after the screen can be seen.
        gameState().roomVariant = 1;

        const Seen seen = prepare(exit, room, fromCorridor);
        QCOMPARE(gameState().roomNumber, roomAfter);
        QCOMPARE(gameState().fromCorridor, quint8(0));
        QCOMPARE(gameState().roomVariant, quint8(0));
        // Exactly the row's one sound, or none.
        QCOMPARE(played(), sound.isEmpty() ? QStringList() : QStringList{sound});
        QCOMPARE(seen.shown, line >= 0);
        QVERIFY(!result->isVisible());
        // Rows with line -1 have nothing on screen to check.
        if (line < 0)
            return;
        QVERIFY(seen.current);
        QCOMPARE(seen.line, lines.at(line));
        QCOMPARE(seen.lineTop, lineTop);
        // Each outcome places its line clear of the torch animation.
        QVERIFY(seen.lineClearOfTorch);
        QCOMPARE(seen.picture, picture);
        QCOMPARE(seen.position, position);
        if (position) {
            QCOMPARE(seen.mark, resultTable(roomAfter));
            QCOMPARE(seen.roomCaption, QStringLiteral("Now you are in room:"));
            QCOMPARE(seen.roomNumber, QString::number(roomAfter));
            QCOMPARE(seen.timeCaption, QStringLiteral("Time left:"));
        }
        // Closed, the screen keeps nothing of this outcome up for the next one.
        for (QWidget *w : std::initializer_list<QWidget *>{result->Image2, result->LLeget, result->LClock,
                                                            result->LRoom, result->LnRoom, result->LRest})
            QVERIFY(!w->isVisible());
        QVERIFY(!result->Timer1->enabled());
    }

    void soundsFollowTheirSwitches()
    {
        // The arrival tune of "up" follows the music switch, while the zare1a of "down" still
        // plays with music off; the footstep of "left" then falls silent with the sound switch
        // off.
        core::usual().setMusicSwitch(false);
        prepare(QStringLiteral("up"), 5);
        QVERIFY(played().isEmpty());
        prepare(QStringLiteral("down"), 5);
        QCOMPARE(played(), QStringList{"zare1a"});
        core::usual().setMusicSwitch(true);
        core::usual().setSoundSwitch(false);
        // Cleared because zare1a from the previous step is still in the list.
        recorder.clear();
        prepare(QStringLiteral("left"), 5);
        QVERIFY(played().isEmpty());
    }

    void everyRoomOfTheResultPicture()
    {
        // After a fetched player the screen shows the room without moving it.
        for (int room = 1; room <= 64; ++room) {
            // A fetched player ("hemtat") keeps the room, so the mark must match the table for
            // that same room, in each of rooms 1 to 64.
            const Seen seen = prepare(QStringLiteral("hemtat"), room);
            QVERIFY2(seen.position, qPrintable(QString::number(room)));
            QCOMPARE(seen.mark, resultTable(room));
        }
    }

    void tablesForAllRooms()
    {
        // Room 65 has a mark in both tables though no screen is shown on reaching it.
        for (int room = 1; room <= 65; ++room) {
            QCOMPARE(shell::roomMark(shell::PyramidPicture::Result, room), std::optional<QPoint>(resultTable(room)));
            QCOMPARE(shell::roomMark(shell::PyramidPicture::Map, room), std::optional<QPoint>(mapTable(room)));
        }
        // Rooms outside 1 to 65 give no mark rather than a point.
        for (int room : {-1, 0, 66})
            QVERIFY(!shell::roomMark(shell::PyramidPicture::Result, room));
        // A few corners of the tables by hand.
        QCOMPARE(resultTable(12), QPoint(548, 400));
        QCOMPARE(mapTable(48), QPoint(366, 225));
        QCOMPARE(resultTable(52), QPoint(251, 185));
    }

    void remainingTime_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("text");
        // The rows expect whole seconds with the fraction dropped: 18000 - 1.2 = 17998.8 s shows
        // as 4.59.58, and 32400 - 3599.5 = 28800.5 s as 8.00.00; the text is hours, minutes and
        // seconds split by dots, then a space.
        QTest::newRow("two seconds into five hours") << 5 << 1.2 << "4.59.58 ";
        QTest::newRow("half way") << 5 << 9000.0 << "2.30.00 ";
        QTest::newRow("one hour, at the start") << 1 << 0.0 << "1.00.00 ";
        QTest::newRow("nine hours") << 9 << 3599.5 << "8.00.00 ";
        // A limit of 0 or 12 hours is replaced by five.
        QTest::newRow("no hours: the default five") << 0 << 0.0 << "5.00.00 ";
        QTest::newRow("twelve hours: the default five") << 12 << 0.0 << "5.00.00 ";
        // Three hours into a two-hour limit shows 0.00.00, never a negative time.
        QTest::newRow("time over in room 1: nothing left") << 2 << 3 * 3600.0 << "0.00.00 ";
    }
    void remainingTime()
    {
        QFETCH(int, hours);
        QFETCH(double, elapsed);
        QFETCH(QString, text);
        core::systemSettings().timeLimitHours = quint8(hours);
        startedAgo(elapsed);
        // Called directly, with no screen shown, to read the text it sets.
        result->refreshTime();
        QCOMPARE(result->LClock->caption(), text);
    }

    void remainingTimeRefreshedEachSecond()
    {
        // Started 10 s ago, so at most 17990 of the 18000 seconds in five hours remain; the check
        // below allows 20 more to have passed.
        startedAgo(10);
        arriveIn(20, [this](TFResult *screen) {
            // Game time runs fast in tests: a few seconds may have gone by.
            const int left = secondsOf(screen->LClock->caption());
            QVERIFY2(left > 5 * 3600 - 30 && left <= 5 * 3600 - 10, qPrintable(screen->LClock->caption()));
            QVERIFY(screen->LClock->isVisible());
            // Moves the game clock a minute on; QTRY_VERIFY then waits for the each-second refresh
            // to show it.
            platform::TimeSource::instance().advance(60 * 1000);
            QTRY_VERIFY(secondsOf(screen->LClock->caption()) <= left - 60);
        });
    }

    void panelsHiddenAndTorchBurning()
    {
        // Two bare forms registered as the clock and room-number panels, shown first so that their
        // hiding can be seen.
        platform::Form clock(QStringLiteral("TFClock"));
        platform::Form number(QStringLiteral("TFRumsNr"));
        core::usual().setPanels(&clock, &number, nullptr, nullptr);
        clock.show();
        number.show();
        arriveIn(8, [&](TFResult *screen) {
            QVERIFY(!clock.isVisible());
            QVERIFY(!number.isVisible());
            QVERIFY(screen->Animate1->active());
        });
        // The torch stops once the screen closes.
        QVERIFY(!result->Animate1->active());
        // The panels are locals about to be destroyed, so they are unregistered here.
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }

    void doorByKey_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("variant");
        // Rooms 14, 22, 40, 49 and 54 have two doors: the key chooses one and closes the screen at
        // once, Right being door 2. In one-door rooms 15 and 8 the key only closes, and the
        // variant stays 0.
        QTest::newRow("Right arrow: door 2 at once") << 14 << int(Qt::Key_Right) << 2;
        QTest::newRow("Left arrow: door 1") << 22 << int(Qt::Key_Left) << 1;
        QTest::newRow("digit 1") << 40 << int(Qt::Key_1) << 1;
        QTest::newRow("digit 2") << 49 << int(Qt::Key_2) << 2;
        QTest::newRow("one door: an arrow just closes") << 15 << int(Qt::Key_Right) << 0;
        QTest::newRow("one door: any key closes") << 8 << int(Qt::Key_Space) << 0;
    }
    void doorByKey()
    {
        QFETCH(int, room);
        QFETCH(int, key);
        QFETCH(int, variant);
        bool closed = false;
        arriveIn(room, [&](TFResult *screen) {
            // Pressed while the outcome is shown, before any door picture.
            typeKey(key);
            closed = !screen->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(int(gameState().roomVariant), variant);
        // The door picture never came up: the choice was made before it.
        QVERIFY(!played().contains(QStringLiteral("eng/veljveg")));
    }

    void keypadDigitChoosesToo()
    {
        // The digit from the keypad counts like the one on the main row.
        arriveIn(54, [](TFResult *) { typeKey(Qt::Key_1, Qt::KeypadModifier); });
        QCOMPARE(int(gameState().roomVariant), 1);
    }

    void anotherKeyAsksForTheDoor()
    {
        arriveIn(14, [this](TFResult *screen) {
            // A key that names no door in a two-door room switches to the door choice: the outcome
            // widgets hide, the timer stops and the voice asks.
            typeKey(Qt::Key_Space);
            QVERIFY(screen->isVisible());
            QVERIFY(screen->choosingDoor());
            QVERIFY(!screen->Image2->isVisible());
            QVERIFY(!screen->LLeget->isVisible());
            QVERIFY(!screen->LResultat->isVisible());
            QVERIFY(!screen->LClock->isVisible());
            QVERIFY(!screen->Timer1->enabled());
            QCOMPARE(played().last(), QStringLiteral("eng/veljveg"));
            typeKey(Qt::Key_2);
            QVERIFY(!screen->isVisible());
        });
        QCOMPARE(int(gameState().roomVariant), 2);
    }

    void doorByClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("variant");
        // The rows pin the door areas' edges: x 221 and y 299 fall in the first door and x 220 or
        // y 300 do not; x 419 falls in the second and 420 does not. A miss leaves the screen up
        // with variant 0.
        QTest::newRow("first door") << QPoint(260, 150) << 1;
        QTest::newRow("first door, left edge") << QPoint(221, 299) << 1;
        QTest::newRow("second door") << QPoint(380, 150) << 2;
        QTest::newRow("second door, right edge") << QPoint(419, 10) << 2;
        QTest::newRow("between the doors") << QPoint(320, 150) << 0;
        QTest::newRow("left of the first door") << QPoint(220, 150) << 0;
        QTest::newRow("below the first door") << QPoint(260, 300) << 0;
        QTest::newRow("right of the second door") << QPoint(420, 150) << 0;
    }
    void doorByClick()
    {
        QFETCH(QPoint, at);
        QFETCH(int, variant);
        // Music off, so the arrival tune stays out of the list and only the voice is counted.
        core::usual().setMusicSwitch(false);
        bool stayed = false;
        arriveIn(22, [&](TFResult *screen) {
            // A click on the pyramid brings up the doors, and does not choose one.
            clickAt(screen, QPoint(300, 200));
            QVERIFY(screen->choosingDoor());
            QVERIFY(screen->isVisible());
            QCOMPARE(int(gameState().roomVariant), 0);
            clickAt(screen, at);
            stayed = screen->isVisible();
            QCOMPARE(int(gameState().roomVariant), variant);
        });
        QCOMPARE(stayed, variant == 0);
        // The doors were asked for once: no click reached the screen twice.
        QCOMPARE(played().count(QStringLiteral("eng/veljveg")), 1);
    }

    void clickOnPictureOfOneDoorRoomCloses()
    {
        bool closed = false;
        arriveIn(33, [&](TFResult *screen) {
            // The press alone closes a one-door room's screen; the release then lands on a hidden
            // screen.
            pressAt(screen, QPoint(600, 450));
            closed = !screen->isVisible();
            releaseAt(screen, QPoint(600, 450));
        });
        QVERIFY(closed);
        QCOMPARE(int(gameState().roomVariant), 0);
    }

    void clickWithoutPictureCloses()
    {
        // "left" shows its line on black: a click anywhere, on the line too, closes.
        bool closed = false;
        arriveIn(
            13,
            [&](TFResult *screen) {
                QVERIFY(!screen->Image2->isVisible());
                clickAt(screen, QPoint(320, 200));
                closed = !screen->isVisible();
            },
            QStringLiteral("left"));
        QVERIFY(closed);
        // "left" keeps the room.
        QCOMPARE(gameState().roomNumber, 13);
    }

    void clickWithoutPictureInTwoDoorRoomAsksForTheDoor()
    {
        arriveIn(
            40,
            [this](TFResult *screen) {
                // In a two-door room a click on black asks for the door instead of closing; the
                // click at (250, 100) then falls in door 1.
                clickAt(screen, QPoint(100, 100));
                QVERIFY(screen->isVisible());
                QVERIFY(screen->choosingDoor());
                clickAt(screen, QPoint(250, 100));
                QVERIFY(!screen->isVisible());
            },
            QStringLiteral("bytt"));
        QCOMPARE(int(gameState().roomVariant), 1);
    }

    void doorChoiceVoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("voice");
        // Only English and Swedish have a voice file in init; Norwegian plays nothing.
        QTest::newRow("English") << "eng" << QStringList{"eng/veljveg"};
        QTest::newRow("Swedish") << "swe" << QStringList{"swe/veljveg"};
        QTest::newRow("Norwegian: silent") << "nor" << QStringList{};
    }
    void doorChoiceVoice()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, voice);
        core::systemSettings().language = language;
        core::usual().setMusicSwitch(false);
        // A click at (10, 10) in two-door room 14 brings up the door choice with its voice.
        arriveIn(14, [](TFResult *screen) { clickAt(screen, QPoint(10, 10)); });
        QCOMPARE(played(), voice);
    }

    void heldKeyDoesNotClose()
    {
        bool stayed = false;
        arriveIn(9, [&](TFResult *screen) {
            // The last argument marks the press as an auto-repeat; it is sent to the focus widget
            // as a real key would be.
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &held);
            stayed = screen->isVisible();
        });
        QVERIFY(stayed);
    }
};

QTEST_MAIN(TestResult)
#include "tst_result.moc"
