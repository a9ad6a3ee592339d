/*
 * Drives the TFMinnas room widget end to end through Qt's test framework. initTestCase writes
 * solid-colour pictures, stub sound files and an English text file into a DataFolder, and init
 * resets the game state and points it at that folder before each test. Each test opens a room with
 * open(), waits for the answer box to take focus, types with answer() and moves on with goOn(). It
 * then checks captions, mark pictures, the sound names the fixture records and the exit left in
 * the game state. FlashWatch records the number labels as they are shown, and seedFor picks a seed
 * whose first task has a known kind.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/CClock.h"
#include "controls/Hemibtn.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/minnas/Unminnas.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// Fill colours of the right and wrong mark pictures: zar506 and zar506g for the memory rooms,
// zar504 and zar504g for the clock room. centreOf reads them back, so a check can tell which mark
// a room shows and which room set it.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(200, 0, 0);
const QColor clockRight(0, 0, 200);
const QColor clockWrong(200, 200, 0);

// Samples the middle pixel of the picture. A picture that cannot be turned into an image gives an
// invalid QColor, and that fails the comparison with any of the colours above.
QColor centreOf(const platform::Image *img)
{
    const QImage i = img->picture().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

// What a flashed number label showed, caught as it appears.
struct Seen {
    // Which of the three number labels was shown, taken from the flashIndex property that watch
    // sets.
    int label;
    QString caption;
    QPoint place;
};

// Event filter that catches each number label at the moment it gets a Show event, before the room
// can hide it again.
class FlashWatch : public QObject {
public:
    // In the order the Show events arrive, so index 0 is the first number flashed.
    QList<Seen> seen;
    // Keys and clicks a pupil tries while a number is shown.
    std::function<void()> whileShown;
    // Must be called after the room is opened and before its first flash. It tags labels 1 to 3 so
    // that eventFilter can tell them apart, even though the two-number room is expected to show
    // only labels 1 and 2.
    void watch(TFMinnas *room)
    {
        for (int i = 1; i <= 3; ++i) {
            room->number(i)->installEventFilter(this);
            room->number(i)->setProperty("flashIndex", i);
        }
    }
    // The cast to platform::Label holds only because watch installs this filter on number labels
    // alone.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            auto *l = static_cast<platform::Label *>(o);
            seen << Seen{o->property("flashIndex").toInt(), l->caption(), l->pos()};
            // whileShown is queued with a zero-delay timer rather than called here, so its keys
            // and clicks arrive after the Show event has been handled, while the number is still
            // on screen.
            if (whileShown)
                QTimer::singleShot(0, this, whileShown);
        }
        // Returning false lets the label handle its Show event as usual.
        return false;
    }
};

// The first draw of the room of two numbers after a seed that gives the wanted kind.
quint32 seedFor(MemoryKind kind, bool smallerFirst)
{
    // Tries seeds 1, 2, 3 and so on, drawing a two-number task after each, until one has the
    // wanted kind and, if smallerFirst is set, a first value below the second. There is no upper
    // bound on the search.
    for (quint32 s = 1;; ++s) {
        platform::Random::instance().seed(s);
        const MemoryTask t = MinnasRules::drawTwo();
        if (t.kind == kind && (!smallerFirst || t.value(0) < t.value(1)))
            return s;
    }
}

// Clicks the widget's middle so that the press lands inside it whatever its size.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
} // namespace

// Each test slot runs between init and cleanup. The room pointer is shared by the helpers below.
class TestMinnas : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    // Temporary folder for the pictures, sounds and texts of initTestCase; init points gs.dataPath
    // at it.
    testsupport::DataFolder data;
    // A QPointer, so it becomes null once the room widget is destroyed. Tests poll it with
    // QTRY_VERIFY(!room) to see the room close itself.
    QPointer<TFMinnas> room;

    // Opens the room; a seed given is in place before the first task is drawn.
    bool open(const QString &id, std::optional<quint32> seed = std::nullopt)
    {
        // Returns false when OpenMinnasRoom gives no room.
        room = OpenMinnasRoom(id);
        if (seed)
            platform::Random::instance().seed(*seed);
        return bool(room);
    }
    bool waitForQuestion()
    {
        // The answer box takes focus only once the question is asked after the flashes. This waits
        // up to 10 seconds and also fails if the room closes meanwhile.
        return QTest::qWaitFor([this] { return room && room->answerBox()->hasFocus(); }, 10000);
    }
    void answer(const QString &text)
    {
        QVERIFY(room);
        // Typing only reaches the room's judging once the question is asked, hence the focus
        // check.
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), Qt::Key_Return);
    }
    void goOn()
    {
        QVERIFY(room);
        QVERIFY(room->returnBox()->hasFocus());
        // Space in the return box asks for the next task. The wait ends when the task counter has
        // moved on by one, or when the room has closed.
        const int before = room->rules().task();
        QTest::keyClick(room->returnBox(), Qt::Key_Space);
        QTRY_VERIFY(!room || room->rules().task() == before + 1);
    }

private slots:
    void initTestCase()
    {
        // The Stage window is shown and made active once, so that key clicks reach the focused
        // widgets of every room opened later.
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        const QList<QPair<QString, QColor>> pictures = {
            {"zarminne", QColor(5, 5, 5)}, {"zarminne1", Qt::black}, {"zarminne2", Qt::black},
            {"zarklock1", Qt::black},      {"zarklock2", Qt::black}, {"zar506", rightColour},
            {"zar506g", wrongColour},      {"zar504", clockRight},   {"zar504g", clockWrong}};
        // Each picture is a 52 x 52 bitmap in one colour, so its centre pixel alone identifies it.
        for (const auto &p : pictures) {
            QImage img(52, 52, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        // Every sound file holds only the four bytes "RIFF"; the tests compare the names the
        // fixture records.
        for (const char *s : {"cuco", "mama1", "mama2", "mama3", "mama4", "mama5", "mama6", "nonono", "knock", "ktick",
                              "stop", "zare2b", "eng/stoppur"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        // Each room id heads its own lines of text, which the tests later expect as captions, such
        // as "Quotient of two?" or "Tries left:".
        data.writeText("eng", "geom.txt",
                       {"RTvink", "x", "RTminnas2", "Sum of two?", "Difference of two?", "Product of two?",
                        "Quotient of two?", "Press a key", "RTminnas3", "Sum of three?", "Product of three?",
                        "Press a key", "RTklockan", "Q1 second hand?", "Q2 minute hand?", "Q3 until one?",
                        "Q3 clock stopped.", "Q4 angle?", "Q5 since twelve?", "Stop at ten!", "Press START.",
                        "Tries left:", "No tries left.", "Exactly ten!", "Press a key"});
    }
    void init()
    {
        // Everything is reset before each test, so counts, exits and settings from an earlier test
        // cannot carry over.
        testsupport::initTest();
        fixture.reset();
        core::initialiseGameState(true);
        core::systemSettings().language = "eng";
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        // Set to 1 here so that clockQuestions can see the clock room turn it to 0.
        gs.lettersAllowed = 1; // as the room table leaves it
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
        // The rules screen is stubbed: it only sets a title built from the room key, for example
        // "Hall of RTminnas2", which numbersFlashThenTheQuestion reads back from the title label.
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // data() is null once the room has closed itself, and deleting null does nothing. testMode
        // is reset because globalKeyDuringAWait turns it on.
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    // The numbers come one after the other, each at its place, and go before the
    // question is asked; nothing typed or clicked meanwhile counts.
    void numbersFlashThenTheQuestion()
    {
        core::GameState &gs = gameState();
        // Non-default exit and count, so the checks after opening prove the room resets them to
        // "down" and 0.
        gs.exitDirection = "up";
        gs.correctCount = 4;
        FlashWatch watch;
        QVERIFY(open("RTminnas2", seedFor(MemoryKind::Quotient, false)));
        watch.watch(room);
        // The first screen call is the rules screen for this room, flagged with 1.
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTminnas2 1"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->titleLabel()->caption(), QString("Hall of RTminnas2"));
        // A second QPointer is captured by the lambda, so a queued whileShown that runs after the
        // room is gone does nothing.
        QPointer<TFMinnas> watched = room;
        // Keys, Return and clicks on the room and on the first mark panel, sent while a number is
        // shown. The checks after the question (empty box, hidden mark, count 0) show that none of
        // it was taken as an answer.
        watch.whileShown = [&] {
            if (!watched)
                return;
            QVERIFY(!watched->answerBox()->isVisible());
            QVERIFY(!watched->returnBox()->isVisible());
            QTest::keyClicks(watched, "12");
            QTest::keyClick(watched, Qt::Key_Return);
            QTest::mouseClick(watched, Qt::LeftButton, {}, QPoint(300, 200));
            QTest::mouseClick(watched->markPanel(1), Qt::LeftButton);
        };
        QVERIFY(waitForQuestion());
        const MemoryTask &t = room->rules().memory();
        QCOMPARE(t.kind, MemoryKind::Quotient);
        QCOMPARE(watch.seen.size(), 2);
        // Each flash showed its drawn value at its drawn place, in the order drawn, and every
        // label is hidden again by the time the question is asked.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(watch.seen[i].label, i + 1);
            QCOMPARE(watch.seen[i].caption, QString::number(t.value(i)));
            QCOMPARE(watch.seen[i].place, t.flashes[i].place);
            QVERIFY(!room->number(i + 1)->isVisible());
        }
        // The drawn quotient is whole, so integer division gives the exact answer typed next.
        QCOMPARE(t.value(0) % t.value(1), 0);
        QCOMPARE(room->questionLabel()->caption(), QString("Quotient of two?"));
        QCOMPARE(room->answerBox()->text(), QString());
        QVERIFY(!room->markPanel(1)->isVisible());
        QCOMPARE(int(gs.correctCount), 0);
        answer(QString::number(t.value(0) / t.value(1)));
        QCOMPARE(centreOf(room->markImage(1)), rightColour);
        // One "cuco" for the task and "mama1" for a right first answer, the same pattern
        // sixTasksDecideTheExit builds for every task.
        QCOMPARE(fixture.soundNames(), (QStringList{"cuco", "mama1"}));
    }

    void sixTasksDecideTheExit_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        // Rows as set here: no wrong answer leads up, one leads left, two lead down.
        QTest::newRow("two numbers, all right") << "RTminnas2" << 0 << "up";
        QTest::newRow("two numbers, one wrong") << "RTminnas2" << 1 << "left";
        QTest::newRow("three numbers, two wrong") << "RTminnas3" << 2 << "down";
        QTest::newRow("three numbers, all right") << "RTminnas3" << 0 << "up";
    }
    void sixTasksDecideTheExit()
    {
        QFETCH(QString, id);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QVERIFY(open(id));
        QStringList expectedSounds;
        for (int t = 1; t <= 6; ++t) {
            QVERIFY(waitForQuestion());
            QCOMPARE(room->rules().task(), t);
            // The first `wrong` tasks are answered wrong and the rest right. For example, wrong =
            // 2 makes tasks 1 and 2 wrong and tasks 3 to 6 right.
            const bool right = t > wrong;
            answer(room->rules().answerFor(right));
            expectedSounds << "cuco" << (right ? QString("mama%1").arg(t) : QString("nonono"));
            // The sixth answer ends the room at once; its pictures are freed as it goes.
            if (t == 6)
                break;
            // Mark t shows the right or wrong picture, and the answer label shows what was typed.
            QCOMPARE(centreOf(room->markImage(t)), right ? rightColour : wrongColour);
            QCOMPARE(room->answerLabel()->caption(), room->rules().answerFor(right));
            QVERIFY(room->returnBox()->isVisible());
            QCOMPARE(room->returnBox()->text(), QString("Press a key"));
            goOn();
        }
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        // Correct answers are counted over all six tasks, so with one wrong answer the count is 5.
        QCOMPARE(int(gameState().correctCount), 6 - wrong);
        QTRY_VERIFY(!room);
        // The closing sound is "mama6" for the up exit and "knock" otherwise. With no wrong answer
        // the list therefore ends "cuco", "mama6", "mama6".
        expectedSounds << (exit == "up" ? "mama6" : "knock");
        QCOMPARE(fixture.soundNames(), expectedSounds);
    }

    void differenceEitherWayRound()
    {
        // The seed makes the first task a difference whose smaller number came first.
        QVERIFY(open("RTminnas2", seedFor(MemoryKind::Difference, true)));
        QVERIFY(waitForQuestion());
        const MemoryTask &t = room->rules().memory();
        QVERIFY(t.value(0) < t.value(1));
        QCOMPARE(room->questionLabel()->caption(), QString("Difference of two?"));
        // The smaller number came first: the pupil may type the difference as positive.
        answer(QString::number(t.value(1) - t.value(0)));
        QCOMPARE(centreOf(room->markImage(1)), rightColour);
        goOn();
        // ... or as a negative number, a - b.
        QVERIFY(waitForQuestion());
        const MemoryTask &u = room->rules().memory();
        // The second task's kind is not fixed by the seed, so the negative form is checked only
        // when that draw is a difference too.
        if (u.kind == MemoryKind::Difference) {
            answer(QString::number(u.value(0) - u.value(1)));
            QCOMPARE(centreOf(room->markImage(2)), rightColour);
        }
    }

    void keysOfTheAnswerBox()
    {
        QVERIFY(open("RTminnas2", seedFor(MemoryKind::Sum, false)));
        QVERIFY(waitForQuestion());
        core::AnswerBox *box = room->answerBox();
        // Enter on an empty box is no answer.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!room->markPanel(1)->isVisible());
        // Backspace clears the box; the left arrow goes to its start.
        QTest::keyClicks(box, "123");
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        const QString sum = QString::number(room->rules().memory().result());
        // The sum is typed without its first digit, then Left and that digit. A sum of 17 is typed
        // as "7", Left, "1", giving "17" only if Left moved the cursor to the start.
        QTest::keyClicks(box, sum.mid(1));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, sum.left(1));
        QCOMPARE(box->text(), sum);
        // A unit after a blank is cut off: "17 st" is 17.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, " st");
        // Alt let go on its own hands the answer in.
        QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
        // The game state keeps the judged answer without the " st" that was typed.
        QCOMPARE(gameState().answerText.toString(), sum);
        QCOMPARE(centreOf(room->markImage(1)), rightColour);
        QVERIFY(room->returnBox()->hasFocus());
        // A command key is no request for the next task: help opens, the room waits.
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTminnas2"));
        QCOMPARE(room->rules().task(), 1);
    }

    // The clock room: five questions read off the clock, which runs for the first two
    // and stands still at the time the others ask about; the box takes digits only.
    void clockQuestions()
    {
        // Opening the clock room turns lettersAllowed to 0, although init set it to 1.
        QVERIFY(open("RTklockan"));
        QVERIFY(waitForQuestion());
        QCOMPARE(int(gameState().lettersAllowed), 0);
        const QStringList questions{"Q1 second hand?", "Q2 minute hand?", "Q3 until one?", "Q4 angle?",
                                    "Q5 since twelve?"};
        // An invalid QTime stands for the running clock of the first two questions; the others
        // stop at the times given.
        const QList<QTime> shown{QTime(), QTime(), QTime(10, 45), QTime(3, 0), QTime(1, 48)};
        // These are the rules' readings of the shown times. 10:45 is 135 minutes before one, at
        // 3:00 the hands are 90 degrees apart, and 1:48 is 108 minutes after twelve.
        const QStringList answers{"60", "3600", "135", "90", "108"};
        for (int t = 1; t <= 5; ++t) {
            QVERIFY(waitForQuestion());
            QVERIFY(room->clockPanel()->isVisible());
            QCOMPARE(room->clockPanel()->pos(), QPoint(166, 70));
            QCOMPARE(room->clock()->size(), QSize(272, 272));
            QCOMPARE(room->clock()->stoppedAt(), shown[t - 1]);
            // The second hand is drawn only while the clock runs.
            QCOMPARE(room->clock()->secArrow(), !shown[t - 1].isValid());
            if (shown[t - 1].isValid())
                QCOMPARE(room->clock()->shownTime(), shown[t - 1]);
            QCOMPARE(room->questionLabel()->caption(), questions[t - 1]);
            QCOMPARE(room->upperQuestionLabel()->caption(), t == 3 ? QString("Q3 clock stopped.") : QString());
            // Letters and signs stay out of the box.
            QTest::keyClicks(room->answerBox(), "a-," + answers[t - 1]);
            QCOMPARE(room->answerBox()->text(), answers[t - 1]);
            QTest::keyClick(room->answerBox(), Qt::Key_Return);
            QCOMPARE(centreOf(room->markImage(t)), clockRight);
            goOn();
        }
        QCOMPARE(int(gameState().correctCount), 5);
        // One "ktick" for each of the five clock questions.
        QCOMPARE(fixture.soundNames().count("ktick"), 5);
        // No memory-room sounds for the clock questions; a click on a mark calls the cuckoo.
        QVERIFY(!fixture.soundNames().contains("cuco"));
        QTest::mouseClick(room->markImage(2), Qt::LeftButton);
        QCOMPARE(fixture.soundNames().last(), QString("cuco"));
    }

    void stopwatch_data()
    {
        QTest::addColumn<QList<int>>("stops"); // seconds at each stop
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("correct");
        // The five clock answers give 5 correct, and stopping on ten adds a sixth; five misses
        // leave 5 and lead left.
        QTest::newRow("ten at once") << QList<int>{10} << "up" << 6;
        QTest::newRow("nine, eleven, then ten") << QList<int>{9, 11, 10} << "up" << 6;
        // A minute and ten seconds is no ten seconds.
        QTest::newRow("seventy, then ten") << QList<int>{70, 10} << "up" << 6;
        QTest::newRow("five misses") << QList<int>{9, 11, 0, 20, 70} << "left" << 5;
    }
    void stopwatch()
    {
        QFETCH(QList<int>, stops);
        QFETCH(QString, exit);
        QFETCH(int, correct);
        QVERIFY(open("RTklockan"));
        // The five clock questions are answered right to reach the sixth task, the stopwatch.
        for (const char *a : {"60", "3600", "135", "90", "108"}) {
            QVERIFY(waitForQuestion());
            answer(a);
            goOn();
        }
        QCOMPARE(room->rules().task(), 6);
        QTRY_VERIFY(room->startButton()->isVisible());
        QVERIFY(!room->clockPanel()->isVisible());
        QVERIFY(!room->answerBox()->isVisible());
        QVERIFY(room->triesPanel()->isVisible());
        QCOMPARE(room->triesLabel()->caption(), QString("Tries left: 5"));
        QCOMPARE(room->questionLabel()->caption(), QString("Stop at ten!"));
        QCOMPARE(room->upperQuestionLabel()->caption(), QString("Press START."));
        QCOMPARE(fixture.soundNames().last(), QString("eng/stoppur"));
        // STOP before START does nothing.
        QVERIFY(!room->stopButton()->isEnabled());
        click(room->stopButton());
        QCOMPARE(room->rules().triesLeft(), 5);
        // The time source is shared with the room. At speed 1.0 advance sets the elapsed time
        // exactly.
        platform::TimeSource &time = platform::TimeSource::instance();
        for (int i = 0; i < stops.size(); ++i) {
            fixture.screens.calls.clear();
            time.setSpeed(1.0);
            click(room->startButton());
            QVERIFY(room->stopButton()->isEnabled());
            QCOMPARE(room->stoppedTimeLabel()->caption(), QString("?"));
            QCOMPARE(fixture.screens.calls, QStringList{"clock hidden"});
            QCOMPARE(fixture.soundNames().last(), QString("zare2b"));
            // The extra 200 ms keeps the reading inside the whole second, because elapsed seconds
            // are truncated. A stop at 10 is made at 10200 ms and reads "10 sek".
            time.advance(qint64(stops[i]) * 1000 + 200);
            click(room->stopButton());
            time.setSpeed(testsupport::fastSpeed);
            QCOMPARE(room->stoppedTimeLabel()->caption(), QString("%1 sek").arg(stops[i]));
            // START hides the play clock and STOP brings it back.
            QCOMPARE(fixture.screens.calls, (QStringList{"clock hidden", "clock shown"}));
            QVERIFY(!room->stopButton()->isEnabled());
            // A stop on ten plays "stop" then "cuco", disables START and ends the tries.
            if (stops[i] == 10) {
                QCOMPARE(fixture.soundNames().mid(fixture.soundNames().size() - 2), (QStringList{"stop", "cuco"}));
                QCOMPARE(room->triesLabel()->caption(), QString("Exactly ten!"));
                QVERIFY(!room->startButton()->isEnabled());
                break;
            }
            QCOMPARE(fixture.soundNames().last(), QString("stop"));
            // After miss i, counted from 0, there are 4 - i tries left, so the fifth miss (i = 4)
            // leaves none. The row 9, 11, 10 shows 4, then 3, then ten.
            if (i < 4) {
                QCOMPARE(room->triesLabel()->caption(), QString("Tries left: %1").arg(4 - i));
                QVERIFY(room->startButton()->isEnabled());
            } else {
                QCOMPARE(room->triesLabel()->caption(), QString("No tries left."));
                QVERIFY(!room->startButton()->isEnabled());
            }
        }
        // The room closes itself after the last stop.
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().correctCount), correct);
        // The clock room knocks at no door.
        QVERIFY(!fixture.soundNames().contains("knock"));
    }

    // Space and Enter work the stopwatch too; a key held from the rules screen does not.
    void stopwatchByKeys()
    {
        QVERIFY(open("RTklockan"));
        for (const char *a : {"60", "3600", "135", "90", "108"}) {
            QVERIFY(waitForQuestion());
            answer(a);
            goOn();
        }
        QTRY_VERIFY(room->startButton()->isVisible());
        // Key events go to the room itself, so it needs the focus.
        QTRY_VERIFY(room->hasFocus());
        // The last argument marks the key press as auto-repeated, like a key still held down from
        // the rules screen.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(room, &held);
        QVERIFY(!room->stopwatchRunning());
        QTest::keyClick(room, Qt::Key_Space);
        QVERIFY(room->stopwatchRunning());
        QTest::keyClick(room, Qt::Key_Return);
        QVERIFY(!room->stopwatchRunning());
        // The stop by Return counted as a try, so one of five is used.
        QCOMPARE(room->rules().triesLeft(), 4);
    }

    // A global key during a wait (a flash, the stopwatch, the last pause) closes the
    // room; nothing afterwards touches it, and the play time comes back into view.
    void globalKeyDuringAWait_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("during a flash") << "flash";
        QTest::newRow("while the watch runs") << "watch";
        QTest::newRow("before the room closes") << "last";
    }
    void globalKeyDuringAWait()
    {
        QFETCH(QString, when);
        // Test mode makes Alt+W act as the key that closes the room.
        core::systemSettings().testMode = 1;
        if (when == "flash") {
            FlashWatch watch;
            QVERIFY(open("RTminnas3"));
            watch.watch(room);
            QPointer<TFMinnas> watched = room;
            // Pressed during the first flash only. A single seen entry then proves that no further
            // number was flashed after the room closed.
            watch.whileShown = [&] {
                if (watched && watched->flashing())
                    QTest::keyClick(watched, Qt::Key_W, Qt::AltModifier);
            };
            QTRY_VERIFY(!room);
            QCOMPARE(watch.seen.size(), 1);
            QCOMPARE(gameState().exitDirection.toString(), QString("up"));
            return;
        }
        QVERIFY(open("RTklockan"));
        for (const char *a : {"60", "3600", "135", "90", "108"}) {
            QVERIFY(waitForQuestion());
            answer(a);
            goOn();
        }
        QTRY_VERIFY(room->startButton()->isVisible());
        if (when == "watch") {
            click(room->startButton());
            // START has hidden the play clock. After Alt+W the last screen call shows it again.
            QVERIFY(fixture.screens.calls.contains("clock hidden"));
            QTest::keyClick(room, Qt::Key_W, Qt::AltModifier);
            QTRY_VERIFY(!room);
            QCOMPARE(fixture.screens.calls.last(), QString("clock shown"));
            return;
        }
        // Five misses end the room; while it waits, the test-mode key closes it first.
        platform::TimeSource &time = platform::TimeSource::instance();
        // Four quick misses with no time advanced, leaving one try.
        for (int i = 0; i < 4; ++i) {
            click(room->startButton());
            click(room->stopButton());
        }
        QPointer<TFMinnas> watched = room;
        bool seen = false;
        // The zero-delay timer acts only once the room reports finished. It presses F1, which
        // should open help, then Alt+W.
        QTimer::singleShot(0, this, [&] {
            if (!watched || !watched->finished())
                return;
            seen = true;
            QTest::keyClick(watched, Qt::Key_F1);
            QTest::keyClick(watched, Qt::Key_W, Qt::AltModifier);
        });
        click(room->startButton());
        // 3000 ms is far from ten, so this stop is the fifth miss and ends the room.
        time.advance(3000);
        click(room->stopButton());
        // Seen is already true when the stop click returns. So the timer ran while the room waited
        // inside that click, before it closed.
        QVERIFY(seen);
        QTRY_VERIFY(!room);
        QVERIFY(fixture.screens.calls.contains("help RTklockan"));
        // The exit is "up", not the "left" that five misses give in stopwatch, because Alt+W
        // closed the room first.
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }
};

QTEST_MAIN(TestMinnas)
#include "tst_minnas.moc"
