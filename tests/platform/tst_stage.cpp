/*
 * Tests the Stage that holds every Form: where the play area sits, how closing a screen
 * re-activates the main form, how closing the main form ends Stage::runUntilTheEnd, and how modal
 * forms, key handlers and Form::wait behave. MainForm counts its formActivate calls. Screen frees
 * itself on close and runs an optional callback inside formClose, so a test can observe the state
 * at that exact moment. Each test that sets a main form clears it again with setMainForm(nullptr),
 * so the next test starts without one.
 */
#include "TestSupport.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "platform/Stage.h"
#include "platform/Time.h"

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {
// Counts activations so a test can see when the stage hands the main form control back.
class MainForm : public Form {
public:
    int activations = 0;
protected:
    void formActivate() override { ++activations; }
};

// Frees itself on close, and exposes the moment of formClose through onClose.
class Screen : public Form {
public:
    std::function<void()> onClose;
protected:
    void formClose(CloseAction &action) override
    {
        action = CloseAction::Free;
        if (onClose)
            onClose();
    }
};
} // namespace

class TestStage : public QObject {
    Q_OBJECT
private slots:
    // Set once for the whole class; playAreaIsCentred relies on these 800 x 600.
    void initTestCase() { Stage::instance().setStageSize(800, 600); }
    void init() { testsupport::initTest(); }

    // The 640 x 480 area centred in 800 x 600 starts at (800 - 640) / 2 = 80 and (600 - 480) / 2 =
    // 60.
    void playAreaIsCentred() { QCOMPARE(Stage::instance().playOrigin(), QPoint(80, 60)); }

    void closingAScreenTellsTheMainFormOnceAfterTheHandler()
    {
        MainForm main;
        main.setBounds(348, 291, 104, 18);
        Stage::instance().setMainForm(&main);
        main.show();
        const int before = main.activations;
        // A QPointer turns null once the form is deleted, which is how the test sees the delayed
        // free.
        QPointer<Screen> room = new Screen;
        room->setBounds(80, 60, 640, 480);
        room->show();
        int activationsSeenInHandler = -1;
        room->onClose = [&] { activationsSeenInHandler = main.activations; };
        room->close();
        // The main form has not been activated yet while the close handler runs; it is activated
        // only afterwards.
        QCOMPARE(activationsSeenInHandler, before);
        QVERIFY(room); // freed only after the handlers have returned
        // The free happens later on the event loop, so the check must wait for it.
        QTRY_VERIFY(room.isNull());
        QCOMPARE(main.activations, before + 1);
        Stage::instance().setMainForm(nullptr);
    }

    void closingTheMainFormEndsTheRunThoughTheWindowAsksFirst()
    {
        // The window's close button asks the player before the game ends; the game's
        // own end asks nobody, or the event loop would never end.
        QObject listener;
        int asked = 0;
        connect(&Stage::instance(), &Stage::closeRequested, &listener, [&asked] { ++asked; });
        MainForm main;
        Stage::instance().setMainForm(&main);
        main.show();
        QVERIFY(Stage::instance().isVisible());
        // The close is posted so that it runs inside the loop that runUntilTheEnd starts.
        QTimer::singleShot(0, &main, [&main] { main.close(); });
        QTimer stuck;
        stuck.setSingleShot(true);
        // If the run never ends, this timer ends it after 5 seconds with code 1, so a hang shows
        // up as a failed compare instead of a stuck test.
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(5000);
        QCOMPARE(Stage::runUntilTheEnd(), 0);
        // The window's closeRequested must not fire when the game closes itself.
        QCOMPARE(asked, 0);
        Stage::instance().setMainForm(nullptr);
    }

    void theGamesEndOutsideTheRunLeavesLaterLoopsRunning()
    {
        // A test plays one game after another without the program's loop: the first
        // game's end must not stop the waits and modal screens of the next.
        MainForm main;
        Stage::instance().setMainForm(&main);
        main.show();
        // The main form closes while no run is in progress; the loop below must still run to its
        // own exit code 7.
        main.close();
        Stage::instance().setMainForm(nullptr);
        QEventLoop wait;
        bool ran = false;
        QTimer::singleShot(0, &wait, [&] { ran = true; wait.exit(7); });
        QCOMPARE(wait.exec(), 7);
        QVERIFY(ran);
    }

