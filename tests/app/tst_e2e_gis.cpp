#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "rooms/kit/RoomForm.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QPointer>
#include <QTest>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>

using core::gameState;

// The number-guessing room of the real game on the built data, opened by the dispatcher
// and played by a pupil who halves what is left, or by one who keeps guessing too high.
// A win leads through the room's corridor to the result screen of room 20.
class TestE2eGis : public QObject {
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
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::newRow("swe, found") << "swe" << true << 20;
        QTest::newRow("swe, not found") << "swe" << false << 18;
        QTest::newRow("eng, found") << "eng" << true << 20;
        QTest::newRow("eng, not found") << "eng" << false << 18;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        GameUnderTest g;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        player.answersOn.insert(QStringLiteral("TFKorr"), Player::Answers::Right);
        player.start();
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        beginAt(g, 19, language);
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFGis"), qPrintable(player.log.join('|')));
        QCOMPARE(player.log.contains("TFKorr"), solve);
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
        // Every guess typed was a number the box takes, and there were twelve at most.
        // (the room's own: the corridor after it types under the same room number)
        const qsizetype from = player.log.indexOf(QStringLiteral("TFGis"));
        qsizetype to = from + 1;
        while (to < player.log.size() && player.log[to].startsWith(QLatin1String("19 ")))
            ++to;
        const QStringList typed = player.log.mid(from + 1, to - from - 1);
        QVERIFY(!typed.isEmpty() && typed.size() <= 12);
        for (const QString &t : typed)
            QVERIFY2(QRegularExpression("^19 \\d{1,3}$").match(t).hasMatch(), qPrintable(t));
        if (!solve)
            QCOMPARE(typed.size(), 12);
    }
};

QTEST_MAIN(TestE2eGis)
#include "tst_e2e_gis.moc"
