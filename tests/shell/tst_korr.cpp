/*
 * Tests the corridor riddle screen TFKorr against a throwaway data folder. initTestCase writes the
 * korr.txt text table, plain-colour BMP strips and dummy WAV files once for all tests, and init
 * resets the game state and builds a fresh GameFixture before each test. Each test opens a
 * corridor by id through shell::korr and drives it with simulated keys and clicks. It then reads
 * the outcome from gameState() (exit direction, answer text, room flags) and from the fixture's
 * record of sounds and screen calls. Several checks run in zero-delay timers: they rely on the
 * screen processing events during its wait after the verdict, so the timer fires while the verdict
 * is still on show.
 */
#include "GameFixture.h"
#include "TestSupport.h"

#include "controls/CRunner.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Outcome.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "shell/KorrRules.h"
#include "shell/Unkorr.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

using core::gameState;
using shell::KorrRules;
using shell::TFKorr;

namespace {
// Each block starts with its RT id, then the corridor's title, two question lines and any extra
// lines that screen uses: pyramid names, the king's two closing texts, the stars' second question
// lines, or one line per chest. The first block holds words not tied to one riddle, and the last
// holds the verdicts. "RIGHT!WORDLONG" is longer than eight characters so the cut shown in
// verdictIsCutToEight can be seen.
const QStringList korrText{
    "RTnyttrum", "up", "corridor up", "down", "left", "fetched", "changed",
    "RTland", "The Land", "Which land?", "Type its name.",
    "RTriver", "The River", "_ _ _ _ _ _ _ is a river.", "Fill in a word.",
    "RTmum", "The Sleeper", "What am I?", "One word.",
    "RTpyrams", "Three Pyramids", "Which is the biggest?", "A, B or C?", "Khafre", "Menkaure",
    "RTzr", "The King", "Who am I?", "My name.", "First", "run.", "Second", "run.",
    "RTrom", "Roman", "Which is IV?", "Click it.",
    "RTstars", "The Hunter", "Which stars?", "Name them.", "Second line one", "Second line two",
    "RTchest", "Chests", "Where is the gold?", "Click them.", "Not in me.", "In chest A.", "Not in me.",
    "RTpil45", "Arrows", "Five arrows.", "Make 45.",
    "RTpil100", "Arrows", "Five arrows.", "Make 100.",
    "RTelise", "A Tune", "Who wrote it?", "His name.",
    "RTbetyg", "RIGHT!WORDLONG", "WRONG!",
};

// Points on the target at a distance from the centre (to the right of it).
QPoint atDistance(QPoint centre, int d) { return centre + QPoint(d, 0); }
} // namespace

