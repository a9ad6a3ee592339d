/*
 * Plays the three-in-a-row rooms 18 and 52 through the dispatcher, in Swedish and English, once
 * with right answers and once with wrong ones. Each row starts the game, sets the language and the
 * room in the shared state, and begins play from a zero-delay timer so that it runs inside the
 * QTRY wait. The room the player reaches next and the exit direction are then compared with the
 * row's expectation. Room forms left over are removed after each row.
 */
#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using core::gameState;

// The three-in-a-row rooms of the real game on the built data, opened by the dispatcher
// and played by a pupil who weighs every move, to stay up or to lose.
class TestE2eTic : public QObject {
    Q_OBJECT

    void beginAt(GameUnderTest &g, int room, const QString &language)
    {
        QVERIFY(g.start());
        // The language is set after start() here, straight into the live settings, and not through
        // setLanguage().
        core::systemSettings().language = language;
        gameState().roomNumber = room;
        gameState().roomVariant = 1; // as after the intro: the room opens at once
        // Deferred to the event loop, so begin() runs while the QTRY wait in the caller is
        // spinning.
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }
    // Deletes every room form left on the stage after each row, whatever that row's outcome.
    void cleanup() { qDeleteAll(platform::Stage::instance().findChildren<kit::RoomForm *>()); }

    void playedThrough_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        for (const char *lang : {"swe", "eng"}) {
            // Each room gives an up row and a down row; room 18, for example, expects 19 when
            // solved and 17 when lost.
            for (int room : {18, 52}) {
                QTest::addRow("%s, room %d up", lang, room) << QString::fromLatin1(lang) << room << true << room + 1;
                QTest::addRow("%s, room %d down", lang, room) << QString::fromLatin1(lang) << room << false << room - 1;
            }
        }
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
        // The exit watch is tied to this object rather than to the test, so its lifetime is the
        // row's.
        AfterTheRoom after(player);
        QString exit;
        watchExit(&after, &exit);
        beginAt(g, room, language);
        // Stops at the first result of any kind; only the first one is compared.
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        QVERIFY2(player.log.contains("TFTic"), qPrintable(player.log.join('|')));
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, QString(solve ? "up" : "down"));
    }
};

QTEST_MAIN(TestE2eTic)
#include "tst_e2e_tic.moc"
