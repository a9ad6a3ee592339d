#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "rooms/number/mem/UnMem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {
// The room's lines, as a games file holds them.
const QStringList lines = {"Tries left:", "Well done!", "No tries left."};

// Pair k (0..11) at places 2k+1 and 2k+2, worth 10 + k: a sum and its number.
std::array<MemCard, MemRules::places> knownTable()
{
    std::array<MemCard, MemRules::places> t{};
    for (int k = 0; k < MemRules::pairs; ++k) {
        const int v = 10 + k;
        t[std::size_t(2 * k)] = {QStringLiteral("%1+3").arg(v - 3), v, k};
        t[std::size_t(2 * k + 1)] = {QString::number(v), v, k};
    }
    return t;
}
} // namespace

class TestMem : public QObject {
    Q_OBJECT
    testsupport::GameFixture fixture;
    testsupport::DataFolder data;
    QPointer<TFMem> room;

    void open(int tries)
    {
        room = TFMem::Rum(tries);
        QVERIFY(room);
        room->rules().setCards(knownTable());
        room->showTable();
        fixture.sounds.clear();
        fixture.screens.calls.clear();
    }
    template <class T> T *child(const char *name) const { return room->findChild<T *>(QString::fromLatin1(name)); }
    QString text(const char *label) const { return child<platform::Label>(label)->text(); }
    QStringList sounds() const { return fixture.soundNames(); }
    bool faceUp(int p) const { return room->card(p)->isVisible() && room->face(p)->isVisible(); }
    void click(int p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(room->card(p), button, {}, QPoint(34, 42));
    }
    // Until the cards lie still (a turn takes a few milliseconds of sped-up time).
    void settle()
    {
        QElapsedTimer spent;
        spent.start();
        while (room && room->turning() && spent.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QVERIFY(!room || !room->turning());
    }
    // Clicks a card and waits until it lies still.
    void turn(int p)
    {
        if (!room)
            return;
        click(p);
        settle();
    }
    // Spends a try on two cards that differ (never the two still lying open).
    void miss(int m)
    {
        turn(m % 2 ? 17 : 21);
        turn(m % 2 ? 19 : 23);
    }
    void findPair(int k) { turn(2 * k + 1), turn(2 * k + 2); }

private slots:
    void initTestCase()
    {
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        QImage pic(640, 480, QImage::Format_RGB32);
        pic.fill(QColor(60, 44, 30));
        pic.save(data.path() + "pic/zar410b.bmp");
        QImage back(68, 84, QImage::Format_RGB32);
        back.fill(QColor(31, 58, 147));
        back.save(data.path() + "pic/zar410.bmp");
        back.fill(QColor(238, 224, 184));
        back.save(data.path() + "pic/zar410a.bmp");
        for (const char *s : {"kortsnd", "plupp", "knock"})
            data.writeFile(QStringLiteral("sound/%1.wav").arg(s), "RIFF");
        data.writeText("eng", "games.txt", QStringList{"RTother", "x", "RTmem"} + lines);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().roomTitle = "The Pairs Game";
        core::usual().setSoundSwitch(true);
    }
    void cleanup() { delete room.data(); }

    void entry_data()
    {
        QTest::addColumn<int>("tries");
        QTest::newRow("room 44") << 32;
        QTest::newRow("room 60") << 26;
    }
    void entry()
    {
        QFETCH(int, tries);
        gameState().exitDirection = "up";
        gameState().roomFinished = 1;
        fixture.screens.calls.clear();
        room = TFMem::Rum(tries);
        QCOMPARE(fixture.screens.calls.value(0), QString("rules RTmem 1"));
        QCOMPARE(gameState().ruleTextId.toString(), QString("RTmem"));
        QCOMPARE(gameState().currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QCOMPARE(int(gameState().roomFinished), 0);
        QVERIFY(room->isVisible());
        QCOMPARE(text("LRumsNamn"), QString("The Pairs Game"));
        QCOMPARE(text("LTrials"), lines[0]);
        QCOMPARE(text("LRTrials"), QString::number(tries));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<platform::Edit>("EDrag")));
        // 24 cards face down, each on its own place inside the room, none over another.
        QList<QRect> places;
        for (int p = 1; p <= MemRules::places; ++p) {
            QVERIFY(room->card(p)->isVisible());
            QVERIFY(!room->face(p)->isVisible());
            QCOMPARE(room->face(p)->text(), room->rules().card(p).text);
            const QRect r = room->card(p)->geometry();
            QVERIFY(QRect(0, 44, 640, 380).contains(r));
            for (const QRect &other : std::as_const(places))
                QVERIFY(!other.intersects(r));
            places << r;
        }
        // Every visit deals anew.
        QString first;
        for (int p = 1; p <= MemRules::places; ++p)
            first += room->rules().card(p).text + ' ';
        delete room.data();
        room = TFMem::Rum(tries);
        QString second;
        for (int p = 1; p <= MemRules::places; ++p)
            second += room->rules().card(p).text + ' ';
        QVERIFY(first != second);
    }

