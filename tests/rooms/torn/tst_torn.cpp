/*
 * Drives the Tower of Hanoi room through its public widgets and checks what it shows, plays and
 * reports. Each test opens a room with open(), acts by mouse, key or the room's own solver, and
 * reads the pegs, labels, recorded sounds and the calls made to the recording screens.
 * initTestCase writes solid-colour pictures, sounds and a text file into a data folder, so a peg's
 * picture can be identified by one pixel's colour. init resets the fixture, screens and game state
 * before every test, and cleanup deletes the room if it still exists. Many tests wait with QTRY_*
 * because discs glide and the room closes itself after a delay.
 */
#include "GameFixture.h"
#include "TestSupport.h"

#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "rooms/number/torn/unTorn.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {

// The recording directory, with a hook for the report that a room awards.
struct Screens : testsupport::RecordingScreens {
    // Optional hook run after the award report has been recorded; init clears it, so only the test
    // that sets it sees it.
    std::function<void()> onAward;
    // Records the call through the base class first, so screens.calls already holds "award report"
    // when the hook runs.
    void awardReport() override
    {
        RecordingScreens::awardReport();
        if (onAward)
            onAward();
    }
};

// Each fixture picture has a colour of its own, so that a test sees which one a peg shows.
QColor towerColour(unsigned set) { return QColor(int(set * 7 % 256), 100, 200); }
// Tower colours put set*7 mod 256 in red, so sets 0 to 31 give 0, 7, ..., 217, all different; ring
// colours put 40 to 200 in red for discs 1 to 5. Red alone therefore tells the pictures apart.
QColor ringColour(int disc) { return QColor(disc * 40, 60, 60); }

// The file name of the tower picture for a peg set; initTestCase saves one picture per set under
// this name.
QString towerName(unsigned set) { return TornRules::towerPicture(set); }

} // namespace

// Each test case runs with a fresh game state from init. The room is held through a QPointer, so
// tests can see it become null when the room destroys itself.
class TestTorn : public QObject {
    Q_OBJECT
    testsupport::GameFixture *fixture = nullptr;
    // Lives for the whole test case; core::setScreens points at it in initTestCase and again in
    // init.
    Screens screens;
    testsupport::DataFolder data;
    // Becomes null as soon as the room is destroyed, which solve() and the QTRY_VERIFY(!room)
    // checks rely on.
    QPointer<TFTorn> room;

    QPointer<TFTorn> open(int discs, int tableMode = 0)
    {
        // Rum is given the rule text id, the disc count and the table mode. Mode 0 is the plain
        // tower; mode 1 shows the disc-count edit and the table button.
        room = TFTorn::Rum(QStringLiteral("RTtorn"), discs, tableMode);
        return room;
    }
    // Table mode: the panel shown, a row written and handed in.
    platform::Label *tableLabel(const char *name) const { return room->findChild<platform::Label *>(name); }
    // Clicks the table button, then waits until the room reports the table as shown.
    void showTable()
    {
        QTest::mouseClick(room->findChild<QWidget *>("BTabell"), Qt::LeftButton);
        QTRY_VERIFY(room->tableShown());
    }
    void write(int row, const QString &text)
    {
        // The room must already have moved focus to this row's cell; typing into whatever has
        // focus would otherwise hit another row.
        QCOMPARE(focus(), static_cast<QWidget *>(room->tableCell(row)));
        QTest::keyClicks(focus(), text);
        // Return hands the row in to be judged.
        key(Qt::Key_Return);
    }

