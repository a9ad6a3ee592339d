/*
 * Tests the slide-out command column and the button that slides it in and out. It checks captions
 * read from the language file, placement relative to the play area, the rising animation, the
 * highlight that follows the mouse and runs the command under it, the sound and music switches,
 * and how both forms hide and return with the other panels. Each test writes a fresh data folder
 * of captions, pictures and sound files and resets the shared game fixture. create() makes the
 * button before the panel and registers both with core::usual(); cleanup unregisters them before
 * they are destroyed. The panel's requests to other screens are read back as text lines from the
 * fixture.
 */
#include "GameFixture.h"
#include "TestSupport.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/SoundOutput.h"
#include "platform/Stage.h"
#include "platform/VirtualKeys.h"
#include "shell/Unback.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "shell/unButt.h"
#include "shell/unButts.h"

#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>

using core::gameState;
using shell::TFButt;
using shell::TFButts;

namespace {

QWindow *stageWindow() { return platform::Stage::instance().windowHandle(); }

// Maps a widget-local point to stage coordinates, the form the stage window expects for injected
// mouse events.
QPoint onStage(QWidget *w, QPoint pos) { return w->mapTo(&platform::Stage::instance(), pos); }

// The mouse as the player moves and presses it: through the stage's window, so
// that the widget under the pointer gets the event.
void moveOver(QWidget *w, QPoint pos = QPoint(20, 10)) { QTest::mouseMove(stageWindow(), onStage(w, pos)); }

// A full click at one point; the default (20,10) lands inside the label-sized widgets used here.
void pressOn(QWidget *w, QPoint pos = QPoint(20, 10))
{
    QTest::mousePress(stageWindow(), Qt::LeftButton, {}, onStage(w, pos));
    QTest::mouseRelease(stageWindow(), Qt::LeftButton, {}, onStage(w, pos));
}

// A room the player is typing in.
struct Room {
    platform::Form form{QStringLiteral("TFHead")};
    // The edit box is a child of the form, so the form frees it.
    platform::Edit *answer = new platform::Edit(&form);
    Room()
    {
        form.setBounds(80, 60, 640, 480);
        answer->setGeometry(100, 400, 200, 30);
        form.show();
        answer->setFocus();
        // Marks this form as the screen the panel returns the keyboard to; several tests check
        // that the focus ends on answer.
        gameState().currentScreen = &form;
    }
};

} // namespace

class TestButts : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // One fixture for the whole run with an 800x600 stage; init resets it before each test.
    testsupport::GameFixture game{800, 600};
    // A reference into the fixture, so clearing it clears the fixture's own log of played sounds.
    platform::SoundRecorder &recorder = game.sounds;
    // What the panel asked of the other screens, one line a request.
    QStringList &requests = game.screens.calls;
    // Built per test by create() and reset in cleanup only after unregistering, so core::usual()
    // never holds a freed form.
    std::unique_ptr<TFButt> button;
    std::unique_ptr<TFButts> panel;

    // Writes a solid-colour bitmap under pic/; a failed save fails the test through QVERIFY, which
    // also returns from this helper.
    void picture(const QString &name, int w, int h, const QColor &colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        QVERIFY(img.save(folder->path() + QStringLiteral("pic/") + name + QStringLiteral(".bmp")));
    }

    // Strips the folder path plus "sound/" and the four-character extension:
    // ".../sound/panelup.wav" becomes "panelup".
    QStringList sounds() const
    {
        QStringList names;
        for (QString n : recorder.played())
            names << n.remove(folder->path() + QStringLiteral("sound/")).chopped(4);
        return names;
    }

    // The two whole-run forms in the order the game makes them.
    void create()
    {
        button = std::make_unique<TFButt>();
        panel = std::make_unique<TFButts>();
        // The panel and button take the last two slots; the first two are left empty unless a test
        // passes its own forms.
        core::usual().setPanels(nullptr, nullptr, panel.get(), button.get());
    }

    // The column out and at its place, as after a click on the button.
    void slideOut()
    {
        button->show();
        // The press starts the slide; QTRY_VERIFY lets the event loop run the panel's timer until
        // it stops rising.
        pressOn(button->MB1);
        QVERIFY(panel->isVisible());
        QTRY_VERIFY(!panel->rising());
    }

