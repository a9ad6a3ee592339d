#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using core::gameState;

// The code-breaking rooms of the real game on the built data, opened by the dispatcher
// and played by a pupil who deduces the code from the counts, or who never comes near.
class TestE2eMast : public QObject {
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
        QTest::newRow("swe, room 12 broken") << "swe" << 12 << true << 13;
        QTest::newRow("swe, room 12 failed") << "swe" << 12 << false << 11;
        QTest::newRow("eng, room 12 broken") << "eng" << 12 << true << 13;
        QTest::newRow("eng, room 12 failed") << "eng" << 12 << false << 11;
        QTest::newRow("eng, room 56 failed") << "eng" << 56 << false << 55;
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
        QVERIFY2(player.log.contains("TFMast"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        // Every guess the player typed was a whole code of digits.
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QVERIFY(!typed.isEmpty() && typed.size() <= 15);
        for (const QString &t : typed)
            QVERIFY2(QRegularExpression(QString("^%1 \\d{%2}$").arg(room).arg(room == 12 ? 2 : 3)).match(t).hasMatch(),
                     qPrintable(t));
    }

    // Room 56 is followed by a corridor after a win: the room itself closes on "up".
    // Last, because the game then waits for the corridor and stays behind.
    void roomFiftySixBroken()
    {
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 56, QStringLiteral("swe"));
        QObject watch;
        QString exit; // as the room leaves it, before what follows it
        watchExit(&watch, &exit);
        QTRY_VERIFY2_WITH_TIMEOUT(!exit.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QCOMPARE(exit, QString("up"));
    }
};

QTEST_MAIN(TestE2eMast)
#include "tst_e2e_mast.moc"
