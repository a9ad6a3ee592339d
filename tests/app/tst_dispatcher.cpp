/*
 * Tests the dispatcher of TFMain. FormActivate reads the game state (room number, exit direction,
 * corridor flags, door variant) and opens what comes next. Every room screen from Head to Term is
 * replaced by a double that only records "room <screen> <rule id> <numbers>" in the fixture's
 * RecordingScreens. Each case then compares the screens opened and the room number left behind. A
 * single TFMain is created and shown for the whole run, and init resets the fixture and the game
 * state before every case.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "app/RoomOpeners.h"
#include "app/unMain.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"

#include <QTest>

using namespace app;
using core::gameState;


class TestDispatcher : public QObject {
    Q_OBJECT
    testsupport::GameFixture game{800, 600};
    // Bound to the fixture's recorder; valid because game is declared, and so built, before this
    // reference.
    testsupport::RecordingScreens &fake = game.screens;
    TFMain *main = nullptr;

    // What the dispatcher opened, without the panels it prepares on the way.
    QStringList opened() const
    {
        // Drops the clock, room number and hourglass calls, which every room opening makes, so the
        // rows list only real screens.
        QStringList l;
        for (const QString &c : fake.calls)
            if (!c.startsWith(QLatin1String("clock")) && !c.startsWith(QLatin1String("room number"))
                && !c.startsWith(QLatin1String("hourglass")))
                l << c;
        return l;
    }

    void registerRoomDoubles()
    {
        // Head through Term inclusive, in enum order. Each double joins door.numbers() with
        // commas, so room 1 door 1 reads "room TFHead RTadd 12,12,1,0".
        for (int s = int(RoomScreen::Head); s <= int(RoomScreen::Term); ++s)
            RoomOpeners::set(RoomScreen(s), [this](const RoomDoor &door) {
                QStringList params;
                for (int p : door.numbers())
                    params << QString::number(p);
                fake.calls << QStringLiteral("room %1 %2 %3")
                                  .arg(RoomTable::screenName(door.screen), door.ruleTextId, params.join(','));
            });
    }

private slots:
    void initTestCase()
    {
        main = new TFMain;
        registerRoomDoubles();
        core::resetGameState();
        main->show();
    }
    void init()
    {
        testsupport::initTest();
        game.reset();
        core::initialiseGameState(true);
    }

    void situations_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("corridorPending");
        QTest::addColumn<int>("fromCorridor");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("roomAfter");
        // A non-zero variant opens that door of the room at once; with variant 0 the result screen
        // comes first, unless a corridor is pending after "up".
        QTest::newRow("start screen at -1") << -1 << "x" << 0 << 0 << 1 << QStringList{"start"} << -1;
        QTest::newRow("intro at 0") << 0 << "x" << 0 << 0 << 1 << QStringList{"intro"} << 0;
        QTest::newRow("first room at once (variant 1)") << 1 << "x" << 0 << 0 << 1
                                                        << QStringList{"room TFHead RTadd 12,12,1,0"} << 1;
        QTest::newRow("corridor after up") << 4 << "up" << 1 << 0 << 0 << QStringList{"corridor RTland"} << 4;
        QTest::newRow("no corridor after left") << 4 << "left" << 1 << 0 << 0
                                                << QStringList{"result", "room TFHead RTmult 8,10,1,0"} << 4;
        // A pending corridor is dropped after "down": room 4 falls to 3 and its room opens after
        // the result.
        QTest::newRow("corridor cancelled after down") << 4 << "down" << 1 << 0 << 0
                                                       << QStringList{"result", "room TFTorn RTtorn 3,0"} << 3;
        QTest::newRow("result then next room") << 2 << "up" << 0 << 0 << 0
                                               << QStringList{"result", "room TFTorn RTtorn 3,0"} << 3;
        QTest::newRow("room 1 down stays 1") << 1 << "down" << 0 << 0 << 0
                                             << QStringList{"result", "room TFHead RTadd 12,12,1,0"} << 1;
        // Leaving room 64's solved corridor upwards leads past the last room: the final chamber
        // opens and the room number becomes 65.
        QTest::newRow("solved corridor after 64 ends in the final chamber")
            << 64 << "up" << 0 << 1 << 0 << QStringList{"result", "final"} << 65;
        QTest::newRow("door 2 of room 22") << 22 << "x" << 0 << 0 << 2
                                           << QStringList{"room TFHead RTover 200,20,1,1"} << 22;
        QTest::newRow("door 2 of room 54") << 54 << "x" << 0 << 0 << 2
                                           << QStringList{"room TFChiff RTchiffer 2"} << 54;
        // Room 70 has no door, so nothing is opened and the room number stays as it was.
        QTest::newRow("room out of range opens nothing") << 70 << "x" << 0 << 0 << 1 << QStringList{} << 70;
    }
    void situations()
    {
        QFETCH(int, room);
        QFETCH(QString, exit);
        QFETCH(int, corridorPending);
        QFETCH(int, fromCorridor);
        QFETCH(int, variant);
        QFETCH(QStringList, expected);
        QFETCH(int, roomAfter);
        auto &gs = gameState();
        gs.roomNumber = room;
        gs.exitDirection = exit;
        gs.corridorPending = corridorPending;
        gs.fromCorridor = fromCorridor;
        gs.roomVariant = variant;
        // Called directly, so the dispatch runs at once and its calls can be read on the next
        // line.
        main->FormActivate();
        QCOMPARE(opened(), expected);
        QCOMPARE(gs.roomNumber, roomAfter);
    }

    void openingARoomPreparesThePlay()
    {
        auto &gs = gameState();
        core::systemSettings().language = QStringLiteral("swe");
        gs.roomNumber = 17;
        gs.roomVariant = 1;
        gs.lettersAllowed = 0;
        main->FormActivate();
        QCOMPARE(opened(), QStringList{"room TFVink RTvink 90"});
        QCOMPARE(fake.callsStartingWith("room number"), QStringList{"room number  Rum 17"});
        QCOMPARE(int(gs.lettersAllowed), 1);
        QCOMPARE(int(gs.clockRunning), 1);
        // Set when the room opens, so the next dispatch after an "up" shows the corridor.
        QCOMPARE(int(gs.corridorPending), 1); // room 17 has the corridor "RTstone"
        // Cleared once the door is opened, so the next pass shows the result screen before a room.
        QCOMPARE(int(gs.roomVariant), 0);
    }

    void closingARoomRunsTheDispatcherAgain()
    {
        auto &gs = gameState();
        gs.roomNumber = 2;
        gs.roomVariant = 1;
        platform::Form *room = nullptr;
        // A real form stands in for room 2 here, so closing it can start the dispatcher.
        // currentScreen is set so the game knows which screen is in front.
        RoomOpeners::set(RoomScreen::Head, [&](const RoomDoor &door) {
            fake.calls << "room " + door.ruleTextId;
            room = new platform::Form(QStringLiteral("TFHead"));
            room->setCloseAction(platform::CloseAction::Free);
            room->show();
            gs.currentScreen = room;
        });
        main->FormActivate();
        QVERIFY(room);
        // Must be set before close(), since the dispatch that the close starts reads it: room 2
        // "down" gives the result, then room 1 with RTadd.
        gs.exitDirection = QStringLiteral("down");
        room->close();
        // QTRY, because the dispatch after the close may run only once the event loop turns.
        QTRY_COMPARE(opened(), (QStringList{"room RTsub", "result", "room RTadd"}));
        QCOMPARE(gs.roomNumber, 1);
        // Puts the recording double back for Head, which this case replaced with its own opener.
        registerRoomDoubles();
    }
};

QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
