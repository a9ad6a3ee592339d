/*
 * Drives the code-breaking room through its real widgets. A fixture records sounds and screen
 * calls, and a temporary data folder supplies a picture, two sounds and the text lines. Each test
 * opens a room with OpenMastRoom, usually pinning the secret with setCode, then types guesses into
 * whichever box holds the focus, so it follows the room as it moves the focus from box to box. The
 * ending tests watch from a zero-interval timer that runs inside the room's final wait, because
 * afterwards the room deletes itself and is seen only as a QPointer gone null.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/mast/unMast.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// Written after the "RTmast" key in games.txt; the entry test expects the first three on the
// labels LnGiss, Lnhelt and LnSiff.
const QStringList lines = {"Guess", "Right place", "Wrong place", "LAST!"};
// Written after "RTleave" in geom.txt; endings_data pairs index 0 with exit "up", 1 with "left"
// and 2 with "down".
const QStringList leaveLines = {"Broken!", "So close!", "Not this time."};
} // namespace

class TestMast : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    // A QPointer turns null once the room deletes itself, which the ending tests wait for, and it
    // makes cleanup's delete a no-op in that case.
    QPointer<TFMast> room;

    // An empty code keeps the room's own secret, as pupilsView needs. Sounds and screen calls are
    // cleared after opening, so later checks see only what the guesses caused.
    void open(int length, const QString &code)
    {
        room = TFMast::OpenMastRoom(QStringLiteral("RTmast"), length);
        QVERIFY(room);
        if (!code.isEmpty())
            room->rules().setCode(code);
        fixture.sounds.clear();
        fixture.screens.calls.clear();
    }
    template <class T> T *child(const char *name) const { return room->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<platform::Label>(label)->text(); }
    QStringList memo(const char *name) const { return child<platform::Memo>(name)->lines(); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Types a guess into the box with the focus and presses Enter.
    void guess(const QString &digits)
    {
        // Typing goes to the focused widget rather than a fixed box, so these checks also prove
        // that the room moved the focus to the next box.
        QWidget *box = focus();
        QTest::keyClicks(box, digits);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // The stage must be shown and active, otherwise QApplication::focusWidget stays null and
        // every focus check and guess would miss.
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // A plain 640x480 picture and wav files holding only "RIFF" are enough for the room to
        // open and play its sounds.
        QImage pic(640, 480, QImage::Format_RGB32);
        pic.fill(QColor(120, 92, 56));
        pic.save(data.path() + "pic/zar305.bmp");
        for (const char *s : {"next", "knock"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        data.writeText("eng", "games.txt", QStringList{"RTnim", "a", "b", "RTmast"} + lines);
        data.writeText("eng", "geom.txt", QStringList{"RTleave"} + leaveLines);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        // Shared game state is set afresh before each test, since rooms read and change it.
        gameState().clockRunning = 1;
        gameState().roomTitle = "The Code Room";
        gameState().lettersAllowed = 1; // as the dispatcher leaves it
        core::usual().setSoundSwitch(true);
    }
    void cleanup()
    {
        delete room.data();
        // The typing test turns test mode on; it is reset here so that later tests run in normal
        // mode.
        core::systemSettings().testMode = 0;
    }

    void entry_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("room 12") << 2;
        QTest::newRow("room 56") << 3;
    }
    void entry()
    {
        QFETCH(int, length);
        // Preset to the opposite values, so the checks below show that opening the room sets the
        // exit to "down" and roomFinished to 0.
        gameState().exitDirection = "up";
        gameState().roomFinished = 1;
        room = TFMast::OpenMastRoom("RTmast", length);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTmast 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTmast"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QCOMPARE(int(gameState().roomFinished), 0);
        QCOMPARE(int(gameState().lettersAllowed), 0);
        QCOMPARE(text("LRumsnamn"), QString("The Code Room"));
        QCOMPARE(text("LnGiss"), lines[0]);
        QCOMPARE(text("Lnhelt"), lines[1]);
        QCOMPARE(text("LnSiff"), lines[2]);
        QCOMPARE(text("LX"), QString(length, 'X'));
        QVERIFY(!child<platform::Label>("LLast")->isVisible());
        QVERIFY(!child<platform::Label>("LLeave")->isVisible());
        QCOMPARE(memo("Memo1"), QStringList{"1"});
        QCOMPARE(memo("Memo2"), QStringList());
        platform::Edit *first = room->edit(1);
        QCOMPARE(focus(), static_cast<QWidget *>(first));
        QCOMPARE(first->maxLength(), length);
        // Fourteen pixels per digit plus four: two digits give 32, three give 46.
        QCOMPARE(first->width(), 14 * length + 4);
        QCOMPARE(first->geometry().topLeft(), QPoint(212, 94));
        QCOMPARE(room->edit(15)->y(), 434);
        for (int i = 2; i <= 15; ++i)
            QVERIFY(!room->edit(i)->isVisible());
        const QString code = room->rules().code();
        QCOMPARE(int(code.size()), length);
        QVERIFY(code.toInt() >= 0 && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }));
        // A hidden edit holding the secret.
        auto *secret = child<platform::Edit>("ETest");
        QCOMPARE(secret->text(), code);
        QVERIFY(!secret->isVisible());
    }

    void guessesAndTheirCounts()
    {
        // Code 112 and guess 121: only the first 1 is in place, giving 1; the remaining 1,2
        // against 2,1 match twice, giving 2, the values that Memo2 and Memo3 must show.
        open(3, "112");
        auto *list = child<platform::Memo>("Memo1");
        const int height = list->height();
        guess("121");
        QCOMPARE(memo("Memo2"), QStringList{"1"});
        QCOMPARE(memo("Memo3"), QStringList{"2"});
        QCOMPARE(memo("Memo1"), (QStringList{"1", "2"}));
        // Each guess adds a 24-pixel row to the number list, and both count lists keep the same
        // height.
        QCOMPARE(list->height(), height + 24);
        QCOMPARE(child<platform::Memo>("Memo2")->height(), list->height());
        QCOMPARE(child<platform::Memo>("Memo3")->height(), list->height());
        QCOMPARE(room->guessIndex(), 1);
        // The focus moves on to box 2, 28 pixels below box 1 (y 94 to 122), while box 1 stays
        // visible and read-only.
        QCOMPARE(focus(), static_cast<QWidget *>(room->edit(2)));
        QCOMPARE(room->edit(2)->geometry().topLeft(), QPoint(212, 122));
        QVERIFY(room->edit(1)->isVisible());
        QVERIFY(room->edit(1)->isReadOnly());
        QCOMPARE(fixture.soundNames(), QStringList{"next"});
        // 555 shares no digit with 112, so both counts are 0.
        guess("555");
        QCOMPARE(memo("Memo2"), (QStringList{"1", "0"}));
        QCOMPARE(memo("Memo3"), (QStringList{"2", "0"}));
        // The lines of the lists stand beside their boxes.
        const QFontMetrics fm(list->font());
        for (int row = 0; row < 2; ++row) {
            const QRect line = list->cursorRect(QTextCursor(list->document()->findBlockByNumber(row)));
            const int middle = list->y() + line.center().y();
            const QRect box = room->edit(row + 1)->geometry();
            QVERIFY2(std::abs(middle - box.center().y()) <= 5, qPrintable(QString("row %1: %2 vs %3").arg(row).arg(middle).arg(box.center().y())));
        }
        // The room's own view of the sheet.
        const QList<MastGuess> shown = room->shownGuesses();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].guess, QString("121"));
        QVERIFY(shown[0].score == (MastScore{1, 2}));
    }

    void typing_data()
    {
        QTest::addColumn<int>("testMode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Letters and punctuation are dropped; the two-digit limit cuts 1234 to 12; with test mode
        // on and masterAnswer "J", a typed j is kept.
        QTest::newRow("digits only") << 0 << "a,.-5x9" << "59";
        QTest::newRow("no more than the code") << 0 << "1234" << "12";
        QTest::newRow("test mode's letter code") << 1 << "j" << "j";
    }
    void typing()
    {
        QFETCH(int, testMode);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        core::systemSettings().testMode = quint8(testMode);
        gameState().masterAnswer = testMode ? "J" : "ravun4";
        open(2, "47");
        QTest::keyClicks(focus(), keys);
        QCOMPARE(room->edit(1)->text(), text);
        QTest::keyClick(focus(), Qt::Key_A, Qt::AltModifier); // Alt with a letter is a command
        QCOMPARE(room->edit(1)->text(), text);
    }

    void aShortGuessAndOldBoxesDoNothing()
    {
        open(2, "47");
        // Too short: no guess is counted and no sound plays. Backspace empties the box, so that
        // "40" gives exactly two digits.
        guess("4");
        QCOMPARE(room->guessIndex(), 0);
        QVERIFY(fixture.sounds.played().isEmpty());
        QTest::keyClick(focus(), Qt::Key_Backspace);
        guess("40");
        QCOMPARE(room->guessIndex(), 1);
        // The first box keeps its guess: a click does not open it, Enter in it scores nothing.
        QTest::mouseClick(room->edit(1), Qt::LeftButton);
        QCOMPARE(focus(), static_cast<QWidget *>(room->edit(2)));
        QTest::keyClicks(room->edit(1), "7");
        QTest::keyClick(room->edit(1), Qt::Key_Return);
        QCOMPARE(room->edit(1)->text(), QString("40"));
        QCOMPARE(room->guessIndex(), 1);
        QCOMPARE(memo("Memo2"), QStringList{"1"});
        // F1 asks the screens for the room's help.
        QTest::keyClick(focus(), Qt::Key_F1);
        QVERIFY(fixture.screens.calls.contains("help RTmast"));
    }

    void endings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("line");
        // Code 123. Solved on the third guess leads up; 124 on the fifteenth guess has two digits
        // in place and leads left; 132 has one digit in place and leads down.
        QTest::newRow("broken on the third") << "123" << QStringList{"456", "321", "123"} << "up" << leaveLines[0];
        QTest::newRow("fifteenth one short") << "123" << (QStringList(14, "999") + QStringList{"124"}) << "left"
                                             << leaveLines[1];
        QTest::newRow("fifteenth far off") << "123" << (QStringList(14, "999") + QStringList{"132"}) << "down"
                                           << leaveLines[2];
        QTest::newRow("two digits, broken at last") << "55" << (QStringList(14, "00") + QStringList{"55"}) << "up"
                                                    << leaveLines[0];
    }
    void endings()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, guesses);
        QFETCH(QString, exit);
        QFETCH(QString, line);
        open(int(code.size()), code);
        // What the room shows in its last seconds, seen from inside its wait.
        struct {
            bool seen = false;
            bool verdictShown = false;
            QString verdict;
            QStringList visibleHeadings, full, numbers;
        } end;
        // A zero-interval timer fires whenever the event loop runs, including inside the room's
        // own wait, so the probe sees the finished room before it deletes itself.
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            // Runs once, and only while the room exists and reports that it has finished.
            if (end.seen || !room || !room->finished())
                return;
            end.seen = true;
            auto *verdict = child<platform::Label>("LLeave");
            end.verdictShown = verdict->isVisible();
            end.verdict = verdict->text();
            for (const char *name : {"LnGiss", "LX", "Lnhelt", "LnSiff"})
                if (child<QWidget>(name)->isVisible())
                    end.visibleHeadings << name;
            // Keys in the room's last seconds change nothing.
            platform::Edit *last = room->edit(int(guesses.size()));
            QTest::keyClicks(last, "1");
            QTest::keyClick(last, Qt::Key_Return);
            end.full = memo("Memo2");
            end.numbers = memo("Memo1");
        });
        probe.start();
        for (int i = 0; i < guesses.size(); ++i) {
            // The "LAST!" label shows only while the fifteenth guess is being typed.
            QCOMPARE(child<platform::Label>("LLast")->isVisible(), i == 14);
            QCOMPARE(int(gameState().roomFinished), 0);
            guess(guesses[i]);
        }
        // The room deletes itself after its final wait.
        QTRY_VERIFY(room.isNull());
        QVERIFY(end.seen);
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), exit);
        QVERIFY(end.verdictShown);
        QCOMPARE(end.verdict, line);
        QCOMPARE(end.visibleHeadings, QStringList());
        // The knock sound is heard only when the room is solved.
        QCOMPARE(fixture.soundNames().contains("knock"), exit == "up");
        // One row per guess in both lists: the number list gains no row for a following guess, and
        // the keys typed at the end add nothing.
        QCOMPARE(end.full.size(), int(guesses.size()));
        QCOMPARE(end.numbers.size(), int(guesses.size()));
    }

    // The journey fetched during the room's last seconds: the room is gone at once and
    // its wait does not come back to it.
    void closedDuringTheLastWait()
    {
        open(2, "47");
        // Runs inside the wait that starts after the winning guess 47; it sets its own exit and
        // closes the room.
        QTimer::singleShot(0, this, [this] {
            gameState().exitDirection = QStringLiteral("hemtat");
            if (room)
                room->close();
        });
        guess("47");
        QTRY_VERIFY(room.isNull());
        // Advancing the time source and spinning the loop gives any pending step of the wait its
        // chance to run; the exit must still be the one set above.
        platform::TimeSource::instance().advance(5000);
        QTest::qWait(30);
        QCOMPARE(gameState().exitDirection.toString(), QString("hemtat"));
    }

    // The end-to-end player's view: it deduces the secret from the counts, or never
    // comes near it.
    void pupilsView_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("solve");
        QTest::newRow("2 solved") << 2 << true;
        QTest::newRow("3 solved") << 3 << true;
        QTest::newRow("3 failed") << 3 << false;
    }
    void pupilsView()
    {
        QFETCH(int, length);
        QFETCH(bool, solve);
        // An empty code keeps the secret the room chose, so the player has to deduce it.
        open(length, QString());
        for (int turn = 0; turn < 15 && gameState().roomFinished == 0; ++turn) {
            // Each turn gives two steps: text typed into a target, then a key pressed on a target.
            // The loop runs at most 15 turns and stops once the room is finished.
            const auto steps = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
            QCOMPARE(steps.size(), 2);
            QTest::keyClicks(steps[0].target, steps[0].text);
            QTest::keyClick(steps[1].target, Qt::Key(steps[1].key));
        }
        QCOMPARE(int(gameState().roomFinished), 1);
        QCOMPARE(gameState().exitDirection.toString(), QString(solve ? "up" : "down"));
        // A room still alive at the end must have no further steps to offer.
        if (room)
            QVERIFY(room->nextSteps(core::Aim::Solve).isEmpty());
    }
};

QTEST_MAIN(TestMast)
#include "tst_mast.moc"
