#include "TestSupport.h"
#include "helper_player.h"

#include "platform/Form.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using core::gameState;

// The real game on the built data, played through the dispatcher as a pupil plays it.
class TestE2eRooms : public QObject {
    Q_OBJECT

    // Starts the game with the player standing before the given room.
    void beginAt(GameUnderTest &g, int room)
    {
        QVERIFY(g.start());
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void roomsOneAndTwoSolvedLeadToRoomThree()
    {
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 1);
        QTRY_VERIFY_WITH_TIMEOUT(player.results.size() == 2, 60000);
        player.stop();
        QCOMPARE(player.results[0].first, 2);
        QCOMPARE(player.results[1].first, 3);
        QVERIFY2(player.log.contains("TFRules"), qPrintable(player.log.join('\n')));
        // Ten tasks were typed in each room, all right, so both were solved at once.
        QCOMPARE(player.log.filter(QRegularExpression("^1 \\d+$")).size(), 10);
        QCOMPARE(player.log.filter(QRegularExpression("^2 \\d+$")).size(), 10);
        QCOMPARE(int(gameState().clockRunning), 1);
        // The time left shown counts down from the five hours of a game.
        QVERIFY2(player.results[1].second.startsWith("4.5"), qPrintable(player.results[1].second));
    }

    void fromTheLogoThroughTheStoryToRoomThree()
    {
        GameUnderTest g;
        QVERIFY(g.start());
        QCOMPARE(gameState().roomNumber, -1);
        Player player;
        player.other = [](QWidget *front) {
            if (front->objectName() == "TFStart") {
                QTest::mouseClick(front->findChild<QWidget *>("MBStory"), Qt::LeftButton);
                return true;
            }
            if (front->objectName() == "TFIntro") {
                QWidget *focus = QApplication::focusWidget(); // the next page of the story
                QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_Space);
                return true;
            }
            return false;
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 2, qPrintable(player.log.join('|')), 60000);
        player.stop();
        // The main form is in front for a moment between two screens; it is no screen of its own.
        QStringList screens;
        for (const QString &name : player.log.filter(QRegularExpression("^TF(?!Main$)")))
            if (screens.isEmpty() || screens.last() != name)
                screens << name;
        QCOMPARE(screens.mid(0, 4), (QStringList{"TFStart", "TFIntro", "TFRules", "TFHead"}));
        QCOMPARE(player.results[0].first, 2);
        QCOMPARE(player.results[1].first, 3);
        QVERIFY2(player.results[1].second.startsWith("4.5"), qPrintable(player.results[1].second));
    }

    void aFailedFixedOrderRoomSendsThePlayerDown()
    {
        GameUnderTest g;
        Player player;
        player.answers = Player::Answers::Wrong;
        player.start();
        beginAt(g, 32); // ten additions in a fixed order
        QTRY_VERIFY_WITH_TIMEOUT(player.results.size() == 1, 60000);
        player.stop();
        QCOMPARE(player.results[0].first, 31);
        QCOMPARE(QString(gameState().exitDirection), QString("down"));
    }

    void theSolvedLastCorridorEndsInTheFinalChamber()
    {
        GameUnderTest g;
        QVERIFY(g.start());
        auto &gs = gameState();
        gs.roomNumber = 64;
        gs.exitDirection = QStringLiteral("up");
        gs.fromCorridor = 1;
        gs.roomVariant = 0;
        QPointer<platform::Form> main = platform::Stage::instance().mainForm();
        bool ended = false;
        connect(main, &platform::Form::closed, this, [&] { ended = true; });
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY_WITH_TIMEOUT(platform::Stage::instance().findChild<QWidget *>("TFFinal"), 10000);
        QCOMPARE(gs.roomNumber, 65);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 120000);
    }

    void theTimeRunningOutInRoomTwoEndsWithTheMummy()
    {
        GameUnderTest g;
        Player player;
        player.answers = Player::Answers::None;
        player.start();
        beginAt(g, 2);
        QTRY_VERIFY_WITH_TIMEOUT(player.log.contains("TFHead"), 20000);
        QPointer<platform::Form> main = platform::Stage::instance().mainForm();
        bool ended = false;
        connect(main, &platform::Form::closed, this, [&] { ended = true; });
        platform::TimeSource::instance().advance(5LL * 3600 * 1000); // the five hours are up
        QTRY_VERIFY_WITH_TIMEOUT(platform::Stage::instance().findChild<QWidget *>("TFFinal"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 120000);
        player.stop();
        QCOMPARE(int(gameState().clockRunning), 0);
    }
};

QTEST_MAIN(TestE2eRooms)
#include "tst_e2e_rooms.moc"
