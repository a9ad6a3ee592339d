#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "core/SettingsFile.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QTest>
#include <QTimer>

using core::gameState;

// The percent rooms of the real game on the built data, opened through the dispatcher
// and played as a pupil plays them: up when all six answers are right, down when none is.
class TestE2eProcen : public QObject {
    Q_OBJECT

    // The room after the result screen opens once the player has moved on. It goes with
    // this run: a screen left in front would keep the next run's dispatcher waiting.
    static void closeNextRoom()
    {
        QTRY_VERIFY(!platform::Stage::instance().modalForm());
        QTest::qWait(20);
        for (platform::Form *f : platform::Stage::instance().visibleForms())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThrough_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("next");
        QTest::newRow("swe, room 10, up") << "swe" << 10 << true << 11;
        QTest::newRow("eng, room 10, down") << "eng" << 10 << false << 9;
        QTest::newRow("eng, room 30, up") << "eng" << 30 << true << 31;
        QTest::newRow("swe, room 30, down") << "swe" << 30 << false << 29;
    }
    void playedThrough()
    {
        QFETCH(QString, language);
        QFETCH(int, room);
        QFETCH(bool, right);
        QFETCH(int, next);
        GameUnderTest g;
        core::SystemSettings settings;
        settings.language = language;
        core::SettingsFile(g.programFolder(), g.programFolder()).write(settings);
        Player player;
        player.answers = right ? Player::Answers::Right : Player::Answers::Wrong;
        QVERIFY(g.start());
        QCOMPARE(core::systemSettings().language, language);
        player.start();
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        closeNextRoom();
        QVERIFY2(player.log.contains("TFProcen"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        // Four answers were typed (the other two were clicked on the tiles).
        QCOMPARE(player.log.filter(QRegularExpression(QString("^%1 \\d+%$").arg(room))).size(), 4);
    }
};

QTEST_MAIN(TestE2eProcen)
#include "tst_e2e_procen.moc"