    void stayOnTopPanelsDoNotHideTheMainFormsCue()
    {
        MainForm main;
        Stage::instance().setMainForm(&main);
        main.show();
        Form panel;
        panel.setStayOnTop(true);
        panel.show();
        auto *room = new Screen;
        room->show();
        // The stay-on-top panel was shown before the room, yet it remains last in visibleForms.
        QVERIFY(Stage::instance().visibleForms().last() == &panel); // the panel stays above the room
        const int before = main.activations;
        room->close();
        // The activation arrives after the free, so the check waits for it.
        QTRY_COMPARE(main.activations, before + 1);
        Stage::instance().setMainForm(nullptr);
    }

    void modalFormBlocksInputToOthersAndReturnsItsResult()
    {
        Form behind;
        behind.setBounds(0, 0, 200, 200);
        behind.show();
        int behindKeys = 0;
        connect(behind.events(), &InputEvents::keyDown, this, [&](int &, ShiftState) { ++behindKeys; });
        int behindClicks = 0;
        connect(behind.events(), &InputEvents::mouseDown, this,
                [&](MouseButton, ShiftState, int, int) { ++behindClicks; });
        Form dialog;
        dialog.setBounds(300, 300, 100, 100);
        // This fires inside showModal's own loop: the click and key are aimed at the form behind,
        // and setModalResult then ends the loop with 7.
        QTimer::singleShot(0, this, [&] {
            QTest::mouseClick(&behind, Qt::LeftButton);
            QTest::keyClick(&behind, Qt::Key_A);
            dialog.setModalResult(7);
        });
        QCOMPARE(dialog.showModal(), 7);
        QCOMPARE(behindClicks, 0);
        QCOMPARE(behindKeys, 0);
        // Once the modal loop has returned, the form behind takes clicks again.
        QTest::mouseClick(&behind, Qt::LeftButton);
        QCOMPARE(behindClicks, 1);
    }

    void keyHandlersSwallowAndChangeKeys()
    {
        Form form;
        form.setBounds(0, 0, 300, 100);
        buildLayout(&form, {{"ESvar", Kind::Edit, QRect(10, 10, 100, 24)}});
        auto *edit = control<Edit>(&form, "ESvar");
        form.show();
        // keyDown takes the key by reference; setting Return's code 13 to 0 swallows it, so the
        // Return below adds nothing.
        connect(edit->events(), &InputEvents::keyDown, this, [](int &key, ShiftState) {
            if (key == 13)
                key = 0;
        });
        // keyPress can change the character: a null QChar drops the 'x', and every other letter is
        // upper-cased, so "axb" becomes "AB".
        connect(edit->events(), &InputEvents::keyPress, this, [](QChar &ch) {
            if (ch == QLatin1Char('x'))
                ch = QChar();
            else
                ch = ch.toUpper();
        });
        QTest::keyClicks(edit, "axb");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QString("AB"));
    }

    // A handler that waits must learn whether its form is still there afterwards.
    void aWaitTellsWhetherTheFormWasClosedMeanwhile()
    {
        // With CloseAction::Free, closing schedules deletion, and watch turns null once that
        // happens.
        auto *freed = new Form;
        freed->setCloseAction(CloseAction::Free);
        freed->show();
        QPointer<Form> watch(freed);
        QTimer::singleShot(5, freed, [freed] { freed->close(); });
        // wait returns false when the form is closed before the time is up.
        QVERIFY(!freed->wait(2));
        QTRY_VERIFY(!watch);

        Form kept;
        kept.show();
        // wait returns true when the form is still open after the full time.
        QVERIFY(kept.wait(0.5));
        QTimer::singleShot(5, &kept, [&kept] { kept.close(); }); // hidden, not freed
        QVERIFY(!kept.wait(2));
        QVERIFY(kept.isClosing());
        kept.show(); // shown again, it waits as before
        QVERIFY(!kept.isClosing());
        QVERIFY(kept.wait(0.5));
    }
};

QTEST_MAIN(TestStage)
#include "tst_stage.moc"
