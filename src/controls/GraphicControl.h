#pragma once
#include "platform/VirtualKeys.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// A one-pixel outline, or none.
enum TBorderStyle { bsNone, bsSingle };

// The common ground of the game's own controls: a widget that paints itself and
// hands its mouse input to the screens in the shape their handlers are written
// for (button, shift state, position in the control).
class GraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit GraphicControl(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void mouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void mouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void mouseMove(platform::ShiftState shift, int x, int y);
    void click();
    void dblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // Whether a point counts as being on the control (round controls say no to their corners).
    virtual bool hitTest(const QPoint &pos) const { return rect().contains(pos); }
    // A control that handles the mouse itself (an effect label acting as a button)
    // keeps the events from the screens' handlers.
    virtual bool passMouseOn() const { return true; }
    virtual void colorChanged() { update(); }

private:
    QColor m_color = Qt::black;
    bool m_pressedInside = false;
};

namespace controls {

// Reads a picture the screens name by path (any case, backslashes allowed). A file
// that cannot be read is reported as missing content and gives an empty picture.
QImage loadPicture(const QString &path);

// The picture strip cell `index` (0-based) of `count` side-by-side pictures.
QImage stripCell(const QImage &strip, int count, int index);

// A copy in which every pixel of `key` is fully transparent.
QImage withTransparentColor(const QImage &picture, const QColor &key);

} // namespace controls
