/*
 * Tests the background form shown behind all screens. It fills the stage in black and follows
 * stage resizes. It must not keep the main form from hearing that it is in front again when a
 * screen closes. A click on it brings the current screen forward, or the main form when there is
 * none, without activating anything. It stays lowest while other screens, even stay-on-top ones,
 * show later. The stage is a process-wide singleton, so each test sets back any stage size or main
 * form it changed.
 */
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Stage.h"
#include "shell/Unback.h"
#include "core/GameState.h"

#include <QTest>
#include <QWindow>

using core::gameState;

namespace {

// A main form that counts the times it hears it is in front again.
class MainForm : public platform::Form {
public:
    MainForm() : Form(QStringLiteral("TFMain")) { setBounds(348, 291, 104, 18); }
    int activations = 0;

protected:
    // This activation hook is the one the tests count; they reset the count just before the step
    // they measure.
    void formActivate() override { ++activations; }
};

// Takes stage coordinates, not form coordinates, and sends the click through the stage's window so
// the form under that point receives it.
void pressAt(QPoint stagePos)
{
    QWindow *window = platform::Stage::instance().windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, stagePos);
    QTest::mouseRelease(window, Qt::LeftButton, {}, stagePos);
}

} // namespace

class TestBack : public QObject {
    Q_OBJECT

private slots:
    // The size is set once for the whole run; a test that changes it must restore 800x600 for the
    // ones that follow.
    void initTestCase() { platform::Stage::instance().setStageSize(800, 600); }
    void init()
    {
        // Shared test and game state are reset before each test, so a currentScreen set by one
        // test does not leak into the next.
        testsupport::initTest();
        core::resetGameState();
    }

    void coversTheStageBehindEverything()
    {
        platform::Form room(QStringLiteral("TFHead"));
        room.setBounds(80, 60, 640, 480);
        room.show();
        shell::TFBack back;
        // visibleForms lists forms from back to front, so first() is the lowest: the background
        // goes under the room even though the room was shown earlier.
        back.showBehind();
        QCOMPARE(back.geometry(), platform::Stage::instance().rect());
        QCOMPARE(back.color(), QColor(Qt::black));
        const QList<platform::Form *> forms = platform::Stage::instance().visibleForms();
        QCOMPARE(forms.first(), &back);

        // Both resizes are checked, which fails if the geometry was fixed only when showBehind
        // ran.
        platform::Stage::instance().setStageSize(1024, 768);
        QCOMPARE(back.geometry(), QRect(0, 0, 1024, 768));
        platform::Stage::instance().setStageSize(800, 600);
        QCOMPARE(back.geometry(), QRect(0, 0, 800, 600));
    }

    void mainFormStillHearsItIsInFront()
    {
        MainForm main;
        platform::Stage::instance().setMainForm(&main);
        main.show();
        shell::TFBack back;
        back.showBehind();
        auto *room = new platform::Form(QStringLiteral("TFHead"));
        // With the Free close action, closing deletes the room, so the raw pointer is not touched
        // after close().
        room->setCloseAction(platform::CloseAction::Free);
        room->show();
        main.activations = 0;
        room->close();
        // QTRY_COMPARE waits for event delivery; exactly one activation must come from the close.
        QTRY_COMPARE(main.activations, 1);
        // main is a local, so the stage must not keep pointing at it after the test.
        platform::Stage::instance().setMainForm(nullptr);
    }

    void clickBringsTheScreenInFrontBack_data()
    {
        QTest::addColumn<bool>("hasCurrentScreen");
        QTest::newRow("the room") << true;
        QTest::newRow("no screen: the main form") << false;
    }
    void clickBringsTheScreenInFrontBack()
    {
        QFETCH(bool, hasCurrentScreen);
        MainForm main;
        platform::Stage::instance().setMainForm(&main);
        main.show();
        shell::TFBack back;
        back.showBehind();
        platform::Form room(QStringLiteral("TFHead"));
        room.setBounds(80, 60, 640, 480);
        auto *answer = new platform::Edit(&room);
        answer->setGeometry(100, 400, 200, 30);
        room.show();
        // The answer box holds the focus before other takes it; the test later checks that
        // bringing the room forward gives the focus back to it.
        answer->setFocus();
        platform::Form other(QStringLiteral("TFOther"));
        other.setBounds(100, 100, 200, 200);
        other.show(); // in front of the room, with the keyboard
        QCOMPARE(platform::Stage::instance().visibleForms().last(), &other);
        // Without this line currentScreen keeps the value the reset in init left, and the main
        // form is expected in front instead.
        if (hasCurrentScreen)
            gameState().currentScreen = &room;
        main.activations = 0;

        // Point (5,5) lies outside the room (origin 80,60) and outside other (origin 100,100), so
        // only the background is under it.
        pressAt(QPoint(5, 5)); // beside the play area: the background
        QWidget *expected = hasCurrentScreen ? static_cast<QWidget *>(&room) : &main;
        QCOMPARE(platform::Stage::instance().visibleForms().last(), expected);
        if (hasCurrentScreen)
            QCOMPARE(QApplication::focusWidget(), answer);
        // Brought forward, not activated: the dispatcher does not run again.
        QCOMPARE(main.activations, 0);
        // main is a local, so the stage must not keep pointing at it.
        platform::Stage::instance().setMainForm(nullptr);
    }

    void staysBehindTheScreensShownLater()
    {
        shell::TFBack back;
        back.showBehind();
        platform::Form room(QStringLiteral("TFHead"));
        room.show();
        platform::Form panel(QStringLiteral("TFClock"));
        // A stay-on-top form is the hardest case: the background must still stay at the back after
        // it appears.
        panel.setStayOnTop(true);
        panel.show();
        QCOMPARE(platform::Stage::instance().visibleForms().first(), &back);
        // Even after a click on the background, it stays lowest and the stay-on-top panel stays
        // frontmost.
        pressAt(QPoint(5, 5));
        QCOMPARE(platform::Stage::instance().visibleForms().first(), &back);
        QCOMPARE(platform::Stage::instance().visibleForms().last(), &panel);
    }
};

QTEST_MAIN(TestBack)
#include "tst_back.moc"
