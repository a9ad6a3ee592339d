#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Mbox.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "rooms/geometry/wind/Unwind.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {

// Each picture of the fixture folder is one flat colour, so the test can tell which
// one a control shows.
const QList<QPair<QString, QColor>> pictures = {
    {"mblack", Qt::black},           {"zarwind", QColor(5, 5, 5)},     {"zar204a", QColor(10, 20, 30)},   {"zar204b", QColor(20, 30, 40)},
    {"zar204c", QColor(30, 40, 50)}, {"zar204d", QColor(40, 50, 60)},   {"zar311", QColor(50, 60, 70)},
    {"zar503", QColor(0, 200, 0)},   {"zar503g", QColor(200, 0, 0)},    {"zar209", QColor(60, 70, 80)},
    {"zar210", QColor(70, 80, 90)},  {"zar210a", QColor(80, 90, 100)},  {"zar210b", QColor(90, 100, 110)},
    {"zar210c", QColor(100, 110, 120)}, {"zar516", QColor(0, 220, 0)}, {"zar516g", QColor(220, 0, 0)},
};

QColor colourOf(const QString &name)
{
    for (const auto &p : pictures)
        if (p.first == name)
            return p.second;
    return {};
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return lines;
}

QColor centreOf(const QImage &img) { return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2); }

// Notes what a room shows after its last answer, while it waits and leaves: the width of
// its picture frame, the message under it, and whether the question lines are still up.
// (The last answer's key returns only once the room has closed.)
class LastMoments : public QObject {
public:
    explicit LastMoments(TFWind *room) : m_room(room)
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &LastMoments::look);
        m_timer.start();
    }
    QStringList seen;

private:
    void look()
    {
        if (!m_room || !m_room->rules().lastQuestion() || !m_room->finished())
            return;
        const platform::Label *message = m_room->answerLabel();
        const QString state = QString("%1 %2|%3")
                                  .arg(m_room->mediaBox()->width())
                                  .arg(message->isVisible() ? message->caption() : QString("-"),
                                       m_room->questionLabel(3)->isVisible() ? "lines" : "no lines");
        if (seen.isEmpty() || seen.last() != state)
            seen << state;
    }
    QPointer<TFWind> m_room;
    QTimer m_timer;
};

} // namespace

