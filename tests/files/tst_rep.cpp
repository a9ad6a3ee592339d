/*
 * Tests the joker report screen, TFRep, through its two entry points, ShowReports and AwardReport.
 * Both block while the modal screen is up. Each test sets the game state and queues an action with
 * onReport. That action finds the screen from inside the modal loop and presses keys or clicks on
 * it. Once the call returns, the test checks the joker count, exit direction, clock and room left
 * behind. init builds a fresh fixture and data folder with the text, pictures and sounds the
 * screen loads. openRoom must run first in tests that need a room to leave.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/Anim32.h"
#include "files/Unrep.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/kit/RoomForm.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

using core::gameState;
using files::TFRep;

namespace {

// A room as the rooms are: its keys go to the global keys first, and it stops
// when it was closed meanwhile.
class TestRoom : public kit::RoomForm {
public:
    TestRoom() : RoomForm(QStringLiteral("TFTestRoom"))
    {
        // The guard is taken before globalKey because that call can open the report and the room
        // can be destroyed while it runs. A null guard and finished() both count as "room over",
        // so nothing is read from a deleted room.
        connect(events(), &platform::InputEvents::keyDown, this, [this](int &key, platform::ShiftState shift) {
            QPointer<TestRoom> self(this);
            core::usual().globalKey(key, shift);
            lastKeyOutcome() = !self || finished() ? QStringLiteral("room over") : QStringLiteral("room goes on");
        });
    }
    // A function-local static, so the outcome outlives the room it came from; init clears it
    // before each test.
    static QString &lastKeyOutcome()
    {
        static QString outcome;
        return outcome;
    }
};

// Runs action on the report screen once it is up; closes it if the action left it
// open, so that a fault fails the test instead of hanging it.
void onReport(const std::function<void(TFRep *)> &action)
{
    // ShowReports blocks in a modal loop, so the action can only run from a timer that loop
    // processes. The timer has no parent and is removed with deleteLater once the screen is found
    // or the tries run out.
    auto *poll = new QTimer;
    poll->setInterval(1);
    // Shared so that every copy of the lambda counts the same misses. After 20000 ticks the
    // polling stops, and the test then fails on seen staying false instead of hanging.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, action] {
        // Both visible and modal are required, so the action waits until the modal loop is running
        // and can receive keys and clicks.
        auto *rep = platform::Stage::instance().findChild<TFRep *>(QStringLiteral("TFRep"));
        if (rep && rep->isVisible() && rep->isModal()) {
            poll->stop();
            poll->deleteLater();
            // The action may close or delete the screen, so the guard is checked before the
            // fallback close. That close is deferred by a zero timer so it runs after the action
            // has returned.
            QPointer<TFRep> guard(rep);
            action(rep);
            if (guard && guard->isVisible() && !guard->isClosing())
                QTimer::singleShot(0, guard, [guard] { guard->close(); });
        } else if (++*tries > 20000) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

// Gives the three captions as the player sees them, with "-" for a hidden label, so a hidden label
// and an empty caption stay distinct.
QStringList shown(const TFRep *rep)
{
    QStringList l;
    for (const platform::Label *label : {rep->Label1, rep->Label2, rep->Label3})
        l << (label->isHidden() ? QStringLiteral("-") : label->caption());
    return l;
}

} // namespace

class TestRep : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::GameFixture> game;
    std::unique_ptr<testsupport::DataFolder> folder;
    QPointer<TestRoom> room;

    // roomNumber is set after showRoom, so the report sees 12 whatever beginRoom stored; tests
    // that need no room number overwrite it.
    void openRoom()
    {
        room = new TestRoom;
        room->beginRoom(10);
        room->showRoom();
        gameState().roomNumber = 12;
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game = std::make_unique<testsupport::GameFixture>(800, 600);
        folder = std::make_unique<testsupport::DataFolder>();
        // Each keyed block is an RT key followed by its lines. The expected captions below come
        // from these, for example "You have" plus 2 plus "jokers" gives "You have 2 jokers".
        folder->writeText(QStringLiteral("eng"), QStringLiteral("Files.txt"),
                          {"RTtitel", "title", "story", "play", "RTnyttrep", "A new joker!", "It ends a room.",
                           "Keep it.", "RToldrep", "You have", "joker", "jokers", "Click the scroll.",
                           "Then press Up:", "the room is solved.", "RTusedrep", "Joker used!", "Keep them.",
                           "Good luck!"});
        // The scroll: four frames of 110 x 307, told apart by their colour.
        QImage strip(440, 307, QImage::Format_RGB32);
        // Frame f gets red value 40 * (f + 1), that is 40, 80, 120 and 160, so each of the four
        // 110-pixel frames has its own colour.
        for (int f = 0; f < 4; ++f)
            for (int x = 0; x < 110; ++x)
                for (int y = 0; y < 307; ++y)
                    strip.setPixel(f * 110 + x, y, qRgb(40 * (f + 1), 20, 20));
        QVERIFY(strip.save(folder->path() + QStringLiteral("pic/zar306.bmp")));
        QImage band(64, 8, QImage::Format_RGB32);
        band.fill(QColor(30, 40, 90));
        QVERIFY(band.save(folder->path() + QStringLiteral("pic/zar309.bmp")));
        QVERIFY(band.save(folder->path() + QStringLiteral("pic/zar310.bmp")));
        for (const char *sound : {"zare2d", "mysko2"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(sound)), QByteArray("RIFF"));
        gameState().dataPath = folder->path();
        // The clock starts at 1, so tests can see the report set it to 0 while up and back to 1
        // afterwards.
        gameState().clockRunning = 1;
        core::systemSettings().language = QStringLiteral("eng");
        // Sound and music are switched on so that the jingles are recorded by the fixture.
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
        // Lets the report be opened through the screen directory, which the F3 test relies on when
        // the room's key handler calls globalKey.
        game->screens.onReport = [] { TFRep::ShowReports(); };
        TestRoom::lastKeyOutcome().clear();
    }
    void cleanup()
    {
        // room is a QPointer, so data() is null if the room has already gone, and deleting null
        // does nothing.
        delete room.data();
        game.reset();
        folder.reset();
    }

    void countAndOffer_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // Zero takes the plural like two and five; only a count of one gives "joker".
        QTest::newRow("none") << 0 << "You have 0 jokers";
        QTest::newRow("one") << 1 << "You have 1 joker";
        QTest::newRow("two") << 2 << "You have 2 jokers";
        QTest::newRow("five") << 5 << "You have 5 jokers";
    }
    void countAndOffer()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        openRoom();
        gameState().repCount = qint8(count);
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            // The clock stays stopped for as long as the report is up.
            QCOMPARE(gameState().clockRunning, quint8(0));
            QVERIFY(rep->Label4->isVisible());
            QCOMPARE(rep->Label4->caption(), line);
            // With none left there is nothing to open: the count alone.
            const bool offered = count > 0;
            QCOMPARE(rep->animate1->isVisible(), offered);
            const QStringList offer{"Click the scroll.", "Then press Up:", "the room is solved."};
            const QStringList none{"-", "-", "-"};
            QCOMPARE(shown(rep), offered ? offer : none);
            // While the scroll is offered, Label1 sits at y 323; in the spending test it moves to
            // 410 for the "Joker used!" line.
            if (offered)
                QCOMPARE(rep->Label1->y(), 323);
        });
        TFRep::ShowReports();
        QVERIFY(seen);
        // Only looking spends nothing: the clock runs again, the count is unchanged and the room
        // stays up.
        QCOMPARE(gameState().clockRunning, quint8(1));
        QCOMPARE(int(gameState().repCount), count);
        QVERIFY(room && room->isVisible());
    }

    // Nothing to leave, nothing offered: before the first room, in a room that is
    // already decided, or with no screen in front.
    void noOfferWithoutARoomToLeave_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("room decided") << "decided";
        QTest::newRow("no room number") << "start";
        QTest::newRow("no screen") << "none";
    }
    void noOfferWithoutARoomToLeave()
    {
        QFETCH(QString, situation);
        openRoom();
        gameState().repCount = 3;
        // Each situation removes a different precondition for the offer: the room already
        // finished, roomNumber -1, or no current screen.
        if (situation == QLatin1String("decided"))
            room->finish(QStringLiteral("down"));
        else if (situation == QLatin1String("start"))
            gameState().roomNumber = -1;
        else
            gameState().currentScreen = nullptr;
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            QCOMPARE(rep->Label4->caption(), QStringLiteral("You have 3 jokers"));
            QVERIFY(!rep->animate1->isVisible());
            // Up with nothing offered must not spend; the count is checked to still be 3
            // afterwards.
            QTest::keyClick(rep, Qt::Key_Up);
        });
        TFRep::ShowReports();
        QVERIFY(seen);
        QCOMPARE(int(gameState().repCount), 3);
    }

    void announcingANewReport_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("the first") << 0 << 1;
        QTest::newRow("the fifth") << 4 << 5;
        // Five is the cap, so the announcement still shows but the count stays at five.
        QTest::newRow("five already: still announced, still five") << 5 << 5;
    }
    void announcingANewReport()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        gameState().repCount = qint8(before);
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            QVERIFY(rep->newReportMode());
            QCOMPARE(int(gameState().repCount), after);
            QCOMPARE(shown(rep), (QStringList{"A new joker!", "It ends a room.", "Keep it."}));
            QVERIFY(rep->animate1->isVisible());
            // The scroll is shown but stays at frame 0 and does not move until the pause has
            // passed.
            QVERIFY(!rep->animate1->active());
            QCOMPARE(rep->animate1->frame(), 0);
            QVERIFY(!rep->Label4->isVisible());
            // After a pause the scroll opens with the music, and then the count shows.
            QTRY_VERIFY(rep->Label4->isVisible());
            QCOMPARE(rep->animate1->frame(), rep->animate1->lastFrame());
            QCOMPARE(game->soundNames(), QStringList{"zare2d"});
            QCOMPARE(rep->Label4->caption(),
                     after == 1 ? QStringLiteral("You have 1 joker") : QStringLiteral("You have %1 jokers").arg(after));
            // A key now closes it at once: no farewell lines after an announcement.
            QTest::keyClick(rep, Qt::Key_Return);
            // The screen may still be in the middle of closing, so either closing or already
            // hidden is accepted.
            QVERIFY(rep->isClosing() || !rep->isVisible());
        });
        // No room is opened here; AwardReport raises the count before the screen appears, as the
        // check inside the action shows.
        TFRep::AwardReport();
        QVERIFY(seen);
        QCOMPARE(int(gameState().repCount), after);
        QCOMPARE(gameState().clockRunning, quint8(1));
    }

    // Up before the report was opened leaves the screen and spends nothing; the
    // farewell says to keep the jokers, with a sound, while there are some.
    void upBeforeOpeningLeaves()
    {
        openRoom();
        gameState().repCount = 2;
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            // Cleared first, so that only the sound of the farewell is counted.
            game->sounds.clear();
            QTest::keyClick(rep, Qt::Key_Up);
            QCOMPARE(shown(rep).mid(0, 2), (QStringList{"Keep them.", "Good luck!"}));
            QCOMPARE(game->soundNames(), QStringList{"mysko2"});
        });
        TFRep::ShowReports();
        QVERIFY(seen);
        QCOMPARE(int(gameState().repCount), 2);
        // The exit direction becomes "down", yet the room is neither closed nor solved, and the
        // report is not marked as opened.
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("down"));
        QVERIFY(room && room->isVisible() && !room->isClosing());
        QCOMPARE(gameState().reportOpened, quint8(0));
    }

    void leavingWithoutJokersSaysOnlyGoodLuck()
    {
        openRoom();
        gameState().repCount = 0;
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            game->sounds.clear();
            // A click on the screen away from the scroll leaves just as Up does.
            QTest::mouseClick(rep, Qt::LeftButton, {}, QPoint(600, 200));
            // With no jokers, only the middle line ("Good luck!") is shown, and no sound plays.
            QCOMPARE(shown(rep), (QStringList{"-", "Good luck!", "-"}));
            QVERIFY(game->soundNames().isEmpty());
        });
        TFRep::ShowReports();
        QVERIFY(seen);
    }

    // F3 in a room: the scroll is opened with a click, Up spends the joker, and the
    // report and the room close; the room counts as solved.
    void spendingClosesTheReportAndTheRoom()
    {
        openRoom();
        gameState().repCount = 2;
        bool seen = false;
        onReport([&](TFRep *rep) {
            seen = true;
            QCOMPARE(gameState().clockRunning, quint8(0));
            // The press at (55, 40) falls inside the first 110-pixel frame; it marks the report as
            // opened and starts unrolling with all three lines hidden.
            QTest::mousePress(rep->animate1, Qt::LeftButton, {}, QPoint(55, 40));
            QCOMPARE(gameState().reportOpened, quint8(1));
            QVERIFY(rep->animate1->active());
            QCOMPARE(shown(rep), (QStringList{"-", "-", "-"}));
            // Keys wait while the scroll unrolls.
            QTest::keyClick(rep, Qt::Key_Up);
            QCOMPARE(int(gameState().repCount), 2);
            QTRY_VERIFY(!rep->animate1->active());
            QCOMPARE(rep->animate1->frame(), rep->animate1->lastFrame());

            QPointer<TFRep> alive(rep);
            bool checkedMidway = false;
            // The zero timer fires only when events are processed. Since checkedMidway is asserted
            // right after the second Up, the Up handler must process events while the scroll rolls
            // back.
            QTimer::singleShot(0, rep, [&] {
                // The scroll rolls up again from its open end; the red line says it.
                checkedMidway = true;
                // Minus 110 is one frame width backwards, so the animation steps from the last
                // frame towards the first.
                QCOMPARE(rep->animate1->deltaX(), -110);
                QVERIFY(rep->animate1->active());
                QCOMPARE(rep->Label1->caption(), QStringLiteral("Joker used!"));
                QCOMPARE(rep->Label1->y(), 410);
                QVERIFY(!rep->screenEnabled());
                QCOMPARE(int(gameState().repCount), 1);
                QCOMPARE(QString(gameState().exitDirection), QStringLiteral("up"));
            });
            QTest::keyClick(rep, Qt::Key_Up);
            QVERIFY(checkedMidway);
            QVERIFY(!alive || alive->isClosing() || !alive->isVisible());
        });
        // F3 reaches globalKey through the room's keyDown handler and opens the report. Everything
        // after this line runs once the report has closed.
        QTest::keyClick(room, Qt::Key_F3);
        QVERIFY(seen);
        // The room's key handler sees the room finished or gone when globalKey returns.
        QCOMPARE(TestRoom::lastKeyOutcome(), QStringLiteral("room over"));
        QCOMPARE(int(gameState().repCount), 1);
        QCOMPARE(QString(gameState().exitDirection), QStringLiteral("up"));
        QCOMPARE(gameState().roomFinished, quint8(1));
        QVERIFY(!room || room->isClosing() || !room->isVisible());
        QCOMPARE(gameState().clockRunning, quint8(1));
    }

    // A room that is in its own pause when the joker is spent hears that it is gone.
    void aWaitingRoomHearsItWasClosed()
    {
        openRoom();
        gameState().repCount = 1;
        onReport([](TFRep *rep) {
            QTest::mousePress(rep->animate1, Qt::LeftButton, {}, QPoint(55, 40));
            QTRY_VERIFY(!rep->animate1->active());
            QTest::keyClick(rep, Qt::Key_Up);
        });
        // Deferring ShowReports lets room->wait(60) start first, so the report opens during the
        // room's own pause.
        QTimer::singleShot(0, [] { TFRep::ShowReports(); });
        // wait returning false is how the waiting room learns it was closed; the joker is spent, 1
        // becomes 0.
        QVERIFY(!room->wait(60));
        QCOMPARE(int(gameState().repCount), 0);
    }

    // A click on the scroll once it is open (or on a picture while it moves) ends the screen.
    void clickOnAnOpenScrollLeaves()
    {
        openRoom();
        gameState().repCount = 1;
        onReport([&](TFRep *rep) {
            QTest::mousePress(rep->animate1, Qt::LeftButton, {}, QPoint(55, 40));
            QTRY_VERIFY(!rep->animate1->active());
            // A second press once the scroll is fully open leaves without spending and clears
            // reportOpened back to 0.
            QTest::mousePress(rep->animate1, Qt::LeftButton, {}, QPoint(55, 40));
            QCOMPARE(gameState().reportOpened, quint8(0));
            QVERIFY(rep->isClosing() || !rep->isVisible());
        });
        TFRep::ShowReports();
        // Leaving this way keeps both the joker and the room.
        QCOMPARE(int(gameState().repCount), 1);
        QVERIFY(room && !room->isClosing());
    }
};

QTEST_MAIN(TestRep)
#include "tst_rep.moc"