    TLabelEffect *label(const char *name) const { return room->findChild<TLabelEffect *>(name); }
    // The message line; its captions come from games.txt, so "line N" is the Nth text line after
    // "RTtorn".
    QString quest() const { return label("LQuest")->caption(); }
    QColor questColour() const { return label("LQuest")->fontColor(); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void press(int peg) { QTest::mouseClick(room->peg(peg), Qt::LeftButton); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(focus(), k, mods); }
    // A key that the keyboard repeats while it is held.
    void repeat(Qt::Key k, const QString &text)
    {
        // The last argument marks the event as an autorepeat. It is sent straight to the focus
        // widget with no release, as a held key repeating would be.
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text, true);
        QApplication::sendEvent(focus(), &down);
    }
    // Names of the sounds the fixture recorded since init cleared them, such as "dupp" or "drupp".
    QStringList sounds() const { return fixture->soundNames(); }
    // The colour a peg's picture shows: the fixture picture of the set on it.
    QColor shown(int peg) const { return room->peg(peg)->picture().toImage().pixelColor(5, 5); }
    // Waits for the glide to end and checks the three pictures.
    void pegsShow(unsigned a, unsigned b, unsigned c)
    {
        // The pegs are read only once the glide has ended, because a disc in flight can still
        // change what a peg shows.
        QTRY_VERIFY(!room->gliding());
        QCOMPARE(room->shownPicture(1), towerName(a));
        QCOMPARE(room->shownPicture(2), towerName(b));
        QCOMPARE(room->shownPicture(3), towerName(c));
        // Only the outer pegs are checked by pixel; the middle one is checked by picture name
        // above.
        QCOMPARE(shown(1), towerColour(a));
        QCOMPARE(shown(3), towerColour(c));
    }
    // Plays what the solver says until the room has nothing more to do.
    int solve()
    {
        // Counts single clicks, so a full move (lift and drop) counts as two.
        int clicks = 0;
        // Stops when the room is gone, because finishing destroys it and the QPointer then reads
        // null.
        while (room) {
            // The room's solver returns the next clicks toward a finished tower from wherever the
            // discs stand, with a lifted disc included.
            const QList<core::PlayStep> steps = room->nextSteps(core::Aim::Solve);
            if (steps.isEmpty())
                break;
            for (const core::PlayStep &s : steps) {
                if (!s.target)
                    break;
                // Each step clicks its target widget at the point the solver gives.
                QTest::mouseClick(s.target, Qt::LeftButton, {}, s.at);
                ++clicks;
            }
        }
        return clicks;
    }

private slots:
    void initTestCase()
    {
        fixture = new testsupport::GameFixture(800, 600);
        // Routes rule, help, award, movie and file requests to the recording screens.
        core::setScreens(&screens);
        platform::Stage &stage = platform::Stage::instance();
        stage.show();
        QApplication::setActiveWindow(&stage);
        // Key and focus tests need an active window; without it, focusWidget() would be null.
        QVERIFY(QTest::qWaitForWindowActive(&stage));
        // Sets 0 to 31 cover every subset of up to five discs as a bit mask, e.g. 0b11111 = 31 for
        // five discs on one peg.
        for (unsigned set = 0; set < 32; ++set) {
            QImage img(190, 160, QImage::Format_RGB32);
            // A solid fill makes every pixel, including the (5, 5) that shown() reads, carry the
            // set's colour.
            img.fill(towerColour(set));
            img.save(data.path() + "pic/" + towerName(set) + ".bmp");
        }
        for (int d = 1; d <= 5; ++d) {
            QImage img(190, 60, QImage::Format_RGB32);
            img.fill(Qt::black);
            // The ring picture is black except for a bar from y 24 to 43; the tests sample (95,
            // 30) and click (95, 34), both inside the bar.
            QPainter(&img).fillRect(QRect(20, 24, 150, 20), ringColour(d));
            img.save(data.path() + "pic/" + TornRules::ringPicture(d) + ".bmp");
        }
        QImage legend(216, 153, QImage::Format_RGB32);
        legend.fill(QColor(200, 180, 120));
        legend.save(data.path() + "pic/zar214.bmp");
        legend.scaled(408, 420).save(data.path() + "pic/zartabell.bmp");
        data.writeFile("sound/dupp.wav", "RIFF");
        data.writeFile("sound/next.wav", "RIFF");
        data.writeFile("sound/drupp.wav", "RIFF");
        QStringList games{"RTtorn"};
        for (int k = 0; k < 15; ++k)
            games << QString("line %1").arg(k);
        games << "RTresult" << "Tower moved";
        data.writeText("eng", "games.txt", games);
    }
    void cleanupTestCase()
    {
        core::setScreens(nullptr);
        // The fixture is created once in initTestCase and freed here after the screens hook is
        // removed.
        delete fixture;
    }
    void init()
    {
        testsupport::initTest();
        fixture->reset();
        core::setScreens(&screens);
        // Each test starts with no recorded calls and no hooks, so contains() checks see only its
        // own calls.
        screens.calls.clear();
        screens.onAward = {};
        screens.onPlayerFile = {};
        core::initialiseGameState(true);
        core::systemSettings().language = QStringLiteral("eng");
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        // Room 3 is the default; tests that need the film or room-26 behaviour change roomNumber
        // before opening.
        gameState().roomNumber = 3;
        gameState().roomTitle = QStringLiteral("The Tower of Hanoi");
        core::usual().setSoundSwitch(true);
        fixture->sounds.clear();
    }
    // If the room has already destroyed itself, the QPointer is null and deleting it does nothing.
    void cleanup() { delete room.data(); }

