/*
 * Drives the cinema room through its whole life on a real stage. It opens the room by its rule
 * key, types answers into the answer box and presses keys on the return box, then reads back
 * labels, marks and the game state. initTestCase writes a one-colour bitmap for each picture, plus
 * a sound, a film header and the language text, into the data folder, so the colour at a picture's
 * centre tells which picture is shown. init resets the fixture and the game state before each
 * test, and cleanup deletes any room still open. The helpers follow the room's own order: answer
 * needs the answer box to have focus, and goOn needs the return box.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "rooms/number/bio/Unbio.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace rooms;
using core::gameState;

namespace {
// The mark colours differ from every still, so the centre pixel of a mark tells a right mark from
// a wrong one.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(200, 0, 0);
// This is the call the fixture records when the room asks the cinema screen for the film; tests
// count these calls to see when the film was requested.
const QString filmCall = QStringLiteral("movie camels|Camel Ride|lib27|1");

// An empty picture gives an invalid QColor, which matches no still, so the comparison fails
// instead of reading a pixel; a 40x30 bitmap is read at (20, 15).
QColor centreOf(const platform::Image *img)
{
    const QImage i = img->picture().toImage();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

// The media box keeps two pictures; imageShown of 1 picks picture1 and any other value picks
// picture2.
QColor centreOf(const TMediaBox *box)
{
    const QImage i = box->imageShown() == 1 ? box->picture1() : box->picture2();
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

// The head of an AVI file as the player reads it: a main header of 276 frames of 320x240.
QByteArray filmHead()
{
    // The header starts as 88 zero bytes, with the chunk tags and four little-endian words written
    // in place, at the offsets tst_bio_data reads from the built film: 32 is the frame time, 48
    // the frame count, 64 the width and 68 the height.
    QByteArray b(88, '\0');
    b.replace(0, 4, "RIFF");
    b.replace(8, 8, "AVI LIST");
    b.replace(20, 8, "hdrlavih");
    const auto put = [&b](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    put(32, 83333);
    put(48, 276);
    put(64, 320);
    put(68, 240);
    return b;
}

// A key that repeats because it is held down (the key that closed the rules screen).
void heldKey(QWidget *target, Qt::Key key, const QString &text)
{
    // The last argument marks the press as auto-repeat, and no release follows; the tests expect
    // the room to ignore such presses.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(target, &press);
}
} // namespace

class TestBio : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    // This is a temporary game folder; init points gs.dataPath at it, so the room loads its
    // pictures, sound, film and text from here.
    testsupport::DataFolder data;
    // A QPointer turns null when the room deletes itself after its final wait, which is what
    // QTRY_VERIFY(!room) waits for.
    QPointer<TFBio> room;
    // The timer in fiveQuestionsDecideTheExit fills this while the last answer's key press is
    // still being handled, because the room closes before that press returns.
    QString shownAtTheEnd;
    // The stills by name, each its own colour.
    const QList<QPair<QString, QColor>> stills = {{"zar216", QColor(10, 20, 200)},
                                                  {"zar115a", QColor(10, 200, 200)},
                                                  {"zar215", QColor(200, 200, 10)},
                                                  {"zar213", QColor(200, 10, 200)}};

    // An unknown name gives an invalid QColor, which no picture's centre matches.
    QColor still(const QString &name) const
    {
        for (const auto &s : stills)
            if (s.first == name)
                return s.second;
        return QColor();
    }
    bool open()
    {
        // The room shows the rules and the film before its first question; it is ready once the
        // answer box has focus, waited for up to 5 seconds. The room is checked again after the
        // wait, since it may close while the wait runs.
        room = OpenBioRoom("RTkamelbio");
        return room && QTest::qWaitFor([this] { return !room || room->answerBox()->hasFocus(); }, 5000) && room;
    }
    void answer(const QString &text)
    {
        // A failed QVERIFY returns only from this helper, so callers check room again afterwards.
        QVERIFY(room);
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), Qt::Key_Return);
    }
    void goOn()
    {
        QVERIFY(room);
        QVERIFY(room->returnBox()->hasFocus());
        // The question number must rise by exactly one; for example, answering question 2 and
        // pressing Space moves it from 2 to 3.
        const int before = room->rules().question();
        QTest::keyClick(room->returnBox(), Qt::Key_Space);
        QTRY_VERIFY(room && room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), before + 1);
    }
    // A hidden label reads as "-", so the joined lines such as "-|Camels?|-" also tell which of
    // the three lines are visible.
    QString line(int i) const { return room->questionLabel(i)->isVisible() ? room->questionLabel(i)->caption() : "-"; }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        // Focus and simulated keys reach widgets only when the stage is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QList<QPair<QString, QColor>> pictures = {
            {"zarbio", QColor(5, 5, 5)}, {"bblack", Qt::black}, {"zar502", rightColour}, {"zar502g", wrongColour}};
        pictures += stills;
        for (const auto &p : pictures) {
            // Each picture is 40x30 in a single colour, so the centre pixel alone identifies it.
            QImage img(40, 30, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        data.writeFile("sound/next.wav", "RIFF");
        // This is a header the player accepts; aFilmMissingOrBrokenIsSaidAndOfferedAgain replaces
        // it with broken files.
        data.writeFile("movie/camels.avi", filmHead());
        data.writeText("eng", "geom.txt",
                       {"RTleave", "Solved", "Again", "Down", "x", "x", "All five", "RTkamelbio", "Camels?", "Palms?",
                        "Riders?", "Sign in", "metres?", "Km in", "days?", "Each day", "as far", "Press a key",
                        "No film.", "Click it."});
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::initialiseGameState(true);
        core::systemSettings().language = "eng";
        core::GameState &gs = gameState();
        gs.dataPath = data.path();
        gs.clockRunning = 1;
        gs.lettersAllowed = 1; // as the room table leaves it
        core::usual().setSoundSwitch(true);
        // The fake rules screen sets the room title, so the title label can be checked: key
        // RTkamelbio gives "Hall of RTkamelbio".
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // Deleting through a null QPointer does nothing, so tests whose room already closed are
        // covered.
        delete room.data();
        // globalKeyDuringTheLastWait turns test mode on; it is reset here so the next test runs
        // without it.
        core::systemSettings().testMode = 0;
    }

    void entryShowsTheFilmThenTheFirstQuestion()
    {
        core::GameState &gs = gameState();
        // The exit is set to "up" and the count to 3 beforehand, so the checks below show that
        // entering resets them: exit down, count 0, five required, letters off.
        gs.exitDirection = "up";
        gs.correctCount = 3;
        QVERIFY(open());
        // The rules screen comes first and the film second, both before the first question.
        QCOMPARE(fixture.screens.calls.mid(0, 2), (QStringList{"rules RTkamelbio 1", filmCall}));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 5);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.lettersAllowed), 0);
        QCOMPARE(room->findChild<platform::Label *>("LNamn")->caption(), QString("Hall of RTkamelbio"));
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(room->mediaBox()->isVisible());
        QCOMPARE(centreOf(room->mediaBox()), still("zar216"));
        QCOMPARE(line(1) + "|" + line(2) + "|" + line(3), QString("-|Camels?|-"));
        // Question 1 accepts 6, the camel count.
        QCOMPARE(gs.acceptedAnswer1.toString(), QString("6"));
        QVERIFY(!room->filmNotice()->isVisible());
    }

    // Each question with its still and lines; the marks; the exit by the number right.
    void fiveQuestionsDecideTheExit_data()
    {
        // wrong is how many of the first questions are answered wrongly. With 5 right the exit is
        // up, with 4 it is left, and with 3 or fewer it is down.
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("all right") << 0 << "up" << "All five";
        QTest::newRow("one wrong") << 1 << "left" << "Again";
        QTest::newRow("two wrong") << 2 << "down" << "Down";
        QTest::newRow("all wrong") << 5 << "down" << "Down";
    }
    void fiveQuestionsDecideTheExit()
    {
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QFETCH(QString, verdict);
        // A fixed seed makes question 5 draw the same number of days on every run; the expected
        // line still reads the days from rules.
        platform::Random::instance().seed(7);
        QVERIFY(open());
        // Question 5 shows the same still as question 1.
        const QStringList pictures{"zar216", "zar115a", "zar215", "zar213", "zar216"};
        for (int q = 1; q <= 5; ++q) {
            QCOMPARE(centreOf(room->mediaBox()), still(pictures[q - 1]));
            const int days = room->rules().days();
            const QStringList expected{"-|Camels?|-", "-|Palms?|-", "-|Riders?|-", "-|Sign in|metres?",
                                       QString("Km in %1 days?|Each day|as far").arg(days)};
            QCOMPARE(line(1) + "|" + line(2) + "|" + line(3), expected[q - 1]);
            // For example, wrong = 2 makes questions 1 and 2 wrong and questions 3 to 5 right.
            const bool right = q > wrong;
            const QString typed = room->rules().answerFor(right);
            if (q == 5) {
                // The last answer ends the room within the key press: what it shows while
                // it waits to close is seen from a look every millisecond.
                QTimer look;
                // With a 1 ms interval the timer fires while the room waits inside the key press;
                // it records only once the room is finished and the fifth mark is visible.
                look.setInterval(1);
                connect(&look, &QTimer::timeout, this, [&] {
                    if (room && room->finished() && room->markPanel(5)->isVisible())
                        shownAtTheEnd = centreOf(room->markImage(5)).name() + "|" + line(2);
                });
                look.start();
                answer(typed);
                QCOMPARE(shownAtTheEnd, (right ? rightColour : wrongColour).name() + "|" + verdict);
                break;
            }
            answer(typed);
            QVERIFY(room);
            QCOMPARE(centreOf(room->markImage(q)), right ? rightColour : wrongColour);
            QVERIFY(room->markPanel(q)->isVisible());
            QCOMPARE(room->answerLabel()->caption(), typed);
            // After q answers the count is q - min(q, wrong); with wrong = 2 and q = 3 that is 1.
            QCOMPARE(int(gameState().correctCount), q - std::min(q, wrong));
            QVERIFY(room->nextHint()->isVisible());
            QCOMPARE(room->nextHint()->caption(), QString("Press a key"));
            goOn();
            // Moving to the next question clears the label that echoed the answer.
            QCOMPARE(room->answerLabel()->caption(), QString());
        }
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(int(gameState().correctCount), 5 - wrong);
        QTRY_VERIFY(!room);
        // Leaving the room gives letters back, undoing the 0 set on entry.
        QCOMPARE(int(gameState().lettersAllowed), 1);
        // The "next" sound plays once for each of the five answers.
        QCOMPARE(fixture.soundNames().count("next"), 5);
    }

    // Question 4 takes the metres written whole or in groups; 400 km is no answer in metres.
    void theSignpostInMetres_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("whole") << "400000" << true;
        QTest::newRow("in groups") << "400 000" << true;
        QTest::newRow("kilometres") << "400" << false;
    }
    void theSignpostInMetres()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QVERIFY(open());
        // Questions 1 to 3 are answered right, so the count is 3 before the signpost and becomes 4
        // only if the typed metres are accepted.
        for (int q = 1; q < 4; ++q) {
            answer(room->rules().answerFor(true));
            goOn();
        }
        answer(typed);
        QCOMPARE(int(gameState().correctCount), right ? 4 : 3);
    }

    void onlyDigitsReachTheAnswer()
    {
        QVERIFY(open());
        core::AnswerBox *box = room->answerBox();
        // Of "a,-.6b" only the digit reaches the box, and the answer label mirrors the box.
        QTest::keyClicks(box, "a,-.6b");
        QCOMPARE(box->text(), QString("6"));
        QCOMPARE(room->answerLabel()->caption(), QString("6"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QCOMPARE(room->answerLabel()->caption(), QString());
        // Enter on an empty box is no answer.
        QTest::keyClick(box, Qt::Key_Return);
        // No mark for question 1 means the empty Enter was not judged.
        QVERIFY(!room->markPanel(1)->isVisible());
        QTest::keyClicks(box, "5");
        // Left moves the cursor before the 5, so the 1 is inserted ahead of it, giving "15".
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, "1");
        QCOMPARE(box->text(), QString("15"));
        // Alt let go on its own hands the answer in.
        QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(room->markPanel(1)->isVisible());
        // After an answer, focus moves to the return box, where the room waits for a key.
        QVERIFY(room->returnBox()->hasFocus());
        // A command key is no request for the next question.
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTkamelbio"));
        // F1 opens help but does not count as the key that moves on.
        QCOMPARE(room->rules().question(), 1);
    }

    // A film that is missing or broken leaves the room at its questions with a notice on
    // the picture, and the cinema screen is not asked for it; a click on the picture
    // looks again, and once the film is there it plays and the notice goes.
    void aFilmMissingOrBrokenIsSaidAndOfferedAgain_data()
    {
        QTest::addColumn<QByteArray>("film"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << filmHead().left(40);
        // The length is given because the literal holds NUL bytes, at which QByteArray(const char
        // *) would stop.
        QTest::newRow("no film") << QByteArray("RIFF\x10\0\0\0WAVEfmt this is a sound", 32);
    }
    void aFilmMissingOrBrokenIsSaidAndOfferedAgain()
    {
        QFETCH(QByteArray, film);
        const QString path = data.path() + "movie/camels.avi";
        // The film from initTestCase is removed, so the "missing" row has no file; the other rows
        // write their own bytes.
        QFile::remove(path);
        if (!film.isEmpty())
            data.writeFile("movie/camels.avi", film);
        QVERIFY(open());
        QVERIFY(room->filmNotice()->isVisible());
        QCOMPARE(room->filmNotice()->caption(), QString("No film.\nClick it."));
        QVERIFY(fixture.screens.callsStartingWith("movie").isEmpty());
        QCOMPARE(room->rules().question(), 1);
        // A good header is written before the click, which shows that the room checks the file
        // again on each click rather than keeping the first failure.
        data.writeFile("movie/camels.avi", filmHead());
        QTest::mouseClick(room->mediaBox(), Qt::LeftButton);
        // Exactly one film call is made, the one after the click.
        QCOMPARE(fixture.screens.callsStartingWith("movie"), QStringList{filmCall});
        QVERIFY(!room->filmNotice()->isVisible());
        QVERIFY(room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), 1);
    }

    // The picture plays the film again while a question waits; a click while the room
    // waits for a key goes back to that wait, and one after the last answer does nothing.
    void clicksAndHeldKeysDoNoHarm()
    {
        QVERIFY(open());
        core::AnswerBox *box = room->answerBox();
        heldKey(box, Qt::Key_Space, " ");
        heldKey(box, Qt::Key_Return, "\r");
        heldKey(box, Qt::Key_4, "4");
        // Held Space, Return and 4 at entry leave the box empty and answer nothing.
        QCOMPARE(box->text(), QString());
        QTest::keyClicks(box, "6");
        QTest::mouseClick(room->mediaBox(), Qt::LeftButton);
        // The second film call comes from the click; the first was the entry film.
        QCOMPARE(fixture.screens.callsStartingWith("movie").size(), 2);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString("6")); // what was typed stays
        QTest::keyClick(box, Qt::Key_Return);
        // A held Return while the room waits for a key does not move on; the question stays 1.
        heldKey(room->returnBox(), Qt::Key_Return, "\r");
        QVERIFY(room->returnBox()->hasFocus());
        QTest::mouseClick(room->mediaBox(), Qt::LeftButton);
        QCOMPARE(fixture.screens.callsStartingWith("movie").size(), 3);
        QVERIFY(room->returnBox()->hasFocus());
        QCOMPARE(room->rules().question(), 1);
        // The "6" typed earlier was judged right.
        QCOMPARE(int(gameState().correctCount), 1);
        goOn();
        for (int q = 2; q <= 5; ++q) {
            answer(room->rules().answerFor(true));
            if (q < 5)
                goOn();
        }
        QVERIFY(room->finished());
        QTest::mouseClick(room->mediaBox(), Qt::LeftButton);
        // After the last answer a click asks for no film; the count stays 3.
        QCOMPARE(fixture.screens.callsStartingWith("movie").size(), 3);
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    void globalKeyDuringTheLastWait()
    {
        testsupport::initTest(20);
        // Test mode lets the key pressed below close the room.
        core::systemSettings().testMode = 1;
        QVERIFY(open());
        for (int q = 1; q < 5; ++q) {
            answer(room->rules().answerFor(true));
            goOn();
        }
        // While the room waits before it closes, the test-mode key closes it first.
        QPointer<TFBio> watched = room;
        bool seen = false;
        // The single shot fires during the room's final wait, which runs inside the last answer's
        // key press, and acts only once the room is finished.
        QTimer::singleShot(0, this, [&] {
            if (!watched || !watched->finished())
                return;
            seen = true;
            QTest::keyClick(watched, Qt::Key_F1);
            QTest::keyClick(watched, Qt::Key_W, Qt::AltModifier);
        });
        // A wrong last answer after four right ones would give exit "left" on its own, as
        // fiveQuestionsDecideTheExit shows; the exit "up" checked below comes from the test-mode
        // key.
        answer(room->rules().answerFor(false));
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!room);
        QVERIFY(fixture.screens.calls.contains("help RTkamelbio"));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }
};

QTEST_MAIN(TestBio)
#include "tst_bio.moc"
