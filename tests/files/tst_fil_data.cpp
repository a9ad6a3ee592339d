// The player file screen on the built game data, through real keys and mouse
// events: its four modes in every language, saving, fetching, going back, ending
// the game, and every message it answers faults with.
#include "GameFixture.h"
#include "TestSupport.h"

#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "files/PlayerFiles.h"
#include "files/unFil.h"
#include "platform/Choosers.h"
#include "platform/Controls.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/TextStore.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using core::gameState;
using files::TFFil;
using namespace files;

namespace {

// Drives the player file screen on the built game data through key and mouse events sent to the
// stage window, and checks its captions, messages, saved files and game state. Each test gets a
// fresh fixture, game state, empty temporary player folder and visible room form from init, and
// cleanup turns write failures and folder overrides back off. withScreen arms a zero-delay timer
// and then opens the screen, so each test's script runs while the screen is up. The script reaches
// the visible TFFil, and a screen it leaves open is closed afterwards. Results are read back from
// the screen's message lines, gameState(), and the files read with readPlayerFile.
const QStringList languages{"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
// The ten message keys everyMessageFitsItsPanelInEveryLanguage shows; RTbytt and RTfelbytt are
// shown on the change-room screen ('B'), the rest on the save screen ('S').
const QStringList messageKeys{"RTfelkod", "RTnofile", "RTsparat", "RThemtat", "RTbytt",
                              "RTfelbytt", "RTfelnamn", "RTfelfil", "RTfelskriv", "RTnodisk"};

// Gives an empty array when the file cannot be opened, so comparing against bytes read earlier
// also fails if the file has vanished.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes only if the file opens; an open failure is silent and shows up later as a mismatch when
// the test reads the file back.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// QTest events go to the stage's native window, so Qt routes them like real input rather than
// calling widget handlers directly.
QWindow *stageWindow() { return platform::Stage::instance().windowHandle(); }

// Converts a point inside a child widget to stage coordinates, by default 5,5 from its top-left
// corner, for mouse events sent to stageWindow().
QPoint onStage(QWidget *w, QPoint pos = QPoint(5, 5)) { return w->mapTo(&platform::Stage::instance(), pos); }

// Keys go where the player's keys go: to the widget with the focus.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sent to the window, not a widget, so Qt delivers the key to whichever widget holds the focus
    // at that moment.
    QTest::keyClick(stageWindow(), k, modifiers);
}

// Unlike key(), the text goes straight to the current focus widget; both end up on the same
// widget.
void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

} // namespace

// The unique_ptr members are rebuilt by init and released by cleanup, so nothing made by one test
// survives into the next.
class TestFilData : public QObject {
    Q_OBJECT
    QString game;
    // Installed once from the game folder in initTestCase and kept for every test.
    platform::Fonts fonts;
    std::unique_ptr<testsupport::GameFixture> fixture;
    // Replaced in each init, which removes the previous test's folder and its files, so every test
    // starts with an empty player folder.
    std::unique_ptr<QTemporaryDir> players;
    std::unique_ptr<platform::Form> room;

    QString folder() const { return players->path(); }

    // The lines of a section of files.txt as the language's file holds them: the
    // entries after the key, up to "xx" for a message.
    QStringList texts(const QString &lang, const QString &key, int count = 11) const
    {
        // A fresh store is loaded on every call; a failed load or a missing key gives an empty
        // list, which the size checks in the tests then reject. Reading stops early at "xx", so a
        // message shorter than count yields fewer lines.
        core::TextStore store;
        if (!store.load(game + QStringLiteral("text/%1/files.txt").arg(lang)))
            return {};
        const auto at = store.find(key);
        if (!at)
            return {};
        QStringList lines;
        for (int k = 0; k < count && store.line(*at + k) != QLatin1String("xx"); ++k)
            lines << store.line(*at + k);
        return lines;
    }

    // Opens the screen as the keys and the side panel do and runs script while it
    // is up; a screen the script leaves open is closed so that a fault fails the
    // test instead of hanging it.
    // The screen a script runs on; closing it may free it at once.
    QPointer<TFFil> shown;
    // True when the screen was freed (the QPointer is null) or only hidden, so tests pass
    // whichever way closing disposes of it.
    bool screenClosed() const { return !shown || !shown->isVisible(); }