    void entry_data()
    {
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("highColour");
        QTest::addColumn<QString>("fewest");
        // The fewest moves is 2^discs - 1: 3 discs give 7 and 4 discs give 15.
        QTest::newRow("room 3") << 3 << 1 << "7";
        QTest::newRow("room 26") << 4 << 1 << "15";
        QTest::newRow("room 3 on a screen of few colours") << 3 << 0 << "7";
    }
    void entry()
    {
        QFETCH(int, discs);
        QFETCH(int, highColour);
        QFETCH(QString, fewest);
        core::GameState &gs = gameState();
        // The colour mode is stored before opening, because it decides whether the legend is shown
        // and how the message line is styled.
        gs.highColour = quint8(highColour);
        // These are set to values the room must overwrite; the checks below show that opening
        // resets exit direction to "down" and finished to 0.
        gs.exitDirection = "up";
        gs.roomFinished = 1;
        open(discs);
        QVERIFY(room);
        // The first screen call on opening asks for the rules with this id.
        QCOMPARE(screens.calls.value(0), QString("rules RTtorn 1"));
        QCOMPARE(gs.ruleTextId.toString(), QString("RTtorn"));
        QCOMPARE(gs.currentScreen.data(), static_cast<QWidget *>(room.data()));
        QCOMPARE(gs.exitDirection.toString(), QString("down"));
        QCOMPARE(int(gs.roomFinished), 0);
        QVERIFY(room->isVisible());
        QCOMPARE(room->objectName(), QString("TFTorn"));
        // Focus lands on the hidden edit named EFing, which takes the peg keys.
        QCOMPARE(focus()->objectName(), QString("EFing"));
        QCOMPARE(label("LRumsNamn")->caption(), QString("The Tower of Hanoi"));
        QCOMPARE(label("LDragSkylt")->caption(), QString("line 2"));
        QCOMPARE(label("LLowest")->caption(), QString("line 3"));
        QCOMPARE(label("LDrag")->caption(), QString("0"));
        QCOMPARE(label("LnLowest")->caption(), fewest);
        QCOMPARE(quest(), QString("line 0"));
        QVERIFY(!room->ring()->isVisible());
        QVERIFY(!room->findChild<platform::Edit *>("EBricks")->isVisible());
        // All discs start on peg 1: for 3 discs the mask is (1 << 3) - 1 = 0b111 = 7, and the
        // other pegs show set 0.
        pegsShow((1u << discs) - 1, 0, 0);
        QCOMPARE(room->peg(1)->geometry(), QRect(17, 303, 190, 160));
        QCOMPARE(room->peg(3)->geometry(), QRect(437, 71, 190, 160));
        auto *legend = room->findChild<platform::Image *>("Image1");
        // The legend picture appears only in high-colour mode, and the message line then uses the
        // custom effect.
        QCOMPARE(legend->isVisible(), highColour == 1);
        QCOMPARE(label("LQuest")->effectStyle(), highColour ? esCustom : esNone);
    }