// Unit tests for TFKorr and KorrRules on generated data. The data folder lives for the whole run,
// and the fixture is rebuilt for each test.
class TestKorr : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // Created in init and reset in cleanup, so the sounds and screen calls it records belong to
    // one test only.
    std::unique_ptr<testsupport::GameFixture> fixture;

    // Builds a strip `frames` cells wide and fills each cell with its own colour, so every frame
    // differs from its neighbour. The strip is saved as pic/<name>.bmp. With Format_RGB32 every
    // pixel is one QRgb, which lets the scanline casts copy a whole row of a cell. For example,
    // row y of cell 2 lands at offset 2*frameW in row y of the strip.
    void picture(const QString &name, int frameW, int frameH, int frames)
    {
        QImage img(frameW * frames, frameH, QImage::Format_RGB32);
        for (int f = 0; f < frames; ++f) {
            QImage cell(frameW, frameH, QImage::Format_RGB32);
            cell.fill(QColor(10 * f, 100, 200 - 10 * f));
            for (int y = 0; y < frameH; ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(cell.constScanLine(y)), frameW,
                            reinterpret_cast<QRgb *>(img.scanLine(y)) + f * frameW);
        }
        // QVERIFY here only returns from this helper. A failed save is still recorded against the
        // running test.
        QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp"), "BMP"));
    }

    // Names of the sounds the fixture has seen played so far, oldest first.
    QStringList played() const { return fixture->soundNames(); }

    // QVERIFY's failure path is a bare return, which cannot compile in a function that returns a
    // pointer. It is wrapped in a lambda, so a missing screen fails the test and null is returned.
    TFKorr *open(const QString &id)
    {
        TFKorr *screen = shell::korr(id);
        [&] { QVERIFY(screen); }();
        return screen;
    }

    // Types an answer as a pupil does and presses Enter; the corridor then leaves.
    static void answer(TFKorr *screen, const QString &text, Qt::Key key = Qt::Key_Return)
    {
        QTest::keyClicks(screen->ESvar, text);
        QTest::keyClick(screen->ESvar, key);
    }

    // Left click at a point given in the widget's own coordinates.
    static void click(QWidget *w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

private slots:
    // RTland opens with zar601, and later tests expect 17 frames and riddle number 601 from it.
    // zar614 is a full 640x480 picture, matching the arrow target size checked in fiveArrowsAddUp.
    // The WAV files only need to exist under the names the screens ask for.
    void initTestCase()
    {
        folder = std::make_unique<testsupport::DataFolder>();
        folder->writeText(QStringLiteral("eng"), QStringLiteral("korr.txt"), korrText);
        picture(QStringLiteral("bblack"), 640, 480, 1);
        picture(QStringLiteral("zar601"), KorrRules::pictureWidth, KorrRules::pictureHeight, 17);
        for (const char *name : {"zar602", "zar603", "zar606", "zar608", "zar609", "zar609a", "zar611", "zar613", "zar615"})
            picture(QLatin1String(name), KorrRules::pictureWidth, KorrRules::pictureHeight, 1);
        picture(QStringLiteral("zar614"), 640, 480, 1);
        for (const char *s : {"egypt", "nono", "star", "haha", "zarehaha", "cuco", "swisch", "knock", "kingsong", "elise",
                              "eng/RTland", "eng/RTriver", "eng/RTmum", "eng/RTpyrams", "eng/RTzr", "eng/RTrom",
                              "eng/RTstars1", "eng/RTstars2", "eng/RTchest", "eng/RTchest1", "eng/RTchest2",
                              "eng/RTchest3", "eng/RTpil45", "eng/RTpil100"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF"));
    }

    // Room 4 gives leavingTellsTheResultScreenWhereThePlayerGoes its numbers: leaving up ends in
    // room 5 and leaving down stays in 4. corridorPending starts at 1 so that test can see a
    // corridor clear it.
    void init()
    {
        testsupport::initTest();
        fixture = std::make_unique<testsupport::GameFixture>(800, 600);
        core::GameState &gs = gameState();
        gs.dataPath = folder->path();
        gs.roomNumber = 4;
        gs.clockRunning = 1;
        gs.masterAnswer = QString::fromLatin1(core::kMasterAnswer);
        gs.corridorPending = 1;
        core::systemSettings().language = QStringLiteral("eng");
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
    }
    // Corridors that a test never sent away are still children of the stage. They are deleted
    // before the fixture goes, so the next test starts with none.
    void cleanup()
    {
        for (TFKorr *left : platform::Stage::instance().findChildren<TFKorr *>())
            delete left;
        fixture.reset();
    }

    // RTland drops leading blanks, upper-cases the text and keeps four characters: "  EGYPTIAN"
    // becomes "EGYP", while "THE " keeps its trailing blank. RTschiff1 is only trimmed, so
    // "SCHIFFCHEN" stays whole. The loop checks that find() returns, for each id, the row carrying
    // that same afterRoom.
    void rulesCutTypedAnswersToFourButNotTheShipRiddles()
    {
        QCOMPARE(KorrRules::judgedText("RTland", "  EGYPTIAN"), QString("EGYP"));
        QCOMPARE(KorrRules::judgedText("RTland", "THE "), QString("THE "));
        QCOMPARE(KorrRules::judgedText("RTschiff1", "  SCHIFFCHEN"), QString("SCHIFFCHEN"));
        QCOMPARE(KorrRules::corridors().size(), 17);
        // Each corridor follows the room the room table gives it.
        for (const shell::KorrRow &s : KorrRules::corridors())
            if (s.afterRoom > 0)
                QCOMPARE(KorrRules::find(s.id)->afterRoom, s.afterRoom);
    }

    // "shown" is the text the answer line should hold, so answerText must equal judgedText(id,
    // shown). For RTland, "EGY" judges to three characters and misses "EGYP", so it goes down. For
    // RTriver, "THE NILE" is cut to "THE " and goes down, while "THE" and "NILE" alone go up.
    void typedAnswersAreJudgedByTheirFirstFourCharacters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole word, cut to four") << "RTland" << "EGYPT" << false << "up" << "EGYPT";
        QTest::newRow("long word") << "RTland" << "Egyptian" << false << "up" << "EGYPTIAN";
        QTest::newRow("small letters become capitals") << "RTland" << "egypt" << false << "up" << "EGYPT";
        QTest::newRow("leading blanks go") << "RTland" << "   EGYPT" << false << "up" << "EGYPT";
        QTest::newRow("too short") << "RTland" << "EGY" << false << "down" << "EGY";
        QTest::newRow("other word") << "RTland" << "ITALY" << false << "down" << "ITALY";
        QTest::newRow("a short answer") << "RTriver" << "THE" << false << "up" << "THE";
        QTest::newRow("trailing blank counts") << "RTriver" << "THE " << false << "down" << "THE ";
        QTest::newRow("two words cut after the blank") << "RTriver" << "THE NILE" << false << "down" << "THE NILE";
        QTest::newRow("second word alone") << "RTriver" << "NILE" << false << "up" << "NILE";
        // The six-character code of normal play is lower case: the capitals box never makes it.
        QTest::newRow("master code cannot be typed") << "RTland" << "ravun4" << false << "down" << "RAVUN4";
        QTest::newRow("test-mode code") << "RTland" << "J" << true << "up" << "J";
    }
    // In test mode the master answer becomes the test code, which is why the single letter "J"
    // leads up in that row.
    void typedAnswersAreJudgedByTheirFirstFourCharacters()
    {
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(bool, testMode);
        QFETCH(QString, exit);
        QFETCH(QString, shown);
        if (testMode) {
            core::systemSettings().testMode = 1;
            gameState().masterAnswer = QString::fromLatin1(core::kTestMasterAnswer);
        }
        QPointer<TFKorr> screen = open(id);
        answer(screen, typed);
        QCOMPARE(QString(gameState().exitDirection), exit);
        // Right after Enter the screen is either already deleted or marked as closing. The QTRY
        // that follows waits for the deletion.
        QVERIFY(!screen || screen->isClosing());
        QTRY_VERIFY(!screen);
        // The "nono" sound plays exactly when the exit is down.
        QCOMPARE(played().contains("nono"), exit == QLatin1String("down"));
        QCOMPARE(gameState().answerText.toString(), KorrRules::judgedText(id, shown));
    }

    // LSvar mirrors the box in capitals, keeping leading blanks while typing. The two Left presses
    // do not move the cursor, so "!" lands at the end and gives "  EGYPT!". On Enter the verdict
    // text is cut to eight characters and LSvar loses its leading blanks. The first four
    // characters, "EGYP", lead up.
    void verdictIsCutToEightAndTheAnswerLineShowsTheTyping()
    {
        QPointer<TFKorr> screen = open("RTland");
        QTest::keyClicks(screen->ESvar, "  egy");
        QCOMPARE(screen->LSvar->text(), QString("  EGY"));
        QTest::keyClicks(screen->ESvar, "pt");
        // Left cannot move into the middle of what is typed: typing goes on at the end.
        QTest::keyClick(screen->ESvar, Qt::Key_Left);
        QTest::keyClick(screen->ESvar, Qt::Key_Left);
        QTest::keyClicks(screen->ESvar, "!");
        QCOMPARE(screen->LSvar->text(), QString("  EGYPT!"));
        bool checked = false;
        // The verdict shows while the corridor waits before it leaves.
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(screen->LBetyg->text(), QString("RIGHT!WO"));
            QCOMPARE(screen->LSvar->text(), QString("EGYPT!"));
            checked = true;
        });
        QTest::keyClick(screen->ESvar, Qt::Key_Return);
        QVERIFY(checked);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
    }

    // The function keys and Escape must reach no screen change, so the fixture's screen calls stay
    // empty. Alt with a letter types nothing. Alt alone submits, but only once the box holds text.
    void altSubmitsButTypesNothingAndTheGlobalKeysStayOff()
    {
        QPointer<TFKorr> screen = open("RTland");
        QVERIFY(core::isCorridor(gameState().currentScreen));
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F7, Qt::Key_F10, Qt::Key_Escape})
            QTest::keyClick(screen->ESvar, key);
        QTest::keyClick(screen->ESvar, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(screen->ESvar, Qt::Key_K, Qt::AltModifier);
        QVERIFY2(fixture->screens.calls.isEmpty(), qPrintable(fixture->screens.calls.join('|')));
        QCOMPARE(screen->ESvar->text(), QString());
        // Alt alone with an empty box does nothing either.
        QTest::keyClick(screen->ESvar, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(screen && !screen->finished());
        QTest::keyClicks(screen->ESvar, "EGYPT");
        QTest::keyClick(screen->ESvar, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(screen->ESvar->text(), QString("EGYPT"));
        QTest::keyClick(screen->ESvar, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        QTRY_VERIFY(!screen);
    }

    // Opening a corridor switches letters back on. Switching them off while typing filters what
    // follows: letters and "-,." are dropped, while "3" and "/" pass, which gives "EG3/". No
    // answer is sent, so the screen is deleted here.
    void lettersFollowTheLetterSwitchButTheCorridorOpensWithLetters()
    {
        gameState().lettersAllowed = 0; // the room before took digits only
        QPointer<TFKorr> screen = open("RTland");
        QCOMPARE(int(gameState().lettersAllowed), 1);
        QTest::keyClicks(screen->ESvar, "EG");
        QCOMPARE(screen->ESvar->text(), QString("EG"));
        gameState().lettersAllowed = 0;
        QTest::keyClicks(screen->ESvar, "YP-,.3/");
        QCOMPARE(screen->ESvar->text(), QString("EG3/"));
        delete screen.data();
    }

    // Alt+W counts only in test mode. It sends the corridor up as if answered and marks the player
    // as coming from a corridor.
    void testModeKeyClosesTheCorridorAsSolved()
    {
        core::systemSettings().testMode = 1;
        QPointer<TFKorr> screen = open("RTland");
        QTest::keyClick(screen->ESvar, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        QTRY_VERIFY(!screen);
        QCOMPARE(int(gameState().fromCorridor), 1);
    }

    void leavingTellsTheResultScreenWhereThePlayerGoes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("roomAfter");
        QTest::newRow("up") << "EGYPT" << 5;
        QTest::newRow("down") << "ROME" << 4;
    }
    // On opening the screen records its rule text id and riddle number, keeps the room unfinished
    // and presets the exit to down. It plays the riddle's sound ("egypt") first. Any answer then
    // finishes the room, marks fromCorridor and clears corridorPending. showResult applies the
    // exit: up from room 4 gives 5, and down stays at 4. It clears fromCorridor afterwards.
    void leavingTellsTheResultScreenWhereThePlayerGoes()
    {
        QFETCH(QString, typed);
        QFETCH(int, roomAfter);
        core::GameState &gs = gameState();
        QPointer<TFKorr> screen = open("RTland");
        QCOMPARE(QString(gs.ruleTextId), QString("RTland"));
        QCOMPARE(int(gs.riddleNumber), 601);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(QString(gs.exitDirection), QString("down")); // left without an answer
        QCOMPARE(played().value(0), QString("egypt"));
        answer(screen, typed);
        QTRY_VERIFY(!screen);
        QCOMPARE(int(gs.roomFinished), 1);
        QCOMPARE(int(gs.fromCorridor), 1);
        QCOMPARE(int(gs.corridorPending), 0);
        QCOMPARE(int(gs.lettersAllowed), 1);
        core::screens().showResult();
        QCOMPARE(gs.roomNumber, roomAfter);
        QCOMPARE(int(gs.fromCorridor), 0);
    }

    // A wrong pyramid letter shows that pyramid's name plus " Pyramid" in Memo1. Khafre's caption
    // is placed 10 px right of the picture's left edge and Menkaure's 220 px. "D" names no
    // pyramid, so no caption is visible.
    void wrongPyramidIsNamedOverThePicture_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("offset");
        QTest::newRow("A") << "A" << "Khafre Pyramid" << 10;
        QTest::newRow("C") << "C" << "Menkaure Pyramid" << 220;
        QTest::newRow("D") << "D" << QString() << 0;
    }
    void wrongPyramidIsNamedOverThePicture()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(int, offset);
        QPointer<TFKorr> screen = open("RTpyrams");
        QString seen;
        int left = -1;
        // Read while the verdict waits, before the screen closes and Memo1 goes with it.
        QTimer::singleShot(0, this, [&] {
            seen = screen->Memo1->isVisible() ? screen->Memo1->toPlainText() : QString();
            left = screen->Memo1->x() - screen->MB1->x();
        });
        answer(screen, typed);
        QCOMPARE(seen, caption);
        if (!caption.isEmpty())
            QCOMPARE(left, offset);
        // Any wrong letter ends with "nono" then "knock", and no film is started.
        QCOMPARE(played().mid(played().size() - 2), (QStringList{"nono", "knock"}));
        QVERIFY(!fixture->screens.calls.join('|').contains("movie"));
    }

    // The fixture records the film call as one string: film name, title, a further name and a
    // number, separated by '|'.
    void solvedRiddlesRewardWithTheirFilm()
    {
        QPointer<TFKorr> screen = open("RTpyrams");
        answer(screen, "B");
        QTRY_VERIFY(!screen);
        QCOMPARE(fixture->screens.callsStartingWith("movie"), QStringList{"movie pyrams|The Giza Pyramids|lib19|1"});
    }

    // Opening plays the first stars sound. Once solved, the title and answer line hide, the
    // question lines switch to the second pair, and the picture moves to (95,10). "star" then the
    // second stars sound play. By the time the answer call returns, the last sound is "star"
    // again.
    void theStarsShowTheirSecondPictureOnceSolved()
    {
        QPointer<TFKorr> screen = open("RTstars");
        QCOMPARE(played().last(), QString("eng/RTstars1"));
        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(!screen->LKorrNamn->isVisible());
            QVERIFY(!screen->LSvar->isVisible());
            QCOMPARE(screen->LQuest->text(), QString("Second line one"));
            QCOMPARE(screen->LQuest2->text(), QString("Second line two"));
            QCOMPARE(screen->MB1->pos(), QPoint(95, 10));
            QCOMPARE(played().mid(played().size() - 2), (QStringList{"star", "eng/RTstars2"}));
            // the riddle is answered: clicks do nothing more
            click(screen->MB1, QPoint(100, 100));
            QCOMPARE(played().last(), QString("eng/RTstars2"));
            checked = true;
        });
        answer(screen, "ORION");
        QVERIFY(checked);
        QCOMPARE(played().last(), QString("star"));
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
    }

    // A 1 ms repeating timer polls during the post-verdict wait. The first time RunLabel2 is
    // visible, it records both running captions and checks that the question is hidden while
    // RunLabel1 still runs. The empty-list guard keeps later ticks from adding more.
    void theKingsClosingTextsRunWhenSolved()
    {
        QPointer<TFKorr> screen = open("RTzr");
        QStringList running;
        bool riddleHidden = false;
        // Looked at while the corridor waits, once the second text has started.
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (screen && running.isEmpty() && screen->RunLabel2->isVisible()) {
                running << screen->RunLabel1->caption() << screen->RunLabel2->caption();
                riddleHidden = !screen->LQuest->isVisible() && screen->RunLabel1->isRunning();
            }
        });
        look.start(1);
        answer(screen, "KHUFU");
        QCOMPARE(running, (QStringList{"First run.", "Second run."}));
        QVERIFY(riddleHidden);
        QVERIFY(played().contains("kingsong"));
        QTRY_VERIFY(!screen);
    }

    // An RTland picture click replays the riddle sound, while an RTmum click laughs with "haha".
    // Solving RTmum plays "zarehaha". The RTland and RTelise screens are never answered, so each
    // is deleted by hand.
    void clicksOnThePictureRepeatTheRiddleOrLaugh()
    {
        QPointer<TFKorr> screen = open("RTland");
        click(screen->MB1, QPoint(50, 50));
        QCOMPARE(played().last(), QString("eng/RTland"));
        delete screen.data();
        screen = open("RTmum");
        QCOMPARE(played().last(), QString("eng/RTmum"));
        click(screen->MB1, QPoint(50, 50));
        QCOMPARE(played().last(), QString("haha"));
        answer(screen, "MUMMY");
        QCOMPARE(played().last(), QString("zarehaha"));
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        // The tune is the riddle of its corridor: a click plays it again, even with sound off.
        core::usual().setSoundSwitch(false);
        screen = open("RTelise");
        QCOMPARE(played().last(), QString("elise"));
        // Cleared so that the check below sees only the sound of this one click.
        fixture->sounds.clear();
        click(screen->MB1, QPoint(50, 50));
        QCOMPARE(played(), QStringList{"elise"});
        delete screen.data();
    }

    // After the verdict the focus sits on EReturn. Shift alone does not close the screen, but
    // Space does, so the test need not wait out the delay. "ROME" is a wrong land, so the exit is
    // down.
    void anyKeyAfterTheVerdictHurriesOn()
    {
        QPointer<TFKorr> screen = open("RTland");
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(screen->EReturn->hasFocus() || screen->focusProxy() == screen->EReturn);
            QTest::keyClick(screen->EReturn, Qt::Key_Shift); // a modifier alone is no key
            QVERIFY(!screen->isClosing());
            QTest::keyClick(screen->EReturn, Qt::Key_Space);
            pressed = true;
        });
        answer(screen, "ROME");
        QVERIFY(pressed);
        QCOMPARE(QString(gameState().exitDirection), QString("down"));
        QCOMPARE(int(gameState().fromCorridor), 1);
        QTRY_VERIFY(!screen);
    }

    // Points are in MB1 coordinates. The box counts from (231,171) to (259,199) inclusive, so
    // x=230 and y=200 fall just outside it. "cuco" plays whether the click hits or misses.
    void theClockIsAnsweredByAClickOnFour_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("exit");
        QTest::newRow("top left of the square") << QPoint(231, 171) << "up";
        QTest::newRow("bottom right of the square") << QPoint(259, 199) << "up";
        QTest::newRow("just left of it") << QPoint(230, 185) << "down";
        QTest::newRow("just below it") << QPoint(245, 200) << "down";
    }
    void theClockIsAnsweredByAClickOnFour()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, exit);
        QPointer<TFKorr> screen = open("RTrom");
        // The picture box is centred on the 640-wide form: x = (640-457)/2 = 91, at y 48, size
        // 457x300.
        QCOMPARE(screen->MB1->geometry(), QRect((640 - 457) / 2, 48, 457, 300));
        click(screen->MB1, at);
        QCOMPARE(QString(gameState().exitDirection), exit);
        QVERIFY(played().contains("cuco"));
        QTRY_VERIFY(!screen);
    }

    // The words are listed by chest 1, 2, 3. With the gold in C they come in order; with the gold
    // in B, chests 2 and 3 swap their words.
    void theChestsSpeakByWhereTheGoldIs_data()
    {
        QTest::addColumn<QString>("gold");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("gold in C") << "C" << QStringList{"eng/RTchest1", "eng/RTchest2", "eng/RTchest3"};
        QTest::newRow("gold in B") << "B" << QStringList{"eng/RTchest1", "eng/RTchest3", "eng/RTchest2"};
    }
    void theChestsSpeakByWhereTheGoldIs()
    {
        QFETCH(QString, gold);
        QFETCH(QStringList, words);
        // An earlier riddle's answers must not count here.
        gameState().acceptedAnswer2 = QStringLiteral("3500");
        // The gold's chest comes from the random generator, so seeds are tried from 0 upward. Each
        // screen whose acceptedAnswer1 differs from the wanted chest is deleted, until one seed
        // places the gold as wanted.
        for (unsigned seed = 0;; ++seed) {
            platform::Random::instance().seed(seed);
            QPointer<TFKorr> screen = open("RTchest");
            if (QString(gameState().acceptedAnswer1) != gold) {
                delete screen.data();
                continue;
            }
            // Opening RTchest resets the second accepted answer, so the "3500" set above no longer
            // counts.
            QCOMPARE(QString(gameState().acceptedAnswer2), QString(core::kEmptyAnswer));
            // The chests answer where the screen listens (form coordinates), nothing between them.
            const QPoint origin = screen->MB1->pos();
            QStringList heard;
            for (int chest = 1; chest <= 3; ++chest) {
                const QRect r = KorrRules::chestRegion(chest);
                // Both corners and the centre of a region must give that chest's sound, so each
                // chest adds its word three times.
                for (QPoint p : {r.topLeft(), r.bottomRight(), r.center()}) {
                    click(screen->MB1, p - origin);
                    heard << played().last();
                }
            }
            QStringList expected;
            for (const QString &w : words)
                expected << w << w << w;
            QCOMPARE(heard, expected);
            const int before = int(played().size());
            // (190,100) in form coordinates lies between chests, and such a click must play
            // nothing.
            click(screen->MB1, QPoint(190, 100) - origin);
            QCOMPARE(int(played().size()), before);
            // The middle chest's words stand over the picture.
            click(screen->MB1, KorrRules::chestRegion(2).center() - origin);
            // The middle chest is B, so Memo1 shows "B: " followed by B's words for this
            // placement.
            QCOMPARE(screen->Memo1->toPlainText(), gold == "C" ? QString("B: In chest A.") : QString("B: Not in me."));
            answer(screen, "3500");
            QCOMPARE(QString(gameState().exitDirection), QString("down"));
            QTRY_VERIFY(!screen);
            break;
        }
    }

    // Scoring depends only on distance from the centre. 0 to 15 px scores 17 or 40, and 16 already
    // falls in the next ring with 13 or 39. The 4/5 boundary lies between 67 and 68, and from 102
    // px outward nothing scores. The second column is for the target of 45 and the third for the
    // target of 100.
    void arrowPointsByRing_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("points45");
        QTest::addColumn<int>("points100");
        QTest::newRow("centre") << 0 << 17 << 40;
        QTest::newRow("inside the centre ring") << 15 << 17 << 40;
        QTest::newRow("on the centre ring's edge") << 16 << 13 << 39;
        QTest::newRow("ring 3") << 40 << 11 << 26;
        QTest::newRow("ring 4") << 67 << 7 << 23;
        QTest::newRow("ring 5") << 68 << 3 << 17;
        QTest::newRow("outer ring") << 101 << 1 << 16;
        QTest::newRow("on the outer edge") << 102 << 0 << 0;
        QTest::newRow("out of reach") << 121 << 0 << 0;
    }
    void arrowPointsByRing()
    {
        QFETCH(int, distance);
        QFETCH(int, points45);
        QFETCH(int, points100);
        const QPoint c(310, 230);
        QCOMPARE(KorrRules::arrowPoints(atDistance(c, distance), c, 45), points45);
        QCOMPARE(KorrRules::arrowPoints(atDistance(c, distance), c, 100), points100);
        // the same distance straight down
        QCOMPARE(KorrRules::arrowPoints(c + QPoint(0, distance), c, 100), points100);
    }

    // Only the total after all five arrows is judged, and it must equal the target exactly. In "45
    // too early", the first three shots already make 17+17+11=45, but the two 1s bring it to 47,
    // so the exit is down. "100 other way" sums 16*4+39=103 and also goes down.
    void fiveArrowsAddUp_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QList<int>>("distances");
        QTest::addColumn<QString>("sums");
        QTest::addColumn<QString>("exit");
        QTest::newRow("45 exactly") << "RTpil45" << QList<int>{0, 40, 60, 60, 70} << "17+11+7+7+3" << "up";
        QTest::newRow("45 with misses") << "RTpil45" << QList<int>{5, 5, 40, 200, 300} << "17+17+11+0+0" << "up";
        QTest::newRow("43") << "RTpil45" << QList<int>{0, 40, 60, 60, 90} << "17+11+7+7+1" << "down";
        QTest::newRow("45 too early, then more") << "RTpil45" << QList<int>{0, 0, 40, 100, 100} << "17+17+11+1+1" << "down";
        QTest::newRow("100 exactly") << "RTpil100" << QList<int>{70, 70, 70, 60, 40} << "17+17+17+23+26" << "up";
        QTest::newRow("100 other way") << "RTpil100" << QList<int>{90, 90, 90, 90, 30} << "16+16+16+16+39" << "down";
        QTest::newRow("all missed") << "RTpil100" << QList<int>{150, 150, 150, 150, 150} << "0+0+0+0+0" << "down";
    }
    // The arrow screens show the target over the whole form with its centre at (310,230), question
    // text at x 10 and the picture box hidden. Opening sets the accepted answers to a fixed word
    // and to the empty answer.
    void fiveArrowsAddUp()
    {
        QFETCH(QString, id);
        QFETCH(QList<int>, distances);
        QFETCH(QString, sums);
        QFETCH(QString, exit);
        QPointer<TFKorr> screen = open(id);
        QCOMPARE(screen->Image1->geometry(), QRect(0, 0, 640, 480));
        QCOMPARE(screen->targetCentre(), QPoint(310, 230));
        QCOMPARE(screen->LQuest->x(), 10);
        QVERIFY(!screen->MB1->isVisible());
        QCOMPARE(played().last(), QString("eng/") + id);
        // A typed answer is no way round the target.
        QCOMPARE(QString(gameState().acceptedAnswer1), QString("vadsomhelst"));
        QCOMPARE(QString(gameState().acceptedAnswer2), QString(core::kEmptyAnswer));
        const QPoint c = screen->targetCentre();
        for (int i = 0; i < distances.size(); ++i) {
            QVERIFY(screen);
            // alternate sides, so that each point is its own
            click(screen->Image1, i % 2 ? c - QPoint(distances[i], 0) : c + QPoint(0, distances[i]));
        }
        // Every shot plays "swisch", misses included. After the fifth the room is finished, and if
        // the screen still lives, LSvar shows the points as a sum.
        QCOMPARE(played().count("swisch"), 5);
        QCOMPARE(QString(gameState().exitDirection), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        if (screen)
            QCOMPARE(screen->LSvar->text(), sums);
        QTRY_VERIFY(!screen);
    }

    // A miss 150 px right of and above the centre is painted black into Image1's picture and
    // counts as one shot.
    void theShotsAreDrawnAndASixthIsNotTaken()
    {
        QPointer<TFKorr> screen = open("RTpil45");
        const QPoint c = screen->targetCentre();
        const QPoint miss = c + QPoint(150, -150);
        const QColor before = screen->Image1->picture().toImage().pixelColor(miss);
        click(screen->Image1, miss);
        QCOMPARE(screen->Image1->picture().toImage().pixelColor(miss), QColor(Qt::black));
        QVERIFY(before != QColor(Qt::black));
        QCOMPARE(screen->arrows().shots(), 1);
        delete screen.data();
    }

    // RTland's box is 457x300 and plays the 17-frame strip. After waiting 0.26*3 the frame index
    // has moved on, and the box's first picture is scaled to the box.
    void picturesPlayTheirFramesInTheWideBox()
    {
        QPointer<TFKorr> screen = open("RTland");
        QCOMPARE(screen->frameCount(), 17);
        QCOMPARE(screen->MB1->geometry(), QRect((640 - 457) / 2, 48, 457, 300));
        const int first = screen->frame();
        QVERIFY(screen->wait(0.26 * 3));
        QVERIFY(screen->frame() != first);
        QCOMPARE(screen->MB1->picture1().size(), QSize(457, 300));
        delete screen.data();
    }

    // Each of the seven ids gets a "solve" row and a "fail" row.
    void solversSolveAndFail_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("solve");
        for (const char *id : {"RTland", "RTriver", "RTrom", "RTchest", "RTpil45", "RTpil100", "RTzr"}) {
            QTest::newRow(QByteArray(id).append(" solve").constData()) << id << true;
            QTest::newRow(QByteArray(id).append(" fail").constData()) << id << false;
        }
    }
    // Each round asks the screen for its next steps towards the aim and performs them as typing,
    // key presses or clicks. A step without a target ends that round's steps. At most ten rounds
    // are played, stopping early once the screen is finished or gone. Solving must lead up and
    // failing down.
    void solversSolveAndFail()
    {
        QFETCH(QString, id);
        QFETCH(bool, solve);
        QPointer<TFKorr> screen = open(id);
        for (int round = 0; round < 10 && screen && !screen->finished(); ++round) {
            const QList<core::PlayStep> steps = screen->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QVERIFY(!steps.isEmpty());
            for (const core::PlayStep &step : steps) {
                if (!step.target)
                    break;
                if (step.kind == core::PlayStep::Kind::Type)
                    QTest::keyClicks(step.target, step.text);
                else if (step.kind == core::PlayStep::Kind::Key)
                    QTest::keyClick(step.target, Qt::Key(step.key), step.modifiers);
                else
                    click(step.target, step.at);
            }
        }
        QCOMPARE(QString(gameState().exitDirection), solve ? QString("up") : QString("down"));
        QTRY_VERIFY(!screen);
    }
};

QTEST_MAIN(TestKorr)
#include "tst_korr.moc"
