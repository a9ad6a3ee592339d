/*
 * Tests the room of ten typed-answer tasks that OpenHeadRoom opens, inside a GameFixture whose
 * recording screens log calls as strings and whose sound recorder logs played files. initTestCase
 * fills a data folder with two pictures, a sound, rule and instruction texts in seven languages
 * and three fonts; init resets the game state before each test, and cleanup deletes any room still
 * open. Each test opens a room from an id, two limits, a free-order flag and a timed flag, then
 * drives it by keystrokes into the focused answer box. It checks the game state, label captions
 * and colours, and the recorded calls. The shared room is a QPointer, so a room that frees itself
 * leaves it null, which QTRY_VERIFY waits for.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/SoundOutput.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "rooms/number/head/unHead.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTest>

using namespace rooms;
using core::gameState;

namespace {

// The seven language codes the data folder gets texts for; questionsFit measures every room in
// each of them.
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

// The clock's hourglass running out at its 15th tick, as the clock does it.
void runOutHourglass()
{
    core::GameState &gs = gameState();
    // A finished room keeps its exit direction and stays open; finishedTimedRoomKeepsItsOutcome
    // depends on this skip.
    if (gs.roomFinished != 1) {
        gs.exitDirection = QStringLiteral("down");
        // qobject_cast yields null when the current screen is not a Form, and then nothing is
        // closed.
        if (auto *screen = qobject_cast<platform::Form *>(gs.currentScreen.data()))
            screen->close();
    }
    // The hourglass is stopped whether or not the room had finished.
    core::screens().stopHourglass();
}

// A plain one-colour picture, saved as BMP for the room's background and its relief picture.
QImage picture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The width of text with every digit as wide as the widest digit of the font: the
// most that any answer of the same length can take.
int widest(const QFont &font, const QString &text)
{
    // The advance of the widest digit stands for every digit. For example, with a widest digit of
    // 10 pixels, "45%" measures 10 + 10 + the advance of '%'.
    const QFontMetrics m(font);
    int digit = 0;
    for (char d = '0'; d <= '9'; ++d)
        digit = std::max(digit, m.horizontalAdvance(QChar(d)));
    int width = 0;
    for (QChar c : text)
        width += c.isDigit() ? digit : m.horizontalAdvance(c);
    return width;
}

// A wrong answer for a task whose right answer is answer.
QString wrongFor(const QString &answer) { return answer == "7" ? "8" : "7"; }

} // namespace

// One fixture, data folder and font set serve every test. Each test opens its own room through
// open() so that cleanup can delete it.
class TestHead : public QObject {
    Q_OBJECT
    testsupport::GameFixture game{800, 600};
    // Holds the call strings the room sends out, such as "rules RTadd 1", "hourglass start" or
    // "help RTadd", in the order they came.
    testsupport::RecordingScreens &fake = game.screens;
    // Set by the onCall hook at "hourglass start"; it is true only if the room was already the
    // visible current screen then.
    bool hourglassBesideVisibleRoom = false;
    platform::SoundRecorder &recorder = game.sounds;
    testsupport::DataFolder data;
    platform::Fonts fonts;
    // Becomes null by itself when the room deletes itself on closing, which is how tests see that
    // it has gone.
    QPointer<TFHead> room;

    // Keeps the room in the shared pointer so that cleanup and the helpers work on it.
    QPointer<TFHead> open(const QString &id, int l1, int l2, int freeOrder, int timed)
    {
        room = OpenHeadRoom(id, l1, l2, freeOrder, timed);
        return room;
    }

    // Types text into the box that has the focus (it must be the open task's) and a key.
    void type(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        // A failing check inside this void helper returns from the helper only; QtTest still
        // records the failure for the test.
        QVERIFY(room);
        QWidget *box = QApplication::focusWidget();
        // The focus must sit on the current task's box, so the keys go to the task the test means.
        QCOMPARE(box, static_cast<QWidget *>(room->edit(room->current())));
        QTest::keyClicks(box, text);
        QTest::keyClick(box, key);
    }
    // Five backspaces empty any box, because a box holds at most five characters (see "at most
    // five" in typedCharacters).
    void clearBox()
    {
        QWidget *box = QApplication::focusWidget();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    // Types the current task's own answer and presses Enter.
    void answerRight() { type(room->taskAnswer(room->current())); }

private slots:
    void initTestCase()
    {
        // The stage is shown and made the active window so that focusWidget and key clicks reach
        // the room's boxes.
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // The rules screen names the room as the real one does; the clock places its
        // hourglass beside the room, so the room must be in place and in front by then.
        fake.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
        // Records whether the room was already visible when the clock started its hourglass; entry
        // expects this for timed rooms.
        fake.onCall = [this](const QString &call) {
            if (call == QLatin1String("hourglass start"))
                hourglassBesideVisibleRoom = gameState().currentScreen && gameState().currentScreen->isVisible();
        };

        picture(640, 480, QColor(0xd8, 0xc8, 0xa0)).save(data.path() + "pic/zar402.bmp");
        // The relief picture. Its 160x120 size is the Image1 geometry that entry expects in a
        // timed room.
        picture(160, 120, QColor(0x80, 0x60, 0x30)).save(data.path() + "pic/zar414.bmp");
        // The tests only check that a played path ends with next.wav.
        data.writeFile("sound/next.wav", "RIFF");
        for (const QString &lang : languages) {
            // RTejretta's text is the notice that entry expects in fixed-order rooms.
            data.writeText(lang, "rules.txt",
                           {"RTno", "How to play", "xx", "RTejretta", "In order", "One try per task, in order!", "xx"});
            // Instruction lines by room id; entry expects Memo1 to show them for RTprocav, RTproc
            // and RTekva and to be hidden for other ids.
            data.writeText(lang, "geom.txt",
                           {"RTprocav", "Whole numbers.", "RTproc", "Answer in percent.", "RTekva", "Find x."});
        }
        // The game's three fonts, as the data folder holds them, for the measuring tests.
        const QStringList files = {"/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf",
                                   "/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf",
                                   "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf"};
        const QStringList names = {"system/head.ttf", "system/merlinn.ttf", "system/tt0604M_.ttf"};
        // Copies each installed font to the name that fonts.install reads from the data folder.
        for (int i = 0; i < 3; ++i)
            QFile::copy(files[i], data.path() + names[i]);
        fonts.install(data.path());
    }
    void init()
    {
        testsupport::initTest();
        game.reset();
        hourglassBesideVisibleRoom = false;
        core::initialiseGameState(true);
        // Each test starts in English, at room 1, with the clock running and sound on. Sound must
        // be on for the ten "next" sounds in freeOrderAllRightGoesUp.
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomNumber = 1;
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so tests whose room freed itself need no special
        // case.
        delete room.data();
        // typedCharacters switches test mode on; it is switched off again here so no later test
        // inherits it.
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("limit1");
        QTest::addColumn<int>("limit2");
        QTest::addColumn<int>("freeOrder");
        QTest::addColumn<int>("timed");
        // The expected Memo1 text; an empty value means the instruction memo stays hidden.
        QTest::addColumn<QString>("instruction");
        QTest::newRow("room 1") << "RTadd" << 12 << 12 << 1 << 0 << "";
        QTest::newRow("room 14, fixed order") << "RTsub" << 100 << 20 << 0 << 0 << "";
        QTest::newRow("room 25, percent of") << "RTprocav" << 100 << 140 << 1 << 0 << "Whole numbers.";
        QTest::newRow("room 29, equations") << "RTekva" << 1 << 8 << 1 << 0 << "Find x.";
        QTest::newRow("room 55, percentage") << "RTproc" << 500 << 10 << 1 << 0 << "Answer in percent.";
        QTest::newRow("room 57, fixed and timed") << "RTsub" << 200 << 100 << 0 << 1 << "";
    }
    void entry()
    {
        QFETCH(QString, id);
        QFETCH(int, limit1);
        QFETCH(int, limit2);
        QFETCH(int, freeOrder);
        QFETCH(int, timed);
        QFETCH(QString, instruction);
        core::GameState &gs = gameState();
        // Values the opening must overwrite: the checks below expect exit "down", 0 right and not
        // finished.
        gs.exitDirection = "up";
        gs.correctCount = 4;
        gs.roomFinished = 1;
        open(id, limit1, limit2, freeOrder, timed);
        QVERIFY(room);
        // The rules screen is the first call, with the room id and 1.
        QCOMPARE(fake.calls.value(0), QString("rules %1 1").arg(id));
        QCOMPARE(gs.ruleTextId.toString(), id);
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(room->objectName(), QString("TFHead"));
        QCOMPARE(int(gs.requiredCount), 10);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.lettersAllowed), 0);
        QVERIFY(room->isVisible());
        QVERIFY(room->findChild<platform::Image *>("Image1")->isVisible());
        QCOMPARE(room->findChild<platform::Label *>("LRumsNamn")->caption(), "Hall of " + id);
        QCOMPARE(room->current(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->edit(1)));
        // At the start only task 1's box is shown, while every question and hidden answer is
        // already filled.
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(room->edit(i)->isVisible(), i == 1);
            QVERIFY(!room->questionLabel(i)->caption().isEmpty());
            QVERIFY(!room->taskAnswer(i).isEmpty());
            QCOMPARE(room->answerLabel(i)->caption(), QString());
        }
        auto *notice = room->findChild<platform::Memo *>("MejRetta");
        // The one-try notice appears only when tasks must be taken in fixed order.
        QCOMPARE(notice->isVisible(), freeOrder == 0);
        if (freeOrder == 0)
            QCOMPARE(notice->toPlainText(), QString("One try per task, in order!"));
        auto *memo = room->findChild<platform::Memo *>("Memo1");
        QCOMPARE(memo->isVisible(), !instruction.isEmpty());
        if (!instruction.isEmpty())
            QCOMPARE(memo->toPlainText(), instruction);

        const QColor questionColour = room->questionLabel(1)->palette().color(QPalette::WindowText);
        // Timed rooms draw their questions in red, untimed ones in black.
        QCOMPARE(questionColour, timed ? QColor(Qt::red) : QColor(Qt::black));
        QCOMPARE(fake.calls.contains("hourglass start"), timed == 1);
        QCOMPARE(hourglassBesideVisibleRoom, timed == 1);
        if (timed) {
            auto *image = room->findChild<platform::Image *>("Image1");
            QCOMPARE(image->geometry(), QRect(90, 50, 160, 120));
        }
    }

    void theTimedReliefWandersWithTheSand()
    {
        // A fixed seed makes the picture's path the same on every run.
        platform::Random::instance().seed(7);
        open("RTsub", 200, 100, 0, 1);
        auto *image = room->findChild<platform::Image *>("Image1");
        QSet<QPoint> places;
        for (int tick = 1; tick <= 13; ++tick) {
            emit core::GameEvents::instance().hourglassTick(tick);
            // Through ticks 1 to 13 the picture stays within x 4..183 and y 0..79.
            QVERIFY(image->x() >= 4 && image->x() <= 183);
            QVERIFY(image->y() >= 0 && image->y() <= 79);
            places << image->pos();
        }
        QVERIFY2(places.size() > 3, "the picture wanders");
        // At tick 14 the picture fills the whole room.
        emit core::GameEvents::instance().hourglassTick(14);
        QCOMPARE(image->geometry(), room->rect());

        // An untimed room keeps its picture still.
        room->close();
        open("RTsub", 200, 100, 0, 0);
        image = room->findChild<platform::Image *>("Image1");
        const QRect before = image->geometry();
        emit core::GameEvents::instance().hourglassTick(3);
        QCOMPARE(image->geometry(), before);
    }

    void freeOrderAllRightGoesUp()
    {
        open("RTadd", 12, 12, 1, 0);
        QStringList right;
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(room->current(), i);
            right << room->taskAnswer(i);
            answerRight();
            if (i < 10)
                QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        }
        QCOMPARE(int(gameState().correctCount), 10);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().roomFinished), 1);
        // One "next" sound for each of the ten Enters.
        QCOMPARE(recorder.played().size(), 10); // "next" on every Enter
        QVERIFY(recorder.played().first().endsWith("next.wav"));
        for (int i = 1; i <= 10; ++i) {
            const QString shown = room ? room->answerLabel(i)->caption() : QString();
            // The right answer is padded with spaces to at least five characters, then "R". For
            // example, "17" becomes "17   R" and "12345" becomes "12345 R".
            QCOMPARE(shown, right[i - 1] + QString(std::max(1, 5 - int(right[i - 1].size())), ' ') + "R");
            // Right answers are shown in dark green, (0, 128, 0).
            QCOMPARE(room->answerLabel(i)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        }
        QTRY_VERIFY(room.isNull()); // closed and freed
    }

    void fixedOrderEndings_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        // Ten right leaves up, nine right leaves left, and eight or fewer leave down.
        QTest::newRow("10 right") << 0 << "up";
        QTest::newRow("9 right") << 1 << "left";
        QTest::newRow("8 right") << 2 << "down";
        QTest::newRow("none right") << 10 << "down";
    }
    void fixedOrderEndings()
    {
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        open("RTadd", 200, 100, 0, 0);
        QPointer<TFHead> watched = room;
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(room->current(), i);
            QCOMPARE(int(gameState().roomFinished), 0);
            // The wrong answers are spread: the first and the last tasks.
            const bool bad = (i <= wrong / 2) || (i > 10 - (wrong + 1) / 2);
            type(bad ? wrongFor(room->taskAnswer(i)) : room->taskAnswer(i));
        }
        QCOMPARE(int(gameState().correctCount), 10 - wrong);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QTRY_VERIFY(watched.isNull());
    }

    void freeOrderWrongEmptyAndCorrection()
    {
        open("RTadd", 12, 12, 1, 0);
        type(""); // Enter on an empty box: wrong, empty red label, on to task 2
        QCOMPARE(room->answerLabel(1)->caption(), QString());
        QCOMPARE(room->answerLabel(1)->palette().color(QPalette::WindowText), QColor(Qt::red));
        // A judged task's box is hidden, and its answer label takes its place.
        QVERIFY(!room->edit(1)->isVisible());
        QVERIFY(!room->solved(1));
        QCOMPARE(room->current(), 2);

        const QString wrong = wrongFor(room->taskAnswer(2));
        type(wrong);
        // A wrong one-digit answer gets four pad spaces plus a blank where a right one would have
        // "R": five spaces in all.
        QCOMPARE(room->answerLabel(2)->caption(), wrong + "     ");
        QCOMPARE(room->current(), 3);
        type("", Qt::Key_Up); // back to task 2, its typed text kept for correcting
        QCOMPARE(room->current(), 2);
        QCOMPARE(room->edit(2)->text(), wrong);
        QVERIFY(room->edit(2)->isVisible());
        clearBox();
        answerRight();
        QVERIFY(room->solved(2));
        QCOMPARE(room->current(), 3);
        type("", Qt::Key_Up); // the solved task 2 is passed over
        QCOMPARE(room->current(), 1);
        type("", Qt::Key_Up); // and Up from task 1 counts round to 10
        QCOMPARE(room->current(), 10);
        type("", Qt::Key_Down); // Down acts as Enter: round to task 1
        QCOMPARE(room->current(), 1);
        // Only task 2 is right so far. Task 1's empty answer still counts as unsolved and comes
        // round again.
        QCOMPARE(int(gameState().correctCount), 1);
        // The nine unsolved tasks come up one after another, the solved task 2 being passed over,
        // and the last right answer sends the room up.
        for (int left = 9; left > 0; --left) {
            clearBox();
            answerRight();
        }
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(room.isNull());
    }

    void fixedOrderUpAndDown()
    {
        open("RTsub", 100, 20, 0, 0);
        const QString wrong = wrongFor(room->taskAnswer(1));
        // In fixed order, Down or Up after a wrong answer reopens the same task.
        type(wrong, Qt::Key_Down); // judged, and the same task opens again to correct it
        QCOMPARE(room->current(), 1);
        QCOMPARE(room->edit(1)->text(), wrong);
        QCOMPARE(room->answerLabel(1)->palette().color(QPalette::WindowText), QColor(Qt::red));
        clearBox();
        // After a right answer the same keys move on to the next task instead.
        type(room->taskAnswer(1), Qt::Key_Down); // right: nothing to correct, the room goes on
        QVERIFY(room->solved(1));
        QCOMPARE(room->current(), 2);
        type(wrongFor(room->taskAnswer(2)), Qt::Key_Up);
        QCOMPARE(room->current(), 2);
        clearBox();
        type(room->taskAnswer(2), Qt::Key_Up);
        QCOMPARE(room->current(), 3);
        QCOMPARE(int(gameState().correctCount), 2);
    }

    void percentSignAdded()
    {
        open("RTproc", 500, 10, 1, 0);
        const QString first = room->taskAnswer(1);
        type(first);
        // On Enter the room adds the percent sign to the typed digits, and the answer counts as
        // right.
        QCOMPARE(room->edit(1)->text(), first + "%");
        QVERIFY(room->solved(1));
        QVERIFY(room->answerLabel(1)->caption().startsWith(first + "%"));
        QVERIFY(room->answerLabel(1)->caption().endsWith("R"));
        type(room->taskAnswer(2) + "%"); // typing the sign oneself gives the same
        QCOMPARE(room->edit(2)->text(), room->taskAnswer(2) + "%");
        QVERIFY(room->solved(2));
        type(""); // nothing typed gets no sign
        QCOMPARE(room->edit(3)->text(), QString());
    }

    void typedCharacters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("limit1");
        QTest::addColumn<int>("testMode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // The keys sent and the text the box must then hold.
        QTest::newRow("digits only") << "RTadd" << 12 << 0 << "1a,.-2" << "12";
        QTest::newRow("at most five") << "RTadd" << 12 << 0 << "1234567" << "12345";
        QTest::newRow("minus in the equations") << "RTekva" << 5 << 0 << "-3x" << "-3";
        QTest::newRow("no letter code outside test mode") << "RTadd" << 12 << 0 << "j" << "";
        QTest::newRow("test-mode letter") << "RTadd" << 12 << 1 << "j" << "j";
    }
    void typedCharacters()
    {
        QFETCH(QString, id);
        QFETCH(int, limit1);
        QFETCH(int, testMode);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        // Test mode is set and the game state initialised before the room opens. The chosen room
        // number is fixed here too.
        core::systemSettings().testMode = quint8(testMode);
        core::initialiseGameState(true);
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomNumber = 59;
        open(id, limit1, 10, 1, 0);
        QWidget *box = QApplication::focusWidget();
        QTest::keyClicks(box, keys);
        QCOMPARE(room->edit(1)->text(), text);
        if (testMode) {
            QTest::keyClick(box, Qt::Key_Return);
            // With test mode on, the single letter "j" is accepted as the task's answer.
            QVERIFY(room->solved(1)); // the one-letter master answer
        }
    }

    void timedRoomRunsOutDown()
    {
        open("RTsub", 200, 100, 0, 1);
        QPointer<TFHead> watched = room;
        type(room->taskAnswer(1));
        QVERIFY(recorder.played().isEmpty()); // no key sound in a timed room
        // Cleared so that the "hourglass stop" found below comes from the running out alone.
        fake.calls.clear();
        runOutHourglass();
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QVERIFY(fake.calls.contains("hourglass stop"));
        // Once time runs out, the next task's box is never shown.
        QVERIFY(!room->edit(2)->isVisible());
        QTRY_VERIFY(watched.isNull());
    }

    void finishedTimedRoomKeepsItsOutcome()
    {
        open("RTmult", 11, 11, 1, 1);
        for (int i = 1; i < 10; ++i)
            answerRight();
        fake.calls.clear();
        QPointer<TFHead> watched = room;
        answerRight();
        QCOMPARE(fake.calls.value(0), QString("hourglass stop")); // stopped before the last second
        runOutHourglass(); // the sand runs out a moment too late
        // The exit stays "up": the room had finished, so runOutHourglass leaves its direction
        // alone.
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(watched.isNull());
    }

    void divisionSign_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sign");
        // German questions divide with " : ", while Swedish and French use " / ".
        QTest::newRow("ger") << "ger" << " : ";
        QTest::newRow("swe") << "swe" << " / ";
        QTest::newRow("fre") << "fre" << " / ";
    }
    void divisionSign()
    {
        QFETCH(QString, language);
        QFETCH(QString, sign);
        core::systemSettings().language = language;
        open("RTdiv", 100, 11, 1, 0);
        for (int i = 1; i <= 10; ++i)
            QVERIFY2(room->questionLabel(i)->caption().contains(sign), qPrintable(room->questionLabel(i)->caption()));
    }

    void keysGoToTheGlobalHandlerFirst()
    {
        open("RTadd", 12, 12, 1, 0);
        // F1 goes to the global handler, which asks for this room's help, and the room itself does
        // not react.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(fake.calls.contains("help RTadd"));
        QCOMPARE(room->current(), 1);
        QVERIFY(room->edit(1)->isVisible());
    }

    void roomNameOpensTheFireFilm()
    {
        core::systemSettings().language = QStringLiteral("fre");
        open("RTadd", 12, 12, 1, 0);
        auto *name = room->findChild<platform::Label *>("LRumsNamn");
        // In French the room name is drawn at 18 pixels.
        QCOMPARE(name->font().pixelSize(), 18);
        QTest::mouseClick(name, Qt::LeftButton);
        QVERIFY(fake.calls.contains("movie fires|The Fire|eelong|1"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->edit(1)));
    }

    void mouseOverTheRoomAndTheInstruction()
    {
        // The side panel's highlight bar leaves when the mouse moves over the room.
        open("RTekva", 1, 8, 1, 0);
        auto *image = room->findChild<platform::Image *>("Image1");
        // Moving over the room picture sends "side bar 500" to the screens.
        QTest::mouseMove(image, QPoint(300, 440));
        QVERIFY(fake.calls.contains("side bar 500"));

        // A press on the instruction line gives the answer box its focus back.
        type("");
        room->edit(2)->clearFocus();
        QVERIFY(!room->edit(2)->hasFocus());
        QTest::mousePress(room->findChild<platform::Memo *>("Memo1"), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->edit(2)));
    }

    // Every question stands left of its answer box and every answer fits its box, in
    // every language, at the room's fonts; the pictures are written when
    // ZP_HEAD_SHOTS names a folder.
    void questionsFit_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("limit1");
        QTest::addColumn<int>("limit2");
        QTest::addColumn<int>("timed");
        QTest::addColumn<int>("freeOrder");
        QTest::newRow("room 7 add") << "RTadd" << 100 << 12 << 0 << 1;
        QTest::newRow("room 32 add") << "RTadd" << 200 << 100 << 0 << 0;
        QTest::newRow("room 14 sub") << "RTsub" << 100 << 20 << 0 << 0;
        QTest::newRow("room 57 sub timed") << "RTsub" << 200 << 100 << 1 << 0;
        QTest::newRow("room 61 mult") << "RTmult" << 100 << 12 << 0 << 1;
        QTest::newRow("room 16 mult timed") << "RTmult" << 11 << 11 << 1 << 1;
        QTest::newRow("room 54 div") << "RTdiv" << 500 << 15 << 0 << 1;
        QTest::newRow("room 40 over timed") << "RTover" << 200 << 200 << 1 << 1;
        QTest::newRow("room 36 percent of") << "RTprocav" << 200 << 100 << 0 << 1;
        QTest::newRow("room 55 percentage") << "RTproc" << 500 << 10 << 0 << 1;
        QTest::newRow("room 59 equations") << "RTekva" << 5 << 10 << 0 << 1;
        QTest::newRow("room 37 equations") << "RTekva" << 2 << 30 << 0 << 1;
    }
    void questionsFit()
    {
        QFETCH(QString, id);
        QFETCH(int, limit1);
        QFETCH(int, limit2);
        QFETCH(int, timed);
        QFETCH(int, freeOrder);
        const QString shots = qEnvironmentVariable("ZP_HEAD_SHOTS");
        for (const QString &lang : languages) {
            core::systemSettings().language = lang;
            // Twelve openings per language, so that differently drawn tasks are all measured.
            for (int visit = 0; visit < 12; ++visit) {
                open(id, limit1, limit2, freeOrder, timed);
                for (int i = 1; i <= 10; ++i) {
                    platform::Label *q = room->questionLabel(i);
                    platform::Edit *e = room->edit(i);
                    const QString text = q->caption();
                    // The question's ink ends at its x plus the advance of its whole caption.
                    const int inkEnd = q->x() + QFontMetrics(q->font()).horizontalAdvance(text);
                    QVERIFY2(inkEnd <= e->x(), qPrintable(QString("%1 '%2' ends at %3, box at %4")
                                                               .arg(lang, text).arg(inkEnd).arg(e->x())));
                    // A label may start left of 0 if its leading spaces carry the first visible
                    // character to x 0 or beyond.
                    const QString qLead = text.left(text.indexOf(QRegularExpression("\\S")));
                    QVERIFY2(q->x() + QFontMetrics(q->font()).horizontalAdvance(qLead) >= 0, qPrintable(text));
                    // The longest text the box can hold for this answer (a percentage with its sign).
                    // Counted with the widest digits, so that a lucky draw cannot hide a long answer.
                    const QString typed = room->taskAnswer(i) + (id == "RTproc" ? "%" : "");
                    const int needed = widest(e->font(), typed);
                    // Leaves 4 pixels of the box free around the widest answer.
                    QVERIFY2(needed <= e->width() - 4,
                             qPrintable(QString("'%1' needs %2 of %3").arg(typed).arg(needed).arg(e->width())));
                    // An answer of the left column, marked, stays clear of the right column's question.
                    if (i <= 5) {
                        platform::Label *a = room->answerLabel(i);
                        platform::Label *across = room->questionLabel(i + 5);
                        // The caption a right answer would get, as checked in
                        // freeOrderAllRightGoesUp.
                        const QString marked = typed + QString(std::max(1, 5 - int(typed.size())), ' ') + "R";
                        const QString lead = across->caption().left(across->caption().indexOf(QRegularExpression("\\S")));
                        const int answerEnd = a->x() + widest(a->font(), marked);
                        // The right column's question starts where its first visible character is
                        // drawn, after its leading spaces.
                        const int questionStart = across->x() + QFontMetrics(across->font()).horizontalAdvance(lead);
                        QVERIFY2(answerEnd <= questionStart,
                                 qPrintable(QString("%1: '%2' reaches %3, '%4' starts at %5")
                                                .arg(lang, marked).arg(answerEnd).arg(across->caption()).arg(questionStart)));
                    }
                }
                // Screenshots only on the first visit of each language, and only when
                // ZP_HEAD_SHOTS is set.
                if (!shots.isEmpty() && visit == 0) {
                    // Two answers judged, so that the marks are seen as well.
                    answerRight();
                    type(wrongFor(room->taskAnswer(2)));
                    QDir().mkpath(shots);
                    room->grab().save(QString("%1/%2-%3-%4-%5.png").arg(shots, id).arg(limit1).arg(lang, timed ? "timed" : "untimed"));
                }
                // The room is deleted before the next opening, so only one is open at a time.
                delete room.data();
            }
        }
    }
};

QTEST_MAIN(TestHead)
#include "tst_head.moc"
