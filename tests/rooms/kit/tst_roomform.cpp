/*
 * Tests the shared room base kit::RoomForm through a minimal subclass that counts its own part of
 * closing. Each test gets a fresh 1024x768 game fixture that records the screen calls the room
 * makes. The cases cover: the rule that turns a correct count into an exit direction; the entry
 * steps that reset the game state and place the room; finishing by count and the sliding exit; a
 * room closed while it waits to leave; and hiding the side bar on mouse over.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "rooms/kit/RoomForm.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using core::gameState;

namespace {
// The smallest room: its own part of closing is counted.
class Room : public kit::RoomForm {
public:
    Room() : RoomForm(QStringLiteral("TFTest")) {}
    // Shared by every instance and kept across tests, so a test that reads it must zero it first.
    static inline int closings = 0;
    // The common end: decide, wait, close.
    void end(const QString &direction, double seconds)
    {
        finish(direction);
        leave(seconds);
    }

protected:
    // Counts each time the base runs the room's own closing step, so a second close of the same
    // room would show as 2.
    void roomClosing() override { ++closings; }
};
} // namespace

class TestRoomForm : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::GameFixture> game;

private slots:
    void init()
    {
        testsupport::initTest();
        game = std::make_unique<testsupport::GameFixture>(1024, 768);
    }
    void cleanup() { game.reset(); }

    void exitRule_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("required");
        QTest::addColumn<QString>("exit");
        // At or above the required count the exit is up, exactly one short is left, and two or
        // more short is down. So 0 of 1 is left, but 0 of 6 is down.
        QTest::newRow("all right") << 10 << 10 << "up";
        QTest::newRow("one short") << 9 << 10 << "left";
        QTest::newRow("two short") << 8 << 10 << "down";
        QTest::newRow("none of six") << 0 << 6 << "down";
        QTest::newRow("one of one short") << 0 << 1 << "left";
        QTest::newRow("a master answer too many") << 11 << 10 << "up";
    }
    void exitRule()
    {
        QFETCH(int, correct);
        QFETCH(int, required);
        QFETCH(QString, exit);
        QCOMPARE(kit::exitByCount(correct, required), exit);
    }

    void entryStepsSetTheRoomUp()
    {
        core::GameState &gs = gameState();
        gs.correctCount = 4;
        gs.roomFinished = 1;
        gs.exitDirection = QStringLiteral("up");
        // Called before any room exists; it records the rule text id and asks the screens for
        // "rules RTnim 1".
        kit::RoomForm::showRoomRules(QStringLiteral("RTnim"));
        QCOMPARE(QString(gs.ruleTextId), QStringLiteral("RTnim"));
        QCOMPARE(game->screens.calls, QStringList{"rules RTnim 1"});

        auto *room = new Room;
        room->setTimed(true);
        // Starting the room wipes the last room's results, stores the required count, and sets the
        // exit to down until an answer changes it.
        room->beginRoom(6);
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room));
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(QString(gs.exitDirection), QStringLiteral("down"));
        room->showRoom();
        QVERIFY(room->isVisible());
        // The 640x480 room is centred in the 1024x768 fixture: (1024-640)/2 = 192 and (768-480)/2
        // = 144.
        QCOMPARE(room->geometry(), QRect(192, 144, 640, 480));
        QVERIFY(game->screens.calls.contains("hourglass start"));
        room->close();
    }

    void finishingStopsTheHourglassAndTheCloseSlidesTheWayOut()
    {
        auto *room = new Room;
        QPointer<Room> watch(room);
        room->setTimed(true);
        room->beginRoom(10);
        room->showRoom();
        gameState().correctCount = 9;
        // 9 of 10 is one short, so the exit is left. Finishing marks the room done and stops the
        // hourglass exactly once.
        room->finishByCount();
        QVERIFY(room->finished());
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("left"));
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(game->screens.callsStartingWith("hourglass stop").size(), 1);
        const int x = room->x();
        // Leaving runs from the event loop so that QTRY can poll the position while the slide goes
        // on.
        QTimer::singleShot(0, room, [room] { room->leave(1); });
        // The room may already be deleted when the check runs, so a null pointer counts as gone.
        QTRY_VERIFY(!watch || !watch->isVisible());
        // The slide ran with the room: 120 steps of 10 pixels to the left.
        if (watch)
            QCOMPARE(watch->x(), x - 1200);
        QTRY_VERIFY(!watch); // freed once its handlers returned
    }

    void aRoomClosedDuringItsLastWaitIsNotClosedAgain()
    {
        // Zeroed here because the counter is static and outlives earlier tests.
        Room::closings = 0;
        auto *room = new Room;
        QPointer<Room> watch(room);
        room->beginRoom(1);
        room->showRoom();
        // The time runs out (or a test-mode key) while the room waits to leave.
        QTimer::singleShot(5, room, [room] {
            gameState().exitDirection = QStringLiteral("down");
            room->close();
        });
        // finish sets the exit to up, then the 3-second wait lets the 5 ms timer close the room
        // first. The checks below show the direction set by that close stays, and closing runs
        // only once.
        room->end(QStringLiteral("up"), 3);
        QTRY_VERIFY(!watch);
        QCOMPARE(Room::closings, 1);
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("down"));
    }

    void theSidePanelBarLeavesWhenTheMouseIsOverTheRoom()
    {
        // On the stack, so the room is destroyed when the test returns rather than through close.
        Room room;
        auto *picture = new QWidget(&room);
        picture->setGeometry(0, 0, 640, 480);
        // Registers the picture so that mouse movement over it sends the side bar to -500, the
        // call checked below.
        room.hideBarOnMouseOver(picture, -500);
        room.showRoom();
        QTest::mouseMove(picture, QPoint(100, 100));
        QVERIFY(game->screens.calls.contains("side bar -500"));
    }
};

QTEST_MAIN(TestRoomForm)
#include "tst_roomform.moc"
