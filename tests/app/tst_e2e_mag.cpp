/*
 * Checks the magic square both ways it can open. Room 33 opens through the dispatcher in Swedish
 * and English, once with a player who answers right and once with one who answers wrong. The
 * second variant opens directly by OpenMagRoom("RTmag2") in English. watch() builds the player's
 * callback for other screens, which copies what the square form shows into a Seen. It always
 * returns false, so the player still plays the form. The tests then compare those captions and the
 * square's numbers with the expected text and values.
 */
#include "TestSupport.h"
#include "helper_player.h"

#include "controls/LblEffct.h"
#include "core/GameState.h"
#include "core/Solvable.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/number/mag/Unmag.h"

#include <QTest>
#include <QTimer>

using core::gameState;

// The magic square of the real game on the built data: room 33 opened by the dispatcher
// and filled as a pupil fills it, and the second variant, which no room opens, opened by
// its entry operation and played on the same data. The square cannot be failed: either way it leads up.
class TestE2eMag : public QObject {
    Q_OBJECT

    struct Seen {
        QString title;
        QString info;
        QString closing;
        // The nine panel captions, Panel1 to Panel9, joined by single spaces.
        QString square;
    };
    // Notes what the room shows while the player fills it.
    static std::function<bool(QWidget *)> watch(Seen &seen)
    {
        // Called for each screen in front; it records only the square's form and never claims the
        // screen, so the player goes on filling it.
        return [&seen](QWidget *front) {
            if (front->objectName() != QLatin1String("TFMag"))
                return false;
            seen.title = front->findChild<TLabelEffect *>("LRumsNamn")->caption();
            seen.info = front->findChild<platform::Label *>("LInfo")->caption();
            QString square;
            // The trailing space left by the loop is removed by trimmed() below.
            for (int n = 1; n <= 9; ++n)
                square += front->findChild<platform::Panel *>(QString("Panel%1").arg(n))->caption() + ' ';
            seen.square = square.trimmed();
            auto *quest = front->findChild<TLabelEffect *>("LQuest");
            // The closing line is only noted while visible, so it holds the last line the pupil
            // actually saw.
            if (quest->isVisible())
                seen.closing = quest->caption();
            return false;
        };
    }

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(1024, 768); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void room33ThroughTheDispatcher_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("closing");
        QTest::newRow("Swedish") << "swe" << "Den magiska kvadraten" << "Varje rad, kolumn och diagonal ska bli 15."
                                 << "Bra gjort! Du klarade det!";
        QTest::newRow("English") << "eng" << "The Magic Square" << "Every row, column and diagonal must make 15."
                                 << "Well done! You did it!";
    }
    void room33ThroughTheDispatcher()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, info);
        QFETCH(QString, closing);
        // Both players in one row, each with its own game, since the square leads up either way.
        for (const Player::Answers how : {Player::Answers::Right, Player::Answers::Wrong}) {
            GameUnderTest g;
            g.setLanguage(language);
            QVERIFY(g.start());
            gameState().roomNumber = 33;
            gameState().roomVariant = 1;
            Player player;
            player.answers = how; // a pupil who means to fail still ends with the square
            Seen seen;
            player.other = watch(seen);
            player.start();
            QTimer::singleShot(0, this, [&g] { g.game().begin(); });
            QTRY_VERIFY2_WITH_TIMEOUT(player.results.size() == 1, qPrintable(player.log.join('|')), 60000);
            player.stop();
            // Removes room forms left on the stage, such as the room the result screen opened,
            // before the next pass or test.
            for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
                if (dynamic_cast<core::Solvable *>(f))
                    delete f;
            // Room 34 for both players: the square cannot be failed.
            QCOMPARE(player.results[0].first, 34);
            QVERIFY2(player.log.contains("TFMag"), qPrintable(player.log.join('|')));
            QCOMPARE(seen.title, title);
            QCOMPARE(seen.info, info);
            QCOMPARE(seen.closing, closing);
        }
    }

    void secondVariantOnTheBuiltData()
    {
        GameUnderTest g;
        g.setLanguage("eng");
        QVERIFY(g.start());
        core::GameState &gs = gameState();
        gs.roomNumber = 33;
        gs.clockRunning = 1;
        Player player;
        Seen seen;
        player.other = watch(seen);
        player.start();
        QPointer<rooms::TFMag> room;
        // The QPointer becomes null when the room is destroyed, so the first wait sees it open and
        // the second sees it closed.
        QTimer::singleShot(0, this, [&room] { room = rooms::OpenMagRoom("RTmag2"); });
        QTRY_VERIFY_WITH_TIMEOUT(room, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(!room, qPrintable(player.log.join('|')), 60000);
        // With no result screen here, the exit and the finished flag are read straight from the
        // game state.
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        QCOMPARE(int(gs.roomFinished), 1);
        player.stop();
        for (platform::Form *f : platform::Stage::instance().findChildren<platform::Form *>())
            if (dynamic_cast<core::Solvable *>(f))
                delete f;
        // QStringList::startsWith: the rules screen was the first screen the player met.
        QVERIFY2(player.log.startsWith("TFRules"), qPrintable(player.log.join('|')));
        // The second variant asks for 18 where room 33 asks for 15.
        QCOMPARE(seen.info, QString("Every row, column and diagonal must make 18."));
        // The 10 stayed where it was set, the 1 was left over.
        const QStringList square = seen.square.split(' ');
        // value(1) is Panel2's caption, and an empty string if the square had fewer fields.
        QCOMPARE(square.value(1), QString("10"));
        QVERIFY2(!square.contains("1"), qPrintable(seen.square));
        QCOMPARE(seen.closing, QString("Well done! You did it!"));
    }
};

QTEST_MAIN(TestE2eMag)
#include "tst_e2e_mag.moc"
