/*
 * Checks that StageView scales the 640 x 480 play area to fill the view while keeping its 4:3
 * shape, with black bars on the extra sides, and maps clicks back to stage coordinates.
 * initTestCase shows the stage through showStage(false) and builds one room that fills the area,
 * with a label at 500,400 of size 60 x 40 that records each press position in pressedAt. Each size
 * row resizes the view, compares the area and scale, clears pressedAt, and then clicks the label's
 * middle and a bar.
 */
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

// The play area fills any screen in its 4:3 shape, and a click lands where the pupil sees it.
class TestStageView : public QObject {
    Q_OBJECT
    Form *room = nullptr;
    Label *target = nullptr;
    // Positions arrive in the label's own coordinates, as the mouseDown handler receives them.
    QList<QPoint> pressedAt;

private slots:
    void initTestCase()
    {
        testsupport::initTest();
        Stage &stage = Stage::instance();
        stage.showStage(false);
        QVERIFY(stage.view());
        QCOMPARE(stage.size(), QSize(640, 480));
        QCOMPARE(stage.playOrigin(), QPoint(0, 0));
        room = new Form(QStringLiteral("TFRoom"));
        room->setBounds(0, 0, 640, 480);
        target = new Label(room);
        target->setGeometry(500, 400, 60, 40);
        connect(target->events(), &InputEvents::mouseDown, this,
                [this](MouseButton, ShiftState, int x, int y) { pressedAt << QPoint(x, y); });
        room->show();
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("play");
        QTest::newRow("640x480") << QSize(640, 480) << QRect(0, 0, 640, 480);
        // Width limits this one: the scale is 1280 / 640 = 2, the height 960, and the area starts
        // (1024 - 960) / 2 = 32 from the top.
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(0, 32, 1280, 960);
        // Height limits this one: the scale is 1080 / 480 = 2.25, the width 1440, and the area
        // starts (1920 - 1440) / 2 = 240 from the left.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(240, 0, 1440, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160) << QRect(480, 0, 2880, 2160);
    }
    void sizes()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, play);
        StageView *view = Stage::instance().view();
        view->resize(screen);
        QCOMPARE(view->size(), screen);
        const QRect shown = view->playAreaInView();
        // Within a pixel of the exact place, whatever the rounding of the scale.
        QVERIFY2(std::abs(shown.left() - play.left()) <= 1 && std::abs(shown.top() - play.top()) <= 1
                     && std::abs(shown.width() - play.width()) <= 2 && std::abs(shown.height() - play.height()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // The scale is compared exactly, while the rectangle above may be off by a pixel or two.
        QCOMPARE(view->scaleFactor(), double(play.width()) / 640.0);

        // A press at the middle of the label as the pupil sees it reaches the label there.
        pressedAt.clear();
        // Stage point 530,420 is the label's middle, 500 + 30 and 400 + 20, so the label should
        // see about 30,20.
        const QPoint seen = view->fromStage(QPointF(530, 420));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, seen);
        QCOMPARE(pressedAt.size(), 1);
        QVERIFY2((pressedAt[0] - QPoint(30, 20)).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(pressedAt[0].x()).arg(pressedAt[0].y())));
        // A press on the black bar beside the play area reaches nothing.
        pressedAt.clear();
        // Only views with a side bar wider than 2 pixels are clicked there; with no bar the empty
        // check passes at once.
        if (play.left() > 2)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(play.left() / 2, screen.height() / 2));
        QVERIFY(pressedAt.isEmpty());
    }

    void f11SwitchesBetweenFullScreenAndAWindow()
    {
        StageView *view = Stage::instance().view();
        QSignalSpy changed(view, &StageView::fullScreenChanged);
        const bool before = view->fullScreenMode();
        // Each F11 flips the mode and emits fullScreenChanged, so two presses restore the mode and
        // give two signals.
        QTest::keyClick(view, Qt::Key_F11);
        QCOMPARE(view->fullScreenMode(), !before);
        QTest::keyClick(view, Qt::Key_F11);
        QCOMPARE(view->fullScreenMode(), before);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_MAIN(TestStageView)
#include "tst_stageview.moc"
