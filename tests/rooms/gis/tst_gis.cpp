/*
 * Drives the guess-the-number room TFGis through its widgets as a pupil would, on a fixture that
 * records sounds and screen calls. initTestCase writes a small data folder with the room's texts,
 * a picture and two sounds; each test then opens the room through OpenGisRoom, and open(secret)
 * restarts its rules with a fixed secret and redraws the first clue. The tests cover the room's
 * state on entry, signing of guesses, input filtering, endings after a win or twelve misses,
 * closing during the last wait or behind a global key, and an automatic player built from
 * nextSteps. The room is held in a QPointer so tests can see when it deletes itself.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/gis/Ungis.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// The room's texts in order: entry checks the first three in the labels, clues start with the
// fourth or fifth, and the words from the ninth on become the room's quantities.
const QStringList lines = {"Find X!", "Your guess", "Compared with X", "X is larger than", "X is smaller than",
                           "the square of", "the cube of", "the square root of", "sound m/s", "water boils C",
                           "water boils F", "pyramid m", "m in a km", "cm in a m", "radian"};
// endings expects the first line after a win and the third, followed by the secret, after twelve
// misses.
const QStringList leaveLines = {"Well done!", "So close!", "Not this time."};
} // namespace

class TestGis : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    // The folder the room loads its files from; init points dataPath at it.
    testsupport::DataFolder data;
    QPointer<TFGis> room;

    // A negative secret keeps the one the room drew itself.
    void open(int secret = -1)
    {
        room = OpenGisRoom(QStringLiteral("RTgis"), 1000);
        QVERIFY(room);
        if (secret >= 0) {
            // The first clue was drawn for the room's own secret: drawn again for this one.
            room->rules().start(secret);
            room->placeClue();
        }
        fixture.sounds.clear();
        fixture.screens.calls.clear();
    }
    // Looks up a label by object name; the label must exist.
    QString text(const char *label) const { return room->findChild<platform::Label *>(label)->text(); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Types into whichever box has focus, then Return submits the guess.
    void guess(const QString &digits)
    {
        QWidget *box = focus();
        QTest::keyClicks(box, digits);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // What the room shows in its last seconds, seen from inside its waits.
    struct LastSeconds {
        bool seen = false;
        QString verdict;
        int guesses = 0;
        QStringList helpCalls;
    };
    // A zero-interval timer fires inside the room's event-loop waits; the first time the room
    // reports finished, it records the verdict, then clicks, types, submits and presses F1 in the
    // next free row and Return in the first, and records the guess count and help calls
    // afterwards. end.seen limits this to one pass, and both probe and end are captured by
    // reference, so they must live until the room is gone.
    void watchLastSeconds(QTimer &probe, LastSeconds &end)
    {
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [this, &end] {
            if (end.seen || !room || !room->finished())
                return;
            end.seen = true;
            end.verdict = text("LLeave");
            // Keys and clicks in the last seconds change nothing, global keys included.
            platform::Edit *last = room->edit(room->guessIndex() + 1);
            QTest::mouseClick(last, Qt::LeftButton);
            QTest::keyClicks(last, "5");
            QTest::keyClick(last, Qt::Key_Return);
            QTest::keyClick(last, Qt::Key_F1);
            QTest::keyClick(room->edit(1), Qt::Key_Return);
            end.guesses = room->rules().guessesMade();
            end.helpCalls = fixture.screens.callsStartingWith("help");
        });
        probe.start();
    }

private slots:
    // The stage is shown and made active so focus and key clicks reach the room's boxes.
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // Files the room loads: a plain picture and the two sounds it plays, each only a four-byte
        // header.
        QImage pic(640, 480, QImage::Format_RGB32);
        pic.fill(QColor(226, 208, 162));
        pic.save(data.path() + "pic/zar304.bmp");
        for (const char *s : {"next", "applad"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        // The room's block follows RTgis after another block in games.txt; the leave lines sit
        // under RTleave in geom.txt.
        data.writeText("eng", "games.txt", QStringList{"RTmast", "a", "b", "c", "d", "RTgis"} + lines);
        data.writeText("eng", "geom.txt", QStringList{"RTleave"} + leaveLines);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomTitle = "Guess the Number";
        gameState().lettersAllowed = 1; // as the dispatcher leaves it
        // An ordinary master answer, so only typing.test-mode rows reach the master letter.
        gameState().masterAnswer = "ravun4";
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        // Deleting through the QPointer is harmless when the room has already deleted itself,
        // since the pointer is then null.
        delete room.data();
        // typing switches test mode on, so it is switched off after every test.
        core::systemSettings().testMode = 0;
    }

    // Opening the room calls the rules screen first, sets the rule text and current screen, turns
    // an exit direction of up into down, clears roomFinished and lettersAllowed, and shows only
    // the first of twelve rows.
    void entry()
    {
        gameState().exitDirection = "up";
        gameState().roomFinished = 1;
        room = OpenGisRoom("RTgis", 1000);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTgis 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTgis"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QCOMPARE(int(gameState().roomFinished), 0);
        QCOMPARE(int(gameState().lettersAllowed), 0);
        QCOMPARE(text("LRumsnamn"), QString("Guess the Number"));
        QCOMPARE(text("LLeave"), lines[0]);
        QCOMPARE(text("LGiss"), lines[1]);
        QCOMPARE(text("LStorlek"), lines[2]);
        QCOMPARE(room->words().quantities, lines.mid(8));
        // The first clue stands before the first guess.
        const QString clue = room->clueLabel(1)->text();
        // The clue is "?" or a larger-than or smaller-than phrase followed by a blank.
        QVERIFY2(clue == "?" || clue.startsWith(lines[3] + ' ') || clue.startsWith(lines[4] + ' '), qPrintable(clue));
        QVERIFY(room->clueLabel(1)->isVisible());
        QCOMPARE(focus(), static_cast<QWidget *>(room->edit(1)));
        QVERIFY(room->sign(1)->isVisible());
        QCOMPARE(room->sign(1)->text(), QString());
        QCOMPARE(room->edit(1)->maxLength(), 3);
        // Rows start at y 116 and stand 29 pixels apart, so the twelfth is at 116 + 11 * 29 + 1 =
        // 436.
        QCOMPARE(room->edit(12)->y(), 116 + 11 * 29 + 1);
        for (int i = 2; i <= 12; ++i) {
            QVERIFY(!room->edit(i)->isVisible());
            QVERIFY(!room->sign(i)->isVisible());
            QCOMPARE(room->clueLabel(i)->text(), QString());
        }
        // The hidden ETest box holds the secret itself.
        auto *secret = room->findChild<platform::Edit *>("ETest");
        QCOMPARE(secret->text(), QString::number(room->rules().secret()));
        QVERIFY(!secret->isVisible());
        QVERIFY(!room->findChild<platform::Edit *>("ETesta")->isVisible());
    }

    // Each guess is signed by how it compares with X, the next row opens with a new clue
    // between the limits, and the judged box keeps its guess.
    void guessesAndSigns()
    {
        open(437);
        guess("200");
        // 200 lies below the secret 437, so the sign reads "< X", the lower limit rises to at
        // least 200 and the "next" sound plays.
        QCOMPARE(room->sign(1)->text(), QString("< X"));
        QVERIFY(room->rules().lower() >= 200);
        QCOMPARE(fixture.soundNames(), QStringList{"next"});
        QCOMPARE(room->guessIndex(), 1);
        QCOMPARE(focus(), static_cast<QWidget *>(room->edit(2)));
        QVERIFY(room->edit(1)->isReadOnly());
        QVERIFY(room->sign(2)->isVisible());
        QVERIFY(!room->clueLabel(2)->text().isEmpty());
        guess("800");
        QCOMPARE(room->sign(2)->text(), QString("> X"));
        // The larger sign is written larger than the smaller one.
        QVERIFY(room->sign(2)->font().pixelSize() > room->sign(1)->font().pixelSize());
        QVERIFY(room->rules().upper() <= 800);
        // The hidden ETesta box holds the clue's number, which must lie strictly between the two
        // guesses unless the clue is "?".
        const int shown = room->findChild<platform::Edit *>("ETesta")->text().toInt();
        if (room->clueLabel(3)->text() != "?")
            QVERIFY(shown > 200 && shown < 800);
        QCOMPARE(room->edit(1)->text(), QString("200"));
        QCOMPARE(room->edit(2)->text(), QString("800"));
    }

    // Keys typed against the text left in the box: non-digits are dropped, input stops at three
    // digits, and test mode lets the letter through.
    void typing_data()
    {
        QTest::addColumn<int>("testMode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits only") << 0 << "a,.-5 x9" << "59";
        QTest::newRow("no more than 999") << 0 << "12345" << "123";
        QTest::newRow("test mode's letter code") << 1 << "j" << "j";
    }
    void typing()
    {
        QFETCH(int, testMode);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        core::systemSettings().testMode = quint8(testMode);
        gameState().masterAnswer = testMode ? "J" : "ravun4";
        open(47);
        QTest::keyClicks(focus(), keys);
        QCOMPARE(room->edit(1)->text(), text);
        // Alt with a letter is taken as a command and leaves the box unchanged.
        QTest::keyClick(focus(), Qt::Key_A, Qt::AltModifier); // Alt with a letter is a command
        QCOMPARE(room->edit(1)->text(), text);
        // Nor does anything but digits come in by pasting or dropping.
        QApplication::clipboard()->setText("4");
        room->edit(1)->clear();
        // Pasting "4" into the empty box leaves it empty; inserting "4a" is refused whole, while
        // "9876" is cut to three digits.
        QTest::keyClick(focus(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(room->edit(1)->text(), QString());
        room->edit(1)->insert(testMode ? "k" : "4a");
        QCOMPARE(room->edit(1)->text(), testMode ? QString("k") : QString());
        room->edit(1)->clear();
        room->edit(1)->insert("9876");
        QCOMPARE(room->edit(1)->text(), QString("987"));
        room->edit(1)->clear();
        if (testMode) {
            // The master letter is X itself.
            room->edit(1)->setText("j");
            QTest::keyClick(focus(), Qt::Key_Return);
            QCOMPARE(room->sign(1)->text(), QString("= X"));
            QTRY_VERIFY(room.isNull());
            QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        }
    }

    // Return on an empty box makes no guess and plays no sound; after one guess, clicking the
    // judged box sends focus to the next row, typing into the old box changes nothing, and F1
    // still reaches help.
    void emptyAndOldBoxesDoNothing()
    {
        open(47);
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(room->guessIndex(), 0);
        QTest::keyClicks(focus(), "12");
        QTest::keyClick(focus(), Qt::Key_Backspace);
        QTest::keyClick(focus(), Qt::Key_Backspace);
        QCOMPARE(room->edit(1)->text(), QString());
        QVERIFY(fixture.sounds.played().isEmpty());
        guess("40");
        QCOMPARE(room->guessIndex(), 1);
        QTest::mouseClick(room->edit(1), Qt::LeftButton);
        QCOMPARE(focus(), static_cast<QWidget *>(room->edit(2)));
        QTest::keyClicks(room->edit(1), "7");
        QTest::keyClick(room->edit(1), Qt::Key_Return);
        QCOMPARE(room->edit(1)->text(), QString("40"));
        QCOMPARE(room->guessIndex(), 1);
        QTest::keyClick(focus(), Qt::Key_F1);
        QVERIFY(fixture.screens.calls.contains("help RTgis"));
    }

    void endings_data()
    {
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("line");
        // A win on the third and on the twelfth guess both leave up; eleven zeros and a near miss
        // leave down, with the secret shown after the verdict.
        QTest::newRow("found on the third") << QStringList{"500", "250", "321"} << "up" << leaveLines[0];
        QTest::newRow("found on the twelfth") << (QStringList(11, "999") + QStringList{"321"}) << "up"
                                              << leaveLines[0];
        QTest::newRow("twelve wrong") << (QStringList(11, "0") + QStringList{"322"}) << "down"
                                      << leaveLines[2] + "   X = 321";
    }
    void endings()
    {
        QFETCH(QStringList, guesses);
        QFETCH(QString, exit);
        QFETCH(QString, line);
        open(321);
        LastSeconds end;
        QTimer probe;
        // The probe starts before the first guess so it catches the room's last seconds.
        watchLastSeconds(probe, end);
        for (int i = 0; i < guesses.size(); ++i) {
            QCOMPARE(int(gameState().roomFinished), 0);
            guess(guesses[i]);
        }
        QTRY_VERIFY(room.isNull());
        QVERIFY(end.seen);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(end.verdict, line);
        // The guess count after the last-seconds input equals the guesses typed, so that input
        // added none.
        QCOMPARE(end.guesses, int(guesses.size()));
        QCOMPARE(end.helpCalls, QStringList());
        QCOMPARE(fixture.soundNames().contains("applad"), exit == "up");
        // Each guess but the last plays "next"; the last plays the applause only on a win.
        QCOMPARE(fixture.soundNames().count("next"), int(guesses.size()) - 1);
    }

    // The journey fetched during the room's last seconds: the room is gone at once and
    // its wait does not come back to it.
    void closedDuringTheLastWait()
    {
        open(47);
        // A zero-delay shot set before the winning guess runs inside the room's wait, sets the
        // exit direction and closes the room.
        QTimer::singleShot(0, this, [this] {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (room)
                room->close();
        });
        guess("47");
        QTRY_VERIFY(room.isNull());
        // Advancing the platform time by 10000 and waiting lets any timed step left over run; the
        // exit direction must still be the one set here.
        platform::TimeSource::instance().advance(10000);
        QTest::qWait(30);
        QCOMPARE(gameState().exitDirection.toString(), QString("hemtat"));
    }

    // A global key whose screen outlives the room (the time ran out behind the help
    // screen): the key handler comes back to a room that is closing and leaves it be.
    void roomClosedBehindAGlobalKey()
    {
        open(47);
        QTest::keyClicks(focus(), "47");
        // The help call closes the room while F1's handler is still running.
        fixture.screens.onCall = [this](const QString &call) {
            if (call.startsWith("help") && room)
                room->close();
        };
        QTest::keyClick(focus(), Qt::Key_F1);
        fixture.screens.onCall = nullptr;
        QTRY_VERIFY(room.isNull());
        // The right number was in the box, yet nothing was judged.
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QVERIFY(!fixture.soundNames().contains("applad"));
        QVERIFY(!fixture.soundNames().contains("next"));
    }

    // The end-to-end player's view: halving wins, the bad player loses.
    void pupilsView_data()
    {
        // Secrets at both ends of the range and one in the middle.
        QTest::addColumn<int>("secret");
        QTest::addColumn<bool>("solve");
        QTest::newRow("0 solved") << 0 << true;
        QTest::newRow("999 solved") << 999 << true;
        QTest::newRow("518 solved") << 518 << true;
        QTest::newRow("999 failed") << 999 << false;
        QTest::newRow("0 failed") << 0 << false;
    }
    void pupilsView()
    {
        QFETCH(int, secret);
        QFETCH(bool, solve);
        open(secret);
        int turns = 0;
        // At most twelve turns, stopping once finished; each turn nextSteps gives two steps, text
        // typed into a box and then a key pressed.
        for (; turns < 12 && gameState().roomFinished == 0; ++turns) {
            const auto steps = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QCOMPARE(steps.size(), 2);
            QTest::keyClicks(steps[0].target, steps[0].text);
            QTest::keyClick(steps[1].target, Qt::Key(steps[1].key));
        }
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        // Halving a range of 0 to 999 finds any secret within ten guesses, as 2^10 = 1024 exceeds
        // the 1000 possible values.
        if (solve)
            QVERIFY(turns <= 10);
        // A room still open after finishing offers no further steps.
        if (room)
            QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
    }
};

// A full QApplication, since these tests show widgets and use the clipboard.
QTEST_MAIN(TestGis)
#include "tst_gis.moc"
