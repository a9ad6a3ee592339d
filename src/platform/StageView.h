#pragma once
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace platform {

class Stage;

// The window the stage is seen through in play: it scales the 640x480 play area to fill
// the screen (or the window) while keeping its 4:3 shape, with black bars beside or
// above it. Texts and drawings are drawn at the screen's own resolution, pictures are
// scaled smoothly, and clicks land where the pupil sees them. F11 switches between full
// screen and a window that can be resized.
class StageView : public QGraphicsView {
    Q_OBJECT
public:
    explicit StageView(Stage *stage);

    void setFullScreenMode(bool on);
    bool fullScreenMode() const { return m_fullScreen; }
    // How much the play area is enlarged, and where it lies in the view.
    double scaleFactor() const;
    QRect playAreaInView() const;
    // The stage point shown at a point of the view (and back).
    QPointF toStage(const QPoint &viewPoint) const;
    QPoint fromStage(const QPointF &stagePoint) const;
    // Paints the view at once (the walking slide shows each of its steps).
    void paintNow();

signals:
    void fullScreenChanged(bool on);
    // The window's close button was pressed: the game decides whether to end.
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fit();

    QGraphicsProxyWidget *m_proxy = nullptr;
    bool m_fullScreen = true;
};

} // namespace platform