    void playedByPresses()
    {
        open(3);
        press(2); // an empty peg with nothing lifted: nothing at all
        QVERIFY(!room->rules().lifted());
        QVERIFY(sounds().isEmpty());
        QCOMPARE(quest(), QString("line 0"));

        // Lifting takes the top disc, which is disc 3 (bit 0b100), so peg 1 is left showing 0b011.
        press(1);
        QVERIFY(room->rules().lifted());
        QVERIFY(room->ring()->isVisible());
        QCOMPARE(quest(), QString("line 1"));
        // While a disc waits the message is grey; after it is set down it turns red.
        QCOMPARE(questColour(), QColor(128, 128, 128));
        QCOMPARE(sounds(), QStringList{"dupp"});
        // The lifted ring shows disc 3's picture, sampled inside its coloured bar.
        QCOMPARE(room->ring()->picture().toImage().pixelColor(95, 30), ringColour(3));
        pegsShow(0b011, 0, 0);
        // The disc waits 45 pixels above its peg.
        QCOMPARE(room->ring()->pos(), room->peg(1)->pos() - QPoint(0, 45));

        // Returning the disc to its own peg plays "drupp" rather than "dupp" and leaves the move
        // counter at 0.
        press(1); // set down where it came from: no move
        QCOMPARE(room->rules().moves(), 0);
        QCOMPARE(label("LDrag")->caption(), QString("0"));
        QCOMPARE(quest(), QString("line 0"));
        QCOMPARE(questColour(), QColor(255, 0, 0));
        QCOMPARE(sounds().last(), QString("drupp"));
        pegsShow(0b111, 0, 0);
        QVERIFY(!room->ring()->isVisible());

        press(1);
        // Disc 3 goes to peg 3, so the pegs show 0b011, 0 and 0b100, and the counter reads 1.
        press(3); // a move
        QCOMPARE(label("LDrag")->caption(), QString("1"));
        pegsShow(0b011, 0, 0b100);
        press(1);
        press(3); // disc 2 may not lie on disc 3: it goes home, no move
        QCOMPARE(label("LDrag")->caption(), QString("1"));
        QCOMPARE(quest(), QString("line 0"));
        QCOMPARE(questColour(), QColor(128, 128, 128));
        // The refused drop plays the same sound as a lift, so the last two sounds are both "dupp".
        QCOMPARE(sounds().mid(sounds().size() - 2), (QStringList{"dupp", "dupp"}));
        pegsShow(0b011, 0, 0b100);
        QVERIFY(!room->ring()->isVisible());
        // A wrong move does not end the room: the exit direction stays at the "down" set on
        // opening.
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
    }

