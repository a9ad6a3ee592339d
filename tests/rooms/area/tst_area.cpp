/*
 * Drives the area room TFArea through its questions, its ending and its exit, using a GameFixture
 * that records sounds and screen calls. initTestCase writes the pictures, the placeholder sounds
 * and a geom.txt for each language into a DataFolder. Before each test, init resets the fixture
 * and the game state; cleanup deletes the room. Helpers type answers into ESvar, go on with a key
 * in EReturn, and derive a right or a wrong answer from the current question, and answerAll
 * answers every question so the ending tests start in phase Ready. room is a QPointer, so tests
 * can wait for the room to free itself.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "controls/Mbox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/geometry/area/Unarea.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {

// Each language gets its own geom.txt and voice file, so any of these can be chosen in
// systemSettings.
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

void savePicture(const QString &path, int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    img.save(path, "BMP");
}

} // namespace

class TestArea : public QObject {
    Q_OBJECT
    testsupport::GameFixture fix;
    testsupport::DataFolder data;
    QPointer<TFArea> room;

    // Looks a widget up by objectName among the room's descendants, so the tests reach controls by
    // the names of the room's layout.
    template <class T> T *child(const char *name) const { return room->findChild<T *>(QString::fromLatin1(name)); }
    QWidget *box(const char *name) const { return child<QWidget>(name); }
    platform::Label *label(const char *name) const { return child<platform::Label>(name); }

    QPointer<TFArea> open(const QString &id)
    {
        // The room is kept so that cleanup can delete it if a test leaves it open.
        room = OpenAreaRoom(id);
        return room;
    }

    // The right answer of the open question, as a pupil of the current language types it.
    QString rightAnswer() const
    {
        const AreaQuestion &q = room->current();
        // A nonzero answerCode means the accepted words come from AnswerWords for the current
        // language; the first of them is typed. Otherwise the stored answer is typed as it stands.
        if (q.answerCode != 0)
            return core::AnswerWords::answers(core::systemSettings().language, q.answerCode, q.answerQuestion).value(0);
        return q.answer;
    }
    QString wrongAnswer() const
    {
        const AreaQuestion &q = room->current();
        // Letter questions get "X"; numeric ones get "7", or "8" when the answer is itself "7", so
        // the typed text never equals the stored answer.
        return q.letters ? QStringLiteral("X") : q.answer == "7" ? QStringLiteral("8") : QStringLiteral("7");
    }
    void answer(const QString &text)
    {
        QTest::keyClicks(box("ESvar"), text);
        QTest::keyClick(box("ESvar"), Qt::Key_Return);
    }
    // Space in EReturn is an ordinary key, so it takes the room from an answered question to the
    // next one.
    void goOn() { QTest::keyClick(box("EReturn"), Qt::Key_Space); }

    // Answers every question, wrong where listed, and goes on to the end text.
    void answerAll(const QList<int> &wrong)
    {
        // Checks the number and the phase at each step, so a question that is skipped or judged
        // twice fails at once.
        const int count = room->rules().questionCount();
        for (int q = 1; q <= count; ++q) {
            QCOMPARE(room->questionNumber(), q);
            QCOMPARE(room->phase(), TFArea::Phase::Question);
            answer(wrong.contains(q) ? wrongAnswer() : rightAnswer());
            QCOMPARE(room->phase(), TFArea::Phase::Answered);
            goOn();
        }
        QCOMPARE(room->phase(), TFArea::Phase::Ready);
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        // Key clicks reach only the focus widget of an active window, so the stage must be active
        // before any test types.
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));

        // Room pictures are 440 x 360, the size entry expects IBild to have.
        for (const char *name : {"zar301", "zar302", "zar303", "zar312"})
            savePicture(data.path() + "pic/" + name + ".bmp", 440, 360, QColor(0xd8, 0xc8, 0xa0));
        savePicture(data.path() + "pic/mblack.bmp", 100, 60, Qt::black);
        savePicture(data.path() + "pic/zar308.bmp", 420, 221, QColor(200, 160, 90));
        savePicture(data.path() + "pic/zar404.bmp", 2250, 110, QColor(150, 110, 40));
        savePicture(data.path() + "pic/zar307.bmp", 3600, 345, QColor(210, 180, 120));
        for (char c = 'a'; c <= 'f'; ++c)
            savePicture(data.path() + "pic/zar406" + QChar(c) + ".bmp", 301, 130, QColor(60, 60, 60));
        // These files hold only the bytes RIFF; the tests check which sounds were requested,
        // through the fixture's soundNames, not what they play.
        for (const char *name : {"knapp", "nono", "match", "stub", "explode", "kanon"})
            data.writeFile(QString("sound/%1.wav").arg(name), "RIFF");
        for (const QString &lang : languages) {
            data.writeFile("sound/" + lang + "/zare2d.wav", "RIFF");
            QStringList geom;
            // Each key is followed by its numbered lines, for example RTfyrkant with r0 to r7,
            // which questionTexts shows later.
            for (const auto &[key, prefix, count] :
                 {std::tuple{"RTfyrkant", "r", 8}, {"RTtrekant", "t", 10}, {"RTpusselbit", "p", 4}, {"RTcirk", "c", 10}}) {
                geom << key;
                for (int i = 0; i < count; ++i)
                    geom << QString("%1%2").arg(prefix).arg(i);
            }
            // These keys carry the end texts the tests compare: the fuse prompt, the texts for the
            // way open or not far enough, and the replies to right and wrong answers.
            geom << "RTspreng" << "Light the fuse!" << "" << "" << "" << "";
            geom << "RTleave" << "" << "" << "" << "The way is open." << "Not far enough.";
            geom << "RTareasvar" << "Right!" << "Wrong. The answer is" << "Press a key.";
            data.writeText(lang, "geom.txt", geom);
        }
    }
    void init()
    {
        testsupport::initTest();
        // The fixture is reset first, so sound and screen records start empty in every test.
        fix.reset();
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        gs.lettersAllowed = 1; // as the room table leaves it
        gs.masterAnswer = QString::fromLatin1(core::kMasterAnswer);
        core::systemSettings().language = QStringLiteral("eng");
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
        // The rules screen stub only sets the room title, which entry reads back from LRumsNamn.
        fix.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
        fix.screens.onPlayerFile = nullptr;
    }
    void cleanup()
    {
        // After the room has freed itself, data() is null and the delete does nothing.
        delete room.data();
        // Tests that turn the test mode on would otherwise change the questions of every test
        // after them.
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("required");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("pictureLeft");
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("accepted");
        // Each row gives the required count, the first three question lines, the picture's left
        // edge, the letters flag and the accepted name. RTpusselbit has no name, so its accepted
        // answer is compared with the question's own answer.
        QTest::newRow("room 5") << "RTfyrkant" << 6 << QStringList{"r0", "r1", "r2"} << 101 << 1 << "RECTANGLE";
        QTest::newRow("room 20") << "RTtrekant" << 5 << QStringList{"t0", "t1", "t2"} << 98 << 1 << "TRIANGLE";
        QTest::newRow("room 35") << "RTpusselbit" << 4 << QStringList{"p0", "p1", ""} << 98 << 0 << "";
        QTest::newRow("room 62") << "RTcirk" << 5 << QStringList{"c0", "c1", ""} << 98 << 1 << "CIRCLE";
    }
    void entry()
    {
        QFETCH(QString, id);
        QFETCH(int, required);
        QFETCH(QStringList, lines);
        QFETCH(int, pictureLeft);
        QFETCH(int, letters);
        QFETCH(QString, accepted);
        core::GameState &gs = gameState();
        // These stale values must all be reset by opening the room.
        gs.exitDirection = "up";
        gs.correctCount = 3;
        gs.roomFinished = 1;
        QVERIFY(open(id));
        // The first screen call shows the room's rules, with the room id.
        QCOMPARE(fix.screens.calls.value(0), QString("rules %1 1").arg(id));
        QCOMPARE(gs.ruleTextId.toString(), id);
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(room->objectName(), QString("TFArea"));
        QCOMPARE(int(gs.requiredCount), required);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        // On entry the way out starts as "down"; the ending tests show it is decided only on
        // leaving.
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.lettersAllowed), letters);
        QCOMPARE(label("LRumsNamn")->caption(), "Hall of " + id);
        QCOMPARE(room->questionTexts(), lines);
        auto *picture = child<TFigureImage>("IBild");
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->geometry(), QRect(pictureLeft, 0, 440, 360));
        QVERIFY(!picture->drawing().isEmpty());
        QVERIFY(!picture->picture().isNull());
        QCOMPARE(child<TAnimate>("ABomb")->geometry(), QRect(68, 365, 150, 110));
        QVERIFY(child<TAnimate>("ABomb")->isVisible());
        for (int c = 1; c <= 6; ++c)
            QVERIFY(!child<TAnimate>(qPrintable(QString("Animated%1").arg(c)))->isVisible());
        QCOMPARE(QApplication::focusWidget(), box("ESvar"));
        if (!accepted.isEmpty())
            QCOMPARE(gs.acceptedAnswer1.toString(), accepted);
        else
            QCOMPARE(gs.acceptedAnswer1.toString(), room->current().answer);
        // The second accepted answer holds kEmptyAnswer.
        QCOMPARE(gs.acceptedAnswer2.toString(), QString(core::kEmptyAnswer));
    }

    void theFrenchTitleIsSmaller()
    {
        core::systemSettings().language = QStringLiteral("fre");
        open("RTcirk");
        // French gets a 16-pixel title, and the name of the figure in French.
        QCOMPARE(label("LRumsNamn")->font().pixelSize(), 16);
        QCOMPARE(gameState().acceptedAnswer1.toString(), QString("CERCLE"));
    }

    // A right answer fills the next powder column and plays "knapp"; a wrong one plays
    // "nono" and shows the right answer; a key then brings the next question with the
    // figure's lengths.
    void rightAndWrongAnswers()
    {
        core::GameState &gs = gameState();
        open("RTfyrkant");
        answer("rectangle");
        QCOMPARE(label("LSvar")->caption(), QString("RECTANGLE"));
        QCOMPARE(int(gs.correctCount), 1);
        // The first right answer fills the first powder column, Animated1.
        QVERIFY(child<TAnimate>("Animated1")->isVisible());
        QCOMPARE(fix.soundNames().last(), QString("knapp"));
        QCOMPARE(label("LQuest")->caption(), QString("Right!"));
        QCOMPARE(label("LQuest3")->caption(), QString("Press a key."));
        QCOMPARE(QApplication::focusWidget(), box("EReturn"));
        // A shift key alone or a game key does not go on; any other key does.
        QTest::keyClick(box("EReturn"), Qt::Key_Shift);
        QTest::keyClick(box("EReturn"), Qt::Key_F1);
        QCOMPARE(room->questionNumber(), 1);
        QCOMPARE(fix.screens.callsStartingWith("help"), QStringList{"help RTfyrkant"});
        goOn();

        QCOMPARE(room->questionNumber(), 2);
        // The second question is numeric, so letters are switched off.
        QCOMPARE(int(gs.lettersAllowed), 0);
        QCOMPARE(room->questionTexts(), (QStringList{"", "r3", "r4"}));
        const AreaLengths &l = room->rules().lengths();
        // Only the first two labels show the side lengths, for example "3 m" and "4 m" when a is 3
        // and b is 4.
        QCOMPARE(room->labelTexts().mid(0, 2), (QStringList{QString("%1 m").arg(l.a), QString("%1 m").arg(l.b)}));
        QCOMPARE(room->labelTexts().mid(2), (QStringList{"", "", ""}));
        answer(wrongAnswer());
        QCOMPARE(int(gs.correctCount), 1);
        QVERIFY(!child<TAnimate>("Animated2")->isVisible());
        QCOMPARE(fix.soundNames().last(), QString("nono"));
        // The second question asks for the perimeter: with a = 3 and b = 4 the text would end "14
        // m".
        QCOMPARE(label("LQuest")->caption(), QString("Wrong. The answer is %1 m").arg(2 * (l.a + l.b)));
        goOn();
        QCOMPARE(room->questionTexts(), (QStringList{"", "r5", ""}));
        // The third asks for the area, a * b.
        answer(QString::number(l.a * l.b));
        QCOMPARE(int(gs.correctCount), 2);
        QVERIFY(child<TAnimate>("Animated2")->isVisible());
        goOn();
        // The square: a name again, in letters, the lengths gone until its next question.
        QCOMPARE(room->questionTexts(), (QStringList{"r6", "r7", ""}));
        QCOMPARE(int(gs.lettersAllowed), 1);
        QCOMPARE(room->labelTexts(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(gs.acceptedAnswer1.toString(), QString("SQUARE"));
    }

    // A numeric question takes digits only; the caret stays at the end; an empty answer
    // is not judged.
    void theBoxTakesWhatTheQuestionAllows()
    {
        open("RTpusselbit");
        QWidget *e = box("ESvar");
        // Only digits are kept, so "1a,.-2" leaves "12".
        QTest::keyClicks(e, "1a,.-2");
        QCOMPARE(label("LSvar")->caption(), QString("12"));
        QTest::keyClick(e, Qt::Key_Left);
        // The caret stays at the end even after Left and Home, so the "3" is added after "12".
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, "3");
        QCOMPARE(label("LSvar")->caption(), QString("123"));
        // Tab does not move the focus out of the answer box.
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(label("LSvar")->caption(), QString());
        // Return with an empty box judges nothing and plays no sound.
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(room->phase(), TFArea::Phase::Question);
        QCOMPARE(fix.soundNames(), QStringList());
        // A decimal cannot be typed: the point and the comma are left out.
        QTest::keyClicks(e, "4,5");
        QCOMPARE(label("LSvar")->caption(), QString("45"));
    }

    // A number with a blank and its unit after it is read as the number; two blanks keep
    // one, and the answer is wrong. (The test mode's first sum of the rectangle takes
    // letters, so the unit can be typed.)
    void aUnitAfterTheNumber_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("right");
        QTest::newRow("one blank") << " m" << true;
        QTest::newRow("two blanks") << "  m" << false;
        QTest::newRow("no unit") << "" << true;
    }
    void aUnitAfterTheNumber()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, right);
        // The test mode must be set before open, because it changes which questions the room
        // builds.
        core::systemSettings().testMode = 1;
        open("RTfyrkant");
        answer(rightAnswer());
        goOn();
        QCOMPARE(int(gameState().lettersAllowed), 1);
        answer(room->current().answer + suffix);
        // An answer that is accepted counts as the second right one, which makes 2.
        QCOMPARE(int(gameState().correctCount), right ? 2 : 1);
    }

    void theTestModeLetterIsRight()
    {
        core::systemSettings().testMode = 1;
        // In the test mode with this master answer, the letter typed below is accepted as right
        // for the second question.
        gameState().masterAnswer = QString::fromLatin1(core::kTestMasterAnswer);
        open("RTcirk");
        answer(rightAnswer());
        goOn();
        QCOMPARE(int(gameState().lettersAllowed), 0);
        answer("j");
        QCOMPARE(int(gameState().correctCount), 2);
    }

    // The end of a visit: the fuse, the columns burning one after the other, and when
    // every answer was right the cannon, the stone and the passage; the way out by the
    // number of right answers.
    void theEnding_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("columnsBurnt");
        // In each row a column burns for every right answer. Only an all-right visit leaves up;
        // one wrong of five in room 20 leaves left, and more wrong answers leave down.
        QTest::newRow("room 5, all right") << "RTfyrkant" << QList<int>{} << "up" << 6;
        QTest::newRow("room 20, one wrong") << "RTtrekant" << QList<int>{4} << "left" << 4;
        QTest::newRow("room 35, none right") << "RTpusselbit" << QList<int>{1, 2, 3, 4} << "down" << 0;
        QTest::newRow("room 62, two wrong") << "RTcirk" << QList<int>{1, 5} << "down" << 3;
        QTest::newRow("room 62, all right") << "RTcirk" << QList<int>{} << "up" << 5;
    }
    void theEnding()
    {
        QFETCH(QString, id);
        QFETCH(QList<int>, wrong);
        QFETCH(QString, exit);
        QFETCH(int, columnsBurnt);
        core::GameState &gs = gameState();
        open(id);
        answerAll(wrong);
        const bool blast = wrong.isEmpty();
        QCOMPARE(int(gs.roomFinished), 1);
        QCOMPARE(gs.exitDirection.toString(), QString("down")); // decided only on leaving
        QCOMPARE(label("LSvar")->caption(), QString("Light the fuse!"));
        QCOMPARE(room->labelTexts(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(room->questionTexts(), (QStringList{"", "", ""}));
        // Cleared here so the sounds below come only from the ending.
        fix.sounds.clear();

        // Space lights the fuse; the ending then runs on timers, hence the long wait for the Leave
        // phase.
        QTest::keyClick(box("ESvar"), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(room->phase(), TFArea::Phase::Leave, 20000);
        QCOMPARE(label("LSvar")->caption(), QString(blast ? "The way is open." : "Not far enough."));
        QVERIFY(label("LSvar")->isVisible());
        QCOMPARE(int(gs.clockRunning), 1);
        QCOMPARE(room->cursor().shape(), Qt::ArrowCursor);
        const QStringList sounds = fix.soundNames();
        QCOMPARE(sounds.mid(0, 2), (QStringList{"match", "match"}));
        // Each burnt column plays "stub" at least once.
        QCOMPARE(sounds.count("stub") >= columnsBurnt, true);
        QCOMPARE(sounds.contains("explode"), blast);
        QCOMPARE(sounds.contains("kanon"), blast);
        QCOMPARE(sounds.contains("eng/zare2d"), blast);
        if (blast)
            QVERIFY(sounds.indexOf("eng/zare2d") < sounds.indexOf("kanon"));
        QCOMPARE(child<QWidget>("IBild")->isVisible(), !blast);
        QCOMPARE(child<TMediaBox>("MB1")->isVisible(), blast);
        if (blast)
            QCOMPARE(child<TMediaBox>("MB1")->geometry(), QRect(110, 259, 420, 221));
        int burnt = 0;
        for (int c = 1; c <= 6; ++c)
            burnt += child<TAnimate>(qPrintable(QString("Animated%1").arg(c)))->frame() == 9 ? 1 : 0;
        QCOMPARE(burnt, columnsBurnt);
        // Filled columns that the fire did not reach stay standing.
        int standing = 0;
        for (int c = 1; c <= 6; ++c)
            standing += child<TAnimate>(qPrintable(QString("Animated%1").arg(c)))->isVisible() ? 1 : 0;
        QCOMPARE(standing, int(gs.correctCount) - columnsBurnt);

        // Space in ELeave leaves the room; only now is the exit direction set, and letters are
        // allowed again.
        QTest::keyClick(box("ELeave"), Qt::Key_Space);
        QCOMPARE(gs.exitDirection.toString(), exit);
        QCOMPARE(int(gs.lettersAllowed), 1);
        QTRY_VERIFY(room.isNull());
    }

    // The fire runs on by itself: clicks on the pictures and keys do nothing until the
    // end text is up; then a click on the passage leaves. The game's keys are still while
    // the cannon fires.
    void inputDuringTheBlast()
    {
        open("RTcirk");
        answerAll({});
        // The second Space and the click come while the fire burns, and neither ends or changes
        // the run.
        QTest::keyClick(box("ESvar"), Qt::Key_Space);
        QTest::mouseClick(child<QWidget>("IBild"), Qt::LeftButton);
        QTest::keyClick(box("ESvar"), Qt::Key_Space);
        QVERIFY(room);
        QCOMPARE(room->phase(), TFArea::Phase::Burning);
        auto *bomb = child<TAnimate>("ABomb");
        // While the bomb is active the clock stands still, and F1 and clicks are ignored.
        QTRY_VERIFY_WITH_TIMEOUT(bomb->active(), 20000);
        QCOMPARE(int(gameState().clockRunning), 0);
        QTest::keyClick(box("ESvar"), Qt::Key_F1);
        QTest::mouseClick(child<QWidget>("MB1"), Qt::LeftButton);
        QVERIFY(fix.screens.callsStartingWith("help").isEmpty());
        QVERIFY(room);
        QTRY_COMPARE_WITH_TIMEOUT(room->phase(), TFArea::Phase::Leave, 20000);
        // Only two match sounds, although Space was pressed twice.
        QCOMPARE(fix.soundNames().count("match"), 2);
        QTest::mouseClick(child<QWidget>("MB1"), Qt::LeftButton);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(room.isNull());
    }

    // A game key that closes the room during the fuse's wait (here: changing the
    // player) leaves it closed and freed; nothing of the room runs on after it.
    void aKeyThatClosesTheRoomDuringTheFuse()
    {
        core::GameState &gs = gameState();
        // The player-file stub reacts only to mode 'B': it marks the exit "bytt" and closes the
        // current screen, as a change of player would.
        fix.screens.onPlayerFile = [](char mode) {
            if (mode != 'B')
                return;
            core::GameState &state = gameState();
            state.exitDirection = QStringLiteral("bytt");
            if (auto *screen = qobject_cast<platform::Form *>(state.currentScreen.data()))
                screen->close();
        };
        open("RTtrekant");
        answerAll({});
        fix.sounds.clear();
        QWidget *e = box("ESvar");
        // The F9 is posted so that it arrives during the fuse wait that the Space below starts.
        QTimer::singleShot(0, e, [e] { QTest::keyClick(e, Qt::Key_F9); });
        QTest::keyClick(e, Qt::Key_Space);
        QTRY_VERIFY(room.isNull());
        QCOMPARE(fix.screens.callsStartingWith("file"), QStringList{"file B"});
        QCOMPARE(gs.exitDirection.toString(), QString("bytt"));
        // Only one match sound is heard; after the room is gone nothing more plays, even 50 ms
        // later.
        QCOMPARE(fix.soundNames(), QStringList{"match"});
        // The clock and the letters flag are put back as they were, though the ending was cut
        // short.
        QCOMPARE(int(gs.clockRunning), 1);
        QCOMPARE(int(gs.lettersAllowed), 1);
        QTest::qWait(50);
        QCOMPARE(fix.soundNames(), QStringList{"match"});
    }

    // The same while the cannon fires: the time runs out (the clock closes the room).
    void theRoomClosedDuringTheStone()
    {
        open("RTpusselbit");
        answerAll({});
        QTest::keyClick(box("ESvar"), Qt::Key_Space);
        auto *stone = child<TAnimate>("ASten");
        // The room is closed while the stone is active, before the cannon sound can play.
        QTRY_VERIFY_WITH_TIMEOUT(stone->active(), 20000);
        room->close();
        QTRY_VERIFY(room.isNull());
        QCOMPARE(int(gameState().clockRunning), 1);
        QTest::qWait(50);
        QVERIFY(!fix.soundNames().contains("kanon"));
    }

    // The end-to-end player's view: it reads the screen and plays each room to the end,
    // up when it aims to solve, down when it aims to fail.
    void theSolverPlays_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("solve");
        for (const char *id : {"RTfyrkant", "RTtrekant", "RTpusselbit", "RTcirk"}) {
            QTest::newRow(qPrintable(QString(id) + " isl up")) << QString(id) << "isl" << true;
            QTest::newRow(qPrintable(QString(id) + " ger down")) << QString(id) << "ger" << false;
        }
    }
    void theSolverPlays()
    {
        QFETCH(QString, id);
        QFETCH(QString, language);
        QFETCH(bool, solve);
        core::systemSettings().language = language;
        open(id);
        const core::Aim aim = solve ? core::Aim::Solve : core::Aim::Fail;
        // At most 2000 rounds. An empty step list means the room is busy, so the loop waits 2 ms
        // and asks again; a step without a target ends the round.
        for (int step = 0; step < 2000 && room; ++step) {
            const QList<core::PlayStep> steps = room->nextSteps(aim);
            if (steps.isEmpty()) {
                QTest::qWait(2);
                continue;
            }
            for (const core::PlayStep &s : steps) {
                if (!s.target)
                    break;
                if (s.kind == core::PlayStep::Kind::Type)
                    QTest::keyClicks(s.target, s.text);
                else
                    QTest::keyClick(s.target, Qt::Key(s.key));
            }
        }
        QTRY_VERIFY(room.isNull());
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        // Solving gets every question right; failing gets none right.
        QCOMPARE(int(gameState().correctCount), solve ? AreaRules::questionCount(areaFigure(id)) : 0);
    }
};

QTEST_MAIN(TestArea)
#include "tst_area.moc"