class TestWind : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFWind> room;

    // Opens the room and waits until its first question is up.
    bool open(const QString &id)
    {
        room = OpenWindRoom(id);
        if (!room)
            return false;
        return QTest::qWaitFor([this] { return room && room->answerBox()->hasFocus(); }, 5000);
    }
    void answer(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        QVERIFY(room);
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), key);
    }
    // The key that asks for the next question, and the wait for it.
    void goOn(Qt::Key key = Qt::Key_Space)
    {
        QVERIFY(room);
        QTRY_VERIFY(room->returnBox()->hasFocus());
        const int before = room->rules().question();
        QTest::keyClick(room->returnBox(), key);
        QTRY_VERIFY(room && room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), before + 1);
    }
    QString right() const { return room->rules().accepted(core::systemSettings().language).first(); }
    QColor shown() const
    {
        const TMediaBox *box = room->mediaBox();
        return centreOf(box->imageShown() == 2 ? box->picture2() : box->picture1());
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        for (const auto &p : pictures) {
            QImage img(60, 40, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        for (const char *s : {"next", "glas1", "glas2"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        for (const QString &lang : {QString("eng"), QString("swe")}) {
            QStringList geom = QStringList{"RTwindows"} + numbered("W", 16) + QStringList{"RTmark"} + numbered("M", 11);
            geom += QStringList{"RTleave", "", "four right", "too few", "", "", "all five"};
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
        gs.lettersAllowed = 1; // as the room table leaves it
        core::usual().setSoundSwitch(true);
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void unknownIdOpensNothing() { QVERIFY(!OpenWindRoom("RTadd")); }

    void windowsRoomEntryAndFirstQuestion()
    {
        core::GameState &gs = gameState();
        gs.exitDirection = "up";
        gs.correctCount = 3;
        QVERIFY(open("RTwindows"));
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTwindows 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTwindows"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 5);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->findChild<platform::Label *>("LRumsNamn")->caption(), QString("Hall of RTwindows"));
        // The picture in its frame, the three lines of the first question under it.
        QCOMPARE(room->mediaBox()->geometry(), rooms::wind::windowsBox);
        QVERIFY(room->mediaBox()->isVisible());
        QCOMPARE(shown(), colourOf("zar204a"));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(room->questionLabel(i)->isVisible());
            QCOMPARE(room->questionLabel(i)->caption(), QString("W %1").arg(i - 1));
        }
        QVERIFY(!room->hidePanel()->isVisible());
        QCOMPARE(int(gs.lettersAllowed), 0);
        QCOMPARE(gs.acceptedAnswer1.toString(), QString("110"));
        QCOMPARE(gs.acceptedAnswer2.toString(), QString("x"));
        // Digits only: letters and a decimal point are not typed.
        QTest::keyClicks(room->answerBox(), "1a.0");
        QCOMPARE(room->answerBox()->text(), QString("10"));
    }

    void windowsRoomPlayedToUp()
    {
        testsupport::initTest(10); // slow enough to watch the last pictures and message
        QVERIFY(open("RTwindows"));
        LastMoments last(room);
        const QStringList pics = {"zar204a", "zar204b", "zar204c", "zar204c", "zar204d"};
        for (int q = 1; q < 5; ++q) {
            QCOMPARE(room->rules().question(), q);
            QCOMPARE(shown(), colourOf(pics[q - 1]));
            QCOMPARE(room->questionLabel(1)->caption(), QString("W %1").arg(3 * (q - 1)));
            // The second question takes both counts; the solver types the first.
            answer(q == 2 ? "6" : right());
            QCOMPARE(int(gameState().correctCount), q);
            QVERIFY(room->verdictPanel(q)->isVisible());
            QCOMPARE(centreOf(room->verdictImage(q)->picture().toImage()), colourOf("zar503"));
            QCOMPARE(fixture.soundNames().mid(fixture.soundNames().size() - 2), (QStringList{"next", "glas1"}));
            QCOMPARE(room->answerLabel()->caption(), gameState().answerText.toString());
            QVERIFY(!room->answerBox()->isVisible());
            QVERIFY(room->returnBox()->isVisible());
            QCOMPARE(room->returnBox()->text(), QString("W 15"));
            goOn();
            QVERIFY(!room->verdictPanel(q + 1)->isVisible());
        }
        QCOMPARE(shown(), colourOf("zar204d"));
        answer(right()); // returns once the room has closed
        QTRY_VERIFY(!room); // closed at once, freed when its handlers have returned
        QCOMPARE(int(gameState().correctCount), 5);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().roomFinished), 1);
        // The lines go, the hall's picture comes in its wider frame with the glass chime,
        // then the message for five right answers.
        const QString end = QString::number(rooms::wind::windowsEndBox.width());
        QVERIFY2(last.seen.contains(end + " |no lines"), qPrintable(last.seen.join(" / ")));
        QVERIFY2(last.seen.contains(end + " all five|no lines"), qPrintable(last.seen.join(" / ")));
        QVERIFY(fixture.soundNames().contains("glas2"));
        QVERIFY(fixture.screens.callsStartingWith("movie").isEmpty());
    }

    void fewerRightAnswersLeaveLeftOrDown_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("message");
        QTest::newRow("one wrong") << 1 << "left" << "four right";
        QTest::newRow("two wrong") << 2 << "down" << "too few";
        QTest::newRow("all wrong") << 5 << "down" << "too few";
    }
    void fewerRightAnswersLeaveLeftOrDown()
    {
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QFETCH(QString, message);
        testsupport::initTest(10);
        QVERIFY(open("RTwindows"));
        LastMoments last(room);
        for (int q = 1; q <= 5; ++q) {
            answer(q <= wrong ? room->rules().answerFor("eng", false) : right());
            if (q == 5)
                break;
            QCOMPARE(centreOf(room->verdictImage(q)->picture().toImage()),
                     colourOf(q <= wrong ? "zar503g" : "zar503"));
            goOn();
        }
        QTRY_VERIFY(!room); // closed at once, freed when its handlers have returned
        QCOMPARE(gameState().exitDirection.toString(), exit);
        // Only after five right does the hall's picture come.
        const QString frame = QString::number(rooms::wind::windowsBox.width());
        QVERIFY2(last.seen.contains(frame + " " + message + "|no lines"), qPrintable(last.seen.join(" / ")));
        QVERIFY(!fixture.soundNames().contains("glas2"));
    }

    void marketRoomPlayedToUp()
    {
        core::GameState &gs = gameState();
        platform::Random::instance().seed(7);
        QVERIFY(open("RTmark"));
        QCOMPARE(int(gs.riddleNumber), 501);
        QCOMPARE(room->mediaBox()->geometry(), rooms::wind::marketBox);
        QCOMPARE(shown(), colourOf("zar209"));
        // The name of the money: the top line stays hidden, letters are typed as capitals
        // and the board's panel covers the name until it is found.
        QVERIFY(!room->questionLabel(1)->isVisible());
        QCOMPARE(room->questionLabel(2)->caption(), QString("M 0"));
        QCOMPARE(room->questionLabel(3)->caption(), QString("M 1"));
        QVERIFY(room->hidePanel()->isVisible());
        QCOMPARE(room->hidePanel()->caption(), QString("XXXX"));
        QCOMPARE(room->secondAnswerCopy()->text(), QString("EGYPTIAN POUNDS"));
        answer("egyptian pounds");
        QCOMPARE(gs.answerText.toString(), QString("EGYPTIAN POUNDS"));
        QCOMPARE(int(gs.correctCount), 1);
        QVERIFY(!room->hidePanel()->isVisible());
        QVERIFY(!fixture.soundNames().contains("glas1")); // the chime is the windows'
        goOn();
        // The price of the grams drawn for this visit.
        const int grams = room->rules().grams();
        QVERIFY(grams >= 8 && grams <= 15);
        QCOMPARE(room->questionLabel(3)->caption(), QString("M 3 %1 g?").arg(grams));
        QCOMPARE(int(gs.lettersAllowed), 0);
        QTest::keyClicks(room->answerBox(), "g");
        QCOMPARE(room->answerBox()->text(), QString());
        answer(QString::number(5 * grams));
        goOn();
        QCOMPARE(shown(), colourOf("zar210a"));
        answer(QString::number(100 - 5 * grams));
        goOn();
        answer("20");
        goOn();
        QCOMPARE(shown(), colourOf("zar210c"));
        answer("120");
        QTRY_VERIFY(!room); // closed at once, freed when its handlers have returned
        QCOMPARE(int(gs.correctCount), 5);
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        QCOMPARE(fixture.screens.callsStartingWith("movie"), QStringList{"movie market|The Market|egypt20|1"});
    }

    void aWrongNameKeepsTheBoardCovered()
    {
        QVERIFY(open("RTmark"));
        answer("DOLLAR");
        QVERIFY(room->hidePanel()->isVisible());
        QCOMPARE(centreOf(room->verdictImage(1)->picture().toImage()), colourOf("zar516g"));
        goOn();
        QVERIFY(!room->hidePanel()->isVisible());
    }

    void keysOfTheAnswerBox()
    {
        QVERIFY(open("RTwindows"));
        core::AnswerBox *box = room->answerBox();
        // Enter on an empty box hands in nothing.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->hasFocus());
        QVERIFY(!room->verdictPanel(1)->isVisible());
        // Backspace empties the box; Left goes to its start.
        QTest::keyClicks(box, "987");
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QTest::keyClicks(box, "10");
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, "1");
        QCOMPARE(box->text(), QString("110"));
        // Alt with a letter is a command (help) and hands in nothing ...
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTwindows"));
        QVERIFY(!room->verdictPanel(1)->isVisible());
        // ... Alt alone hands the answer in, as Enter does.
        QTest::keyClick(box, Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(room->verdictPanel(1)->isVisible());
        QCOMPARE(int(gameState().correctCount), 1);
        // A command key while the room waits for the next question only does its command.
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTwindows"));
        QVERIFY(room->returnBox()->hasFocus());
        QCOMPARE(room->rules().question(), 1);
        goOn(Qt::Key_A);
        // Long answers: the box takes as many characters as the longest word answer.
        QTest::keyClicks(room->answerBox(), QString(30, QChar('1')));
        QCOMPARE(room->answerBox()->text().size(), WindRules::answerLength);
    }

    // The room may be closed by a key of the test mode while its picture changes or while
    // it waits to leave: it returns without touching itself or the outcome again.
    void closedWhileBusy_data()
    {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("during a picture change") << false;
        QTest::newRow("during the last wait") << true;
    }
    void closedWhileBusy()
    {
        QFETCH(bool, atTheEnd);
        core::systemSettings().testMode = 1;
        core::GameState &gs = gameState();
        QVERIFY(open("RTwindows"));
        if (atTheEnd) {
            for (int q = 1; q <= 4; ++q) {
                answer(room->rules().answerFor("eng", false));
                goOn();
            }
        } else {
            answer(right());
        }
        // The key comes while the room is busy: posted now, it is handled in the first wait
        // of the key that follows, the one before the room leaves or the picture change.
        QString during;
        QTimer::singleShot(0, this, [&] {
            if (!room)
                return;
            during = QString("busy %1 switching %2 finished %3")
                         .arg(room->busy())
                         .arg(room->mediaBox()->switching())
                         .arg(room->finished());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        });
        if (atTheEnd)
            answer(room->rules().answerFor("eng", false));
        else
            QTest::keyClick(room->returnBox(), Qt::Key_Space);
        QTRY_VERIFY(!room);
        QCOMPARE(during, atTheEnd ? QString("busy 1 switching 0 finished 1") : QString("busy 1 switching 1 finished 0"));
        // The test-mode key leaves the room as solved; nothing changed that afterwards.
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
        QTest::qWait(50);
        QCOMPARE(gs.exitDirection.toString(), QString("up"));
    }
};

QTEST_MAIN(TestWind)
#include "tst_wind.moc"
