/*
 * Tests the room-number panel TFRumsNr: which face it shows at each colour depth, and what a click
 * on it does. Each case starts from a fresh game state and a data folder that holds one flat
 * plaque picture. The screen directory is replaced by AboutScreens, so a click is counted rather
 * than opening a real box. cleanup clears the callback and unregisters the directory, so no case
 * leaves a hook behind for the next.
 */
#include "TestSupport.h"
#include "helper_result.h"

#include "platform/Controls.h"
#include "platform/Stage.h"
#include "shell/Unrumsnr.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"

#include <QImage>
#include <QTest>
#include <memory>

using core::gameState;
using shell::TFRumsNr;
using namespace resulttest;

namespace {
// Counts the about boxes asked for; the box itself takes the focus, as a modal one does.
struct AboutScreens : core::ScreenDirectory {
    // Set by a case. When it is left empty, showAbout does nothing, and that is the state cleanup
    // restores.
    std::function<void()> onAbout;
    void showAbout() override
    {
        if (onAbout)
            onAbout();
    }
};
} // namespace

class TestRumsNr : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::DataFolder> folder;
    // This lives as long as the test object, so the pointer handed to core::setScreens stays valid
    // while a case runs; cleanup sets the directory back to null.
    AboutScreens screens;

private slots:
    void initTestCase() { platform::Stage::instance().setStageSize(800, 600); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        folder = std::make_unique<testsupport::DataFolder>();
        // A plaque of the panel's own size, 78 by 28, filled with one colour, is the only picture
        // in the folder. The high-colour row checks that Image1 ends up holding a picture.
        QImage plaque(78, 28, QImage::Format_RGB32);
        plaque.fill(QColor(210, 180, 120));
        QVERIFY(plaque.save(folder->path() + QStringLiteral("pic/zar405.bmp")));
        gameState().dataPath = folder->path();
    }
    void cleanup()
    {
        screens.onAbout = {};
        core::setScreens(nullptr);
    }

    void faceFollowsColourDepth_data()
    {
        QTest::addColumn<bool>("highColour");
        QTest::newRow("many colours: the plaque") << true;
        QTest::newRow("256 colours: the grey caption") << false;
    }
    void faceFollowsColourDepth()
    {
        QFETCH(bool, highColour);
        gameState().highColour = highColour ? 1 : 0;
        TFRumsNr panel;
        panel.setBounds(10, 10, 78, 28);
        panel.show();
        // The caption is set after show, so a change to a visible panel is covered; the label and
        // the grey panel must both carry it.
        panel.setRoomCaption(QStringLiteral(" Rum 12"));
        QCOMPARE(panel.LRumsnr->caption(), QStringLiteral(" Rum 12"));
        QCOMPARE(panel.PRumsnr->caption(), QStringLiteral(" Rum 12"));
        QCOMPARE(panel.Image1->isVisible(), highColour);
        QCOMPARE(!panel.Image1->picture().isNull(), highColour);
        QCOMPARE(panel.PRumsnr->isVisible(), !highColour);
        // What is seen at the caption's place: the label over the plaque, or the panel over the label.
        QWidget *top = panel.childAt(39, 14);
        // (39, 14) is the middle of the 78 by 28 panel.
        QCOMPARE(top, highColour ? static_cast<QWidget *>(panel.LRumsnr) : static_cast<QWidget *>(panel.PRumsnr));
    }

    void clickOpensTheAboutBox_data()
    {
        QTest::addColumn<bool>("highColour");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("on the caption") << true << QPoint(39, 12);
        QTest::newRow("on the plaque") << true << QPoint(2, 26);
        QTest::newRow("on the grey panel") << false << QPoint(39, 12);
    }
    void clickOpensTheAboutBox()
    {
        QFETCH(bool, highColour);
        QFETCH(QPoint, at);
        gameState().highColour = highColour ? 1 : 0;
        platform::Form room(QStringLiteral("TFHead"));
        room.setBounds(80, 60, 640, 480);
        room.show();
        // The room becomes the current screen, and the test expects the focus to return to it
        // after the about box has taken it.
        gameState().currentScreen = &room;
        TFRumsNr panel;
        panel.setStayOnTop(true);
        // The room spans x 80 to 720 and y 60 to 540, so the panel at 635 to 713 lies over it;
        // setStayOnTop keeps the panel above the room.
        panel.setBounds(635, 67, 78, 28);
        panel.show();
        int opened = 0;
        core::setScreens(&screens);
        screens.onAbout = [&] {
            ++opened;
            panel.setFocus(); // as a modal box takes the focus away from the room
        };
        // Points are in panel coordinates; (2, 26) is near the lower-left corner, which the row
        // names as the plaque.
        clickAt(&panel, at);
        QCOMPARE(opened, 1);
        // This passes only if focus is back on the current screen after the callback moved it to
        // the panel.
        QVERIFY(room.hasFocus());
    }

    // With no screen directory set (cleanup leaves it null), a click must neither fail nor hide
    // the panel.
    void clickWithoutAboutBoxDoesNothing()
    {
        TFRumsNr panel;
        panel.setBounds(10, 10, 78, 28);
        panel.show();
        clickAt(&panel, QPoint(39, 12));
        QVERIFY(panel.isVisible());
    }
};

QTEST_MAIN(TestRumsNr)
#include "tst_rumsnr.moc"
