/*
 * Drives the units room and its lottery through the real widgets on the stage: each test opens the
 * room with OpenTermRoom, types into its boxes with QTest, and checks marks, tickets, sounds,
 * game-state fields and the exit direction. The room shows the lottery modally, so the test cannot
 * reach it with straight-line code after accepting the invitation. Instead, onLottery polls the
 * stage for the modal form, runs a script on it and records its captions when it closes.
 * initTestCase writes solid-colour pictures, placeholder sounds and a language text file into a
 * data folder. init resets the game state before each test, and cleanup closes any lottery still
 * open and deletes the room.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/term/UnLott.h"
#include "rooms/number/term/UnTerm.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace rooms;
using core::gameState;

namespace {
// initTestCase fills the right and wrong mark pictures with these colours, so centreOf can tell a
// right mark from a wrong one by its middle pixel.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(200, 0, 0);
// These are written into geom.txt after the RTlott key; the captions the tests expect from the
// lottery and the invitation come from this list.
const QStringList lottLines = {"No tickets.", "Press a key.",  "Tickets:",   "Numbers:",  "Chance?",
                               "In percent.", "Wrong chance.", "Down you go.", "Click!",  "Stopped at",
                               "You won!",    "No prize.",     "Lottery here!"};

// Returns an invalid QColor when the picture is null, so a missing picture fails the comparison
// instead of reading a pixel from an empty image.
QColor centreOf(const platform::Image *img)
{
    const QImage i = img->picture().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

// The final true marks the press as an auto-repeat, which is how a held key arrives. No release is
// sent.
void heldKey(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(target, &press);
}

// What the lottery showed when it closed.
struct LotterySeen {
    QString tickets, line4, line5, chance, number;
    // Set only by the lottery's closed handler, so tests check it to know the other fields were
    // filled at close.
    bool closed = false;
};
} // namespace

// Each test opens one room through the fixture and leaves it either by playing to the end or
// through cleanup.
class TestTerm : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    // Pictures and sounds are written here once in initTestCase, and init points the game's data
    // path at it before every test.
    testsupport::DataFolder data;
    // A QPointer becomes null when the room deletes itself on leaving. QTRY_VERIFY(!room) waits
    // for that, and cleanup's delete of a null pointer does nothing.
    QPointer<TFTerm> room;

    // Succeeds only when OpenTermRoom returns a room, since the QPointer converts to false when it
    // is null.
    bool open(const QString &id = "RTenhet1")
    {
        room = OpenTermRoom(id, 1);
        return room;
    }
    // Checks that row i is the current task and has focus before typing. A failing QVERIFY here
    // returns only from this helper, not from the calling test.
    void answer(int i, const QString &text)
    {
        QVERIFY(room);
        QCOMPARE(room->rules().index(), i);
        QVERIFY(room->edit(i)->hasFocus());
        QTest::keyClicks(room->edit(i), text);
        QTest::keyClick(room->edit(i), Qt::Key_Return);
    }
    // Ten answers; those in `wrong` slip by a factor of ten.
    void answerAll(const QList<int> &wrong)
    {
        // Rows are numbered from 1. A row listed in `wrong` gets answerFor(false), and any other
        // row gets the right answer in English form.
        for (int i = 1; i <= 10; ++i)
            answer(i, room->rules().answerFor(!wrong.contains(i), "eng"));
    }
    // Runs script on the lottery once it stands in front (the room shows it modally), and
    // notes what it shows when it closes.
    void onLottery(LotterySeen &seen, std::function<void(TFLott *)> script)
    {
        // Polls every millisecond because the lottery appears only after the room has entered its
        // modal display. The timer stops and deletes itself once it finds the lottery.
        auto *look = new QTimer(this);
        look->setInterval(1);
        // `seen` is captured by reference, so it must outlive the lottery. Each caller waits with
        // QTRY_VERIFY(!room) before it returns.
        connect(look, &QTimer::timeout, this, [look, script, &seen] {
            auto *lott = qobject_cast<TFLott *>(platform::Stage::instance().modalForm());
            // Keeps polling until the modal form is a visible TFLott.
            if (!lott || !lott->isVisible())
                return;
            look->stop();
            look->deleteLater();
            // The ticket line is read when the lottery first appears, before the script types
            // anything.
            seen.tickets = lott->message(3)->caption();
            // Using the lottery as the connection context ties this handler's lifetime to the
            // lottery.
            connect(lott, &platform::Form::closed, lott, [lott, &seen] {
                seen.closed = true;
                seen.line4 = lott->message(4)->caption();
                seen.line5 = lott->message(5)->caption();
                seen.chance = lott->answerLabel()->caption();
                seen.number = lott->number()->caption();
            });
            // The script runs inside the timer slot, that is, within the lottery's own modal event
            // loop.
            script(lott);
        });
        // Started before the key or click that opens the lottery, so it fires from inside the
        // lottery's modal loop.
        look->start();
    }

private slots:
    // Shows and activates the stage so that key events reach the focused widget and hasFocus
    // checks hold.
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // Gives each picture a distinct solid colour: the marks carry the right and wrong colours
        // that centreOf compares.
        const QList<QPair<QString, QColor>> pictures = {
            {"zarterm", QColor(5, 5, 5)}, {"zarterma", Qt::darkGray}, {"zar515", rightColour},
            {"zar515g", wrongColour},     {"zarlott", Qt::black},     {"zar411a", Qt::yellow},
            {"zar218", Qt::blue}};
        for (const auto &p : pictures) {
            QImage img(60, 40, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        // Each sound file holds only a four-byte header. The tests compare the sound names the
        // fixture records.
        for (const char *s : {"lott", "lottery", "applad", "arab", "eng/lottbjud", "eng/lottchans"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        // geom.txt lists RTvink with one line, then RTlott with the thirteen lottery lines.
        data.writeText("eng", "geom.txt", QStringList{"RTvink", "x", "RTlott"} + lottLines);
    }
    void init()
    {
        // Runs before each test, so every test starts from fresh game state in English with the
        // clock running and sound and music on.
        testsupport::initTest();
        fixture.reset();
        core::initialiseGameState(true);
        core::systemSettings().language = "eng";
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        gs.lettersAllowed = 1; // as the dispatcher leaves it
        // The master answer is accepted for any task. eachAnswerMarked shows it cannot be typed
        // while letters are blocked.
        gs.masterAnswer = "RAVUN4";
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
        // The rules screen stub sets the room title that the entry test reads from LRumsnamn, for
        // example "Hall of RTenhet1".
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // A test that fails mid-lottery would leave it as the stage's modal form for the next
        // test, so it is closed here first.
        if (auto *lott = qobject_cast<TFLott *>(platform::Stage::instance().modalForm()))
            lott->close();
        delete room.data();
        // Turns test mode off again, since closedFromOutside switches it on.
        core::systemSettings().testMode = 0;
    }

    // Presets "up" and 4 so the checks below show that entering resets the direction to "down" and
    // the count to 0.
    void entryPosesTheFirstConversion()
    {
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.correctCount = 4;
        QVERIFY(open());
        // The first screen call is for the rules, with the room id and level 1.
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTenhet1 1"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 10);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->findChild<platform::Label *>("LRumsnamn")->caption(), QString("Hall of RTenhet1"));
        QVERIFY(room->animation()->isVisible());
        QCOMPARE(room->rules().index(), 1);
        QCOMPARE(room->question(1)->caption(), room->rules().questionText());
        QVERIFY(room->question(1)->caption().endsWith("   m ="));
        QCOMPARE(room->unit(1)->caption(), QString("cm"));
        QVERIFY(room->edit(1)->hasFocus());
        // Only the first row shows. Rows 2 to 10 appear one at a time as answers come in.
        for (int i = 2; i <= 10; ++i)
            QVERIFY(!room->question(i)->isVisible() && !room->edit(i)->isVisible() && !room->unit(i)->isVisible());
        QVERIFY(!room->invitation()->isVisible());
        // Digits and either decimal sign; no letters, no minus; no more than the box holds.
        QCOMPARE(int(gs.lettersAllowed), 0);
        // "1a2,5x-." keeps "12,5.": the letters and minus are dropped, and both the comma and the
        // point pass.
        QTest::keyClicks(room->edit(1), "1a2,5x-.");
        QCOMPARE(room->edit(1)->text(), QString("12,5."));
        // The ten added digits are cut off at answerLength.
        QTest::keyClicks(room->edit(1), "1234567890");
        QCOMPARE(room->edit(1)->text().size(), TermRules::answerLength);
    }

    void anotherIdPosesNothing()
    {
        // RTlott is not a task id, so no task is posed and index stays 0.
        QVERIFY(open("RTlott"));
        QCOMPARE(room->rules().index(), 0);
        QVERIFY(!room->edit(1)->isVisible());
    }

    void eachAnswerMarked()
    {
        QVERIFY(open());
        // Enter on an empty box is no answer.
        QTest::keyClick(room->edit(1), Qt::Key_Return);
        QCOMPARE(room->rules().index(), 1);
        // Task 1 converts metres to centimetres, so the right answer is n1 × 100; for n1 = 7 the
        // row then shows "700 cm".
        const int n1 = room->rules().task().number;
        answer(1, QString::number(n1 * 100));
        QCOMPARE(centreOf(room->mark(1)), rightColour);
        QCOMPARE(room->unit(1)->caption(), QString("%1 cm").arg(n1 * 100));
        // A right answer turns the unit text teal and moves it to where the edit box stood.
        QCOMPARE(room->unit(1)->palette().color(QPalette::WindowText), QColor(0, 128, 128));
        QCOMPARE(room->unit(1)->x(), room->edit(1)->x());
        QVERIFY(!room->edit(1)->isVisible());
        QCOMPARE(int(gameState().correctCount), 1);
        QVERIFY(room->tickets().hasTicket(1));
        QCOMPARE(fixture.soundNames(), QStringList{"lott"});
        QCOMPARE(gameState().answerText.toString(), QString::number(n1 * 100));
        // The next row, with Down instead of Enter; a slip is marked red and earns nothing.
        QCOMPARE(room->rules().index(), 2);
        QVERIFY(room->edit(2)->hasFocus() && room->question(2)->isVisible());
        // Task 2 converts cm to mm with n from 1 to 200, so the answer is at least 10 and "1" is
        // always wrong.
        QTest::keyClicks(room->edit(2), "1");
        QTest::keyClick(room->edit(2), Qt::Key_Down);
        QCOMPARE(centreOf(room->mark(2)), wrongColour);
        QCOMPARE(room->unit(2)->palette().color(QPalette::WindowText), QColor(200, 0, 0));
        QVERIFY(!room->tickets().hasTicket(2));
        QCOMPARE(int(gameState().correctCount), 1);
        // A wrong answer plays no sound and adds no ticket, so the list still holds only the first
        // "lott".
        QCOMPARE(fixture.soundNames(), QStringList{"lott"});
        // Task 3 asks for metres: a decimal comma and the master answer both count.
        QTest::keyClicks(room->edit(3), "ravun4");
        QCOMPARE(room->edit(3)->text(), QString("4")); // no letters while they are not allowed
        room->edit(3)->clear();
        // The Swedish form of the right answer uses a decimal comma, as the next check shows
        // whenever the expected text has a point.
        QTest::keyClicks(room->edit(3), room->rules().answerFor(true, "swe"));
        QVERIFY(room->edit(3)->text().contains(',') || !room->rules().task().expected.text().contains('.'));
        // Backspace clears the box; Alt let go alone hands the answer in.
        const QString kept = room->edit(3)->text();
        QTest::keyClick(room->edit(3), Qt::Key_Backspace);
        QCOMPARE(room->edit(3)->text(), QString());
        QTest::keyClicks(room->edit(3), kept);
        // Alt pressed and released with nothing between counts as handing in.
        QTest::keyPress(room->edit(3), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(room->edit(3), Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(centreOf(room->mark(3)), rightColour);
        QCOMPARE(room->rules().index(), 4);
        // A held Enter repeating does not answer the next row empty or skip it.
        heldKey(room->edit(4), Qt::Key_Return, "\r");
        heldKey(room->edit(4), Qt::Key_5, "5");
        QCOMPARE(room->edit(4)->text(), QString());
        QCOMPARE(room->rules().index(), 4);
        // Help on F1 leaves the row as it was.
        QTest::keyClick(room->edit(4), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTenhet1"));
        QVERIFY(room->edit(4)->hasFocus());
    }

    // After the tenth answer the invitation stands whatever the score; the lottery then
    // decides: every ticket held always wins, a wrong chance goes down, a draw beside the
    // tickets means the room again.
    void lotteryDecides_data()
    {
        // `wrong` lists rows answered wrongly, `chance` is typed after an "x" that the box drops,
        // and `byKey` opens the lottery with Space instead of a click. `tickets` is the expected
        // ticket line, and `exit` is empty where the draw decides.
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("tickets");
        QTest::addColumn<QString>("exit");
        QTest::newRow("all right, won") << QList<int>{} << "100%" << true << "1  2  3  4  5  6  7  8  9  10  " << "up";
        // Rows 1, 4 and 8 wrong leave seven tickets, so the right chance is 70 and "7" sends the
        // player down.
        QTest::newRow("seven, wrong chance") << QList<int>{1, 4, 8} << "7" << false << "2  3  5  6  7  9  10  "
                                             << "down";
        // With seven tickets the exit depends on the drawn number, so only the draw-dependent
        // checks apply.
        QTest::newRow("seven, 70 %") << QList<int>{1, 4, 8} << "70 %" << true << "2  3  5  6  7  9  10  " << "";
    }
    void lotteryDecides()
    {
        QFETCH(QList<int>, wrong);
        QFETCH(QString, chance);
        QFETCH(bool, byKey);
        QFETCH(QString, tickets);
        QFETCH(QString, exit);
        QVERIFY(open());
        answerAll(wrong);
        QCOMPARE(int(gameState().correctCount), 10 - wrong.size());
        QVERIFY(room->invitation()->isVisible());
        QCOMPARE(room->invitationLabel()->caption(), QString("Lottery here!"));
        QCOMPARE(fixture.soundNames().last(), QString("eng/lottbjud"));
        // A command key does not start it.
        QTest::keyClick(room, Qt::Key_F1);
        QVERIFY(!room->lotteryOpen());
        LotterySeen seen;
        bool okShown = false, buttonLate = false;
        onLottery(seen, [&](TFLott *lott) {
            QVERIFY(lott->answerBox()->hasFocus());
            QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(lott));
            QCOMPARE(lott->message(1)->caption(), QString("Tickets:"));
            QCOMPARE(lott->message(4)->caption(), QString("Chance?"));
            // The button does nothing before the chance is right.
            QTest::mouseClick(lott->button(), Qt::LeftButton);
            QVERIFY(!lott->timer()->enabled());
            QTest::keyClicks(lott->answerBox(), "x" + chance);
            // The label shows the chance without the "x", because the box accepts no letters.
            QCOMPARE(lott->answerLabel()->caption(), chance);
            QTest::keyClick(lott->answerBox(), Qt::Key_Return);
            // A finished lottery right after Return means the chance was judged wrong, so the
            // script stops there.
            if (!lott || lott->finished())
                return; // a wrong chance: the lottery waits and closes
            // After a right chance, the first and fourth lines must read "Ok!" and "Click!" before
            // the draw.
            okShown = lott->message(1)->caption() == "Ok!" && lott->message(4)->caption() == "Click!";
            QTest::mouseClick(lott->button(), Qt::LeftButton);
            QVERIFY(lott->timer()->enabled());
            // Clicks and keys while the wheel spins change nothing.
            QTest::mouseClick(lott->button(), Qt::LeftButton);
            QTest::keyClick(lott, Qt::Key_Return);
            QTest::keyClicks(lott->answerBox(), "5");
            // Records whether the button is enabled while the wheel turns; the test expects it
            // disabled.
            buttonLate = lott->buttonEnabled();
        });
        if (byKey)
            QTest::keyClick(room, Qt::Key_Space);
        else
            QTest::mouseClick(room->invitationLabel(), Qt::LeftButton);
        // Waits until the room has deleted itself after the lottery closed.
        QTRY_VERIFY(!room);
        QVERIFY(seen.closed);
        QCOMPARE(seen.tickets, tickets);
        const QString direction = gameState().exitDirection.toString();
        if (exit == "down") {
            QCOMPARE(direction, exit);
            QCOMPARE(seen.line4, QString("Wrong chance."));
            QCOMPARE(seen.line5, QString("Down you go."));
            QCOMPARE(seen.chance, QString("7 %"));
            // The chance is stored as typed, without the percent sign that the closed label shows.
            QCOMPARE(gameState().answerText.toString(), QString("7"));
            return;
        }
        QVERIFY(okShown);
        QVERIFY(!buttonLate);
        // The right chance is stored as a percent of ten questions: seven tickets give "70".
        QCOMPARE(gameState().acceptedAnswer1.toString(), QString::number(10 * (10 - wrong.size())));
        const int drawn = seen.number.toInt();
        QVERIFY(drawn >= 1 && drawn <= 10);
        QCOMPARE(seen.line4, QString("Stopped at %1").arg(drawn));
        // The player wins only if the drawn number is one of the tickets, meaning a row not in
        // `wrong`.
        const bool won = !wrong.contains(drawn);
        QCOMPARE(direction, won ? QString("up") : QString("left"));
        QCOMPARE(seen.line5, won ? QString("You won!") : QString("No prize."));
        if (!exit.isEmpty())
            QCOMPARE(direction, exit);
        QVERIFY(fixture.soundNames().contains("lottery"));
        // A win plays the applause one time more than a loss.
        QCOMPARE(fixture.soundNames().count("applad"), won ? 2 : 1);
    }

    // No right answer: no ticket and no draw; a command key leaves the lottery open, any
    // other key leaves it one room down.
    void noTicketNoDraw()
    {
        QVERIFY(open());
        answerAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QVERIFY(room->invitation()->isVisible());
        LotterySeen seen;
        bool stayed = false;
        onLottery(seen, [&](TFLott *lott) {
            // With no ticket, focus goes to the return box instead of the chance box.
            QVERIFY(lott->returnBox()->hasFocus());
            QCOMPARE(lott->message(3)->caption(), QString("No tickets."));
            QCOMPARE(lott->message(4)->caption(), QString("Press a key."));
            QVERIFY(lott->message(1)->caption().isEmpty());
            // The button starts no draw here; the later check on the timer confirms it.
            QTest::mouseClick(lott->button(), Qt::LeftButton);
            QTest::keyClick(lott->returnBox(), Qt::Key_F1);
            stayed = lott->isVisible() && !lott->timer()->enabled();
            // Any key that is not a command key closes the lottery and sends the player down.
            QTest::keyClick(lott->returnBox(), Qt::Key_Space);
        });
        QTest::keyClick(room, Qt::Key_Space);
        QTRY_VERIFY(!room);
        QVERIFY(stayed);
        QVERIFY(fixture.screens.calls.contains("help RTenhet1"));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        // Without tickets the "arab" sound plays, and the wheel sound never does.
        QVERIFY(fixture.soundNames().contains("arab"));
        QVERIFY(!fixture.soundNames().contains("lottery"));
    }

    // The lottery closed from outside while the wheel spins (the time ran out) or while
    // it waits before closing (a test-mode key): the room follows, nothing freed is touched.
    void closedFromOutside_data()
    {
        QTest::addColumn<bool>("duringSpin");
        // Each row decides whether the lottery is closed from outside while the wheel spins or
        // during the wait after the draw.
        QTest::newRow("during the spin") << true;
        QTest::newRow("during the last wait") << false;
    }
    void closedFromOutside()
    {
        QFETCH(bool, duringSpin);
        testsupport::initTest(20);
        // Test mode makes the Alt+W key below close the lottery during its last wait.
        core::systemSettings().testMode = 1;
        QVERIFY(open());
        answerAll({});
        LotterySeen seen;
        onLottery(seen, [&, duringSpin](TFLott *lott) {
            // With every row right, "100" is the right chance, and the click then starts the
            // wheel.
            QTest::keyClicks(lott->answerBox(), "100");
            QTest::keyClick(lott->answerBox(), Qt::Key_Return);
            QTest::mouseClick(lott->button(), Qt::LeftButton);
            // The lottery can be freed between polls, so the poller holds a QPointer and stops
            // once it turns null.
            QPointer<TFLott> watched(lott);
            auto *poke = new QTimer(this);
            poke->setInterval(1);
            connect(poke, &QTimer::timeout, this, [poke, watched, duringSpin] {
                if (!watched) {
                    poke->deleteLater();
                    return;
                }
                // Sets a direction no one else uses, then closes the lottery while it spins. A
                // final "x" shows the room left without overwriting it.
                if (duringSpin && watched->timer()->enabled()) {
                    gameState().exitDirection = "x";
                    watched->close(); // as the clock closes the screen in front
                } else if (!duringSpin && watched->finished()) {
                    QTest::keyClick(watched, Qt::Key_F1);
                    QTest::keyClick(watched, Qt::Key_W, Qt::AltModifier);
                }
            });
            poke->start();
        });
        QTest::keyClick(room, Qt::Key_Space);
        QTRY_VERIFY(!room);
        QVERIFY(seen.closed);
        QCOMPARE(gameState().exitDirection.toString(), duringSpin ? QString("x") : QString("up"));
        // After the room goes, no modal form may be left on the stage.
        QVERIFY(!platform::Stage::instance().modalForm());
    }
};

// QTEST_MAIN creates the QApplication that the stage and key events need.
QTEST_MAIN(TestTerm)
#include "tst_term.moc"
