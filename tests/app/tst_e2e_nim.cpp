#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QPointer>
#include <QTest>
#include <QApplication>
#include <QTimer>

using core::gameState;

// The Nim rooms of the real game on the built data, opened by the dispatcher and
// played by a pupil who plays well or who means to lose.
class TestE2eNim : public QObject {
    Q_OBJECT

    void beginAt(GameUnderTest &g, int room, const QString &language)
    {
        QVERIFY(g.start());
        core::systemSettings().language = language;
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
    // A room the test left open (the one after the result screen) would stand in front
    // of the next test's screens: it goes with its test.
    void cleanup()
    {
        qDeleteAll(platform::Stage::instance().findChildren<kit::RoomForm *>());
    }

    void playedThrough_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::newRow("swe, room 39 won") << "swe" << 39 << true << 40;
        QTest::newRow("swe, room 39 lost") << "swe" << 39 << false << 38;
        QTest::newRow("eng, room 39 won") << "eng" << 39 << true << 40;
        QTest::newRow("eng, room 39 lost") << "eng" << 39 << false << 38;
        QTest::newRow("swe, room 8 lost") << "swe" << 8 << false << 7;
        QTest::newRow("eng, room 8 lost") << "eng" << 8 << false << 7;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(bool, solve);
        QFETCH(int, next);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.start();
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        beginAt(g, room, language);
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFNim"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
    }

    // Room 8 is followed by a corridor after a win: the room itself closes on "up".
    // Last, because the game then waits for the corridor and stays behind.
    void roomEightWon()
    {
        const QString language = QStringLiteral("swe");
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 8, language);
        QObject watch;
        QString exit; // as the room leaves it, before what follows it
        watchExit(&watch, &exit);
        QTRY_VERIFY2_WITH_TIMEOUT(!exit.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QCOMPARE(exit, QString("up"));
    }
};

QTEST_MAIN(TestE2eNim)
#include "tst_e2e_nim.moc"
