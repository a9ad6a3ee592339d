/*
 * Plays the bar, pie and line diagram rooms (23, 48 and 53) through the game's dispatcher in
 * Swedish and English, with a scripted Player that answers all right or all wrong. Each row starts
 * the game, puts it in the room, arms the player and a watchdog, and queues begin(). It then waits
 * for the first result screen and checks three things in the player's log: the room shown next,
 * the room's screen and how many answers were typed.
 */
#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The diagram rooms in the real game on the built data, opened by the dispatcher and
// played by a pupil who reads the answers off the diagram, to "up" and "down".
class TestE2eDiag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        // Runs before each row: the shared test setup, then a fresh game state, so one row's room
        // and progress do not carry into the next.
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("questions");
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            // Row columns: room, language, solve, the room the result screen names, and the
            // answers typed in the room. For example, bars solved goes from 23 to 24 and failed
            // goes to 22, after five typed answers.
            QTest::newRow(qPrintable("bars up " + lang)) << 23 << lang << true << 24 << 5;
            QTest::newRow(qPrintable("bars down " + lang)) << 23 << lang << false << 22 << 5;
            QTest::newRow(qPrintable("pie up " + lang)) << 48 << lang << true << 49 << 4;
            QTest::newRow(qPrintable("pie down " + lang)) << 48 << lang << false << 47 << 4;
            QTest::newRow(qPrintable("line up " + lang)) << 53 << lang << true << 54 << 4;
            QTest::newRow(qPrintable("line down " + lang)) << 53 << lang << false << 52 << 4;
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        QFETCH(int, questions);
        GameUnderTest g;
        QVERIFY(g.start());
        // Set between start() and the queued begin(), so the room reads the row's language when it
        // opens.
        core::systemSettings().language = language;
        core::GameState &gs = gameState();
        gs.roomNumber = room;
        gs.roomVariant = 1;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        // The room after the result screen is not played: this test ends at the result.
        player.other = [&player](QWidget *) { return !player.results.isEmpty(); };
        player.start();
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Fires only if the 60-second wait below has not ended the row within 120 seconds, and
        // aborts the whole run, naming the screen in front and the player's log.
        connect(&watchdog, &QTimer::timeout, this, [&player] {
            QWidget *modal = platform::Stage::instance().modalForm();
            qFatal("stuck with %s in front after: %s", modal ? qPrintable(modal->objectName()) : "no modal screen",
                   qPrintable(player.log.join('|')));
        });
        watchdog.start(120000);
        // Queued with a zero timer, so begin() runs inside the wait's event loop after the player
        // and the watchdog are armed.
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        QTRY_VERIFY2_WITH_TIMEOUT(!player.results.isEmpty(), qPrintable(player.log.join('|')), 60000);
        player.stop();
        watchdog.stop();
        // Removes any room form still on the stage, so it cannot stand in front of the next row's
        // screens.
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        QCOMPARE(player.results[0].first, next);
        QVERIFY2(player.log.contains("TFDiag"), qPrintable(player.log.join('|')));
        // The player logs a typed answer as the room number, a space and the answer, so these
        // lines count the answers typed in this room.
        const QStringList typed = player.log.filter(QRegularExpression(QString("^%1 ").arg(room)));
        QCOMPARE(typed.size(), questions);
        // The last answer names the diagram in the pupil's language.
        if (solve) {
            const QString name = typed.last().section(' ', 1);
            const QStringList names = {"STAPELDIAGRAM", "CIRKELDIAGRAM", "LINJEDIAGRAM", "COLUMN DIAGRAM", "PIE DIAGRAM",
                                       "LINE DIAGRAM"};
            QVERIFY2(names.contains(name), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestE2eDiag)
#include "tst_e2e_diag.moc"
