/*
 * Tests the usual service against a GameFixture that records screen calls and sound requests
 * instead of showing or playing anything. It covers global key handling, screen sliding, the sound
 * and music switches, and text loading. Before every slot, init resets the fixture and the game
 * state: the clock running, rule text RTadd, test mode off and both switches on. Every slot
 * therefore starts from the same baseline. Recorded screen calls are compared as text, with
 * several calls joined by a bar.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QTest>

using namespace core;
using platform::Shift;
using platform::ShiftState;

namespace {
} // namespace

class TestUsual : public QObject {
    Q_OBJECT
    testsupport::GameFixture game{800, 600};
    // fake and recorder refer to the fixture's own recorders, not copies, so slots read exactly
    // what the fixture recorded.
    testsupport::RecordingScreens &fake = game.screens;
    platform::SoundRecorder &recorder = game.sounds;
    testsupport::DataFolder data;

private slots:
    void initTestCase()
    {
        // The short jingle is written once for the whole run, since F2 plays it in several slots.
        data.writeFile("sound/eeshort.wav", "RIFF");
    }
    void init()
    {
        testsupport::initTest();
        game.reset();
        initialiseGameState(true);
        gameState().dataPath = data.path();
        gameState().clockRunning = 1;
        gameState().ruleTextId = QStringLiteral("RTadd");
        systemSettings().testMode = 0;
        usual().setSoundSwitch(true);
        usual().setMusicSwitch(true);
    }

    void commandTable_data()
    {
        // Each row sends one key with a shift state and gives the joined screen calls it must
        // cause, empty when nothing should happen. A function key and its Alt letter give the same
        // call. The shift state must match exactly, so Ctrl+Alt+H does nothing while Alt+H opens
        // help. Alt+F4 gives the same call as Escape and Alt+A, not F4's map.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("expected");
        const int alt = int(Shift::Alt);
        QTest::newRow("F1") << 0x70 << 0 << "help RTadd";
        QTest::newRow("Alt+H") << int('H') << alt << "help RTadd";
        QTest::newRow("H alone types") << int('H') << 0 << "";
        QTest::newRow("Ctrl+Alt+H is not Alt+H") << int('H') << (alt | int(Shift::Ctrl)) << "";
        QTest::newRow("F2") << 0x71 << 0 << "rules RTadd 0";
        QTest::newRow("Alt+R") << int('R') << alt << "rules RTadd 0";
        QTest::newRow("F3 stops the clock meanwhile") << 0x72 << 0 << "report clock 0";
        QTest::newRow("Alt+P") << int('P') << alt << "report clock 0";
        QTest::newRow("F4") << 0x73 << 0 << "map";
        QTest::newRow("Alt+K") << int('K') << alt << "map";
        QTest::newRow("F7") << 0x76 << 0 << "file S";
        QTest::newRow("Alt+S") << int('S') << alt << "file S";
        QTest::newRow("F8") << 0x77 << 0 << "file H";
        QTest::newRow("Alt+M") << int('M') << alt << "file H";
        QTest::newRow("F9") << 0x78 << 0 << "file B";
        QTest::newRow("Alt+B") << int('B') << alt << "file B";
        QTest::newRow("F10") << 0x79 << 0 << "information";
        QTest::newRow("Alt+I") << int('I') << alt << "information";
        QTest::newRow("Escape") << 27 << 0 << "file E";
        QTest::newRow("Alt+A") << int('A') << alt << "file E";
        QTest::newRow("Alt+F4 is not the map") << 0x73 << alt << "file E";
        QTest::newRow("Alt+Z, panel hidden") << int('Z') << alt << "media 1";
        QTest::newRow("Alt+W outside test mode") << int('W') << alt << "";
    }
    void commandTable()
    {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(QString, expected);
        usual().globalKey(key, ShiftState(shift));
        QCOMPARE(fake.calls.join('|'), expected);
        // Whatever the key did, the clock must be running again afterwards, including after F3,
        // which stops it while the report is open.
        QCOMPARE(int(gameState().clockRunning), 1);
    }

    void f2PlaysTheShortJingleFirst()
    {
        int key = 0x71;
        usual().globalKey(key, {});
        // F2 plays exactly one sound, and it is the eeshort.wav written in initTestCase.
        QCOMPARE(recorder.played().size(), 1);
        QVERIFY(recorder.played().first().endsWith("eeshort.wav"));
    }

    void nothingWhileTheClockStands()
    {
        // With the clock stopped, every key is ignored. This holds even in test mode, where the
        // answer's first letter would otherwise raise lettersAllowed, as testModeKeys shows. Alt+Q
        // is sent after each key as well.
        gameState().clockRunning = 0;
        systemSettings().testMode = 1;
        for (int key : {0x70, 0x71, 27, int(gameState().masterAnswer.at(0).unicode())}) {
            usual().globalKey(key, {});
            int alt = 'Q';
            usual().globalKey(alt, Shift::Alt);
        }
        QVERIFY(fake.calls.isEmpty());
        QCOMPARE(int(gameState().lettersAllowed), 0);
    }

    void nothingWhileTheCorridorIsInFront()
    {
        // A screen marked as the corridor and in front blocks F1 to F10 and Escape. The sound
        // switch still being on shows that F5 was ignored too, not just the keys that record
        // calls.
        platform::Form corridor(QStringLiteral("TFKorr"));
        core::markCorridor(&corridor);
        gameState().currentScreen = &corridor;
        for (int key : {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 27})
            usual().globalKey(key, {});
        QVERIFY(fake.calls.isEmpty());
        QVERIFY(usual().soundSwitch());
    }

    void f5AndF6ToggleTheSwitchesThatGateTheServices()
    {
        // F5 flips the sound switch and F6 the music switch. With both off, playEffect and
        // playMusic play nothing while playSound still plays. A second F5 turns sound back on, and
        // the next effect plays, making two.
        data.writeFile("sound/klick.wav", "RIFF");
        int f5 = 0x74, f6 = 0x75;
        usual().globalKey(f5, {});
        usual().globalKey(f6, {});
        QVERIFY(!usual().soundSwitch());
        QVERIFY(!usual().musicSwitch());
        usual().playEffect("klick");
        usual().playMusic("klick");
        QVERIFY(recorder.played().isEmpty());
        usual().playSound("klick");
        QCOMPARE(recorder.played().size(), 1);
        usual().globalKey(f5, {});
        usual().playEffect("klick");
        QCOMPARE(recorder.played().size(), 2);
    }

    void testModeKeys()
    {
        // In test mode, the upper-case first letter of the answer sets lettersAllowed. Alt+W
        // leaves the shown room upward, clears roomVariant and hides the room, and Alt+Q records
        // an end call.
        systemSettings().testMode = 1;
        initialiseGameState(true);
        gameState().clockRunning = 1;
        gameState().lettersAllowed = 0;
        int letter = gameState().masterAnswer.at(0).toUpper().unicode();
        usual().globalKey(letter, {});
        QCOMPARE(int(gameState().lettersAllowed), 1);

        auto *room = new platform::Form(QStringLiteral("TFHead"));
        room->setCloseAction(platform::CloseAction::Free);
        room->show();
        gameState().currentScreen = room;
        gameState().roomVariant = 1;
        int w = 'W';
        usual().globalKey(w, Shift::Alt);
        QCOMPARE(QString(gameState().exitDirection), QString("up"));
        QCOMPARE(int(gameState().roomVariant), 0);
        QVERIFY(!room->isVisible());
        int q = 'Q';
        usual().globalKey(q, Shift::Alt);
        QVERIFY(fake.calls.contains("end"));
    }

    void slideMovesThePanelsTogether_data()
    {
        // Each row gives how far the room and clock move and how far the button moves. Left moves
        // all of them by 1200 in steps of 10. Up stops after 111 steps because 110 steps leave the
        // clock's bottom edge at 1195, not yet past. Down moves the forms but leaves the button.
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QPoint>("formMove");
        QTest::addColumn<QPoint>("buttonMove");
        QTest::newRow("left") << "left" << QPoint(-1200, 0) << QPoint(-1200, 0);
        // going up stops once the clock's bottom edge has passed 1200: 95 + 111 * 10
        QTest::newRow("up") << "up" << QPoint(0, 1110) << QPoint(0, 1110);
        QTest::newRow("down leaves the button") << "down" << QPoint(0, -1200) << QPoint(0, 0);
    }
    void slideMovesThePanelsTogether()
    {
        QFETCH(QString, direction);
        QFETCH(QPoint, formMove);
        QFETCH(QPoint, buttonMove);
        platform::Form clock, number, panel, button, room;
        clock.setBounds(86, 67, 78, 28);
        button.setBounds(659, 468, 52, 65);
        usual().setPanels(&clock, &number, &panel, &button);
        const QPoint roomAt = room.pos(), buttonAt = button.pos(), clockAt = clock.pos();
        usual().slideScreens(&room, direction);
        QCOMPARE(room.pos() - roomAt, formMove);
        QCOMPARE(clock.pos() - clockAt, formMove);
        QCOMPARE(button.pos() - buttonAt, buttonMove);
        // The panels are locals of this slot, so they are cleared from usual before the slot
        // returns. Later slots therefore never reach destroyed forms.
        usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }

    void theWalkTakesItsTimeOnAnyScreen()
    {
        // Sliding takes real time even for a plain shown room: at least 600 ticks pass, and the
        // room ends 1200 to the left.
        platform::Form room;
        room.setBounds(0, 0, 640, 480);
        room.show();
        platform::TimeSource &time = platform::TimeSource::instance();
        const qint64 before = time.tickCount();
        usual().slideScreens(&room, "left");
        QVERIFY(time.tickCount() - before >= 600); // 120 steps, 5 ms each
        QCOMPARE(room.x(), -1200);
    }

    void slideReplacesAVisibleSidePanelSilently()
    {
        // With no room and a visible side panel, the slide records only the side panel being
        // placed. The onCall hook samples the sound switch at that moment: it must be off during
        // the placement and back on afterwards.
        platform::Form clock, panel;
        panel.show();
        usual().setPanels(&clock, nullptr, &panel, nullptr);
        bool soundDuring = true;
        fake.onCall = [&](const QString &call) {
            if (call == QStringLiteral("place side panel"))
                soundDuring = usual().soundSwitch();
        };
        usual().slideScreens(nullptr, "left");
        // The hook captures a local by reference, so it is removed before the slot returns.
        fake.onCall = nullptr;
        QCOMPARE(fake.calls, QStringList{"place side panel"});
        QVERIFY(!soundDuring);
        QVERIFY(usual().soundSwitch());
        usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }

    void textLoaders()
    {
        // The text file is found whatever the case of the requested name. Each loader sets its own
        // cursor to the line after the key, so for RTresttid the cursor line is "a" and the next
        // is "Time left". The second loader uses its own store and cursor.
        data.writeText("eng", "files.txt", {"RTtitel", "Title", "RTresttid", "a", "Time left"});
        systemSettings().language = QStringLiteral("eng");
        QVERIFY(usual().loadText("Files.txt", "RTresttid"));
        QCOMPARE(usual().textLine(gameState().textCursor + 1), QString("Time left"));
        QVERIFY(usual().loadText2("FILES.TXT", "RTtitel"));
        QCOMPARE(usual().textLine2(gameState().textCursor2), QString("Title"));
        QCOMPARE(usual().textLine(gameState().textCursor), QString("a")); // the first store is untouched
        QCOMPARE(usual().textLine(999), QString());
    }

    void missingTextFileIsNamedToThePlayer()
    {
        // A missing file logs a warning, shows one message naming the file and leaves textCursor
        // at its earlier value of 7.
        systemSettings().language = QStringLiteral("eng");
        gameState().textCursor = 7;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing content: text file .*nothere.txt"));
        QVERIFY(!usual().loadText("nothere.txt", "RTx"));
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY(testsupport::messages().first().text.contains("nothere.txt"));
        QCOMPARE(gameState().textCursor, 7);
    }
};

QTEST_MAIN(TestUsual)
#include "tst_usual.moc"