    // A pair found stays in sight until the next press, which takes it off the table.
    void pairLeavesTheTable()
    {
        open(32);
        turn(1);
        QVERIFY(faceUp(1));
        QCOMPARE(room->face(1)->text(), QString("7+3"));
        QCOMPARE(text("LRTrials"), QString("32"));
        turn(2);
        QCOMPARE(text("LRTrials"), QString("31"));
        QVERIFY(faceUp(1) && faceUp(2));
        QVERIFY(sounds().isEmpty());
        turn(5);
        QCOMPARE(sounds(), QStringList{"kortsnd"});
        QVERIFY(!room->card(1)->isVisible() && !room->card(2)->isVisible());
        QVERIFY(!room->face(1)->isVisible() && !room->face(2)->isVisible());
        QVERIFY(faceUp(5));
        QCOMPARE(room->rules().cleared(), 2);
    }

    void missTurnsBack()
    {
        open(26);
        turn(1);
        turn(3);
        QCOMPARE(text("LRTrials"), QString("25"));
        QVERIFY(faceUp(1) && faceUp(3));
        turn(6);
        QCOMPARE(sounds(), QStringList{"plupp"});
        for (int p : {1, 3}) {
            QVERIFY(room->card(p)->isVisible());
            QVERIFY(!room->face(p)->isVisible());
            QCOMPARE(room->card(p)->geometry().size(), QSize(68, 84));
        }
        QVERIFY(faceUp(6));
        QCOMPARE(room->rules().first(), 6);
        QCOMPARE(text("LRTrials"), QString("25"));
    }

    // Presses that must change nothing: the open card again, another button, a
    // double click, and a key held from the screen before.
    void harmlessInput()
    {
        open(32);
        turn(1);
        turn(1);
        click(4, Qt::RightButton);
        QCOMPARE(room->rules().first(), 1);
        QCOMPARE(room->rules().second(), 0);
        // A double click: the first click turns the card, the rest of it falls on a
        // card already open.
        click(4);
        QTest::mouseDClick(room->card(4), Qt::LeftButton, {}, QPoint(34, 42));
        settle();
        QCOMPARE(room->rules().first(), 1);
        QCOMPARE(room->rules().second(), 4);
        QCOMPARE(text("LRTrials"), QString("31")); // judged once
        QTest::mouseDClick(room->card(1), Qt::LeftButton, {}, QPoint(34, 42));
        settle();
        QVERIFY(faceUp(1) && faceUp(4));
        QCOMPARE(text("LRTrials"), QString("31"));
        // A release of a key held from before, on either box.
        QTest::keyRelease(child<platform::Edit>("EDrag"), Qt::Key_Return);
        QTest::keyRelease(child<QWidget>("PBStab"), Qt::Key_Return);
        QVERIFY(room && room->isVisible() && !room->finished());
        QCOMPARE(text("LRTrials"), QString("31"));
    }

    // While a card turns, a press on another waits for nothing: it is not turned.
    void pressWhileTurning()
    {
        platform::TimeSource::instance().setSpeed(1.0); // the turn lasts a fifth of a second
        open(32);
        click(1);
        QVERIFY(room->turning());
        click(3);
        QCOMPARE(room->rules().second(), 0);
        QTRY_VERIFY(!room->turning());
        QVERIFY(faceUp(1) && !faceUp(3));
        // The second card's press let go during its turn is judged when it lies still.
        click(3);
        QVERIFY(room->turning());
        QCOMPARE(text("LRTrials"), QString("32"));
        QTRY_COMPARE(text("LRTrials"), QString("31"));
    }