private slots:
    void init()
    {
        testsupport::initTest();
        game.reset();
        folder = std::make_unique<testsupport::DataFolder>();
        // From "Help" on, the entries become the nine command captions and the two switch texts,
        // as captionsAndPlaces checks.
        folder->writeText(QStringLiteral("eng"), QStringLiteral("files.txt"),
                          {QStringLiteral("RTtitel"), QStringLiteral("Zarethon"), QStringLiteral("RTknapp"),
                           QStringLiteral("Help"), QStringLiteral("Rules"), QStringLiteral("Jokers"),
                           QStringLiteral("Map"), QStringLiteral("Save"), QStringLiteral("Load"),
                           QStringLiteral("Go back"), QStringLiteral("Info"), QStringLiteral("Quit"),
                           QStringLiteral("Sound"), QStringLiteral("Music")});
        picture(QStringLiteral("butUp1"), 78, 27, QColor(200, 160, 60));
        picture(QStringLiteral("butUp2"), 78, 27, QColor(250, 220, 120));
        // Each picture is a plain fill: the tests check geometry, state and requests, not pixels.
        for (const char *p : {"zar413a", "zar413b", "zar413c", "zar413d"})
            picture(QLatin1String(p), 52, 65, QColor(30, 50, 150));
        for (const char *s : {"eeshort", "panelup", "paneldn"})
            folder->writeFile(QStringLiteral("sound/%1.wav").arg(QLatin1String(s)), QByteArray("RIFF"));
        gameState().dataPath = folder->path();
        // High colour gives the labels an effect style; lowColourScreen covers 0.
        gameState().highColour = 1;
        // This id shows up in the expected help and rules requests in commands_data.
        gameState().ruleTextId = QStringLiteral("RTadd");
        core::systemSettings().language = QStringLiteral("eng");
        // Both switches start on, so every effect and jingle is recorded unless a test turns one
        // off.
        core::usual().setSoundSwitch(true);
        core::usual().setMusicSwitch(true);
    }
    void cleanup()
    {
        // Unregistering comes before the resets, so no panel code can reach a form as it is being
        // destroyed.
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
        panel.reset();
        button.reset();
    }

    void captionsAndPlaces()
    {
        create();
        const QStringList captions{QStringLiteral("Help"), QStringLiteral("Rules"), QStringLiteral("Jokers"),
                                   QStringLiteral("Map"), QStringLiteral("Save"), QStringLiteral("Load"),
                                   QStringLiteral("Go back"), QStringLiteral("Info"), QStringLiteral("Quit")};
        // commandTop is 1-based, so label i sits at commandTop(i + 1) and carries the name
        // Label(i+1).
        for (int i = 0; i < TFButts::commandCount; ++i) {
            QCOMPARE(panel->labels.at(i)->caption(), captions.at(i));
            QCOMPARE(panel->labels.at(i)->objectName(), QStringLiteral("Label%1").arg(i + 1));
            QCOMPARE(panel->labels.at(i)->y(), TFButts::commandTop(i + 1));
        }
        QCOMPARE(panel->CBLjud->text(), QStringLiteral("Sound"));
        QCOMPARE(panel->CBMusik->text(), QStringLiteral("Music"));
        QVERIFY(testsupport::messages().isEmpty());

        // Out of the button and up to its place: right edge 5 inside the play
        // area (origin 80,60), top 38 below its top, 82x366.
        slideOut();
        // Worked: x = 80+640-5-82 = 633 and y = 60+38 = 98.
        QCOMPARE(panel->geometry(), QRect(80 + 640 - 5 - 82, 60 + 38, 82, 366));
        QCOMPARE(panel->PGlas->height(), 366);
        // Worked: x = 80+640-12-52 = 656 and y = 60+405 = 465.
        QCOMPARE(button->geometry(), QRect(80 + 640 - 12 - 52, 60 + 405, 52, 70));
        // Before the mouse has passed over any command, the highlight sits at highlightAway.
        QCOMPARE(panel->highlightTop(), TFButts::highlightAway);

        // Moved away with the screens, it comes back to its place.
        panel->move(panel->x() - 1200, panel->y());
        // placePanel works from the play area, not the panel's current place: x goes back to 633 =
        // 80+553.
        panel->placePanel();
        QCOMPARE(panel->geometry(), QRect(80 + 553, 98, 82, 366));
    }

    void risesOutOfTheButton()
    {
        create();
        button->show();
        // Right after the press the panel is visible, rising and still shorter than panelHeight.
        pressOn(button->MB1);
        QVERIFY(panel->rising());
        // The foot stays fixed at 60+38+366 = 464 throughout the rise.
        const int bottom = 60 + 38 + 366;
        int lastTop = panel->y();
        QVERIFY(panel->height() < TFButts::panelHeight);
        while (panel->rising()) {
            // One animation step is called directly instead of waiting, so each step is checked:
            // the foot stays put and the top moves up.
            panel->Timer1Timer();
            QCOMPARE(panel->y() + panel->height(), bottom); // the foot stays on the button
            QVERIFY(panel->y() < lastTop);
            lastTop = panel->y();
        }
        QCOMPARE(panel->geometry(), QRect(80 + 553, 98, 82, 366));
    }

    void commands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("played");
        // Columns: the 1-based command, the one request line it sends, and the sounds it plays;
        // only help plays a jingle.
        QTest::newRow("help") << 1 << "help RTadd" << QStringList{QStringLiteral("eeshort")};
        QTest::newRow("rules") << 2 << "rules RTadd 0" << QStringList();
        QTest::newRow("jokers") << 3 << "report clock 0" << QStringList();
        QTest::newRow("map") << 4 << "map" << QStringList();
        QTest::newRow("save") << 5 << "file S" << QStringList();
        QTest::newRow("fetch") << 6 << "file H" << QStringList();
        QTest::newRow("change room") << 7 << "file B" << QStringList();
        QTest::newRow("information") << 8 << "information" << QStringList();
        QTest::newRow("quit") << 9 << "file E" << QStringList();
    }
    void commands()
    {
        QFETCH(int, command);
        QFETCH(QString, asked);
        QFETCH(QStringList, played);
        Room room;
        create();
        slideOut();
        // Sliding out played panelup, so the log is cleared to keep only what the click plays.
        recorder.clear();
        TLabelEffect *label = panel->labels.at(command - 1);
        // Hovering a label moves the highlight to that label's top and copies its caption,
        // unpressed.
        moveOver(label);
        QCOMPARE(panel->highlightTop(), TFButts::commandTop(command));
        QCOMPARE(panel->LMB->caption(), label->caption());
        QVERIFY(!panel->highlightPressed());

        // The click lands on the highlight, which lies over the hovered label, not on the label
        // itself.
        pressOn(panel->LMB);
        QCOMPARE(requests, QStringList{asked});
        QCOMPARE(sounds(), played);
        // Afterwards the highlight is away and pressed, and the player types on.
        QCOMPARE(panel->highlightTop(), TFButts::highlightAwayAfterClick);
        QVERIFY(panel->highlightPressed());
        QCOMPARE(QApplication::focusWidget(), room.answer);

        // Back over a command, the pressed highlight steps back.
        moveOver(panel->labels.at(0));
        QVERIFY(!panel->highlightPressed());
    }

    void helpJingleFollowsTheMusicSwitch()
    {
        create();
        slideOut();
        // With music off, the help request is still sent but its jingle is silent, so the jingle
        // follows the music switch rather than the effects switch.
        core::usual().setMusicSwitch(false);
        recorder.clear();
        moveOver(panel->labels.at(0));
        pressOn(panel->LMB);
        QCOMPARE(requests, QStringList{QStringLiteral("help RTadd")});
        QVERIFY(recorder.played().isEmpty());
    }

    void highlightOutOfSightRunsNothing_data()
    {
        QTest::addColumn<QString>("how");
        // Each row puts the highlight out of sight in a different way before it is pressed by a
        // call.
        QTest::newRow("never over a command") << "shown";
        QTest::newRow("over the sound switch") << "sound";
        QTest::newRow("over the music switch") << "music";
        QTest::newRow("after a click") << "clicked";
    }
    void highlightOutOfSightRunsNothing()
    {
        QFETCH(QString, how);
        Room room;
        create();
        slideOut();
        if (how == QLatin1String("sound")) {
            moveOver(panel->labels.at(3));
            // Leaving a command for a switch sends the highlight to highlightAwayFromSwitch.
            moveOver(panel->CBLjud, QPoint(40, 8));
            QCOMPARE(panel->highlightTop(), TFButts::highlightAwayFromSwitch);
        } else if (how == QLatin1String("music")) {
            moveOver(panel->labels.at(3));
            moveOver(panel->CBMusik, QPoint(40, 8));
            QCOMPARE(panel->highlightTop(), TFButts::highlightAwayFromSwitch);
        } else if (how == QLatin1String("clicked")) {
            moveOver(panel->labels.at(3));
            pressOn(panel->LMB);
            // The click's own request is cleared, so only the later call is checked.
            requests.clear();
        }
        // Out of sight it cannot be clicked by the mouse; a call is the same press.
        panel->LMBMouseDown();
        // No row may send a request; the joined list is printed if one does.
        QVERIFY2(requests.isEmpty(), qPrintable(requests.join(QLatin1Char(','))));
        // In every row the pressed highlight ends at highlightAwayAfterClick, and the focus goes
        // back to the room.
        QCOMPARE(panel->highlightTop(), TFButts::highlightAwayAfterClick);
        QCOMPARE(QApplication::focusWidget(), room.answer);
    }

    void panelGivesTheKeyboardBack()
    {
        Room room;
        create();
        slideOut();
        QCOMPARE(QApplication::focusWidget(), room.answer);
        // Focus moves to a label; moving the mouse over the glass alone must give it back to the
        // answer box.
        panel->labels.at(0)->setFocus(); // anything that took it
        moveOver(panel->PGlas, QPoint(40, 120));
        QCOMPARE(QApplication::focusWidget(), room.answer);
    }

    void switches_data()
    {
        QTest::addColumn<int>("soundAvailable");
        QTest::addColumn<int>("musicAvailable");
        QTest::newRow("both available") << 1 << 1;
        QTest::newRow("no sound effects") << 0 << 1;
        QTest::newRow("no music") << 1 << 0;
        QTest::newRow("neither") << 0 << 0;
    }
    void switches()
    {
        QFETCH(int, soundAvailable);
        QFETCH(int, musicAvailable);
        // Availability is set before create(), since the panel reads it when it is built: 0 leaves
        // a box unticked and disabled and turns its switch off.
        core::systemSettings().soundAvailable = quint8(soundAvailable);
        core::systemSettings().musicAvailable = quint8(musicAvailable);
        create();
        core::TFUsual &usual = core::usual();
        QCOMPARE(panel->CBLjud->isChecked(), soundAvailable == 1);
        QCOMPARE(panel->CBLjud->isEnabled(), soundAvailable == 1);
        QCOMPARE(usual.soundSwitch(), soundAvailable == 1);
        QCOMPARE(panel->CBMusik->isChecked(), musicAvailable == 1);
        QCOMPARE(panel->CBMusik->isEnabled(), musicAvailable == 1);
        QCOMPARE(usual.musicSwitch(), musicAvailable == 1);

        // F5 and F6 turn the switches whether or not the boxes can be clicked, and
        // the sounds follow the ticks.
        gameState().clockRunning = 1;
        for (int round = 0; round < 2; ++round) {
            int f5 = platform::vk::F5;
            usual.globalKey(f5, {});
            int f6 = platform::vk::F6;
            usual.globalKey(f6, {});
            // Worked: with soundAvailable 0, round 0 gives (false == false) = true, so F5 turns
            // the unavailable switch on, and round 1 turns it off again; an available switch goes
            // off and then on.
            const bool sound = (soundAvailable == 1) == (round == 1);
            const bool music = (musicAvailable == 1) == (round == 1);
            QCOMPARE(panel->CBLjud->isChecked(), sound);
            QCOMPARE(panel->CBMusik->isChecked(), music);
            recorder.clear();
            usual.playEffect(QStringLiteral("panelup"));
            // Effects follow the sound tick and music follows the music tick; the expected list is
            // built in that order.
            usual.playMusic(QStringLiteral("eeshort"));
            QStringList expected;
            if (sound)
                expected << QStringLiteral("panelup");
            if (music)
                expected << QStringLiteral("eeshort");
            QCOMPARE(sounds(), expected);
        }
    }

    void clickedSwitchesTurnTheServices()
    {
        Room room;
        create();
        slideOut();
        core::TFUsual &usual = core::usual();
        // Clicking at (8,10) toggles the box; each click turns its switch in core::usual() as
        // well.
        pressOn(panel->CBLjud, QPoint(8, 10));
        QVERIFY(!panel->CBLjud->isChecked());
        QVERIFY(!usual.soundSwitch());
        pressOn(panel->CBMusik, QPoint(8, 10));
        QVERIFY(!usual.musicSwitch());
        pressOn(panel->CBLjud, QPoint(8, 10));
        QVERIFY(usual.soundSwitch());
        QVERIFY(!usual.musicSwitch());
        // After clicks on the boxes the keyboard is back in the room.
        QCOMPARE(QApplication::focusWidget(), room.answer);
    }

    void buttonSlidesThePanel_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::newRow("sound effects on") << true;
        QTest::newRow("sound effects off") << false;
    }
    void buttonSlidesThePanel()
    {
        QFETCH(bool, effects);
        Room room;
        create();
        core::usual().setSoundSwitch(effects);
        core::usual().setMusicSwitch(true); // the music switch has no say here
        button->show();
        // The button's face is 2 while the panel is in and 1 while it is out.
        QCOMPARE(button->media(), 2);
        QVERIFY(!panel->isVisible());

        pressOn(button->MB1);
        QVERIFY(panel->isVisible());
        QVERIFY(button->sidePanelShown());
        QCOMPARE(button->media(), 1);
        QCOMPARE(QApplication::focusWidget(), room.answer);
        // Slide sounds are effects: panelup when the panel comes out, paneldn when it goes in, and
        // neither when effects are off.
        QCOMPARE(sounds(), effects ? QStringList{QStringLiteral("panelup")} : QStringList());

        recorder.clear();
        pressOn(button->MB1);
        QVERIFY(!panel->isVisible());
        QVERIFY(!button->sidePanelShown());
        QCOMPARE(button->media(), 2);
        QCOMPARE(QApplication::focusWidget(), room.answer);
        QCOMPARE(sounds(), effects ? QStringList{QStringLiteral("paneldn")} : QStringList());
    }

    void buttonFaceFollowsThePanel()
    {
        create();
        button->show();
        button->setMedia(1); // Alt+Z
        QCOMPARE(button->media(), 1);
        // Hovering the button with the panel hidden turns the face to 2; once the panel is shown,
        // hovering turns it to 1.
        moveOver(button->MB1, QPoint(25, 40));
        QCOMPARE(button->media(), 2);
        panel->show();
        moveOver(button->MB1, QPoint(21, 31));
        QCOMPARE(button->media(), 1);
        // With the panel shown, setMedia(7) leaves the face at 1.
        button->setMedia(7);
        QCOMPARE(button->media(), 1);
    }

    void columnGoesAndComesWithTheButton()
    {
        platform::Form clock(QStringLiteral("TFClock"));
        clock.setStayOnTop(true);
        create();
        // A stay-on-top clock is registered in the first slot, so the panel shows and hides next
        // to another panel.
        core::usual().setPanels(&clock, nullptr, panel.get(), button.get());
        // showPanels shows the button, so the press that follows can reach it.
        core::usual().showPanels();
        pressOn(button->MB1);
        QVERIFY(panel->isVisible());
        recorder.clear();

        core::usual().hidePanels(); // a screen over the room, such as the map
        QVERIFY(!button->isVisible());
        QVERIFY(!panel->isVisible());
        // The column was out when the panels were hidden, so it comes back out, with no slide
        // sound.
        core::usual().showPanels();
        QVERIFY(panel->isVisible());
        QVERIFY(button->sidePanelShown());
        QVERIFY(recorder.played().isEmpty()); // no slide sound without a click

        // This press slides the column in; after a hide and show only the button comes back.
        pressOn(button->MB1);
        core::usual().hidePanels();
        core::usual().showPanels();
        QVERIFY(button->isVisible());
        QVERIFY(!panel->isVisible());
        // clock is a local, so the panels are unregistered before it is destroyed.
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }

    void lowColourScreen()
    {
        // High colour is 0 at creation, so every label is built without an effect style.
        gameState().highColour = 0;
        create();
        slideOut();
        for (TLabelEffect *label : panel->labels)
            QCOMPARE(label->effectStyle(), esNone);
        gameState().highColour = 1;
        // Two presses slide the column in and out; with high colour back at 1 each label has an
        // effect style again, so the style is not fixed when the panel is built.
        pressOn(button->MB1);
        pressOn(button->MB1);
        for (TLabelEffect *label : panel->labels)
            QVERIFY(label->effectStyle() != esNone);
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around each one.
QTEST_MAIN(TestButts)
#include "tst_butts.moc"
