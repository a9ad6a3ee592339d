/*
 * Plays the units room, number 51, through the real dispatcher with a Player that converts every
 * length right or every length wrong, then checks where the run ends. The game is started and the
 * room and door are set in the shared game state before the Player starts. The room is begun from
 * a zero-delay timer, so it runs inside the event loop that the QTRY wait spins. The Player's
 * other hook reads the room's title and the lottery's lines off the screens as they come to the
 * front. The log that the Player keeps is then checked for the order of the screens.
 */
#include "TestSupport.h"
#include "helper_player.h"

#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using core::gameState;

// The units room of the real game on the built data, opened by the dispatcher: a pupil
// converts the ten lengths right (or slips on each), goes through the lottery and back.
class TestE2eTerm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void playedThroughTheDispatcher_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("lotteryLine");
        for (const QString &lang : {QString("swe"), QString("eng")}) {
            // The expected title follows the language, so both rows of one language share it.
            const QString title = lang == "swe" ? "Enhetsrummet" : "The Units Room";
            // Every ticket held: the wheel cannot miss, and the corridor above follows.
            QTest::newRow(qPrintable("up " + lang)) << lang << true << 52 << title
                                                    << (lang == "swe" ? "Du vann! Du går ett rum upp." : "You won! You go one room up.");
            // Every conversion wrong leads one room down, from 51 to 50; solved, the test waits
            // for 52.
            QTest::newRow(qPrintable("down " + lang)) << lang << false << 50 << title
                                                      << (lang == "swe" ? "Du går ett rum ner. Tryck en tangent." : "You go one room down. Press a key.");
        }
    }
    void playedThroughTheDispatcher()
    {
        QFETCH(QString, language);
        QFETCH(bool, solve);
        QFETCH(int, next);
        QFETCH(QString, title);
        QFETCH(QString, lotteryLine);
        GameUnderTest g;
        g.setLanguage(language);
        QVERIFY(g.start());
        core::GameState &gs = gameState();
        // Setting the room number and a non-zero variant before begin() makes the dispatcher open
        // room 51 directly.
        gs.roomNumber = 51;
        gs.roomVariant = 1;
        Player player;
        player.answers = solve ? Player::Answers::Right : Player::Answers::Wrong;
        QString shownTitle;
        QStringList lotteryLines;
        QString exit;
        // Ties the exit watch to the test object, so it stays alive for the whole row.
        watchExit(this, &exit);
        // Called for each screen the Player brings to the front; returning false leaves the screen
        // to the Player's usual answers.
        player.other = [&](QWidget *front) {
            // Only the first TFTerm screen is read, so a later visit cannot overwrite the title.
            if (front->objectName() == QLatin1String("TFTerm") && shownTitle.isEmpty())
                shownTitle = front->findChild<platform::Label *>("LRumsnamn")->caption();
            if (front->objectName() == QLatin1String("TFLott")) {
                // Both message labels are collected, without duplicates and skipping empty
                // captions, because the lottery screen is seen more than once while its text
                // changes.
                for (const char *name : {"LMess4", "LMess5"}) {
                    const QString line = front->findChild<platform::Label *>(name)->caption();
                    if (!line.isEmpty() && !lotteryLines.contains(line))
                        lotteryLines << line;
                }
            }
            return false; // both screens are played as any other
        };
        player.start();
        QTimer::singleShot(0, this, [&g] { g.game().begin(); });
        // Waits up to 60 seconds for the first result, and prints the whole log if it never comes.
        QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
        player.stop();
        // Removes every room form still on the stage once play has stopped, so none of them
        // outlives this row.
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        QCOMPARE(player.results[0].first, next);
        QCOMPARE(exit, solve ? QString("up") : QString("down"));
        QCOMPARE(shownTitle, title);
        // Ten conversions typed, then the lottery, then back to the dispatcher.
        const QStringList typed = player.log.filter(QRegularExpression("^51 "));
        // The chance is typed only with tickets; the corridor's answer may follow.
        if (solve)
            QCOMPARE(typed.indexOf("51 100%"), 10);
        else
            QCOMPARE(typed.size(), 10);
        // The room's screen must come first in the log and the lottery's screen after it.
        const int room = player.log.indexOf("TFTerm");
        const int lottery = player.log.indexOf("TFLott");
        QVERIFY2(room >= 0 && lottery > room, qPrintable(player.log.join('|')));
        QVERIFY2(lotteryLines.contains(lotteryLine), qPrintable(lotteryLines.join('|')));
        // The corridor screen is in the log only when the room was solved.
        QCOMPARE(player.log.contains("TFKorr"), solve);
    }
};

QTEST_MAIN(TestE2eTerm)
#include "tst_e2e_term.moc"