    // The zero-delay timer is queued before OpenFileScreen, so the script runs once the screen is
    // open. If several screens are visible, the last one found is used. A failing QVERIFY inside
    // the lambda only leaves the lambda; the guard then still closes a screen the script left
    // open. After the screen has gone, posted deferred deletions are processed so objects
    // scheduled for deletion are freed before the test continues.
    void withScreen(char mode, const std::function<void(TFFil *)> &script)
    {
        QTimer::singleShot(0, this, [this, script] {
            TFFil *screen = nullptr;
            for (TFFil *s : platform::Stage::instance().findChildren<TFFil *>())
                if (s->isVisible())
                    screen = s;
            QVERIFY(screen);
            QPointer<TFFil> guard(screen);
            shown = screen;
            script(screen);
            if (guard && guard->isVisible())
                guard->close();
        });
        TFFil::OpenFileScreen(mode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first Return is expected to move the focus from the name box to the code box; the
    // second, given in the code box, saves or fetches depending on the mode.
    void fillIn(const QString &name, const QString &code)
    {
        type(name);
        key(Qt::Key_Return);
        type(code);
        key(Qt::Key_Return);
    }

    // Each call saves to ANNA.zr1; a save in room 10 stores resume room 9, as
    // saveAndFetchThroughTheKeys shows. Space then puts the message away so the screen closes.
    void saveAnnaInRoom(int roomNumber, const QString &code = QStringLiteral("SFINX"))
    {
        gameState().roomNumber = roomNumber;
        withScreen('S', [&](TFFil *s) {
            fillIn("ANNA", code);
            QVERIFY(s->playerSaved());
            key(Qt::Key_Space);
        });
    }

    // Message lines always begin with one empty line, then the language's text for the key, then
    // the extras the screen adds; for example RThemtat with {"9", "   "} after fetching in room 9.
    QStringList expectedMessage(const QString &key, const QStringList &more = {}) const
    {
        return QStringList{QString()} + texts(core::systemSettings().language, key) + more;
    }

private slots:
    void initTestCase()
    {
        // Every test needs the built game folder; without ZP_GAME_DIR or its text folder the whole
        // case is skipped instead of failing.
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        // The trailing slash lets paths such as "text/eng/files.txt" be appended directly in
        // texts().
        game += QLatin1Char('/');
        fonts.install(game);
        platform::Stage &stage = platform::Stage::instance();
        // The centring check in fourModesInEveryLanguage compares against this 1024 by 768 rect.
        stage.setStageSize(1024, 768);
        stage.activateWindow();
        // Key clicks sent to stageWindow() only arrive once the stage is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&stage));
    }
    void init()
    {
        testsupport::initTest();
        fixture = std::make_unique<testsupport::GameFixture>();
        players = std::make_unique<QTemporaryDir>();
        core::GameState &gs = gameState();
        gs.dataPath = game;
        gs.highColour = 1;
        gs.clockRunning = 1;
        gs.repCount = 2;
        // Times are in days: 20 / 1440 puts the start twenty minutes in the past, so a save
        // already has play time on it.
        gs.startTime = platform::TimeSource::instance().now() - 20.0 / 1440.0;
        // Settings are reset to defaults and then set to English; tests that need another language
        // or folder setting change it afterwards.
        core::systemSettings() = core::SystemSettings();
        core::systemSettings().language = QStringLiteral("eng");
        core::usual().setSoundSwitch(true);
        // The temporary folder becomes the default, with no remembered choice and no volume list
        // override, so saves land in folder() unless a test says otherwise.
        PlayerFolders::setDefaultFolder(folder());
        PlayerFolders::setLastChosen(QString());
        PlayerFolders::setVolumeSource({});
        // The room in front, which a fetch or a room change ends.
        room = std::make_unique<platform::Form>(QStringLiteral("TFHead"));
        // 640 by 480 at 192,144 is centred on the 1024 by 768 stage: 192 + 320 = 512 and 144 + 240
        // = 384.
        room->setBounds(192, 144, 640, 480);
        room->show();
        gs.currentScreen = room.get();
    }
    void cleanup()
    {
        // The room is freed before the fixture, and the write-failure switch is turned off so it
        // cannot leak into the next test.
        room.reset();
        fixture.reset();
        setFailWritesForTests(false);
        PlayerFolders::setVolumeSource({});
        PlayerFolders::setDefaultFolder(QString());
    }

    void fourModesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString &l : languages)
            QTest::newRow(qPrintable(l)) << l;
    }
    void fourModesInEveryLanguage()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        // Five captions: name, code, drive and folder labels, then the change screen's plan text.
        // Four commands: save, fetch, change, close. Four question lines: two lines of text, yes
        // and no.
        const QStringList captions = texts(lang, "RTfiles", 5);
        const QStringList commands = texts(lang, "RTfilknapp", 4);
        const QStringList question = texts(lang, "RTavsluta", 4);
        QCOMPARE(captions.size(), 5);
        QCOMPARE(commands.size(), 4);
        QCOMPARE(question.size(), 4);
        for (const QString &t : captions + commands + question)
            QVERIFY(!t.trimmed().isEmpty());

