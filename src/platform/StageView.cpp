/*
 * Shows the stage widget inside a graphics scene and scales that scene uniformly to fit the view,
 * keeping its shape with black around it. The constructor wraps the stage in a proxy and fixes the
 * scene rectangle to the stage's size at that moment, so the stage needs its play size before the
 * view is made. fit() rebuilds the transform after every resize and mode switch, and
 * setFullScreenMode() sizes and shows the window, reached by F11 as well.
 */
#include "platform/StageView.h"

#include "platform/Stage.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionGraphicsItem>

namespace platform {

StageView::StageView(Stage *stage) : QGraphicsView(new QGraphicsScene)
{
    // The scene is made without a parent in the initializer; parenting it to the view here makes
    // the view delete it.
    scene()->setParent(this);
    setWindowTitle(QStringLiteral("Zarethon Pyramid"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Only what changed is painted again: a clock ticking in a corner costs a corner.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState);
    setMinimumSize(320, 240);
    // From here the stage is painted and receives its input through the scene, by way of this
    // proxy.
    m_proxy = scene()->addWidget(stage);
    m_proxy->setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    m_proxy->setPos(0, 0);
    scene()->setSceneRect(QRectF(QPointF(0, 0), stage->size()));
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

void StageView::setFullScreenMode(bool on)
{
    // A hidden view also counts as a change, so the first show reports fullScreenChanged even when
    // the mode stays at its default of true.
    const bool changed = on != m_fullScreen || !isVisible();
    m_fullScreen = on;
    if (on) {
        if (QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
        showFullScreen();
    } else {
        showNormal();
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            // A window of three quarters of the screen, in the play area's shape.
            const QSize avail = screen->availableSize();
            // Example: an available 1920x1040 gives h = 780 and a width of min(1920, 1040) = 1040;
            // the height never drops below 480.
            const int h = std::max(480, avail.height() * 3 / 4);
            resize(std::min(avail.width(), h * 4 / 3), h);
        }
    }
    raise();
    activateWindow();
    fit();
    if (changed)
        emit fullScreenChanged(on);
}

double StageView::scaleFactor() const
{
    const QRectF scene = sceneRect();
    // An empty scene or an unsized view scales by 1 instead of dividing by zero.
    if (scene.isEmpty() || width() <= 0 || height() <= 0)
        return 1.0;
    // The smaller ratio makes both sides fit: a 1920x1080 view of 640x480 gives min(3, 2.25) =
    // 2.25, with bars left and right.
    return std::min(width() / scene.width(), height() / scene.height());
}

QRect StageView::playAreaInView() const
{
    return mapFromScene(sceneRect()).boundingRect();
}

QPointF StageView::toStage(const QPoint &viewPoint) const { return mapToScene(viewPoint); }

QPoint StageView::fromStage(const QPointF &stagePoint) const { return mapFromScene(stagePoint); }

void StageView::paintNow() { viewport()->repaint(); }

void StageView::fit()
{
    // Resetting first keeps successive scales from multiplying together across resizes.
    resetTransform();
    const double s = scaleFactor();
    scale(s, s);
    centerOn(sceneRect().center());
}

void StageView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void StageView::keyPressEvent(QKeyEvent *event)
{
    // Only a first press of F11 with no modifier switches the mode; every other key goes on to the
    // scene and the stage.
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        setFullScreenMode(!m_fullScreen);
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void StageView::closeEvent(QCloseEvent *event)
{
    // The game asks the player first; the window stays until the game ends.
    event->ignore();
    emit closeRequested();
}

} // namespace platform
