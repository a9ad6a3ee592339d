/*
 * Drives the prefix and sequence room end to end through Qt Test by building a data folder, typing
 * answers and checking what the room does. initTestCase writes that folder once: flat-colour
 * pictures, sound files and a geom.txt with four blocks for English and Norwegian. Each test then
 * opens a room with OpenPrefixRoom, types into the answer box, presses a key in the return box to
 * go on, and reads back game state, firework controls and the calls and sounds the fixture
 * recorded. init resets the fixture and game state before every test, and cleanup deletes a room
 * that is still open.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/geometry/prefix/Unprefix.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {

// Each picture of the fixture folder is one flat colour, so the test can tell which one
// a firework shows.
const QList<QPair<QString, QColor>> pictures = {
    {"zarprefix", QColor(5, 5, 5)},
    {"zar408v", QColor(200, 160, 40)},
    {"zar408h", QColor(40, 160, 200)},
    {"zar409", QColor(160, 200, 40)},
};

// Linear lookup in pictures. An unknown name gives a default QColor, the same value centreOf
// returns for an empty strip, so the two would compare equal.
QColor colourOf(const QString &name)
{
    for (const auto &p : pictures)
        if (p.first == name)
            return p.second;
    return {};
}

// The blocks of the fixture: the prefix blocks ask "Q<k>" and show "1 [milli]m" style
// tasks with the table's first answer as their solution; the sequences show numbers.
QStringList prefixBlock(const QString &key, const QString &language, int code)
{
    // After the key the entries fall as linesOfTheBlock expects: I0 and I1 at 0 and 1, Q<q> at 2q,
    // its task at 2q+1, and press at 14.
    QStringList lines{key, "I0", "I1"};
    for (int q = 1; q <= 6; ++q) {
        // value(0) gives an empty string when the table has no entry for that question, which
        // would leave an empty gap "[]".
        const QString first = core::AnswerWords::answers(language, code, q).value(0);
        lines << QString("Q%1").arg(q) << QString("T%1 [%2]").arg(q).arg(first);
    }
    return lines << "press";
}

// Each task reads "1 2 [answer]", so the room shows "1 2 ?" whatever the answer is, and only
// sequenceAnswer decides what is right.
QStringList sequenceBlock(const QString &key, PrefixRoom room)
{
    QStringList lines{key, "Which next?"};
    for (int q = 1; q <= 6; ++q)
        lines << QString("1 2 [%1]").arg(PrefixRules::sequenceAnswer(room, q));
    return lines << "press";
}

QColor centreOf(const TAnimate *a)
{
    const QImage &strip = a->bitmap();
    // The middle pixel of the whole strip is enough because every picture is a single colour.
    return strip.isNull() ? QColor() : strip.pixelColor(strip.width() / 2, strip.height() / 2);
}

// Notes where the fireworks stand while the room says goodbye (the last answer's key
// returns only once the room has closed).
class LastMoments : public QObject {
public:
    // A 2 ms timer polls the room whenever the test spins the event loop, for example inside
    // QTRY_VERIFY. The timer is a member, so it stops when this object goes out of scope.
    explicit LastMoments(TFPrefix *room) : m_room(room)
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &LastMoments::look);
        m_timer.start();
    }
    QStringList seen;

private:
    void look()
    {
        // Nothing is recorded before finished() turns true, and nothing once the guarded pointer
        // has gone null with the deleted room.
        if (!m_room || !m_room->finished())
            return;
        QStringList state;
        for (int i = 1; i <= 6; ++i) {
            const TAnimate *a = m_room->firework(i);
            // The +1 turns QRect::center(), which uses right = left + width - 1, into left plus
            // half the width. A 128-wide firework at left 111 has centre 174 and is reported as
            // 175.
            state << QString("%1,%2%3%4")
                         .arg(a->geometry().center().x() + 1)
                         .arg(a->geometry().center().y() + 1)
                         .arg(a->isVisible() ? "" : " hidden")
                         .arg(a->active() ? " playing" : "");
        }
        const QString s = state.join(' ') + (m_room->visa()->text().isEmpty() ? " | no task" : " | task");
        // Only changes are kept, so seen lists the distinct states in the order they appeared.
        if (seen.isEmpty() || seen.last() != s)
            seen << s;
    }
    QPointer<TFPrefix> m_room;
    QTimer m_timer;
};

} // namespace

// The QPointer goes null when the room deletes itself on leaving, and the tests wait for that with
// QTRY_VERIFY(!room).
class TestPrefix : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFPrefix> room;

    bool open(const QString &id)
    {
        // An unknown id gives null and open returns false. So does an answer box that does not get
        // focus within five seconds.
        room = OpenPrefixRoom(id);
        if (!room)
            return false;
        return QTest::qWaitFor([this] { return room && room->answerBox()->hasFocus(); }, 5000);
    }
    void answer(const QString &text)
    {
        QVERIFY(room);
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), Qt::Key_Return);
    }
    // Waits for the return box, which takes focus after an answer is judged, then presses the key.
    // It checks that the answer box has focus again and that the question counter rose by exactly
    // one.
    void goOn(Qt::Key key = Qt::Key_Space)
    {
        QVERIFY(room);
        QTRY_VERIFY(room->returnBox()->hasFocus());
        const int before = room->rules().question();
        QTest::keyClick(room->returnBox(), key);
        QTRY_VERIFY(room && room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), before + 1);
    }
    // Both helpers ask the rules for the current question in the current language; true gives an
    // answer the judge accepts, false one it rejects.
    QString right() const { return room->rules().answerFor(core::systemSettings().language, true); }
    QString wrong() const { return room->rules().answerFor(core::systemSettings().language, false); }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        for (const auto &p : pictures) {
            // The 64-pixel background stands apart from the 300-pixel firework strips, and 300 is
            // four frames of 75 pixels.
            QImage img(p.first == "zarprefix" ? 64 : 300, 40, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        for (const char *s : {"next", "nono", "fyrverk1", "fyrverk2"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        for (const QString &lang : {QString("eng"), QString("nor")}) {
            // Codes 506 and 507 are the answerCode values of the Names and Values rooms, so the
            // task gaps hold the same first answers the room accepts.
            QStringList geom = prefixBlock("RTprefix1", lang, 506) + prefixBlock("RTprefix2", lang, 507);
            geom += sequenceBlock("RTfoljd1", PrefixRoom::Sequence1) + sequenceBlock("RTfoljd2", PrefixRoom::Sequence2);
            data.writeText(lang, "geom.txt", geom);
        }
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
        gs.lettersAllowed = 1;
        core::usual().setSoundSwitch(true);
        // The hook stands in for the rules screen by setting roomTitle, which
        // entryAndFirstQuestion then finds on the LRumsnamn label.
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // delete on the QPointer's null data is a no-op when the room has already closed itself.
        // testMode is reset because clicksAndKeysWhileItWaits turns it on.
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void unknownIdOpensNothing() { QVERIFY(!OpenPrefixRoom("RTwindows")); }

    void entryAndFirstQuestion()
    {
        core::GameState &gs = gameState();
        // Nonsense values are set first so that the comparisons below prove opening resets them:
        // correctCount to 0 and exitDirection to down.
        gs.exitDirection = "up";
        gs.correctCount = 4;
        QVERIFY(open("RTprefix1"));
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTprefix1 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTprefix1"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.riddleNumber), 506);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->findChild<platform::Label *>("LRumsnamn")->caption(), QString("Hall of RTprefix1"));
        QCOMPARE(room->questionLabel(1)->caption(), QString("I0"));
        QCOMPARE(room->questionLabel(2)->caption(), QString("I1"));
        QCOMPARE(room->questionLabel(3)->caption(), QString("Q1"));
        QCOMPARE(room->visa()->text(), QString("T1 ___"));
        QCOMPARE(gs.acceptedAnswer1.toString(), QString("MILLI"));
        // The unused second slot holds the lower-case mark x.
        QCOMPARE(gs.acceptedAnswer2.toString(), QString("x"));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!room->firework(i)->isVisible());
        QVERIFY(!room->returnBox()->isVisible());
    }

    // Every right answer lights the firework of its question, the colour changing from the
    // fourth on; six right answers leave up with the fire film.
    void prefixRoomPlayedToUp()
    {
        QVERIFY(open("RTprefix1"));
        // Fireworks 1 to 3 climb the left column at x 10 from bottom to top, and 4 to 6 descend
        // the right column at x 555, each 75 by 110.
        const QList<QPoint> places = {{10, 280}, {10, 160}, {10, 40}, {555, 40}, {555, 160}, {555, 280}};
        for (int q = 1; q <= 6; ++q) {
            QCOMPARE(room->questionLabel(3)->caption(), QString("Q%1").arg(q));
            QCOMPARE(room->questionLabel(1)->caption(), QString("I0")); // the instructions stay
            answer(right());
            // The sixth right answer closes the room, so room must not be touched after it.
            if (q == 6)
                break;
            QCOMPARE(int(gameState().correctCount), q);
            TAnimate *a = room->firework(q);
            QVERIFY(a->isVisible());
            QVERIFY(a->active());
            QCOMPARE(a->geometry(), QRect(places[q - 1], QSize(75, 110)));
            // Index q-1 picks the picture: 0 to 2 give zar408v and 3 to 5 give zar408h, as the
            // fireworks test of the rules checks.
            QCOMPARE(centreOf(a), colourOf(q <= 3 ? "zar408v" : "zar408h"));
            QCOMPARE(fixture.soundNames().mid(fixture.soundNames().size() - 2), (QStringList{"next", "fyrverk2"}));
            // The task completes itself; the answer stands where it was typed.
            QCOMPARE(room->visa()->text(), QString("T%1 %2").arg(q).arg(right()));
            QCOMPARE(room->answerLabel()->caption(), right());
            QVERIFY(!room->answerBox()->isVisible());
            QCOMPARE(room->returnBox()->text(), QString("press"));
            goOn();
            QVERIFY(!room->firework(q + 1)->isVisible());
        }
        QTRY_VERIFY(!room);
        QCOMPARE(int(gameState().correctCount), 6);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(fixture.screens.callsStartingWith("movie"), (QStringList{"movie fires|The Fire|eelong|1"}));
    }

    void fewerRightAnswersLeaveLeftOrDown_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("wrongAnswers");
        QTest::addColumn<QString>("exit");
        // Taken together the rows show six right answers leaving up, five leaving left, and four
        // or none leaving down.
        QTest::newRow("prefix, one wrong") << "RTprefix2" << 1 << "left";
        QTest::newRow("prefix, two wrong") << "RTprefix2" << 2 << "down";
        QTest::newRow("sequence, one wrong") << "RTfoljd2" << 1 << "left";
        QTest::newRow("sequence, all wrong") << "RTfoljd2" << 6 << "down";
    }
    void fewerRightAnswersLeaveLeftOrDown()
    {
        QFETCH(QString, id);
        QFETCH(int, wrongAnswers);
        QFETCH(QString, exit);
        QVERIFY(open(id));
        for (int q = 1; q <= 6; ++q) {
            const bool miss = q <= wrongAnswers;
            answer(miss ? wrong() : right());
            if (q == 6)
                break;
            QCOMPARE(room->firework(q)->isVisible(), !miss);
            // A wrong answer is shown struck out in the answer label.
            QCOMPARE(room->answerLabel()->font().strikeOut(), miss);
            if (miss) {
                QCOMPARE(fixture.soundNames().last(), QString("nono"));
                // The task shows its right answer all the same.
                QVERIFY(!room->visa()->text().contains('?') && !room->visa()->text().contains("___"));
            }
            goOn();
        }
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QVERIFY(fixture.screens.callsStartingWith("movie").isEmpty());
        // fyrverk1 is heard after the solved sequence room, never after an incomplete run.
        QVERIFY(!fixture.soundNames().contains("fyrverk1"));
    }

    // Norwegian pupils are asked five times in the prefix values room.
    void norwegianValuesRoomLeavesUpAfterFive()
    {
        core::systemSettings().language = "nor";
        QVERIFY(open("RTprefix2"));
        // requiredCount follows the Norwegian Values rule of the rules test, and the loop stops
        // after the fifth answer, which closes the room.
        QCOMPARE(int(gameState().requiredCount), 5);
        for (int q = 1; q <= 5; ++q) {
            answer(right());
            if (q < 5)
                goOn();
        }
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().correctCount), 5);
    }

    // The sequence rooms make their fireworks larger with every right answer and, solved,
    // gather them in the middle of the room for the closing display.
    void sequenceRoomFireworksAndFinale()
    {
        testsupport::initTest(10); // slow enough to watch the closing display
        QVERIFY(open("RTfoljd1"));
        // It is created after opening so it polls through every answer and catches the closing
        // display.
        LastMoments last(room);
        for (int q = 1; q <= 6; ++q) {
            QCOMPARE(room->visa()->text(), QString("1 2 ?"));
            QCOMPARE(gameState().acceptedAnswer1.toString(), PrefixRules::sequenceAnswer(PrefixRoom::Sequence1, q));
            answer(right());
            if (q == 6)
                break;
            QVERIFY(room->firework(q)->isVisible());
            QCOMPARE(centreOf(room->firework(q)), colourOf("zar409"));
            // Fireworks 1 and 6 already have their 128 by 128 frame size, and each lit one plays
            // at a 50 ms interval.
            QCOMPARE(room->firework(1)->geometry(), QRect(8, 280, 128, 128));
            QCOMPARE(room->firework(6)->geometry(), QRect(510, 280, 128, 128));
            QCOMPARE(room->firework(q)->interval(), 50);
            QVERIFY(!fixture.soundNames().contains("fyrverk2"));
            goOn();
        }
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QVERIFY(fixture.soundNames().contains("fyrverk1"));
        QVERIFY(fixture.screens.callsStartingWith("movie").isEmpty());
        // The task goes, the fireworks stand about the middle, and five of them burst.
        const QString finale = "175,150 playing 320,115 playing 465,150 playing 175,270 playing 320,235 playing 465,270 | no task";
        // The six centres of the finale follow the +1 convention of LastMoments, and the sixth
        // entry lacks "playing".
        QVERIFY2(last.seen.contains(finale), qPrintable(last.seen.join(" / ")));
    }

    void keysOfTheAnswerBox()
    {
        QVERIFY(open("RTprefix2"));
        core::AnswerBox *box = room->answerBox();
        // Enter on an empty box hands in nothing.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->hasFocus());
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(!room->answerLabel()->isVisible());
        // Letters, digits and the signs of numbers are typed, other signs are not.
        QTest::keyClicks(box, "a1#,+.=/*");
        // "a" arrives as "A", and among the signs only the comma, point and slash survive, so #,
        // +, = and * are dropped.
        QCOMPARE(box->text(), QString("A1,./"));
        // Backspace empties the box; Left goes to its start.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QTest::keyClicks(box, ",001");
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, "0");
        QCOMPARE(box->text(), QString("0,001"));
        // Alt with a letter is a command (help) and types nothing ...
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTprefix2"));
        QCOMPARE(box->text(), QString("0,001"));
        // ... Alt alone is a space (so a unit may follow).
        QTest::keyClick(box, Qt::Key_End);
        // Key_End first puts the cursor after "0,001", so the space from Alt lands at the end.
        QTest::keyClick(box, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(box->text(), QString("0,001 "));
        QTest::keyClicks(box, "m");
        // Nothing is pasted in.
        QApplication::clipboard()->setText("1000");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        // Neither Ctrl+V nor Shift+Insert adds the clipboard's 1000, and the typed "m" is
        // upper-cased.
        QCOMPARE(box->text(), QString("0,001 M"));
        QTest::keyClick(box, Qt::Key_Return);
        // The judged text has a point for the comma and loses the unit after the space, as in the
        // "unit after it" row of the judging test.
        QCOMPARE(gameState().answerText.toString(), QString("0.001"));
        QCOMPARE(int(gameState().correctCount), 1);
        // A command key while the room waits for the next question only does its command.
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QVERIFY(room->returnBox()->hasFocus());
        QCOMPARE(room->rules().question(), 1);
        // A letter key such as A goes on as well as Space does.
        goOn(Qt::Key_A);
        // The box takes as many characters as the longest answer, no more.
        QTest::keyClicks(room->answerBox(), QString(30, QChar('1')));
        // The box is full at answerLength, so the space from Alt is refused too.
        QCOMPARE(room->answerBox()->text().size(), PrefixRules::answerLength);
        QTest::keyClick(room->answerBox(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(room->answerBox()->text().size(), PrefixRules::answerLength);
    }

    // Clicks while the room waits to leave do nothing; a key of the test mode during that
    // wait closes the room, which then touches neither itself nor the outcome again.
    void clicksAndKeysWhileItWaits()
    {
        // Test mode enables the Alt+W key pressed below.
        core::systemSettings().testMode = 1;
        core::GameState &gs = gameState();
        QVERIFY(open("RTfoljd1"));
        // Five wrong answers, with a sixth to come, would leave down by the rows of
        // fewerRightAnswersLeaveLeftOrDown, so the up checked later can only come from Alt+W.
        for (int q = 1; q <= 5; ++q) {
            answer(wrong());
            goOn();
        }
        QString during;
        // The zero-time shot runs inside the event loop that the sixth Return keeps spinning while
        // the room says goodbye, so it acts during the wait to leave.
        QTimer::singleShot(0, this, [&] {
            if (!room)
                return;
            during = QString("busy %1 finished %2").arg(room->busy()).arg(room->finished());
            QTest::mouseClick(room->visa(), Qt::LeftButton);
            QTest::mouseClick(room->answerBox(), Qt::LeftButton);
            QTest::mouseClick(room->returnBox(), Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), "5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            during += QString(" count %1").arg(int(gameState().correctCount));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        });
        answer(wrong());
        QTRY_VERIFY(!room);
        // busy and finished are both 1 during the wait, and the clicks, the typed 5 and the Return
        // left correctCount at 0.
        QCOMPARE(during, QString("busy 1 finished 1 count 0"));
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        // The exit direction is checked again after a pause to show that nothing later overwrites
        // it.
        QTest::qWait(50);
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
    }
};

// QTEST_MAIN sets up a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestPrefix)
#include "tst_prefix.moc"
