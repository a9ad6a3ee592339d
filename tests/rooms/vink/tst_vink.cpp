/*
 * Drives the angle room through its keyboard and mouse. initTestCase writes plain pictures, two
 * sound files and a text file into a data folder once. init resets the game state before each
 * test, and cleanup deletes any room still open. Each test opens the room with a maximum angle,
 * types answers into the answer box and checks the verdicts, counts, exit direction and sounds,
 * and that the room closes. The room is watched through a QPointer that goes null when the room is
 * destroyed.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/geometry/vink/Unvink.h"
#include "rooms/geometry/vink/VinkCanvas.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// The verdict pictures zar507 and zar507g are filled with these colours in initTestCase, so
// centreOf can tell a right verdict from a wrong one by its colour.
const QColor rightColour(0, 200, 0);
const QColor wrongColour(200, 0, 0);

QColor centreOf(const platform::Image *img)
{
    const QImage i = img->picture().toImage();
    // An empty picture gives an invalid QColor, which equals neither verdict colour, so the
    // comparison fails instead of reading a pixel of a null image.
    return i.isNull() ? QColor() : i.pixelColor(i.width() / 2, i.height() / 2);
}

// A key that repeats because it is held down (the key that closed the rules screen).
void heldKey(QWidget *target, Qt::Key key, const QString &text)
{
    // The last argument marks the press as auto-repeat; only a press is sent, never a release.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(target, &press);
}
} // namespace

class TestVink : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    // Becomes null once the room is destroyed, which QTRY_VERIFY(!room) waits for after the sixth
    // answer.
    QPointer<TFVink> room;

    bool open(int maxAngle)
    {
        // True only when a room was made and its answer box has the focus, which is where every
        // test expects to start typing.
        room = OpenVinkRoom("RTvink", maxAngle);
        return room && room->answerBox()->hasFocus();
    }
    void answer(const QString &text)
    {
        // A failed QVERIFY here only returns from this helper, so the calling test goes on and may
        // fail later at a different check.
        QVERIFY(room);
        QVERIFY(room->answerBox()->hasFocus());
        QTest::keyClicks(room->answerBox(), text);
        QTest::keyClick(room->answerBox(), Qt::Key_Return);
    }
    // Needs the verdict state, with the return box focused. Space must bring back the answer box
    // and the next question number.
    void goOn()
    {
        QVERIFY(room);
        QVERIFY(room->returnBox()->hasFocus());
        const int before = room->rules().question();
        QTest::keyClick(room->returnBox(), Qt::Key_Space);
        QVERIFY(room->answerBox()->hasFocus());
        QCOMPARE(room->rules().question(), before + 1);
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // zarvink is near black but not black, and the pictures are 60 by 40 whatever size the
        // room shows them at.
        const QList<QPair<QString, QColor>> pictures = {
            {"zarvink", QColor(5, 5, 5)}, {"mblack", Qt::black}, {"zar507", rightColour}, {"zar507g", wrongColour}};
        for (const auto &p : pictures) {
            QImage img(60, 40, QImage::Format_RGB32);
            img.fill(p.second);
            QVERIFY(img.save(data.path() + "pic/" + p.first + ".bmp"));
        }
        for (const char *s : {"next", "knock"})
            data.writeFile(QString("sound/%1.wav").arg(s), "RIFF");
        // The lines after "RTvink" give the question, the prefix of the true-size caption and the
        // prompt of the return box, which the tests compare against.
        data.writeText("eng", "geom.txt", {"RTekva", "x?", "RTvink", "How big?", "The angle is", "Press a key"});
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
        // The rules screen sets the room title, so the room-name label can be checked as "Hall of
        // RTvink".
        fixture.screens.onRules = [](const QString &key, bool) { gameState().roomTitle = "Hall of " + key; };
    }
    void cleanup()
    {
        // delete on a null pointer does nothing, so a room that already closed itself is fine
        // here; testMode goes back to 0 because one test turns it on.
        delete room.data();
        core::systemSettings().testMode = 0;
    }

    void entryPosesTheFirstAngle()
    {
        core::GameState &gs = gameState();
        // These old values show that entering the room resets them: the exit becomes "down" and
        // the count 0.
        gs.exitDirection = "up";
        gs.correctCount = 4;
        QVERIFY(open(90));
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTvink 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTvink"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(int(gs.requiredCount), 6);
        QCOMPARE(int(gs.correctCount), 0);
        QCOMPARE(int(gs.roomFinished), 0);
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(room->findChild<platform::Label *>("LRumsnamn")->caption(), QString("Hall of RTvink"));
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(room->rules().angle() >= 5 && room->rules().angle() <= 90);
        QCOMPARE(room->picture()->angle(), room->rules().angle());
        QCOMPARE(room->questionLabel()->caption(), QString("How big?"));
        QVERIFY(room->trueSizeLabel()->caption().isEmpty());
        const QStringList captions = {"45°", "90°", "120°", "180°"};
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(room->figureCaption(i)->caption(), captions[i - 1]);
            // chopped(1) removes the degree sign, so "120°" is compared as 120.
            QCOMPARE(room->figure(i)->angle(), captions[i - 1].chopped(1).toInt());
            QVERIFY(room->figure(i)->isVisible());
        }
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!room->verdictPanel(i)->isVisible());
        QCOMPARE(int(gs.lettersAllowed), 0);
        // Digits and a decimal sign; no letters; no more than the box holds.
        QTest::keyClicks(room->answerBox(), "1a2,5x");
        // Letters are dropped, and the comma is kept as a decimal sign.
        QCOMPARE(room->answerBox()->text(), QString("12,5"));
        QTest::keyClicks(room->answerBox(), "678");
        // Only the 6 gets in, so the box holds five characters: "12,5" plus "6".
        QCOMPARE(room->answerBox()->text(), QString("12,56"));
    }

    void sixAnglesDecideTheExit_data()
    {
        QTest::addColumn<int>("maxAngle");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::newRow("90, all right") << 90 << 0 << "up";
        QTest::newRow("90, one wrong") << 90 << 1 << "left";
        QTest::newRow("180, two wrong") << 180 << 2 << "down";
        QTest::newRow("180, all wrong") << 180 << 6 << "down";
    }
    void sixAnglesDecideTheExit()
    {
        QFETCH(int, maxAngle);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        QVERIFY(open(maxAngle));
        for (int q = 1; q <= 6; ++q) {
            const int angle = room->rules().angle();
            // The smallest angle is 5 in the 90 room and 10 in the 180 room.
            QVERIFY(angle >= (maxAngle == 90 ? 5 : 10) && angle <= maxAngle);
            // The ends of the tolerance: 10 off is right, 11 off is wrong.
            const bool right = q > wrong;
            // The first `wrong` questions get 11 too many. Right answers are 10 over on odd
            // questions and 10 under on even ones, but only when the angle is at least 10, so the
            // typed number is never negative; angle 7 on question 2 gives 17.
            const int typed = right ? (q % 2 || angle < 10 ? angle + 10 : angle - 10) : angle + 11;
            answer(QString::number(typed));
            // The sixth answer ends the room, so its verdict widgets are not checked.
            if (q == 6)
                break;
            QCOMPARE(centreOf(room->verdictImage(q)), right ? rightColour : wrongColour);
            QVERIFY(room->verdictPanel(q)->isVisible());
            QCOMPARE(room->trueSizeLabel()->caption(), QString("The angle is %1°").arg(angle));
            QCOMPARE(room->answerLabel()->caption(), QString::number(typed));
            QVERIFY(!room->answerBox()->isVisible());
            QVERIFY(room->returnBox()->isVisible());
            QCOMPARE(room->returnBox()->text(), QString("Press a key"));
            // Each wrong answer comes first; with wrong 2, after question 3 the count is 3 - 2 =
            // 1.
            QCOMPARE(int(gameState().correctCount), q - std::min(q, wrong));
            goOn();
            // The next angle: the true size goes, the picture shows the new angle.
            QVERIFY(room->trueSizeLabel()->caption().isEmpty());
            QCOMPARE(room->picture()->angle(), room->rules().angle());
        }
        // The sixth answer ends the room at once: the knock, two seconds, the close.
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(int(gameState().correctCount), 6 - wrong);
        QTRY_VERIFY(!room);
        QCOMPARE(fixture.soundNames().count("next"), 6);
        QCOMPARE(fixture.soundNames().last(), QString("knock"));
    }

    void keysOfTheAnswerBox()
    {
        QVERIFY(open(90));
        core::AnswerBox *box = room->answerBox();
        // Enter on an empty box is no answer.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(!room->verdictPanel(1)->isVisible());
        QVERIFY(fixture.soundNames().isEmpty());
        // Backspace clears the box; the left arrow goes to its start.
        QTest::keyClicks(box, "123");
        // Backspace clears the whole box, not just the last digit.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString());
        QTest::keyClicks(box, "5");
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, "4");
        QCOMPARE(box->text(), QString("45"));
        // Alt let go on its own hands the answer in.
        QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(room->verdictPanel(1)->isVisible());
        QVERIFY(room->returnBox()->hasFocus());
        // A command key is no request for the next angle: help opens, the room waits.
        QTest::keyClick(room->returnBox(), Qt::Key_F1);
        QCOMPARE(fixture.screens.calls.last(), QString("help RTvink"));
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(room->returnBox()->hasFocus());
    }

    void clicksAndHeldKeysDoNoHarm()
    {
        QVERIFY(open(180));
        core::AnswerBox *box = room->answerBox();
        // The key that closed the rules screen is still held and repeats into the room.
        heldKey(box, Qt::Key_Space, " ");
        heldKey(box, Qt::Key_Return, "\r");
        heldKey(box, Qt::Key_4, "4");
        QCOMPARE(box->text(), QString());
        QCOMPARE(room->rules().question(), 1);
        // Clicks on the picture, the figures and beside the room leave the box in charge.
        QTest::mouseClick(room->picture(), Qt::LeftButton);
        QTest::mouseDClick(room->picture(), Qt::LeftButton);
        QTest::mouseClick(room->figure(2), Qt::LeftButton);
        // A click low in the room, away from its controls.
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(600, 460));
        QVERIFY(box->hasFocus());
        answer(QString::number(room->rules().angle()));
        // Enter held after the answer must not skip the verdict.
        heldKey(room->returnBox(), Qt::Key_Return, "\r");
        QCOMPARE(room->rules().question(), 1);
        QVERIFY(room->returnBox()->hasFocus());
        goOn();
    }

    void globalKeyDuringTheLastWait()
    {
        testsupport::initTest(20);
        // testMode 1 lets Alt+W close the room.
        core::systemSettings().testMode = 1;
        QVERIFY(open(90));
        for (int q = 1; q < 6; ++q) {
            answer(QString::number(room->rules().angle()));
            goOn();
        }
        // While the room waits before it closes, the test-mode key closes it first.
        QPointer<TFVink> watched = room;
        bool seen = false;
        // seen is checked as soon as answer returns, so this zero timer must fire during the wait
        // that the sixth answer starts, while finished() is true.
        QTimer::singleShot(0, this, [&] {
            if (!watched || !watched->finished())
                return;
            seen = true;
            QTest::keyClick(watched, Qt::Key_F1);
            QTest::keyClick(watched, Qt::Key_W, Qt::AltModifier);
        });
        // 30 over makes the sixth answer wrong, so the room decides on five right.
        answer(QString::number(room->rules().angle() + 30));
        QVERIFY(seen);
        QTRY_VERIFY(!room);
        QVERIFY(fixture.screens.calls.contains("help RTvink"));
        // Alt+W leaves upwards; the room decided "left" (five right) and no longer counts.
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().correctCount), 5);
    }
};

QTEST_MAIN(TestVink)
#include "tst_vink.moc"
