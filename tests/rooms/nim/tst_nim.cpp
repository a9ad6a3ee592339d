/*
 * Tests the Nim room end to end by driving its widgets with simulated keys, clicks and waits, and
 * checking its labels, focus, stones, sounds and game state. The fixture records the sounds played
 * and the screen calls. The data folder gets a picture, sound files and a games file in
 * initTestCase, and init resets the shared game state before each test. Most tests call open() to
 * build a room with chosen heaps. Tests that must see the computer's short thinking pause use
 * whileThinking or a zero-interval timer, because the pause ends before control returns to the
 * test.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/LblEffct.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/nim/unNim.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace rooms;
using core::gameState;

namespace {
// The room's lines, as a games file holds them; the count has its own prompt.
const QStringList lines = {"Which heap?", "How many?", "I take", "from heap", "Not allowed!", "Thinking ...", "Level",
                           "I win!", "You win!"};
} // namespace

class TestNim : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    // A QPointer, so it turns null when the room deletes itself at the end or is closed; tests
    // wait on room.isNull() for that.
    QPointer<TFNim> room;

    void open(int level, NimHeaps heaps)
    {
        // Replacing the dealt heaps and then calling showHeaps makes the visible stones match the
        // chosen position; clearing the records afterwards leaves later checks seeing only what
        // the test itself caused.
        room = TFNim::Rum(QStringLiteral("RTnim"), level);
        QVERIFY(room);
        room->rules().setHeaps(heaps);
        room->showHeaps();
        fixture.sounds.clear();
        fixture.screens.calls.clear();
    }
    // Returns null when no child has that object name, so helpers built on it assume the name
    // exists.
    template <class T> T *child(const char *name) const { return room->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<platform::Label>(label)->text(); }
    platform::Edit *box(const char *name) const { return child<platform::Edit>(name); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    QStringList sounds() const { return fixture.soundNames(); }
    int stonesShown(int heap) const
    {
        int n = 0;
        // Heap index 2 has five stone widgets and the others seven, so with heaps {7, 4, 5} this
        // counts 7, 4 and 5.
        for (int k = 1; k <= (heap == 2 ? 5 : 7); ++k)
            n += room->stone(heap, k)->isVisible() ? 1 : 0;
        return n;
    }
    // Types into the box that has the focus, key by key (press and release).
    void type(const QString &keys)
    {
        // focus() is read again for each key because a heap letter moves the focus from EFing1 to
        // EFing2 before the count is typed.
        for (QChar c : keys)
            QTest::keyClick(focus(), c.toLatin1());
    }
    // Runs action once while the computer thinks (its pause is short in game time, so
    // it is caught from inside the event loop), and waits until it has run.
    void whileThinking(const std::function<void()> &action)
    {
        // done is set before action runs, so the action runs only once even if it spins the event
        // loop and the timer fires again.
        bool done = false;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!done && room && room->thinking()) {
                done = true;
                action();
            }
        });
        probe.start();
        // The wait also ends if the room is destroyed; QVERIFY(done) then fails the test, because
        // the pause was never seen.
        QTRY_VERIFY_WITH_TIMEOUT(done || !room, 10000);
        QVERIFY(done);
    }
    // Until the pupil may move again (or the room is over).
    void waitForPupil()
    {
        // The pupil may move when it is their turn and nothing is animating; a finished or deleted
        // room also ends the wait, so callers must check for that.
        QTRY_VERIFY_WITH_TIMEOUT(!room || room->finished() || (room->playersTurn() && !room->busy()), 10000);
    }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QImage pic(640, 480, QImage::Format_RGB32);
        pic.fill(QColor(60, 44, 30));
        // Each sound file holds only "RIFF"; the games file puts another room's id and a line
        // before RTnim, so the room has to find its own section among others.
        pic.save(data.path() + "pic/zar420.bmp");
        for (const char *s : {"next", "nono", "nimmark", "knock"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        data.writeText("eng", "games.txt", QStringList{"RTother", "x", "RTnim"} + lines);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomTitle = "The Nim Room";
        core::usual().setSoundSwitch(true);
    }
    // Deleting a null pointer does nothing, so this is harmless when the room has already closed
    // itself.
    void cleanup() { delete room.data(); }

    void entry_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("room 8") << 1;
        QTest::newRow("room 39") << 2;
    }
    void entry()
    {
        QFETCH(int, level);
        // These are set to the opposite of what Rum should leave, so the later checks prove the
        // entry resets them.
        gameState().exitDirection = "up";
        gameState().roomFinished = 1;
        fixture.screens.calls.clear();
        room = TFNim::Rum("RTnim", level);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTnim 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTnim"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QCOMPARE(int(gameState().roomFinished), 0);
        QVERIFY(room->isVisible());
        QCOMPARE(text("LRumsNamn"), QString("The Nim Room"));
        QCOMPARE(text("LGradText"), QString("Level"));
        QCOMPARE(text("LGrad"), QString::number(level));
        QCOMPARE(text("LQuest1"), lines[0]);
        QCOMPARE(text("LQuest2"), lines[1]);
        QVERIFY(!child<platform::Label>("LQuest2")->isVisible());
        QCOMPARE(focus(), static_cast<QWidget *>(box("EFing1")));
        const NimHeaps h = room->rules().heaps();
        // Dealt heaps: A and B hold 4 to 7 stones and C always holds exactly 5.
        QVERIFY(h[0] >= 4 && h[0] <= 7 && h[1] >= 4 && h[1] <= 7 && h[2] == 5);
        for (int heap = 0; heap < 3; ++heap)
            QCOMPARE(stonesShown(heap), h[std::size_t(heap)]);
        QVERIFY(room->playersTurn());
        QVERIFY(!room->busy());
    }

    // A whole turn by keys: the letter, the count, the stones leave one by one, then
    // the computer thinks, says its move and makes it.
    void aTurnByKeys()
    {
        // Nim sum 7^4^5 = 6; taking 6 from A leaves {1, 4, 5}, where 1^4^5 = 0, so the computer
        // starts its turn in a lost position.
        open(1, {7, 4, 5});
        type("a");
        QCOMPARE(text("LHog"), QString("A"));
        QVERIFY(child<platform::Label>("LQuest2")->isVisible());
        QCOMPARE(focus(), static_cast<QWidget *>(box("EFing2")));
        QCOMPARE(sounds(), QStringList{"next"});
        type("6");
        QCOMPARE(text("LAntal"), QString("6"));
        QVERIFY(room->busy());
        // These keys come while the six stones leave; afterKeys below shows that the heaps stayed
        // {1, 4, 5}.
        type("b2"); // nothing counts while the stones move
        struct {
            NimHeaps heaps, afterKeys;
            int shownOfA = 0, nimmarks = 0;
            QString quest, hog;
            bool fingShown = true, pausFocused = false;
        } thinking;
        whileThinking([&] {
            thinking.heaps = room->rules().heaps();
            thinking.shownOfA = stonesShown(0);
            thinking.nimmarks = int(sounds().count("nimmark"));
            thinking.quest = text("LQuest1");
            thinking.hog = text("LHog");
            thinking.fingShown = box("EFing1")->isVisible();
            thinking.pausFocused = focus() == box("EPaus");
            type("c1"); // nor while the computer thinks
            thinking.afterKeys = room->rules().heaps();
        });
        QVERIFY(thinking.heaps == (NimHeaps{1, 4, 5}));
        QVERIFY(thinking.afterKeys == (NimHeaps{1, 4, 5}));
        QCOMPARE(thinking.shownOfA, 1);
        // One nimmark sound for each stone taken, six here, and A shows 7 - 6 = 1 stone.
        QCOMPARE(thinking.nimmarks, 6);
        QCOMPARE(thinking.quest, lines[5]);
        QCOMPARE(thinking.hog, QString());
        QVERIFY(!thinking.fingShown);
        QVERIFY(thinking.pausFocused);
        waitForPupil();
        if (QTest::currentTestFailed())
            return;
        const NimHeaps after = room->rules().heaps();
        // 10 is 1 + 4 + 5, the stones left before the computer's move, so taken is what the
        // computer removed.
        const int taken = 10 - (after[0] + after[1] + after[2]);
        QVERIFY(taken >= 1);
        // The computer takes from only one heap, so the one index that differs from {1, 4, 5}
        // names it.
        int heap = -1;
        for (int i = 0; i < 3; ++i)
            if (after[std::size_t(i)] != (NimHeaps{1, 4, 5})[std::size_t(i)])
                heap = i;
        QCOMPARE(text("LFel"), QString("I take %1 from heap %2").arg(taken).arg(NimRules::letter(heap)));
        QCOMPARE(stonesShown(heap), after[std::size_t(heap)]);
        QCOMPARE(text("LQuest1"), lines[0]);
        QCOMPARE(focus(), static_cast<QWidget *>(box("EFing1")));
        // x is no heap letter, so the key both clears the computer's words and shows the error
        // line.
        type("x"); // the next key clears the computer's words (and is a bad input itself)
        QCOMPARE(text("LFel"), lines[4]);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("no such heap") << "d";
        QTest::newRow("a digit for the heap") << "1";
        QTest::newRow("an empty heap") << "b";
        QTest::newRow("none taken") << "a0";
        QTest::newRow("more than the heap") << "c6";
        QTest::newRow("a letter for the count") << "ax";
        QTest::newRow("a blank for the count") << "a ";
    }
    void badInput()
    {
        QFETCH(QString, keys);
        // With {3, 0, 5}, B is empty and C has only 5, so "b" and "c6" fail on the heap's contents
        // and "d" fails on the letter.
        open(1, {3, 0, 5});
        type(keys);
        QCOMPARE(sounds().last(), QString("nono"));
        QCOMPARE(text("LFel"), lines[4]);
        QVERIFY(room->rules().heaps() == (NimHeaps{3, 0, 5}));
        QVERIFY(!room->busy());
        QCOMPARE(text("LHog"), QString());
        QCOMPARE(text("LAntal"), QString());
        QCOMPARE(box("EFing1")->text(), QString());
        QVERIFY(!child<platform::Label>("LQuest2")->isVisible());
        QCOMPARE(text("LQuest1"), lines[0]);
        QCOMPARE(focus(), static_cast<QWidget *>(box("EFing1")));
        // and the pupil simply goes on
        type("c2");
        QCOMPARE(text("LAntal"), QString("2"));
        QVERIFY(room->busy());
        QCOMPARE(text("LFel"), QString());
    }

    void clicksChooseTheHeap()
    {
        open(1, {4, 6, 5});
        // A click on any stone selects that stone's heap; index 1 is heap B.
        QTest::mouseClick(room->stone(1, 3), Qt::LeftButton);
        QCOMPARE(text("LHog"), QString("B"));
        QCOMPARE(focus(), static_cast<QWidget *>(box("EFing2")));
        // another heap, by a double click on its letter (the press and release, then
        // the second press as Qt delivers it): the same heap, whatever the second does
        fixture.sounds.clear();
        auto *letterC = child<TLabelEffect>("LabelEffect3");
        // The press and release, the double click, then a last release, in the order a real double
        // click arrives.
        QTest::mouseClick(letterC, Qt::LeftButton);
        QTest::mouseDClick(letterC, Qt::LeftButton);
        QTest::mouseRelease(letterC, Qt::LeftButton);
        QCOMPARE(text("LHog"), QString("C"));
        QVERIFY(sounds().count("next") >= 1);
        // a click beside the heaps does nothing
        QTest::mouseClick(child<platform::Image>("Image1"), Qt::LeftButton, {}, QPoint(600, 450));
        QCOMPARE(text("LHog"), QString("C"));
        type("2");
        // while the computer thinks a click is nothing
        NimHeaps heaps;
        QString hog = "?";
        bool stillThinking = false;
        whileThinking([&] {
            heaps = room->rules().heaps();
            QTest::mouseClick(room->stone(0, 1), Qt::LeftButton);
            hog = text("LHog");
            stillThinking = room->thinking();
        });
        // Typing 2 took two of C's five stones, leaving 3; the click on A's stone during the pause
        // chose no heap.
        QVERIFY(heaps == (NimHeaps{4, 6, 3}));
        QCOMPARE(hog, QString());
        QVERIFY(stillThinking);
    }

    // Keys that type nothing into the box: a key let go that was pressed on the screen
    // before, Enter, arrows, command keys; Alt with a letter types nothing either.
    void keysThatAreNoMove()
    {
        open(2, {4, 4, 5});
        QWidget *fing = box("EFing1");
        // A release with no matching press in this room must not count as a letter.
        QTest::keyRelease(fing, Qt::Key_A); // held down from the rules screen
        QTest::keyClick(fing, Qt::Key_Return);
        QTest::keyClick(fing, Qt::Key_Left);
        QTest::keyClick(fing, Qt::Key_Shift);
        QVERIFY(sounds().isEmpty());
        QCOMPARE(text("LFel"), QString());
        QTest::keyClick(fing, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(box("EFing1")->text(), QString());
        // F1 asks for the help screen, which the fixture records as "help RTnim", without touching
        // the move in progress.
        QTest::keyClick(fing, Qt::Key_F1);
        QVERIFY(fixture.screens.calls.contains("help RTnim"));
        QCOMPARE(text("LHog"), QString());
        QVERIFY(sounds().isEmpty());
        QCOMPARE(focus(), fing);
    }

    void endings_data()
    {
        QTest::addColumn<NimHeaps>("heaps");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("line");
        // Taking C's two stones ends the game for the pupil; from {0, 0, 3}, taking one leaves
        // two, which the computer takes in one move.
        QTest::newRow("the pupil takes the last stone") << NimHeaps{0, 0, 2} << "c2" << "up" << lines[8];
        QTest::newRow("the computer takes the last stone") << NimHeaps{0, 0, 3} << "c1" << "down" << lines[7];
    }
    void endings()
    {
        QFETCH(NimHeaps, heaps);
        QFETCH(QString, keys);
        QFETCH(QString, exit);
        QFETCH(QString, line);
        open(1, heaps);
        // What the room shows in its last seconds, seen from inside its wait.
        struct {
            bool seen = false;
            QString line, fel;
            QRect place;
            int size = 0;
            QColor color;
            bool over = false;
        } end;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            // Only the first tick after finished() becomes true records the end screen.
            if (end.seen || !room || !room->finished())
                return;
            end.seen = true;
            auto *quest = child<platform::Label>("LQuest1");
            end.line = quest->text();
            end.place = quest->geometry();
            end.size = quest->font().pixelSize();
            end.color = quest->palette().color(QPalette::WindowText);
            end.fel = text("LFel");
            end.over = room->rules().over();
            // Typed during the final wait; the room must still close on its own, which QTRY_VERIFY
            // below waits for.
            QTest::keyClicks(box("EFing1"), "a1"); // the room only waits now
        });
        probe.start();
        type(keys);
        QTRY_VERIFY(room.isNull());
        QVERIFY(end.seen);
        QVERIFY(end.over);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(end.line, line);
        // The closing line sits at top 155, 40 high, in a 28-pixel red font.
        QCOMPARE(end.place.top(), 155);
        QCOMPARE(end.place.height(), 40);
        QCOMPARE(end.size, 28);
        QCOMPARE(end.color, QColor(Qt::red));
        QCOMPARE(end.fel, QString());
        QCOMPARE(sounds().last(), QString("knock"));
    }

    // A global key that closes the room while the computer thinks or the stones move
    // (a fetched journey): nothing of the room runs afterwards.
    void closedDuringTheComputersTurn_data()
    {
        QTest::addColumn<bool>("thinking");
        QTest::newRow("while thinking") << true;
        QTest::newRow("while the stones move") << false;
    }
    void closedDuringTheComputersTurn()
    {
        QFETCH(bool, thinking);
        open(1, {7, 4, 5});
        // Escape asks the fixture for a player file ("file E"); the hook stands in for it by
        // setting the exit direction and closing the current form.
        fixture.screens.onPlayerFile = [](char) {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (auto *form = qobject_cast<platform::Form *>(gameState().currentScreen.data()))
                form->close();
        };
        type("a1");
        if (thinking)
            whileThinking([this] { QTest::keyClick(focus(), Qt::Key_Escape); });
        else
            QTest::keyClick(focus(), Qt::Key_Escape);
        fixture.screens.onPlayerFile = nullptr;
        QVERIFY(fixture.screens.calls.contains("file E"));
        QTRY_VERIFY(room.isNull());
        const int played = int(fixture.sounds.played().size());
        // Advancing the time source by 10000 and giving the event loop 50 ms lets any room timers
        // still pending fire; the unchanged sound count shows none did.
        platform::TimeSource::instance().advance(10000);
        QTest::qWait(50);
        QCOMPARE(int(fixture.sounds.played().size()), played);
        QCOMPARE(gameState().exitDirection.toString(), QString("hemtat"));
    }

    // The end-to-end player's view: it wins with the perfect moves and loses with
    // the others, at both levels.
    void pupilsView_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("solve");
        QTest::newRow("level 1 solved") << 1 << true;
        QTest::newRow("level 1 failed") << 1 << false;
        QTest::newRow("level 2 solved") << 2 << true;
        QTest::newRow("level 2 failed") << 2 << false;
    }
    void pupilsView()
    {
        QFETCH(int, level);
        QFETCH(bool, solve);
        room = TFNim::Rum("RTnim", level);
        // The 40-turn cap keeps the loop bounded if the room never finishes.
        for (int turn = 0; turn < 40 && room && !room->finished(); ++turn) {
            waitForPupil();
            if (QTest::currentTestFailed())
                return;
            if (!room || room->finished())
                break;
            // nextSteps gives the widget and text for each key of a move that aims to win or to
            // lose; typing them plays one pupil turn.
            const auto steps = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QVERIFY(!steps.isEmpty());
            for (const core::PlayStep &s : steps)
                QTest::keyClicks(s.target, s.text);
        }
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        // The room may still be alive during its closing wait, and then it offers no steps.
        if (room) // the last seconds only wait: there is nothing to do
            QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
    }
};

QTEST_MAIN(TestNim)
#include "tst_nim.moc"
