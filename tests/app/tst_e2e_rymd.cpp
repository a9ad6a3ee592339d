#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Stage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The figures and solids rooms through the dispatcher on the built data: each played
// to its end, solved and failed, in Swedish and English.
class TestE2eRymd : public QObject {
    Q_OBJECT

    // The answers typed in the room: the log's entries after the room's name up to the
    // next screen's (a corridor after it types under the same room number).
    static int typedInRoom(const QStringList &log, int at, int room)
    {
        const QRegularExpression typed(QString("^%1 .+$").arg(room));
        int n = 0;
        for (qsizetype i = at + 1; i < log.size() && typed.match(log[i]).hasMatch(); ++i)
            ++n;
        return n;
    }

    void beginAt(GameUnderTest &g, int room, int door, const QString &language)
    {
        g.setLanguage(language);
        QVERIFY(g.start());
        QCOMPARE(QString(core::systemSettings().language), language);
        gameState().roomNumber = room;
        gameState().roomVariant = quint8(door); // the door is chosen: the room opens at once
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedToTheEnd_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("door");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("corridor"); // after the solved room; empty: none
        QTest::addColumn<int>("next");         // the room the player stands before then
        for (const QString lang : {QStringLiteral("swe"), QStringLiteral("eng")}) {
            const auto row = [&](const char *what) { return QString("%1 %2").arg(what, lang).toLatin1(); };
            QTest::newRow(row("14 door 2 up")) << lang << 14 << 2 << true << 5 << "" << 15;
            // Not one figure named: back to the foot of the pyramid.
            QTest::newRow(row("14 door 2 down")) << lang << 14 << 2 << false << 5 << "" << 1;
            QTest::newRow(row("38 up")) << lang << 38 << 1 << true << 6 << "TFKorr" << 39;
            QTest::newRow(row("38 down")) << lang << 38 << 1 << false << 6 << "" << 37;
            QTest::newRow(row("42 up")) << lang << 42 << 1 << true << 6 << "TFKorr" << 43;
            // Not one solid named: down from the plane figures' room 14.
            QTest::newRow(row("42 down")) << lang << 42 << 1 << false << 6 << "" << 13;
            QTest::newRow(row("64 down")) << lang << 64 << 1 << false << 6 << "" << 63;
        }
    }
    void playedToTheEnd()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(int, door);
        QFETCH(bool, solve);
        QFETCH(int, questions);
        QFETCH(QString, corridor);
        QFETCH(int, next);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.start();
        // Heard as the room closes: the room after the result screen sets its own.
        QObject watching;
        QString exit;
        watchExit(&watching, &exit);
        beginAt(g, room, door, language);
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 90000);
        player.stop();
        const int at = player.log.indexOf("TFRymd");
        QVERIFY2(at >= 0, qPrintable(player.log.join('|')));
        // One typed answer per question.
        QCOMPARE(typedInRoom(player.log, at, room), questions);
        if (!corridor.isEmpty())
            QVERIFY2(player.log.indexOf(corridor) > at, qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, solve ? QString("up") : QString("down"));
    }

    // The last room solved: its corridor, then the king's chamber.
    void theGoldSolvedLeadsToTheFinalChamber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("swe") << "swe";
        QTest::newRow("eng") << "eng";
    }
    void theGoldSolvedLeadsToTheFinalChamber()
    {
        QFETCH(QString, language);
        GameUnderTest g;
        Player player;
        player.start();
        beginAt(g, 64, 1, language);
        QTRY_VERIFY2_WITH_TIMEOUT(platform::Stage::instance().findChild<QWidget *>("TFFinal"),
                                  qPrintable(player.log.join('|')), 90000);
        player.stop();
        const int at = player.log.indexOf("TFRymd");
        QVERIFY(at >= 0);
        QVERIFY2(player.log.indexOf("TFKorr") > at, qPrintable(player.log.join('|')));
        QCOMPARE(typedInRoom(player.log, at, 64), 6);
        QCOMPARE(gameState().roomNumber, 65);
    }
};

QTEST_MAIN(TestE2eRymd)
#include "tst_e2e_rymd.moc"