    void endings_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("misses");
        QTest::addColumn<bool>("won");
        QTest::addColumn<bool>("praised");
        QTest::newRow("room 60 without a miss") << 26 << 0 << true << true;
        QTest::newRow("room 44, 6 tries left before the last") << 32 << 15 << true << true;
        QTest::newRow("room 44, 5 tries left before the last") << 32 << 16 << true << false;
        QTest::newRow("room 60, won on the last try") << 26 << 14 << true << false;
        QTest::newRow("room 60, tries run out") << 26 << 15 << false << false;
    }
    void endings()
    {
        QFETCH(int, tries);
        QFETCH(int, misses);
        QFETCH(bool, won);
        QFETCH(bool, praised);
        open(tries);
        // What the room shows as it goes (its last pause is short in sped-up time).
        QString exit, leaveLine;
        bool leaveShown = false;
        int finished = -1;
        connect(room, &platform::Form::closed, this, [&] {
            exit = gameState().exitDirection.toString();
            leaveLine = text("LLeave");
            leaveShown = !child<QWidget>("LLeave")->isHidden();
            finished = gameState().roomFinished;
        });
        for (int m = 0; m < misses; ++m)
            miss(m);
        for (int k = 0; k < MemRules::pairs && room && !room->finished(); ++k)
            findPair(k);
        QTRY_VERIFY_WITH_TIMEOUT(!room, 10000);
        QCOMPARE(exit, QString(won ? "up" : "down"));
        QCOMPARE(finished, 1);
        QCOMPARE(fixture.screens.calls.contains("award report"), praised);
        QCOMPARE(leaveLine, lines[won ? 1 : 2]);
        QVERIFY(leaveShown);
        QCOMPARE(sounds().contains("knock"), won);
    }

    // A key pressed once the room is over ends its last pause early; the room closes
    // by itself otherwise.
    void keyEndsTheLastPause()
    {
        open(32);
        for (int k = 0; k < MemRules::pairs - 1; ++k)
            findPair(k);
        // The last pair in real time: the room then waits three seconds, and the
        // checks run inside that wait.
        platform::TimeSource::instance().setSpeed(1.0);
        bool done = false;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (done || !room || !room->finished())
                return;
            done = true;
            // Nothing is turned or opened any more, and the last pair stays in sight.
            click(1);
            click(3);
            QTest::keyClick(child<platform::Edit>("EDrag"), Qt::Key_F1);
            QVERIFY(!fixture.screens.calls.contains("help RTmem"));
            QCOMPARE(room->rules().triesLeft(), 20);
            QVERIFY(faceUp(23) && faceUp(24));
            QVERIFY(child<QWidget>("LLeave")->isVisible());
            // The first key goes to the room's stop; the next one ends the pause.
            QTest::keyClick(child<platform::Edit>("EDrag"), Qt::Key_Space);
            QVERIFY(room && !room->isClosing());
            platform::TimeSource::instance().setSpeed(testsupport::fastSpeed); // the slide
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(!room || room->isClosing());
        });
        probe.start();
        findPair(MemRules::pairs - 1);
        QTRY_VERIFY_WITH_TIMEOUT(!room, 10000);
        QVERIFY(done);
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    // The room goes while a screen it opened is in front (the time ran out, a fetched
    // player): the handler that opened it returns without touching it.
    void closedWhileAScreenIsInFront_data()
    {
        QTest::addColumn<bool>("praise");
        QTest::newRow("help on F1") << false;
        QTest::newRow("the praise") << true;
    }
    void closedWhileAScreenIsInFront()
    {
        QFETCH(bool, praise);
        open(32);
        // As the time running out would: the room closes while the screen is up.
        fixture.screens.onCall = [this](const QString &call) {
            if (room && (call.startsWith("help") || call == "award report"))
                room->close();
        };
        if (praise) {
            for (int k = 0; k < MemRules::pairs && room; ++k)
                findPair(k);
        } else {
            QTest::keyClick(child<platform::Edit>("EDrag"), Qt::Key_F1);
        }
        fixture.screens.onCall = nullptr;
        QTRY_VERIFY(!room);
        QVERIFY(fixture.screens.calls.contains(praise ? "award report" : "help RTmem"));
    }

    // The room's own player: remembers what it has seen and wins; or wastes its tries.
    void player_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("solve");
        QTest::newRow("room 44 solved") << 32 << true;
        QTest::newRow("room 60 lost") << 26 << false;
    }
    void player()
    {
        QFETCH(int, tries);
        QFETCH(bool, solve);
        for (int round = 0; round < 3; ++round) {
            room = TFMem::Rum(tries);
            QString exit;
            int left = -1;
            connect(room, &platform::Form::closed, this, [&] {
                exit = gameState().exitDirection.toString();
                left = room->rules().triesLeft();
            });
            for (int steps = 0; room && steps < 2000; ++steps) {
                const QList<core::PlayStep> next = room->nextSteps(solve ? core::Aim::Solve : core::Aim::Fail);
                for (const core::PlayStep &s : next)
                    QTest::mouseClick(s.target, Qt::LeftButton, {}, s.at);
                if (next.isEmpty())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            QTRY_VERIFY(!room);
            QCOMPARE(exit, QString(solve ? "up" : "down"));
            // The remembering pupil needs at most 24 tries; the other spends them all.
            QVERIFY(solve ? left >= tries - 24 : left == 0);
        }
    }
};

QTEST_MAIN(TestMem)
#include "tst_mem.moc"
