/*
 * Drives the rymd geometry room through its four rule ids (RTtwodim, RTthreedim, RTkub, RTguld)
 * with real key and mouse events, and checks game state, widget visibility, picture pixels, played
 * sounds and the calls recorded by the fixture's screens. initTestCase writes plain-coloured
 * pictures, tiny sound files and English text tables into a data folder once. init then resets the
 * fixture and game state before each test, and cleanup deletes whatever room is left. The helpers
 * check focus before they act, so answer() only works while the answer box waits and next() only
 * works while the waiting hint has focus; calls must therefore alternate answer, next, answer.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/geometry/rymd/Unrymd.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using namespace rooms::rymd;
using core::gameState;

namespace {

// Every picture the tests save is a single colour, so the colour of any pixel tells which file the
// room is showing.
QImage plain(QSize size, QColor c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The thresholds keep out the sheet colour (238, 224, 184), whose red is far above 90, and the
// dark wall, whose green is below 90.
bool figureGreen(const QColor &c) { return c.green() > 90 && c.red() < 90 && c.blue() < 120; }
// Whether the figures' green pen passes within two pixels of a point.
bool greenNear(const QImage &img, int x, int y)
{
    // Scans the 5×5 square centred on the point and stops at the first green pixel.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (figureGreen(img.pixelColor(x + dx, y + dy)))
                return true;
    return false;
}

// The verdict pictures are saved in these colours: the plain name in the right colour and the "g"
// name in the wrong colour. The colour read back therefore shows which verdict the room chose.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(200, 0, 0);

} // namespace

// Each slot opens its own room through open(); the room deletes itself after its last answer,
// which the QPointer turns into a null check.
class TestRymd : public QObject {
    Q_OBJECT
    testsupport::GameFixture game{800, 600};
    // A reference into the fixture, so hooks and recorded "rules", "help", "file" and "movie"
    // calls are reset together with game.reset().
    testsupport::RecordingScreens &fake = game.screens;
    testsupport::DataFolder data;
    // QPointer becomes null when the room is deleted, which QTRY_VERIFY(room.isNull()) waits for
    // after the final wait.
    QPointer<TFRymd> room;

    void open(const QString &id)
    {
        room = OpenRymdRoom(id);
        QVERIFY(room);
    }
    // Types into the answer box and presses Enter there.
    void answer(const QString &text)
    {
        QVERIFY(room);
        // Checking focus first makes a test fail if the room is still showing a verdict rather
        // than asking.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->ESvar));
        QTest::keyClicks(room->ESvar, text);
        QTest::keyClick(room->ESvar, Qt::Key_Return);
    }
    // A key on the waiting hint: the next question.
    void next()
    {
        QVERIFY(room);
        // The waiting hint EReturn must hold focus; any key there moves to the next question.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->EReturn));
        QTest::keyClick(room->EReturn, Qt::Key_Space);
    }
    QString rightAnswer() const
    {
        // The last argument picks a right answer; endings passes false to the same call to get a
        // wrong one for the current language.
        return room->rules().answerFor(room->questionNumber(), core::systemSettings().language, true);
    }
    QColor verdictColour(int i) const
    {
        // Any pixel of a plain verdict picture has its colour; (10, 10) lies inside even the
        // smallest verdictSize used here.
        return room->verdictImage(i)->picture().toImage().pixelColor(10, 10);
    }
    QStringList soundsPlayed() const { return game.soundNames(); }

private slots:
    // The stage must be shown and active so that QTest key clicks reach the focused widget.
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // The rules screen names the room after the block it shows, as the real one does.
        fake.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };

        plain({640, 480}, QColor(60, 40, 20)).save(data.path() + "pic/rymdwall.bmp");
        plain(boxSize, QColor(238, 224, 184)).save(data.path() + "pic/zar300.bmp");
        // One picture per solid, each at the size the room expects, so shownPicture() sizes can be
        // compared with the box.
        for (const SolidPicture &s : solidPictures())
            plain(s.size, QColor(230, 210, 170)).save(data.path() + "pic/" + s.name + ".bmp");
        plain(cubePictureSize, QColor(220, 200, 160)).save(data.path() + "pic/zar200.bmp");
        plain(boxSize, QColor(70, 50, 30)).save(data.path() + "pic/zar421.bmp");
        // Each verdict name gets a right-coloured picture and a wrong-coloured twin with a "g"
        // suffix.
        for (const QString &v : {QString("zar513"), QString("zar510"), QString("zar508")}) {
            plain({verdictSize, verdictSize}, rightColour).save(data.path() + "pic/" + v + ".bmp");
            plain({verdictSize, verdictSize}, wrongColour).save(data.path() + "pic/" + v + "g.bmp");
        }
        for (const char *s : {"next", "soda", "drick"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        // The lines are written in this order as the English geometry table, and the room looks up
        // its questions and captions from them.
        QStringList geom{"RTtwodim", "Name it?", "Look.", "The green part?", "Four shapes.", "With corners?",
                         "RTthreedim", "Name the solid?", "How many roll?", "A shelf of six.",
                         "RTkub", "Name?", "Faces?", "Built of cubes.", "How many cubes?", "Squares on faces.",
                         "How many squares?", "Volume?", "Which country?",
                         "RTguld", "The treasury.", "Bars kg?", "All kg?", "Donkeys?", "Goats?", "Carats?",
                         "Well done.", "Your wish?", ""};
        // Adds thirteen fact lines, 9 through 21; entry expects exactly these in MFakta for the
        // gold room.
        for (int k = 9; k <= 21; ++k)
            geom << QString("fact %1").arg(k);
        // "Press a key!" is the text entry and aRoomAnsweredRightGoesUp expect on EReturn while
        // the room waits.
        geom << "RTrymdnext" << "Press a key!";
        data.writeText("eng", "geom.txt", geom);
        data.writeText("eng", "rules.txt", {"RTno", "How to play", "xx"});
    }
    void init()
    {
        testsupport::initTest();
        game.reset();
        // The game state is rebuilt before the settings and paths are set, so every test starts
        // with room 42 and sound on.
        core::initialiseGameState(true);
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomNumber = 42;
        gameState().lettersAllowed = 1; // as the room table leaves it
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        // If the room has already closed itself, data() is null and the delete does nothing.
        delete room.data();
        // Clears the hook set by aRoomClosedWhileItWaits so later tests don't close their room on
        // a player-file key.
        fake.onPlayerFile = nullptr;
    }

    void entry_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("lower");
        // Rows with an empty upper caption expect LQuest2 to be hidden.
        QTest::addColumn<QString>("upper"); // empty: hidden
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("letters");
        // Three rooms show a 440×330 box at (78, 46); the cube shows a 330×330 square at (133,
        // 46). Only the gold room, which takes numbers, leaves letters disallowed.
        QTest::newRow("plane figures") << "RTtwodim" << 5 << 504 << "Name it?" << "Look." << QRect(78, 46, 440, 330) << 1;
        QTest::newRow("solids") << "RTthreedim" << 6 << 524 << "Name the solid?" << "" << QRect(78, 46, 440, 330) << 1;
        QTest::newRow("cube") << "RTkub" << 6 << 520 << "Name?" << "" << QRect(133, 46, 330, 330) << 1;
        QTest::newRow("gold") << "RTguld" << 6 << 525 << "Bars kg?" << "The treasury." << QRect(78, 46, 440, 330) << 0;
    }
    // The game state is pre-set to 3 correct, finished, exit up, so the checks below show that
    // opening resets it to 0, unfinished and "down".
    void entry()
    {
        QFETCH(QString, id);
        QFETCH(int, required);
        QFETCH(int, code);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QRect, box);
        QFETCH(int, letters);
        core::GameState &gs = gameState();
        gs.correctCount = 3;
        gs.roomFinished = 1;
        gs.exitDirection = "up";
        open(id);
        // The room's first screen call opens its rules with flag 1.
        QCOMPARE(fake.calls.value(0), QString("rules %1 1").arg(id));
        QCOMPARE(gs.ruleTextId.toString(), id);
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(room->objectName(), QString("TFRymd"));
        QCOMPARE(int(gs.requiredCount), required);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.riddleNumber), code);
        QCOMPARE(int(gs.lettersAllowed), letters);
        QCOMPARE(room->LRumsNamn->caption(), "Hall of " + id);
        QCOMPARE(room->questionNumber(), 1);
        QCOMPARE(room->LQuest->caption(), lower);
        QCOMPARE(room->LQuest2->isVisible(), !upper.isEmpty());
        if (!upper.isEmpty())
            QCOMPARE(room->LQuest2->caption(), upper);
        QVERIFY(room->MB1->isVisible());
        QCOMPARE(room->MB1->geometry(), box);
        QCOMPARE(room->shownPicture().size(), box.size());
        // The facts panel belongs to the gold room alone.
        QCOMPARE(room->PFakta->isVisible(), id == "RTguld");
        if (id == "RTguld") {
            const QStringList facts = room->MFakta->lines();
            QCOMPARE(facts.size(), 13);
            QCOMPARE(facts.first(), QString("fact 9"));
            QCOMPARE(facts.last(), QString("fact 21"));
        }
        // No verdict panel shows before the first answer.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!room->panel(i)->isVisible());
        QVERIFY(!room->EReturn->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->ESvar));
    }

    // The plane figures are drawn in green on a fresh sheet for every question.
    void planeFiguresAreDrawnOnTheSheet()
    {
        open("RTtwodim");
        const QImage first = room->shownPicture();
        QVERIFY(greenNear(first, 25, 210)); // the rectangle's left side
        // The sheet colour at (220, 60) proves the figures are drawn over zar300 and not over the
        // wall.
        QCOMPARE(first.pixelColor(220, 60), QColor(238, 224, 184)); // the sheet itself
        answer(rightAnswer());
        next();
        const QImage second = room->shownPicture();
        QVERIFY(!greenNear(second, 25, 210)); // no rectangle left over
        QVERIFY(greenNear(second, 55, 225)); // the ellipse's left end
    }

    void aRoomAnsweredRightGoesUp_data()
    {
        QTest::addColumn<QString>("id");
        // fizz marks the rooms that play "soda" with each right answer and "drick" at the end.
        QTest::addColumn<bool>("fizz");
        QTest::newRow("plane figures") << "RTtwodim" << true;
        QTest::newRow("solids") << "RTthreedim" << true;
        QTest::newRow("cube") << "RTkub" << false;
        QTest::newRow("gold") << "RTguld" << false;
    }
    void aRoomAnsweredRightGoesUp()
    {
        QFETCH(QString, id);
        QFETCH(bool, fizz);
        core::GameState &gs = gameState();
        open(id);
        const int count = room->rules().questionCount();
        for (int q = 1; q <= count; ++q) {
            QCOMPARE(room->questionNumber(), q);
            // Clearing the sounds makes value(0) the first sound of this answer.
            game.sounds.clear();
            answer(rightAnswer());
            QVERIFY(room);
            QCOMPARE(int(gs.correctCount), q);
            QCOMPARE(soundsPlayed().value(0), QString("next"));
            QCOMPARE(soundsPlayed().contains("soda"), fizz);
            // On the last question answer() returns only after the room's waits, so its panels are
            // no longer checked.
            if (q == count)
                break; // the room has waited and closed meanwhile
            QVERIFY(room->panel(q)->isVisible());
            QCOMPARE(verdictColour(q), rightColour);
            QVERIFY(room->LSvar->isVisible());
            QVERIFY(!room->ESvar->isVisible());
            QVERIFY(room->EReturn->isVisible());
            QCOMPARE(room->EReturn->text(), QString("Press a key!"));
            QCOMPARE(gs.exitDirection.toString(), QString("down"));
            next();
            QVERIFY(room->ESvar->isVisible());
            QVERIFY(room->ESvar->text().isEmpty());
            QVERIFY(!room->LSvar->isVisible());
        }
        QVERIFY(room->isClosing());
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        QCOMPARE(int(gs.roomFinished), 1);
        // A fully right visit leaves the room number unchanged.
        QCOMPARE(gs.roomNumber, 42);
        QCOMPARE(soundsPlayed().contains("drick"), fizz);
        // Only the cube room starts a movie at the end, with the single recorded call below.
        const QStringList movies = fake.callsStartingWith("movie");
        if (id == "RTkub")
            QCOMPARE(movies, QStringList{QString::fromUtf8("movie kubrub|Rubik´s Cube|grek15|1")});
        else
            QVERIFY(movies.isEmpty());
        QTRY_VERIFY(room.isNull());
    }

    void endings_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        // roomAfter is the room number the game state holds after the visit: 2 and 14 when nothing
        // in the plane-figure or solid rooms is right, and otherwise 42 unchanged.
        QTest::addColumn<int>("roomAfter");
        QTest::newRow("figures, one wrong") << "RTtwodim" << 1 << "left" << 42;
        QTest::newRow("figures, none right") << "RTtwodim" << 5 << "down" << 2;
        QTest::newRow("solids, two wrong") << "RTthreedim" << 2 << "down" << 42;
        QTest::newRow("solids, none right") << "RTthreedim" << 6 << "down" << 14;
        QTest::newRow("cube, none right") << "RTkub" << 6 << "down" << 42;
        // The gold's last wish always counts.
        QTest::newRow("gold, all wrong") << "RTguld" << 6 << "down" << 42;
    }
    void endings()
    {
        QFETCH(QString, id);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QFETCH(int, roomAfter);
        core::GameState &gs = gameState();
        open(id);
        const int count = room->rules().questionCount();
        for (int q = 1; q <= count; ++q) {
            // The wrong answers come first, so with wrong = 2 questions 1 and 2 are answered
            // wrongly and the rest rightly.
            const bool bad = q <= wrong;
            const int before = gs.correctCount;
            answer(bad ? room->rules().answerFor(q, "eng", false) : rightAnswer());
            // A question flagged anyAnswer accepts whatever is typed, so a wrong answer there
            // still counts and shows the right verdict.
            const bool counts = !bad || room->rules().question(q).anyAnswer;
            QCOMPARE(int(gs.correctCount), before + (counts ? 1 : 0));
            if (q == count)
                break;
            QCOMPARE(verdictColour(q), counts ? rightColour : wrongColour);
            next();
        }
        QCOMPARE(gs.exitDirection.toString(), exit);
        QCOMPARE(gs.roomNumber, roomAfter);
        QVERIFY(!soundsPlayed().contains("drick"));
        QVERIFY(fake.callsStartingWith("movie").isEmpty());
        QTRY_VERIFY(room.isNull());
    }

    // A word accepted by an earlier question is not an answer to the next one.
    void earlierAnswersDoNotCount()
    {
        open("RTkub");
        answer("KUBEN"); // the table's English words are "CUB" and "CUBE": wrong here
        QCOMPARE(verdictColour(1), wrongColour);
        next();
        answer("CUBE");
        QCOMPARE(verdictColour(2), wrongColour);
        QCOMPARE(int(gameState().correctCount), 0);
        // After two wrong answers the second accepted-answer slot still holds the empty-answer
        // marker.
        QCOMPARE(gameState().acceptedAnswer2.toString(), QString(core::kEmptyAnswer));
    }

    void goldTakesNumbersThenAnyWish()
    {
        core::GameState &gs = gameState();
        open("RTguld");
        // The gold box drops letters, the comma and the point, so "6kg0,0." leaves "600".
        QTest::keyClicks(room->ESvar, "6kg0,0.");
        QCOMPARE(room->ESvar->text(), QString("600"));
        // Letters cannot come in by the back door either.
        QGuiApplication::clipboard()->setText("KG");
        // Both Ctrl+V and Shift+Insert paste "KG", and neither changes the text.
        QTest::keyClick(room->ESvar, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(room->ESvar, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(room->ESvar->text(), QString("600"));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        QCOMPARE(verdictColour(1), rightColour);
        next();
        answer("800");
        next();
        answer("15"); // about 15 loads, or 16 donkeys: both count
        next();
        answer("1 600 000");
        QCOMPARE(int(gs.correctCount), 4);
        next();
        answer("14");
        next();
        // The final wish question allows letters again, unlike the numeric questions before it.
        QCOMPARE(int(gs.lettersAllowed), 1);
        QCOMPARE(room->LQuest2->caption(), QString("Well done."));
        QCOMPARE(room->LQuest->caption(), QString("Your wish?"));
        answer("a camel");
        QCOMPARE(int(gs.correctCount), 6);
        // For the typed wish the game state records the answer text "AH".
        QCOMPARE(gs.answerText.toString(), QString("AH"));
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
    }

    void theCubeMeasuredAndExplained()
    {
        core::GameState &gs = gameState();
        open("RTkub");
        for (int q = 1; q <= 4; ++q) {
            QVERIFY(!room->LLengd1->isVisible());
            // Before the last question a click on the picture tells nothing.
            QTest::mouseClick(room->MB1, Qt::LeftButton, {}, QPoint(100, 100));
            QVERIFY(fake.callsStartingWith("rules RTrubkub").isEmpty());
            answer(rightAnswer());
            next();
        }
        QCOMPARE(room->questionNumber(), 5);
        // The line about the squares stays above the volume question; the edges are measured.
        QCOMPARE(room->LQuest2->caption(), QString("Squares on faces."));
        QCOMPARE(room->LQuest->caption(), QString("Volume?"));
        for (platform::Label *l : {room->LLengd1, room->LLengd2}) {
            QVERIFY(l->isVisible());
            // Both edge labels read 3 cm and lie inside the picture box; the volume answered below
            // is 3 × 3 × 3 = 27.
            QCOMPARE(l->caption(), QString("3 cm"));
            QVERIFY(room->MB1->geometry().contains(l->geometry()));
        }
        answer("27");
        next();
        QVERIFY(!room->LLengd1->isVisible());
        QVERIFY(!room->LQuest2->isVisible());
        const QString title = gs.roomTitle;
        QTest::mouseClick(room->MB1, Qt::LeftButton, {}, QPoint(100, 100));
        // On the last question the same click opens the RTrubkub rules once with flag 1.
        QCOMPARE(fake.callsStartingWith("rules RTrubkub"), QStringList{"rules RTrubkub 1"});
        // The onRules hook would have set the title to "Hall of RTrubkub", so an unchanged title
        // shows the room restores its own.
        QCOMPARE(gs.roomTitle.toString(), title); // the room keeps its name
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(room->ESvar));
        answer("HUNGARY");
        QCOMPARE(int(gs.correctCount), 6);
    }

    // Keys that do not answer: blanks, Left as Home, the game's commands while a room waits.
    void keysThatDoNotAnswer()
    {
        open("RTthreedim");
        answer("   ");
        QCOMPARE(room->questionNumber(), 1);
        QVERIFY(!room->panel(1)->isVisible());
        QVERIFY(room->ESvar->isVisible());
        // Blanks alone are not an answer but stay in the box, so it is cleared before typing.
        room->ESvar->clear();
        QTest::keyClicks(room->ESvar, "UBOID");
        QTest::keyClick(room->ESvar, Qt::Key_Left);
        QTest::keyClicks(room->ESvar, "C");
        // Left moved the caret to the start, so "C" lands before "UBOID".
        QCOMPARE(room->ESvar->text(), QString("CUBOID"));
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        QCOMPARE(verdictColour(1), rightColour);
        // Help opens over the waiting room; the next question waits for a key of its own.
        QTest::keyClick(room->EReturn, Qt::Key_F1);
        QCOMPARE(fake.callsStartingWith("help"), QStringList{"help RTthreedim"});
        // Shift alone neither advances the question nor moves focus off the hint.
        QTest::keyClick(room->EReturn, Qt::Key_Shift);
        QCOMPARE(room->questionNumber(), 1);
        QVERIFY(room->EReturn->hasFocus());
        next();
        QCOMPARE(room->questionNumber(), 2);
        // Keys that reach a box after its turn (sent straight to it, as a burst of
        // typing can be) neither count an answer twice nor skip a question.
        answer(rightAnswer());
        QCOMPARE(int(gameState().correctCount), 2);
        // Return sent straight to the hidden answer box after its verdict must not add a second
        // count.
        QTest::keyClick(room->ESvar, Qt::Key_Return);
        QCOMPARE(int(gameState().correctCount), 2);
        next();
        // Three keys sent to the hint advance only one question.
        QTest::keyClicks(room->EReturn, "abc");
        QCOMPARE(room->questionNumber(), 3);
        QVERIFY(room->ESvar->hasFocus());
    }

    // A key whose screen ends the room (a fetched player) while the room waits: the
    // room stops at once and touches nothing more.
    void aRoomClosedWhileItWaits()
    {
        core::GameState &gs = gameState();
        // The hook stands in for a player-file screen: it sets the exit to "hemtat" and closes
        // whatever form is current.
        fake.onPlayerFile = [](char) {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (auto *screen = qobject_cast<platform::Form *>(gameState().currentScreen.data()))
                screen->close();
        };
        // Waiting for a key before the next question.
        open("RTthreedim");
        answer(rightAnswer());
        // F8 on the waiting hint records "file H" and ends the room through the hook.
        QTest::keyClick(room->EReturn, Qt::Key_F8);
        QCOMPARE(fake.callsStartingWith("file"), QStringList{"file H"});
        QVERIFY(room.isNull() || room->isClosing());
        QCOMPARE(gs.exitDirection.toString(), QString("hemtat"));
        QTRY_VERIFY(room.isNull());

        // Waiting before it closes, after the last answer.
        fake.calls.clear();
        open("RTtwodim");
        for (int q = 1; q < 5; ++q) {
            answer(rightAnswer());
            next();
        }
        game.sounds.clear();
        // A zero timer fires once answer() enters the room's final wait, and sends Escape to
        // whatever widget has focus then. That records "file E" and closes the room through the
        // same hook.
        QTimer::singleShot(0, this, [] {
            if (QWidget *w = QApplication::focusWidget())
                QTest::keyClick(w, Qt::Key_Escape);
        });
        answer(rightAnswer());
        QCOMPARE(fake.callsStartingWith("file"), QStringList{"file E"});
        QCOMPARE(gs.exitDirection.toString(), QString("hemtat"));
        // The plane-figure room would play "drick" at its end, so its absence shows the close
        // stopped the ending.
        QVERIFY(!soundsPlayed().contains("drick"));
        QTRY_VERIFY(room.isNull());
    }
};

// QTEST_MAIN builds the application and runs the private slots in declared order, calling init and
// cleanup around each.
QTEST_MAIN(TestRymd)
#include "tst_rymd.moc"