    void pressesElsewhereDoNothing()
    {
        open(3);
        // The points are in room coordinates; none of them lies on a peg.
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(600, 300)); // black floor
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(100, 250)); // between the steps
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(400, 410)); // the message line
        QVERIFY(!room->rules().lifted());
        QVERIFY(sounds().isEmpty());
        // With a disc lifted, a press beside the pegs neither drops nor loses it.
        press(1);
        QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(600, 300));
        QVERIFY(room->rules().lifted());
        QCOMPARE(room->rules().moves(), 0);
        // A press on the lifted disc sets it down where it came from.
        QTRY_VERIFY(!room->gliding());
        // The point is in the ring's own coordinates, inside its coloured bar.
        QTest::mouseClick(room->ring(), Qt::LeftButton, {}, QPoint(95, 34));
        QVERIFY(!room->rules().lifted());
        pegsShow(0b111, 0, 0);
    }

    void keysActAsPresses_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("lifted");
        // Main keys 1 to 3 stand for pegs 1 to 3, and keypad 1 and 2 work the same way. Each row
        // expects the move counter and lifted state that its keys produce.
        QTest::newRow("main keys") << QList<int>{Qt::Key_1, Qt::Key_3} << int(Qt::NoModifier) << 1 << false;
        QTest::newRow("keypad") << QList<int>{Qt::Key_1, Qt::Key_2} << int(Qt::KeypadModifier) << 1 << false;
        QTest::newRow("a key lifts") << QList<int>{Qt::Key_1} << int(Qt::NoModifier) << 0 << true;
        // Any Alt or Ctrl modifier makes the peg keys do nothing.
        QTest::newRow("with Alt: nothing") << QList<int>{Qt::Key_1, Qt::Key_3} << int(Qt::AltModifier) << 0 << false;
        QTest::newRow("with Ctrl: nothing") << QList<int>{Qt::Key_1, Qt::Key_3} << int(Qt::ControlModifier) << 0 << false;
        // Keys other than the peg digits, including 4, 0, Return and Tab, neither lift nor move.
        QTest::newRow("other keys: nothing")
            << QList<int>{Qt::Key_4, Qt::Key_0, Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Up, Qt::Key_Tab}
            << int(Qt::NoModifier) << 0 << false;
    }
    void keysActAsPresses()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(int, moves);
        QFETCH(bool, lifted);
        open(3);
        for (int k : keys)
            key(Qt::Key(k), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(room->rules().moves(), moves);
        QCOMPARE(room->rules().lifted(), lifted);
        QCOMPARE(label("LDrag")->caption(), QString::number(moves));
        // Peg keys leave focus on EFing and type nothing into it.
        QCOMPARE(focus()->objectName(), QString("EFing"));
        QVERIFY(room->findChild<platform::Edit *>("EFing")->text().isEmpty());
    }

    void everyKeyGoesToTheGlobalHandlerFirst()
    {
        open(3);
        key(Qt::Key_1);
        // F1 goes to the help screen for this rule id while the lifted disc keeps waiting; the
        // next peg key still completes the move.
        key(Qt::Key_F1);
        QVERIFY(screens.calls.contains("help RTtorn"));
        QVERIFY(room->rules().lifted()); // the disc still waits
        key(Qt::Key_3);
        QCOMPARE(room->rules().moves(), 1);
    }

    void heldKeysRepeatNothing()
    {
        open(3);
        // The key that closed the rules screen is still held and repeats into the room.
        for (int i = 0; i < 5; ++i) {
            repeat(Qt::Key_Return, "\r");
            repeat(Qt::Key_Space, " ");
        }
        QVERIFY(!room->rules().lifted());
        QVERIFY(sounds().isEmpty());
        // A peg key held down acts once.
        QTest::keyPress(focus(), Qt::Key_1);
        for (int i = 0; i < 5; ++i)
            repeat(Qt::Key_1, "1");
        QTest::keyRelease(focus(), Qt::Key_1);
        QVERIFY(room->rules().lifted());
        QCOMPARE(sounds(), QStringList{"dupp"});
    }

    void dragAndDrop()
    {
        open(3);
        platform::Image *from = room->peg(1);
        // Peg 3's centre given in peg 1's own coordinates, because every mouse event below is sent
        // to peg 1.
        const QPoint toThird = room->peg(3)->geometry().center() - from->pos();
        // A press on a peg lifts its top disc at once, before any move.
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(95, 100));
        QVERIFY(room->rules().lifted());
        QTest::mouseMove(from, QPoint(250, -50));
        // The disc follows the mouse.
        const QPoint held = from->mapTo(room, QPoint(250, -50));
        // The ring's centre must lie within 30 Manhattan pixels of the mouse point mapped into the
        // room.
        QVERIFY2((room->ring()->geometry().center() - held).manhattanLength() < 30,
                 qPrintable(QString("ring at %1,%2").arg(room->ring()->x()).arg(room->ring()->y())));
        QTest::mouseMove(from, toThird);
        // Releasing over peg 3 drops there, so disc 3 moves as with a click on each peg.
        QTest::mouseRelease(from, Qt::LeftButton, {}, toThird);
        QVERIFY(!room->rules().lifted());
        QCOMPARE(room->rules().moves(), 1);
        pegsShow(0b011, 0, 0b100);

        // Let go away from the pegs: the disc goes back above its peg and waits.
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(95, 100));
        QTest::mouseMove(from, QPoint(400, 120));
        QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(400, 120));
        QVERIFY(room->rules().lifted());
        // The disc glides back, so its rest point, 45 pixels above peg 1, is awaited.
        QTRY_COMPARE(room->ring()->pos(), from->pos() - QPoint(0, 45));
        press(2);
        // The waiting disc can then be set down by a plain press, here on peg 2, which makes the
        // second move.
        QCOMPARE(room->rules().moves(), 2);
        pegsShow(0b001, 0b010, 0b100);
    }

    void doubleClickSetsTheDiscDownAgain()
    {
        open(3);
        // A double click is a press, a release, the double click and a release.
        QTest::mouseClick(room->peg(1), Qt::LeftButton);
        // The double click puts the lifted disc back on its own peg, and the last release does not
        // lift it again.
        QTest::mouseDClick(room->peg(1), Qt::LeftButton);
        QTest::mouseRelease(room->peg(1), Qt::LeftButton);
        QVERIFY(!room->rules().lifted());
        QCOMPARE(room->rules().moves(), 0);
        pegsShow(0b111, 0, 0);
    }

    void finishing_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("detour");
        QTest::addColumn<bool>("praised");
        QTest::addColumn<bool>("film");
        // Praise (the award report) is given only for the fewest moves. The film plays only in
        // room 26, which has four discs.
        QTest::newRow("room 3, seven moves") << 3 << 3 << 0 << true << false;
        QTest::newRow("room 3, nine moves") << 3 << 3 << 1 << false << false;
        QTest::newRow("room 26, fifteen moves") << 26 << 4 << 0 << true << true;
        QTest::newRow("room 26, seventeen moves") << 26 << 4 << 1 << false << true;
    }
    void finishing()
    {
        QFETCH(int, room);
        QFETCH(int, discs);
        QFETCH(int, detour);
        QFETCH(bool, praised);
        QFETCH(bool, film);
        gameState().roomNumber = room;
        open(discs);
        // The room destroys itself on finishing, so a separate QPointer is kept for the hooks and
        // later checks.
        QPointer<TFTorn> watched = this->room;
        bool heldAfterAward = false;
        // Runs while the award report is shown; it records whether the room is still alive,
        // complete and already set to leave upward.
        screens.onAward = [&] {
            // The report screen is shown while the room waits behind it; the tower is done.
            heldAfterAward = watched && watched->rules().complete() && gameState().exitDirection == QLatin1String("up");
        };
        // What the message line says as the room goes.
        QString lastWords;
        // Catches the message line's caption at the moment the room closes, before its children
        // are gone.
        connect(watched.data(), &platform::Form::closed, this,
                [&] { lastWords = watched->findChild<TLabelEffect *>("LQuest")->caption(); });
        // Each detour moves the top disc from peg 1 to peg 2 and back, adding two moves and
        // leaving the tower as it started.
        for (int i = 0; i < detour; ++i) {
            key(Qt::Key_1);
            key(Qt::Key_2);
            key(Qt::Key_2);
            key(Qt::Key_1);
        }
        const int clicks = solve();
        // The solver always plays the shortest solution from the start: 2 * 7 = 14 clicks for 3
        // discs and 2 * 15 = 30 for 4.
        QCOMPARE(clicks, 2 * ((1 << discs) - 1));
        QVERIFY(watched);
        // E.g. 3 discs with one detour give 7 + 2 = 9 moves, which is not the fewest, so no praise
        // follows.
        const int moves = (1 << discs) - 1 + 2 * detour;
        QCOMPARE(watched->rules().moves(), moves);
        QCOMPARE(label("LDrag")->caption(), QString::number(moves));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QCOMPARE(int(gameState().roomFinished), 1);
        // Done: presses and keys change nothing now.
        press(3);
        key(Qt::Key_3);
        QCOMPARE(watched->rules().moves(), moves);
        QVERIFY(!watched->rules().lifted());
        // The room closes itself after the finishing wait.
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(lastWords, QString("Tower moved"));
        QCOMPARE(screens.calls.contains("award report"), praised);
        QCOMPARE(heldAfterAward, praised);
        const QStringList movies = screens.callsStartingWith("movie");
        // The film is requested only for room 26, once, with the text and values shown.
        QCOMPARE(movies, film ? QStringList{"movie monks|Monks in Hanoi||2"} : QStringList());
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
    }

    void theSolverFinishesFromAnyPlace()
    {
        open(4);
        // Keys 1 then 2 move disc 4 to peg 2, keys 1 then 3 move disc 3 to peg 3, and the last key
        // 2 lifts disc 4 again.
        key(Qt::Key_1);
        key(Qt::Key_2);
        key(Qt::Key_1);
        key(Qt::Key_3);
        key(Qt::Key_2); // disc 4 in the air above the middle peg
        QVERIFY(room->rules().lifted());
        QPointer<TFTorn> watched = room;
        // The solver has to start from a lifted disc and a broken order; the extra moves mean no
        // award report is given.
        solve();
        QVERIFY(watched);
        QVERIFY(watched->rules().complete());
        QVERIFY(!screens.calls.contains("award report"));
        QTRY_VERIFY(watched.isNull());
    }

    void leavingDuringTheWaitTouchesNothingFreed_data()
    {
        QTest::addColumn<bool>("onTheReport");
        QTest::newRow("a report spent on the praise screen") << true;
        QTest::newRow("a player fetched by a key in the last wait") << false;
    }
    void leavingDuringTheWaitTouchesNothingFreed()
    {
        QFETCH(bool, onTheReport);
        // In room 26 a normal leaving would play the film, so its absence shows the cut-short
        // paths skip it.
        gameState().roomNumber = 26; // the film would follow a normal leaving
        open(4);
        QPointer<TFTorn> watched = room;
        screens.onAward = [&] {
            // The report case closes the room from inside the award call, while the room is still
            // waiting behind the report.
            if (onTheReport && watched) {
                // Spending a report closes the room behind the report screen.
                gameState().exitDirection = QStringLiteral("up");
                watched->close();
            } else {
                // The other case posts F8 through a zero timer, so the key arrives after the award
                // hook returns, during the room's last wait.
                QTimer::singleShot(0, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); });
            }
        };
        // Plays the player-file request for mode 'H': it sets the exit to "hemtat" and closes
        // whatever screen is current, which is the room.
        screens.onPlayerFile = [](char mode) {
            if (mode != 'H')
                return;
            gameState().exitDirection = QStringLiteral("hemtat");
            if (auto *screen = qobject_cast<platform::Form *>(gameState().currentScreen.data()))
                screen->close();
        };
        solve();
        QTRY_VERIFY(watched.isNull());
        QVERIFY(screens.calls.contains("award report"));
        QCOMPARE(screens.calls.contains("file H"), !onTheReport);
        // Neither early leaving plays the film, even though this is room 26.
        QVERIFY(screens.callsStartingWith("movie").isEmpty());
        // The exit direction set by the path that closed the room is kept; the room does not
        // overwrite it.
        QCOMPARE(gameState().exitDirection.toString(), onTheReport ? QString("up") : QString("hemtat"));
    }

    void theLegendPlaysTheFilm()
    {
        open(3);
        // A click on the legend plays the film and then gives focus back to EFing.
        QTest::mouseClick(room->findChild<platform::Image *>("Image1"), Qt::LeftButton);
        QCOMPARE(screens.callsStartingWith("movie"), QStringList{"movie monks|Monks in Hanoi||2"});
        QCOMPARE(focus()->objectName(), QString("EFing"));
        QTest::mouseMove(room->peg(3));
        // Moving over a peg sends a side-bar call with this value to the screens.
        QVERIFY(screens.calls.contains("side bar 500"));
    }

    void tableModeTakesADiscCount()
    {
        open(3, 1);
        auto *bricks = room->findChild<platform::Edit *>("EBricks");
        QVERIFY(bricks->isVisible());
        // The disc count edit changes the tower at once: 5 discs give 2^5 - 1 = 31 as the fewest
        // and a full peg 1 of 0b11111.
        QTest::keyClicks(bricks, "5");
        QCOMPARE(room->rules().discs(), 5);
        QCOMPARE(label("LnLowest")->caption(), QString("31"));
        pegsShow(0b11111, 0, 0);
        // A count with no tower leaves the disc count at 5.
        QTest::keyClicks(bricks, "9"); // no such tower
        QCOMPARE(room->rules().discs(), 5);
        QTest::keyClicks(bricks, "1");
        QCOMPARE(bricks->text(), QString("1"));
        // With one disc the fewest is 1, and a single move from peg 1 to peg 3 completes it.
        QCOMPARE(label("LnLowest")->caption(), QString("1"));
        // Focus is moved back by hand, because the peg keys work only from EFing.
        room->findChild<QWidget *>("EFing")->setFocus();
        key(Qt::Key_1);
        key(Qt::Key_3);
        QVERIFY(room->rules().complete());
        // The practice result appears after a delay, so it is awaited.
        QTRY_COMPARE(quest(), QString("line 12"));
        // A practice tower: the room stays, without a report, and a new tower can follow.
        QVERIFY(room);
        QCOMPARE(gameState().exitDirection.toString(), QString("down"));
        QVERIFY(!screens.calls.contains("award report"));
        QTest::keyClicks(bricks, "2");
        QCOMPARE(room->rules().discs(), 2);
        QCOMPARE(quest(), QString("line 0"));
    }

    void tableIsWrittenRowByRow()
    {
        open(3, 1);
        QVERIFY(room->findChild<QWidget *>("BTabell")->isVisible());
        QVERIFY(!room->tableShown());
        showTable();
        // Showing the table hides the disc count edit; it comes back when the tower button hides
        // the table.
        QVERIFY(!room->findChild<QWidget *>("EBricks")->isVisible());
        QCOMPARE(tableLabel("LMinsta")->caption(), QString("line 4"));
        QCOMPARE(tableLabel("LTabDrag")->caption(), QString("line 9"));
        // Characters other than digits are dropped, so "1.-" is entered as "1" and marked ok.
        write(0, "1.-"); // only digits in a cell
        QCOMPARE(room->tableCell(0)->text(), QString("1"));
        QCOMPARE(room->tableMark(0)->caption(), QString("ok"));
        // A wrong row is marked, emptied and written again; every wrong try is a fault.
        write(1, "4");
        QCOMPARE(room->tableMark(1)->caption(), QString("-"));
        QCOMPARE(room->tableCell(1)->text(), QString());
        QCOMPARE(tableLabel("LnFel")->caption(), QString("1"));
        QTest::keyClicks(focus(), "3");
        // Leaving a row for another judges it too.
        QTest::mouseClick(room->tableCell(2), Qt::LeftButton);
        QCOMPARE(room->tableMark(1)->caption(), QString("ok"));
        QCOMPARE(room->table().faults(), 1);
        // The table lies over the tower: the pegs rest.
        press(1);
        QVERIFY(!room->rules().lifted());
        QTest::mouseClick(room->findChild<QWidget *>("BTorn"), Qt::LeftButton);
        QVERIFY(!room->tableShown());
        QVERIFY(room->findChild<QWidget *>("EBricks")->isVisible());
        QCOMPARE(focus()->objectName(), QString("EFing"));
        // Back at the table the pupil goes on in the first row not yet right.
        showTable();
        // write() checks that focus is already on each row, which proves the table resumed at row
        // 2, the first row not yet right.
        for (int row = 2; row < TornTable::rowCount; ++row)
            write(row, QString::number(TornTable::expected(row)));
        QCOMPARE(quest(), QString("line 13"));
        // The correct count and the upward exit are set when the last row is right; the room then
        // closes itself.
        QCOMPARE(gameState().correctCount, qint16(10));
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        QTRY_VERIFY(!room);
    }

    void tableEndsAtTheThirdFault()
    {
        open(4, 1);
        showTable();
        write(0, "2");
        write(0, "3");
        QVERIFY(room);
        write(0, "0");
        QCOMPARE(quest(), QString("line 14"));
        QCOMPARE(tableLabel("LResult")->caption(), QString("line 14"));
        // The tower room is not failed by its table.
        QCOMPARE(gameState().exitDirection.toString(), QString("up"));
        // Once the table has ended, later rows become read-only before the room closes.
        QVERIFY(room->tableCell(1)->isReadOnly());
        QTRY_VERIFY(!room);
    }
};

// Creates the QApplication needed by the widgets and runs every private slot as a test.
QTEST_MAIN(TestTorn)
#include "tst_torn.moc"
