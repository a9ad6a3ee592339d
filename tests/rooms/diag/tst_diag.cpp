/*
 * Tests the three diagram rooms (bars, pie, line) end to end through their real widgets, keys and
 * game state. initTestCase fills a data folder with one-colour pictures, stub sound files and a
 * geom.txt whose lines read as a block prefix and an index, so any text or picture a control shows
 * can be traced back to its fixture line. Each test opens a room with OpenDiagRoom, waits for the
 * answer box to take focus, types answers, and moves on with goOn, which requires the question
 * number to rise by one. pupilAnswer works out the right answer only from what the graph and fact
 * box show. Exits, sounds and game state fields are then checked once the room has closed and the
 * QPointer reads null.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/VexorGraph.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "rooms/geometry/diag/Undiag.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace rooms;
using core::gameState;

// Registers DiagKind with the meta-type system, which QTest::addColumn<DiagKind> needs for the
// data-driven tests below.
Q_DECLARE_METATYPE(rooms::DiagKind)

namespace {

// Each picture of the fixture folder is one flat colour, so the test can tell which
// one a control shows.
const QList<QPair<QString, QColor>> pictures = {
    {"zardiag", QColor(5, 5, 5)},     {"zar602a", QColor(10, 20, 30)}, {"zar422", QColor(20, 30, 40)},
    {"zar212", QColor(30, 40, 50)},   {"zar511", QColor(0, 200, 0)},   {"zar511g", QColor(200, 0, 0)},
    {"zar509", QColor(0, 210, 0)},    {"zar509g", QColor(210, 0, 0)},  {"zar512", QColor(0, 220, 0)},
    {"zar512g", QColor(220, 0, 0)},
};

// An unknown name returns an invalid QColor, which is also what centreOf gives for a null image,
// so the two would compare equal.
QColor colourOf(const QString &name)
{
    for (const auto &p : pictures)
        if (p.first == name)
            return p.second;
    return {};
}

// numbered("B", 3) gives "B 0", "B 1", "B 2": the index of each line within its block.
QStringList numbered(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return lines;
}

// Each picture is a single colour, so the centre pixel is enough to tell which one is shown.
QColor centreOf(const QImage &img) { return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2); }

// The fixture's lines of a room's block: "B 3" is entry 3 of the bars' block.
QString prefixOf(DiagKind kind) { return kind == DiagKind::Bars ? "B" : kind == DiagKind::Pie ? "P" : "N"; }

// These ids open the rooms and also head their blocks in the fixture's geom.txt.
QString idOf(DiagKind kind)
{
    return kind == DiagKind::Bars ? "RTdiastapel" : kind == DiagKind::Pie ? "RTdiacirkel" : "RTdialinje";
}

} // namespace

// Keeps one room open at a time; its helpers drive the answer and return boxes by keys, as a pupil
// would.
class TestDiag : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    // Its path becomes gameState().dataPath in init, and initTestCase writes the pictures, sounds
    // and texts into it.
    testsupport::DataFolder data;
    // The QPointer goes null once the room's widget is destroyed, which is how the tests tell that
    // a room has closed.
    QPointer<TFDiag> room;

    // Returns false for an unknown id; otherwise it waits up to 5 s for the answer box to take
    // focus. The lambda checks room again because the room could close during the wait.
    bool open(const QString &id)
    {
        room = OpenDiagRoom(id);
        if (!room)
            return false;
        return QTest::qWaitFor([this] { return room && room->answerBox()->hasFocus(); }, 5000);
    }
    // A failed QVERIFY here returns only from this helper; the calling test is already marked
    // failed and keeps running.
    void answer(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        QVERIFY(room);
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), key);
    }
    // Focus on the return box marks the verdict as shown. Any key there moves on: Space is the
    // default, and keysAndClicksOfTheRoom passes A.
    void goOn(Qt::Key key = Qt::Key_Space)
    {
        QVERIFY(room);
        QTRY_VERIFY(room->returnBox()->hasFocus());
        const int before = room->rules().question();
        QTest::keyClick(room->returnBox(), key);
        QTRY_VERIFY(room && room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), before + 1);
    }

    // The values as the graph holds them: one series, an item a row.
    QList<int> shownValues() const
    {
        // Graph rows and series count from 1; values are cut to int.
        QList<int> v;
        for (int i = 1; i <= room->graph()->rowsInUse(); ++i)
            v << int(room->graph()->value(i, 1));
        return v;
    }
    // What a pupil answers in English, read from the screen: the graph's values and
    // names and the lines of the fact box.
    QString pupilAnswer() const
    {
        const QList<int> v = shownValues();
        const int q = room->rules().question();
        const int top = *std::max_element(v.begin(), v.end());
        // topAt is the 1-based position of the first maximum: for values 4, 9, 2, 9 it is 2.
        const int topAt = int(std::max_element(v.begin(), v.end()) - v.begin()) + 1;
        switch (room->rules().kind()) {
        // The bar questions in order: largest, its position, smallest, sum of the four values,
        // chart name. a.value(q - 1) gives an empty string for any q past the list.
        case DiagKind::Bars: {
            const QStringList a = {QString::number(top), QString::number(topAt),
                                   QString::number(*std::min_element(v.begin(), v.end())),
                                   QString::number(v[0] + v[1] + v[2] + v[3]), "BAR CHART"};
            return a.value(q - 1);
        }
        case DiagKind::Pie: {
            QList<int> shares;
            for (int i = 1; i <= 4; ++i)
                shares << room->graph()->rowName(i).chopped(1).toInt();
            const int biggest = int(std::max_element(shares.begin(), shares.end()) - shares.begin());
            if (q == 3) {
                // The whole stands last in the question's first line.
                const QStringList words = room->factBox()->lines().value(0).split(' ', Qt::SkipEmptyParts);
                // Share of the third slice times the whole, with integer division: a share of 25
                // and a whole of 240 give 60.
                return QString::number(shares[2] * words.value(words.size() - 1).toInt() / 100);
            }
            // biggest is 0-based and indexes the colour words in slice order; the empty third
            // entry is never used because q == 3 returns above.
            const QStringList a = {"100 %", QStringList{"YELLOW", "BLUE", "RED", "GREEN"}.at(biggest), "", "PIE CHART"};
            return a.value(q - 1);
        }
        case DiagKind::Lines: {
            // Line questions: top value in cm, its position, and the size of the change between
            // the second and third values.
            const QStringList a = {QString::number(top) + " cm", QString::number(topAt),
                                   QString::number(std::abs(v[2] - v[1])), "LINE GRAPH"};
            return a.value(q - 1);
        }
        }
        // Reached only for a kind outside the three the switch handles.
        return {};
    }

private slots:
    // The stage must be the active window, or the focus checks in open and goOn would never pass.
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        for (const auto &p : pictures) {
            QImage img(60, 40, QImage::Format_RGB32);
            img.fill(p.second);
            // 60 by 40 pixels is more than enough for centreOf to hit the fill colour.
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        for (const char *s : {"next", "pond", "zarehaha", "haha"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        for (const QString &lang : {QString("eng"), QString("swe")}) {
            // Each block is its id and then numbered lines; the bars need indexes 0 to 25 because
            // B 24 and B 25 are the axis titles.
            QStringList geom = QStringList{"RTdiastapel"} + numbered("B", 26) + QStringList{"RTdiacirkel"}
                + numbered("P", 21) + QStringList{"RTdialinje"} + numbered("N", 16);
            // The leave block's messages, which fewerRightAnswersLeaveLeftOrDown expects to see as
            // the room closes.
            geom += QStringList{"RTleave", "all right", "one short", "too few", "", "", ""};
            data.writeText(lang, "geom.txt", geom);
        }
    }
    // State is rebuilt for each test so exits, counts and scratch ranges left by one test cannot
    // leak into the next.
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
        // The rules screen is a stub that records the call and sets a title the entry test can
        // read back from LRumsNamn.
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // Deleting through data() is a no-op when the room has already closed and the pointer is
        // null.
        delete room.data();
        // closedDuringTheLastWait switches test mode on; it is reset here so later tests run
        // without it.
        core::systemSettings().testMode = 0;
    }

    void unknownIdOpensNothing() { QVERIFY(!OpenDiagRoom("RTwindows")); }

    void entryDrawsTheDiagramAndAsksTheFirstQuestion()
    {
        // The values set before opening are the ones the room must overwrite: exit up, three right
        // answers, and a 0 to 1000 range.
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.correctCount = 3;
        gs.scratchLow = 0;
        gs.scratchHigh = 1000;
        platform::Random::instance().seed(11);
        QVERIFY(open("RTdiastapel"));
        // The rules screen is called first, with the room id and 1.
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTdiastapel 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTdiastapel"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 5);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->findChild<platform::Label *>("LRumsNamn")->caption(), QString("Hall of RTdiastapel"));
        // The graph: four values in one series, named 1..4, as bars, under the block's header.
        TVexorGraph *g = room->graph();
        QCOMPARE(g->graphType(), int(TVexorGraph::Bars));
        QCOMPARE(g->rowsInUse(), 4);
        QCOMPARE(g->columnsInUse(), 1);
        QCOMPARE(g->header(), QString("B 0"));
        QCOMPARE(g->itemAxisTitle(), QString("B 24"));
        QCOMPARE(g->valueAxisTitle(), QString("B 25"));
        QCOMPARE(g->mouseInfo(), false);
        QVERIFY(!g->picture().isNull());
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(g->rowName(i), QString::number(i));
            QCOMPARE(int(g->value(i, 1)), room->rules().data().values[std::size_t(i - 1)]);
        }
        // The bars room shows zar602a, taken from its flat colour.
        QCOMPARE(centreOf(room->picture()->picture().toImage()), colourOf("zar602a"));
        QCOMPARE(room->factBox()->lines(), (QStringList{"B 1", "B 2", "B 3", "B 4", "B 5", "B 6"}));
        // 320 for bars; the pie test expects 280.
        QCOMPARE(room->graphPanel()->height(), 320);
        // A range left by another room is gone; the largest value is the answer.
        QVERIFY(gs.scratchLow > gs.scratchHigh);
        QCOMPARE(int(gs.lettersAllowed), 0);
        QCOMPARE(gs.acceptedAnswer1.toString(), QString::number(room->rules().data().largest));
        QCOMPARE(gs.acceptedAnswer2.toString(), QString("x"));
        // Digits only: letters and a decimal point are not typed.
        QTest::keyClicks(room->answerBox(), "1a.0");
        QCOMPARE(room->answerBox()->text(), QString("10"));
    }

    void playedToUpFromWhatTheScreenShows_data()
    {
        QTest::addColumn<DiagKind>("kind");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("endSound");
        QTest::newRow("bars") << DiagKind::Bars << "zar511" << "zarehaha";
        QTest::newRow("pie") << DiagKind::Pie << "zar509" << "zarehaha";
        QTest::newRow("line") << DiagKind::Lines << "zar512" << "pond";
    }
    void playedToUpFromWhatTheScreenShows()
    {
        QFETCH(DiagKind, kind);
        QFETCH(QString, right);
        QFETCH(QString, endSound);
        core::GameState &gs = gameState();
        // Two seeds give two sets of values. soundsBefore limits the end-sound check to sounds of
        // this run only.
        for (quint32 seed : {3u, 77u}) {
            const int soundsBefore = int(fixture.soundNames().size());
            platform::Random::instance().seed(seed);
            QVERIFY(open(idOf(kind)));
            const int count = room->rules().questionCount();
            QCOMPARE(int(gs.requiredCount), count);
            if (kind == DiagKind::Pie) {
                QCOMPARE(room->graph()->graphType(), int(TVexorGraph::Pie));
                QCOMPARE(room->graphPanel()->height(), 280);
                QVERIFY(room->graph()->geometry().bottom() < room->graphPanel()->height());
            }
            for (int q = 1; q <= count; ++q) {
                QCOMPARE(room->rules().question(), q);
                const QString typed = pupilAnswer();
                answer(typed);
                // The last answer closes the room, so no verdict is left to check.
                if (q == count)
                    break;
                QVERIFY2(int(gs.correctCount) == q, qPrintable(typed));
                QVERIFY(room->verdictPanel(q)->isVisible());
                QCOMPARE(centreOf(room->verdictImage(q)->picture().toImage()), colourOf(right));
                QCOMPARE(fixture.soundNames().last(), QString("next"));
                QCOMPARE(room->answerLabel()->caption(), gs.answerText.toString());
                QVERIFY(!room->answerBox()->isVisible());
                // The return box shows the block's line chosen by pressKeyLine, with the block
                // prefix in front.
                QCOMPARE(room->returnBox()->text(), QString("%1 %2").arg(prefixOf(kind)).arg(room->rules().pressKeyLine()));
                goOn();
                QVERIFY(!room->verdictPanel(q + 1)->isVisible());
            }
            QTRY_VERIFY(!room);
            QCOMPARE(int(gs.correctCount), count);
            QCOMPARE(gs.exitDirection.toString(), QString("up"));
            QCOMPARE(int(gs.roomFinished), 1);
            QVERIFY(fixture.soundNames().mid(soundsBefore).contains(endSound));
        }
    }

    void fewerRightAnswersLeaveLeftOrDown_data()
    {
        QTest::addColumn<DiagKind>("kind");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("message");
        QTest::newRow("bars one wrong") << DiagKind::Bars << 1 << "left" << "haha" << "one short";
        QTest::newRow("pie two wrong") << DiagKind::Pie << 2 << "down" << "haha" << "too few";
        QTest::newRow("line all wrong") << DiagKind::Lines << 4 << "down" << "pond" << "too few";
    }
    void fewerRightAnswersLeaveLeftOrDown()
    {
        QFETCH(DiagKind, kind);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QFETCH(QString, sound);
        QFETCH(QString, message);
        testsupport::initTest(10); // slow enough to see the last message
        QVERIFY(open(idOf(kind)));
        const int count = room->rules().questionCount();
        // The last answer's key returns only once the room has closed: what it shows on
        // its way out is noted meanwhile.
        QString seen;
        // The timer polls every 2 ms and keeps the last caption seen once the room is finished,
        // because answer does not return until the room is gone.
        QPointer<TFDiag> watched = room;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (watched && watched->answerLabel()->isVisible() && watched->finished())
                seen = watched->answerLabel()->caption();
        });
        look.start(2);
        for (int q = 1; q <= count; ++q) {
            // The first "wrong" questions get wrong answers and the rest get right ones.
            answer(DiagRules::answerFor(room->currentQuestion(), q > wrong));
            if (q == count)
                break;
            // A wrong verdict shows the picture with the g suffix, which has its own colour in the
            // table.
            const QString pic = room->rules().rightPicture() + (q <= wrong ? "g" : "");
            QCOMPARE(centreOf(room->verdictImage(q)->picture().toImage()), colourOf(pic));
            goOn();
        }
        QTRY_VERIFY(!room);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QVERIFY(fixture.soundNames().contains(sound));
        QCOMPARE(seen, message);
    }

    // The pie asks for words and numbers by turns; a range holds for its own question only.
    void lettersAndRangesFollowTheQuestion()
    {
        core::GameState &gs = gameState();
        QVERIFY(open("RTdiacirkel"));
        QCOMPARE(int(gs.lettersAllowed), 0);
        QVERIFY(gs.scratchLow > gs.scratchHigh);
        answer("100");
        goOn();
        QCOMPARE(int(gs.lettersAllowed), 1);
        QCOMPARE(int(gs.riddleNumber), 512);
        // The box shows typed letters as capitals; Backspace then empties it before the real
        // answer.
        QTest::keyClicks(room->answerBox(), "red");
        QCOMPARE(room->answerBox()->text(), QString("RED"));
        QTest::keyClick(room->answerBox(), Qt::Key_Backspace);
        answer(pupilAnswer());
        goOn();
        QCOMPARE(int(gs.lettersAllowed), 0);
        QCOMPARE(room->factBox()->lines().value(0), QString("P 12 %1 ").arg(room->rules().pieWhole()));
        QVERIFY(gs.scratchLow <= gs.scratchHigh);
        const int high = gs.scratchHigh;
        // The top of the accepted range is taken as right and is stored as scratchNumber.
        answer(QString::number(high));
        QCOMPARE(int(gs.scratchNumber), high);
        QCOMPARE(int(gs.correctCount), 3);
        goOn();
        QCOMPARE(int(gs.lettersAllowed), 1);
        QVERIFY(gs.scratchLow > gs.scratchHigh);
        // The number that was right a moment ago names no diagram.
        answer(QString::number(high));
        QTRY_VERIFY(!room);
        QCOMPARE(int(gs.correctCount), 3);
        QCOMPARE(gs.exitDirection.toString(), QString("left"));
    }

    // Each step checks that keys and clicks which are not answers leave the box, the verdict and
    // the question as they were.
    void keysAndClicksOfTheRoom()
    {
        QVERIFY(open("RTdialinje"));
        core::AnswerBox *box = room->answerBox();
        // Enter on an empty box hands in nothing.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->hasFocus());
        QVERIFY(!room->verdictPanel(1)->isVisible());
        // Backspace empties the box; Left goes to its start.
        QTest::keyClicks(box, "987");
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        const QString top = QString::number(room->rules().data().largest);
        // With a top value of 187, typing 87, pressing Left and typing 1 gives 187, so Left must
        // move the cursor to the start of the box.
        QTest::keyClicks(box, top.mid(1));
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, top.left(1));
        QCOMPARE(box->text(), top);
        // Alt with a letter is a command (help): it hands in nothing and types nothing.
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTdialinje"));
        QCOMPARE(box->text(), top);
        QVERIFY(!room->verdictPanel(1)->isVisible());
        // Clicks on the diagram, the fact box and the wall take nothing from the box.
        QTest::mouseClick(room->graph(), Qt::LeftButton, {}, QPoint(150, 150));
        QTest::mouseClick(room->factBox()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(600, 460));
        QVERIFY(box->hasFocus());
        // Alt alone hands the answer in, as Enter does.
        QTest::keyClick(box, Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(room->verdictPanel(1)->isVisible());
        QCOMPARE(int(gameState().correctCount), 1);
        // While the room waits for the next question, clicks and command keys do only
        // what they do; the question stays.
        QTest::mouseClick(room->verdictPanel(1), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(room->graph(), Qt::LeftButton, {}, QPoint(150, 150));
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTdialinje"));
        QCOMPARE(room->rules().question(), 1);
        QTRY_VERIFY(room->returnBox()->hasFocus());
        goOn(Qt::Key_A);
        // Long answers: the box takes as many characters as the longest name.
        QTest::keyClicks(room->answerBox(), QString(40, QChar('1')));
        QCOMPARE(room->answerBox()->text().size(), DiagRules::answerLength);
    }

    // The room may be closed by a key of the test mode while it waits to leave: it
    // returns without touching itself or the outcome again.
    void closedDuringTheLastWait()
    {
        // Test mode turns on Alt+W, which the single-shot timer below presses while the room waits
        // to leave.
        core::systemSettings().testMode = 1;
        core::GameState &gs = gameState();
        QVERIFY(open("RTdialinje"));
        for (int q = 1; q <= 3; ++q) {
            answer(DiagRules::answerFor(room->currentQuestion(), false));
            goOn();
        }
        QString during;
        // A zero-delay timer fires inside the final answer's key handling, while the room still
        // stands busy and finished.
        QTimer::singleShot(0, this, [&] {
            if (!room)
                return;
            during = QString("busy %1 finished %2").arg(room->busy()).arg(room->finished());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        });
        answer(DiagRules::answerFor(room->currentQuestion(), false));
        QTRY_VERIFY(!room);
        QCOMPARE(during, QString("busy 1 finished 1"));
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        // After a further 50 ms the exit is still up, so the room's own leave path has not written
        // a new one.
        QTest::qWait(50);
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
    }
};

QTEST_MAIN(TestDiag)
#include "tst_diag.moc"