        for (char mode : {'S', 'H'}) {
            withScreen(mode, [&](TFFil *s) {
                // Save and fetch share one 361 by 417 layout; change is 241 by 217 and end is 345
                // by 169.
                QCOMPARE(s->size(), QSize(361, 417));
                QVERIFY(s->PSpara->isVisible() && !s->PByta->isVisible() && !s->PAvsluta->isVisible());
                // The heading reads commands[0] for saving and commands[1] for fetching, and only
                // that mode's command button is visible.
                QCOMPARE(s->LRubSpara->caption(), commands[mode == 'S' ? 0 : 1]);
                QCOMPARE(s->BSpara->isVisible(), mode == 'S');
                QCOMPARE(s->BHemta->isVisible(), mode == 'H');
                QCOMPARE(s->BClose->caption(), commands[3]);
                QCOMPARE(s->LNamn->caption(), captions[0]);
                QCOMPARE(s->LKod->caption(), captions[1]);
                QCOMPARE(s->Lenhet->caption(), captions[2]);
                QCOMPARE(s->LKat->caption(), captions[3]);
                QCOMPARE(QApplication::focusWidget(), s->ENamn);
                // Centred on the stage, in front of the room.
                QCOMPARE(s->geometry().center(), platform::Stage::instance().rect().center());
            });
        }
        withScreen('B', [&](TFFil *s) {
            QCOMPARE(s->size(), QSize(241, 217));
            QVERIFY(s->PByta->isVisible() && !s->PSpara->isVisible());
            QCOMPARE(s->LRubByta->caption(), commands[2]);
            QCOMPARE(s->LPlan->text(), captions[4]);
            QCOMPARE(s->BByta->caption(), commands[2]);
            QCOMPARE(s->BSteng->caption(), commands[3]);
            QCOMPARE(QApplication::focusWidget(), s->ERum);
        });
        withScreen('E', [&](TFFil *s) {
            QCOMPARE(s->size(), QSize(345, 169));
            QVERIFY(s->PAvsluta->isVisible());
            QCOMPARE(s->LAv1->caption(), question[0]);
            QCOMPARE(s->LAv2->caption(), question[1]);
            QCOMPARE(s->BJa->caption(), question[2]);
            QCOMPARE(s->BNej->caption(), question[3]);
            // "No" is offered first.
            QVERIFY(s->MBox3->isVisible());
            // The highlight box MBox3 starts on No and carries No's caption, so Enter without
            // moving answers no.
            QCOMPARE(s->MBox3->pos(), s->BNej->pos());
            QCOMPARE(s->LMBox3->caption(), question[3]);
        });
    }

    void everyMessageFitsItsPanelInEveryLanguage_data() { fourModesInEveryLanguage_data(); }
    void everyMessageFitsItsPanelInEveryLanguage()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        // Room 12 gives the change screen a current room to show.
        gameState().roomNumber = 12;
        for (const QString &k : messageKeys) {
            const bool change = k == QLatin1String("RTbytt") || k == QLatin1String("RTfelbytt");
            withScreen(change ? 'B' : 'S', [&](TFFil *s) {
                // The longest additions the screen makes: a file name and a folder.
                const QStringList more{"ABCDEFGH.zr1", "/home/pupil/Documents/Zarethon Pyramid"};
                s->ShowFileMessage(k, k == QLatin1String("RTfelskriv") ? more : QStringList());
                const QStringList lines = s->messageLines();
                // Between 2 and 14 lines: the leading empty line plus at least one line of text.
                QVERIFY2(lines.size() >= 2 && lines.size() <= 14, qPrintable(k));
                QVERIFY2(lines.first().isEmpty() && !lines[1].trimmed().isEmpty(), qPrintable(k));
                // Every line fits the memo's width (none wraps) and all fit its height.
                const QFontMetrics fm(s->MMess->font());
                for (const QString &line : lines)
                    QVERIFY2(fm.horizontalAdvance(line) <= s->MMess->width() - 12,
                             qPrintable(QStringLiteral("%1 %2: \"%3\" is too wide").arg(lang, k, line)));
                // The height needed is the line count times the line spacing; for example 10 lines
                // at 16 px spacing need 160 px, which must not exceed the memo's height less 8.
                const int needed = int(lines.size()) * fm.lineSpacing();
                QVERIFY2(needed <= s->MMess->height() - 8,
                         qPrintable(QStringLiteral("%1 %2 needs %3 px of %4").arg(lang, k).arg(needed)
                                        .arg(s->MMess->height() - 8)));
                // While a message is up the focus is on EMessFing, which is where the later Return
                // or Space that puts it away goes.
                QVERIFY(QApplication::focusWidget() == s->EMessFing);
            });
        }
    }

    void saveAndFetchThroughTheKeys()
    {
        core::GameState &gs = gameState();
        const double start = gs.startTime;
        gs.roomNumber = 10;
        withScreen('S', [&](TFFil *s) {
            fillIn("anna", "sfinx"); // both boxes force capitals
            QCOMPARE(s->ENamn->text(), QStringLiteral("ANNA"));
            // The screen reports the save and plays the sound the fixture records as "git".
            QCOMPARE(s->messageLines(), expectedMessage("RTsparat"));
            QVERIFY(fixture->soundNames().contains("git"));
            key(Qt::Key_Space);
            QVERIFY(screenClosed());
        });
        QVERIFY(room->isVisible()); // saving goes on with the room
        QCOMPARE(gs.roomNumber, 10);
        const PlayerRead saved = readPlayerFile(folder() + "/ANNA.zr1");
        QCOMPARE(saved.status, PlayerRead::Ok);
        // Saving in room 10 stores resume room 9; the report count and start time are kept as they
        // were in the game state.
        QCOMPARE(int(saved.record.resumeRoom), 9);
        QCOMPARE(int(saved.record.repCount), 2);
        QCOMPARE(saved.record.startTime, start);
        QVERIFY(saved.record.codeMatches("SFINX"));

        // A week later, in room 3 with other reports.
        platform::TimeSource::instance().advance(7LL * 24 * 3600 * 1000);
        gs.roomNumber = 3;
        gs.repCount = 5;
        // Set so the test can check that a fetch clears it.
        gs.corridorPending = 1;
        withScreen('H', [&](TFFil *s) {
            // The list shows the one file saved above.
            QCOMPARE(s->ListBox1->count(), 1);
            fillIn("ANNA", "SFINX");
            // The message names the resumed room, 9, followed by a line of three blanks.
            QCOMPARE(s->messageLines(), expectedMessage("RThemtat", {"9", "   "}));
            QVERIFY(room->isVisible()); // the room ends once the message is put away
            key(Qt::Key_Return);
        });
        // Putting the message away ends the room.
        QVERIFY(!room->isVisible());
        QCOMPARE(gs.roomNumber, 9);
        QCOMPARE(int(gs.repCount), 2);
        // The exit direction "hemtat" and roomFinished mark how the room was left.
        QCOMPARE(QString(gs.exitDirection), QStringLiteral("hemtat"));
        QCOMPARE(int(gs.roomFinished), 1);
        QCOMPARE(int(gs.corridorPending), 0);
        // The clock goes on from the play time of the save; the week between is not counted.
        QCOMPARE(gs.elapsedTime, saved.record.elapsed());
        const double played = platform::TimeSource::instance().now() - gs.startTime;
        // Play time since the restored start must lie between the saved elapsed time and one hour
        // (1 / 24 day) more; the week skipped by the clock is not in it.
        QVERIFY(played >= saved.record.elapsed() && played < saved.record.elapsed() + 1.0 / 24.0);
    }

    void savingAgainUnderTheSameNameNeedsTheSameCode()
    {
        saveAnnaInRoom(10);
        // Kept to prove the refused save leaves the file byte for byte as it was.
        const QByteArray before = readFile(folder() + "/ANNA.zr1");
        gameState().roomNumber = 20;
        withScreen('S', [&](TFFil *s) {
            fillIn("ANNA", "OTHER");
            QCOMPARE(s->messageLines(), expectedMessage("RTfelkod"));
            key(Qt::Key_Space);
            // After the wrong code the screen stays open with the focus back in the name box for
            // another try.
            QVERIFY(s->isVisible());
            QCOMPARE(QApplication::focusWidget(), s->ENamn);
        });
        QCOMPARE(readFile(folder() + "/ANNA.zr1"), before);
        saveAnnaInRoom(20);
        // With the right code the save goes through: room 20 stores 19.
        QCOMPARE(int(readPlayerFile(folder() + "/ANNA.zr1").record.resumeRoom), 19);
    }

    void refused_data()
    {
        QTest::addColumn<char>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("file"); // ANNA.zr1 beforehand; empty: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("more");
        // A whole record for ANNA with code SFINX and resume room 9, used as the file present
        // beforehand.
        const QByteArray anna = [] {
            PlayerRecord r;
            r.code = PlayerRecord::storedCode("SFINX");
            r.resumeRoom = 9;
            r.startTime = 45000.0;
            r.savedAt = 45000.1;
            return r.toBytes();
        }();
        QByteArray room65 = anna;
        // The same record with byte 9 set to 65; the row below expects it to be refused as a
        // damaged file.
        room65[9] = char(65);
        const QStringList none;
        QTest::newRow("save without a name") << 'S' << "" << "SFINX" << QByteArray() << "RTfelkod" << none;
        QTest::newRow("save without a code") << 'S' << "ANNA" << "" << QByteArray() << "RTfelkod" << none;
        QTest::newRow("fetch without a code") << 'H' << "ANNA" << "" << anna << "RTfelkod" << none;
        QTest::newRow("fetch with another code") << 'H' << "ANNA" << "SFINKS" << anna << "RTfelkod" << none;
        QTest::newRow("fetch a player who is not there") << 'H' << "NOBODY" << "X" << anna << "RTnofile" << none;
        // Files cut to 31 or 20 bytes must be refused as damaged, both on fetching and on saving
        // over them.
        QTest::newRow("fetch a damaged file") << 'H' << "ANNA" << "SFINX" << anna.left(31) << "RTfelfil"
                                              << QStringList{"ANNA.zr1"};
        QTest::newRow("fetch a file with room 65") << 'H' << "ANNA" << "SFINX" << room65 << "RTfelfil"
                                                   << QStringList{"ANNA.zr1"};
        QTest::newRow("save over a damaged file") << 'S' << "ANNA" << "SFINX" << anna.left(20) << "RTfelfil"
                                                  << QStringList{"ANNA.zr1"};
        // Names holding a dot, a slash, a backslash, a colon, a blank, or ".." alone are refused
        // with RTfelnamn in both modes.
        for (const char *bad : {"A.B", "A/B", "A\\B", "A:B", "..", "A B"}) {
            QTest::addRow("save as \"%s\"", bad) << 'S' << QString::fromLatin1(bad) << "X" << QByteArray() << "RTfelnamn" << none;
            QTest::addRow("fetch \"%s\"", bad) << 'H' << QString::fromLatin1(bad) << "X" << QByteArray() << "RTfelnamn" << none;
        }
    }
    void refused()
    {
        QFETCH(char, mode);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(QStringList, more);
        // Only rows that give bytes get a file; the listing is taken after that, so a refused
        // action must add nothing to the folder.
        if (!file.isEmpty())
            writeFile(folder() + "/ANNA.zr1", file);
        core::GameState &gs = gameState();
        gs.roomNumber = 12;
        const double start = gs.startTime;
        const QStringList before = QDir(folder()).entryList(QDir::Files);
        withScreen(mode, [&](TFFil *s) {
            s->ENamn->setFocus();
            type(name);
            s->EKod->setFocus();
            type(code);
            key(Qt::Key_Return); // released in the code box: save or fetch
            if (code.isEmpty()) // nothing to act on yet: the command does it
                mode == 'S' ? s->spara() : s->hemta();
            QCOMPARE(s->messageLines(), expectedMessage(message, more));
            key(Qt::Key_Return); // put away; the screen stays for another try
            QVERIFY(s->isVisible());
            // The message is gone and neither a save nor a fetch was recorded.
            QVERIFY(!s->messageShown());
            QVERIFY(!s->playerSaved() && !s->playerFetched());
        });
        // Nothing of the file reached the game, and nothing was written.
        QCOMPARE(gs.roomNumber, 12);
        QCOMPARE(gs.startTime, start);
        QCOMPARE(int(gs.repCount), 2);
        QVERIFY(room->isVisible());
        // The folder lists the same files as before, and a file written by the row still holds its
        // bytes.
        QCOMPARE(QDir(folder()).entryList(QDir::Files), before);
        if (!file.isEmpty())
            QCOMPARE(readFile(folder() + "/ANNA.zr1"), file);
    }

    void aFailedWriteSaysSoAndKeepsTheOldFile()
    {
        saveAnnaInRoom(10);
        const QByteArray before = readFile(folder() + "/ANNA.zr1");
        // Every write now fails; cleanup switches this back off.
        setFailWritesForTests(true);
        gameState().roomNumber = 30;
        withScreen('S', [&](TFFil *s) {
            fillIn("ANNA", "SFINX");
            // The write-failure message adds the file name and the folder in native separators.
            QCOMPARE(s->messageLines(), expectedMessage("RTfelskriv", {"ANNA.zr1", QDir::toNativeSeparators(folder())}));
            key(Qt::Key_Space);
            QVERIFY(s->isVisible() && !s->playerSaved());
        });
        QCOMPARE(readFile(folder() + "/ANNA.zr1"), before);
        // The game stays in room 30 with its room still showing.
        QCOMPARE(gameState().roomNumber, 30);
        QVERIFY(room->isVisible());
    }

    void theEnterThatPutsAMessageAwayDoesNotCloseTheScreen()
    {
        withScreen('S', [&](TFFil *s) {
            s->EKod->setFocus();
            type("X");
            key(Qt::Key_Return); // no name: a message
            QVERIFY(s->messageShown());
            key(Qt::Key_Return); // away; the focus goes back to the empty name box
            QVERIFY(s->isVisible());
            QCOMPARE(QApplication::focusWidget(), s->ENamn);
            key(Qt::Key_Return); // now Enter in the empty name box closes
            QVERIFY(screenClosed());
        });
    }

    void codesWithBlanksAreTheSameCode()
    {
        saveAnnaInRoom(10, "SFINX");
        gameState().roomNumber = 2;
        withScreen('H', [&](TFFil *s) {
            fillIn("ANNA", "SF IN X"); // the box holds 8 characters, blanks among them
            QVERIFY(s->playerFetched());
            key(Qt::Key_Space);
        });
        // The fetch restores the resume room saved from room 10.
        QCOMPARE(gameState().roomNumber, 9);
    }

    void goingBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room"); // 0: refused
        QTest::newRow("room 4") << "4" << 4;
        QTest::newRow("room 1") << "1" << 1;
        QTest::newRow("the room below") << "11" << 11;
        // Only rooms 1 up to the room below the current one, 11 when in 12, are accepted; 0, 12,
        // 40, letters and an empty box are refused.
        QTest::newRow("room 0") << "0" << 0;
        QTest::newRow("the current room") << "12" << 0;
        QTest::newRow("a higher room") << "40" << 0;
        QTest::newRow("letters") << "x1" << 0;
        QTest::newRow("nothing") << "" << 0;
    }
    void goingBack()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        core::GameState &gs = gameState();
        gs.roomNumber = 12;
        const double start = gs.startTime;
        withScreen('B', [&](TFFil *s) {
            type(text);
            key(Qt::Key_Return);
            if (room)
                QCOMPARE(s->messageLines(), expectedMessage("RTbytt", {QString::number(room), "   "}));
            else
                QCOMPARE(s->messageLines(), expectedMessage("RTfelbytt"));
            key(Qt::Key_Space);
            // The screen closes only after an accepted room; a refusal leaves it open with the
            // focus back in the room box.
            QCOMPARE(!screenClosed(), room == 0);
            if (!room)
                QCOMPARE(QApplication::focusWidget(), s->ERum);
        });
        QCOMPARE(gs.roomNumber, room ? room : 12);
        // The member is reached through this because the fetched int room hides it.
        QCOMPARE(this->room->isVisible(), room == 0);
        // Changing rooms does not touch the start time.
        QCOMPARE(gs.startTime, start);
        if (room)
            QCOMPARE(QString(gs.exitDirection), QStringLiteral("bytt"));
    }

    void endingTheGame_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("ends");
        // Y, J and O answer yes only in a language where they start the yes word; J in French does
        // nothing, so the following Escape answers no.
        QTest::newRow("Escape is no") << "eng" << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Enter takes the offered no") << "eng" << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("over to yes, then Enter") << "eng" << QList<int>{Qt::Key_Left, Qt::Key_Return} << true;
        QTest::newRow("Y in English") << "eng" << QList<int>{Qt::Key_Y} << true;
        QTest::newRow("N in English") << "eng" << QList<int>{Qt::Key_N} << false;
        QTest::newRow("J in Swedish") << "swe" << QList<int>{Qt::Key_J} << true;
        QTest::newRow("O in French") << "fre" << QList<int>{Qt::Key_O} << true;
        QTest::newRow("J is no word in French") << "fre" << QList<int>{Qt::Key_J, Qt::Key_Escape} << false;
    }
    void endingTheGame()
    {
        QFETCH(QString, lang);
        QFETCH(QList<int>, keys);
        QFETCH(bool, ends);
        core::systemSettings().language = lang;
        core::GameState &gs = gameState();
        const double start = gs.startTime;
        withScreen('E', [&](TFFil *) {
            for (int k : keys)
                key(Qt::Key(k));
        });
        // The fixture records screen calls, and "end game" appears only after a yes.
        QCOMPARE(fixture->screens.calls.contains("end game"), ends);
        QCOMPARE(gs.startTime, start);
        // Answering either way leaves the clock running and the room showing.
        QCOMPARE(int(gs.clockRunning), 1);
        QVERIFY(room->isVisible());
    }

    void endingTheGameWithTheMouse()
    {
        for (bool yes : {false, true}) {
            withScreen('E', [&](TFFil *s) {
                TLabelEffect *answer = yes ? s->BJa : s->BNej;
                QTest::mouseMove(stageWindow(), onStage(answer, QPoint(30, 15)));
                // The highlight box follows the mouse onto the answer, checked with QTRY because
                // it may move after the event returns.
                QTRY_COMPARE(s->MBox3->pos(), answer->pos());
                QCOMPARE(s->LMBox3->caption(), answer->caption());
                // Pressing and releasing on the highlight box selects the answer it sits on.
                QTest::mousePress(stageWindow(), Qt::LeftButton, {}, onStage(s->MBox3, QPoint(30, 15)));
                QTest::mouseRelease(stageWindow(), Qt::LeftButton, {}, onStage(s->MBox3, QPoint(30, 15)));
                QTRY_VERIFY(screenClosed());
            });
            QCOMPARE(fixture->screens.calls.contains("end game"), yes);
        }
    }

    void saveWithTheMouseAndTheList()
    {
        saveAnnaInRoom(10);
        withScreen('H', [&](TFFil *s) {
            QCOMPARE(s->ListBox1->count(), 1);
            const QRect item = s->ListBox1->visualItemRect(s->ListBox1->item(0));
            // Clicking the file in the list fills in its name and moves the focus to the code box.
            QTest::mouseClick(s->ListBox1->viewport(), Qt::LeftButton, {}, item.center());
            QCOMPARE(s->ENamn->text(), QStringLiteral("ANNA"));
            QCOMPARE(QApplication::focusWidget(), s->EKod);
            type("SFINX");
            QTest::mouseMove(stageWindow(), onStage(s->BHemta, QPoint(30, 15)));
            // The fetch highlight box MBox1 must reach the fetch button before it is clicked.
            QTRY_COMPARE(s->MBox1->pos(), s->BHemta->pos());
            QTest::mousePress(stageWindow(), Qt::LeftButton, {}, onStage(s->MBox1, QPoint(30, 15)));
            QTest::mouseRelease(stageWindow(), Qt::LeftButton, {}, onStage(s->MBox1, QPoint(30, 15)));
            QVERIFY(s->playerFetched());
            // A click on the message puts it away, and the screen closes.
            QTest::mouseClick(s->MMess->viewport(), Qt::LeftButton);
            QVERIFY(screenClosed());
        });
        QCOMPARE(gameState().roomNumber, 9);
    }

    void aFetchInTheMiddleOfARoomsWaitEndsTheRoomSafely()
    {
        saveAnnaInRoom(10);
        gameState().roomNumber = 5;
        // A QPointer so the wait's outcome can be checked even if the room is freed during it.
        QPointer<platform::Form> waiting(room.get());
        int waitResult = -1;
        bool touchedAfterWait = false;
        // The wait should report that the room is gone once the fetch ends it, so touchedAfterWait
        // must stay false.
        QTimer::singleShot(0, this, [&] {
            // The room pauses, as after a right answer; the pupil fetches meanwhile.
            const bool stillThere = waiting->wait(60);
            waitResult = stillThere ? 1 : 0;
            if (stillThere)
                touchedAfterWait = true;
        });
        // Twenty milliseconds later, while the room is still waiting, a fetch restores ANNA.
        QTimer::singleShot(20, this, [&] {
            withScreen('H', [&](TFFil *) {
                fillIn("ANNA", "SFINX");
                key(Qt::Key_Space);
            });
        });
        // Up to 20 seconds for the wait to return; -1 means it has not yet.
        QTRY_VERIFY_WITH_TIMEOUT(waitResult != -1, 20000);
        QCOMPARE(waitResult, 0);
        QVERIFY(!touchedAfterWait);
        QVERIFY(!room->isVisible());
        QCOMPARE(gameState().roomNumber, 9);
    }

    void theFolderChosenIsWhereFilesGo()
    {
        // A subfolder to choose on the screen in place of the default folder.
        QDir(folder()).mkpath("class");
        const QString chosen = QDir(folder()).filePath("class");
        withScreen('S', [&](TFFil *s) {
            QCOMPARE(s->folder(), folder());
            QVERIFY(s->DriveComboBox1->isEnabled() && s->DirBox1->isEnabled());
            // Choosing a folder in the folder box changes where the screen reads and writes.
            s->DirBox1->setFolder(chosen);
            QCOMPARE(s->folder(), chosen);
            s->ENamn->setFocus();
            fillIn("BO", "X");
            key(Qt::Key_Space);
        });
        QVERIFY(QFileInfo::exists(chosen + "/BO.zr1"));
        // The next opening starts where the player was; the process's own folder never moved.
        QCOMPARE(PlayerFolders::lastChosen(), chosen);
        // Choosing a folder must not change the process's working directory.
        QVERIFY(QDir::currentPath() != chosen);
        withScreen('H', [&](TFFil *s) { QCOMPARE(s->folder(), chosen); });
    }

    void theDefaultFolderIsMadeByTheFirstSave()
    {
        // A nested folder that does not exist yet.
        const QString fresh = folder() + "/Documents/Zarethon Pyramid";
        PlayerFolders::setDefaultFolder(fresh);
        withScreen('H', [&](TFFil *s) {
            QCOMPARE(s->folder(), fresh);
            QCOMPARE(s->ListBox1->count(), 0);
        });
        // Opening the fetch screen on the missing folder lists nothing and does not create it.
        QVERIFY(!QFileInfo::exists(fresh));
        gameState().roomNumber = 4;
        withScreen('S', [&](TFFil *) {
            fillIn("ANNA", "X");
            key(Qt::Key_Space);
        });
        // The first save creates the whole path and writes a readable file.
        QCOMPARE(readPlayerFile(fresh + "/ANNA.zr1").status, PlayerRead::Ok);
    }

    void aClassFolderCannotBeChanged()
    {
        QDir(folder()).mkpath("klass5b");
        const QString shared = QDir(folder()).filePath("klass5b");
        // A folder given in the settings is used as is and its drive and folder choosers are
        // disabled.
        core::systemSettings().playerFileFolder = shared;
        withScreen('S', [&](TFFil *s) {
            QCOMPARE(s->folder(), shared);
            QVERIFY(!s->DriveComboBox1->isEnabled() && !s->DirBox1->isEnabled());
            fillIn("ANNA", "X");
            key(Qt::Key_Space);
        });
        QVERIFY(QFileInfo::exists(shared + "/ANNA.zr1"));
    }

    void playerFilesOnAMemoryStick()
    {
        // Player files go on a removable volume, and the volume source reports none.
        core::systemSettings().localPlayerFiles = 0;
        PlayerFolders::setVolumeSource([] { return QList<platform::Volume>{}; });
        withScreen('S', [&](TFFil *s) {
            // None is there: said at once, and again on saving.
            QCOMPARE(s->messageLines(), expectedMessage("RTnodisk"));
            QVERIFY(!s->DirBox1->isVisible() && !s->Lenhet->isVisible() && !s->LKat->isVisible());
            key(Qt::Key_Space);
            fillIn("ANNA", "X");
            QCOMPARE(s->messageLines(), expectedMessage("RTnodisk"));
            key(Qt::Key_Space);
        });
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList());

        const QString stick = folder() + "/STICK/";
        QDir().mkpath(stick);
        PlayerFolders::setVolumeSource([stick] {
            // Of the two volumes only the second has its last field set, and the screen uses its
            // path as the folder.
            return QList<platform::Volume>{{"/", "", "ext4", "", false}, {stick, "STICK", "vfat", "", true}};
        });
        withScreen('S', [&](TFFil *s) {
            QCOMPARE(s->folder(), stick);
            QVERIFY(!s->messageShown());
            QVERIFY(!s->DriveComboBox1->isEnabled() && !s->DirBox1->isVisible());
            fillIn("ANNA", "X");
            key(Qt::Key_Space);
        });
        // The save lands on the stick's path.
        QVERIFY(QFileInfo::exists(stick + "ANNA.zr1"));
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestFilData)
#include "tst_fil_data.moc"
