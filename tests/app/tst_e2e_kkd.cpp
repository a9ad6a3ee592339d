#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "core/SettingsFile.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using core::gameState;

// The coordinate rooms of the real game on the built data, opened through the dispatcher
// and played as a pupil plays them: up when all six answers are right, down when none is.
class TestE2eKKD : public QObject {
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
        QTest::newRow("swe, room 13, up") << "swe" << 13 << true << 14;
        QTest::newRow("eng, room 13, down") << "eng" << 13 << false << 12;
        QTest::newRow("eng, room 28, up") << "eng" << 28 << true << 29;
        QTest::newRow("swe, room 28, down") << "swe" << 28 << false << 27;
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
        // Room 14, above room 13, has two doors: the result screen asks for one, and the
        // pupil takes the first.
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() >= 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        closeNextRoom();
        QVERIFY2(player.log.contains("TFKKD"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        // Room 28 is answered by typing six points, room 13 by clicking them.
        const QRegularExpression typedPoint(QString("^%1 \\(-?\\d,-?\\d\\)$").arg(room));
        QCOMPARE(player.log.filter(typedPoint).size(), room == 28 ? 6 : 0);
    }
};

QTEST_MAIN(TestE2eKKD)
#include "tst_e2e_kkd.moc"
