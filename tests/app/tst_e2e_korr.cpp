/*
 * Plays room 4 and the corridor behind it through the dispatcher. One player solves both and must
 * see the room, then the corridor, then a result naming room 5, with no corridor left pending.
 * Another misses only the corridor riddle and must stay in room 4, leaving "down". beginAt() sets
 * the language, starts the game, places it in the room and queues begin() for the event loop that
 * the waits run.
 */
#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Stage.h"

#include <QTest>
#include <QTimer>

using core::gameState;

// Room 4 and the corridor behind it, played through the dispatcher on the built data.
class TestE2eKorr : public QObject {
    Q_OBJECT

    void beginAt(GameUnderTest &g, int room, const QString &language)
    {
        g.setLanguage(language);
        QVERIFY(g.start());
        // Checks that start() kept the language set before it.
        QCOMPARE(QString(core::systemSettings().language), language);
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

    void roomFourAndItsCorridorLeadToRoomFive_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("swe") << "swe";
        QTest::newRow("eng") << "eng";
    }
    void roomFourAndItsCorridorLeadToRoomFive()
    {
        QFETCH(QString, language);
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 4, language);
        // Waits for exactly one result screen; a second would mean the game went on past it.
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        // Straight from the solved room into the corridor, then the result screen.
        const int room = player.log.indexOf("TFHead");
        const int corridor = player.log.indexOf("TFKorr");
        QVERIFY2(room >= 0 && corridor > room, qPrintable(player.log.join('|')));
        QVERIFY(player.log.indexOf("TFResult") > corridor);
        QCOMPARE(player.results[0].first, 5);
        // Zero once the corridor has been played, so none is left waiting.
        QCOMPARE(int(gameState().corridorPending), 0);
    }

    void aWrongCorridorAnswerKeepsThePlayerInRoomFour()
    {
        GameUnderTest g;
        Player player;
        // Only answers on the corridor's screen are forced wrong, so room 4 itself is played as
        // usual and the corridor is still reached.
        player.answersOn.insert(QStringLiteral("TFKorr"), Player::Answers::Wrong);
        player.start();
        beginAt(g, 4, QStringLiteral("eng"));
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY(player.log.contains("TFKorr"));
        QCOMPARE(player.results[0].first, 4);
        QCOMPARE(QString(gameState().exitDirection), QString("down"));
    }
};

QTEST_MAIN(TestE2eKorr)
#include "tst_e2e_korr.moc"
