#include "rooms/geometry/kkd/KKDWidgets.h"

#include "platform/InputEvents.h"

#include <QMouseEvent>
#include <QPainter>

namespace rooms {

namespace {
// Both shapes are 17 x 21 pixels; this is the pixel that sits on the point.
constexpr QPoint shapeCentre(8, 10);
} // namespace

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    platform::InputEvents::of(this);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    emit paint(p);
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed(event->position().toPoint());
}

// The second press of a double click comes as a press of its own; the double click
// that follows it must not count once more.
void PaintBox::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

KKDSight::KKDSight(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(17, 21);
}

void KKDSight::centreOn(QPoint point) { move(point - shapeCentre); }

QPoint KKDSight::centre() const { return pos() + shapeCentre; }

void KKDSight::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(2, 2, -2, -2);
    // A dark rim under the silver ring keeps it clear on the pale plane.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 48), 4));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(192, 192, 192), 2));
    p.drawEllipse(ring);
    // The cross: from the ring inwards, leaving the point itself free.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(40, 40, 48), 1));
    const QPoint c = shapeCentre;
    p.drawLine(c.x(), 0, c.x(), c.y() - 3);
    p.drawLine(c.x(), c.y() + 3, c.x(), height() - 1);
    p.drawLine(0, c.y(), c.x() - 3, c.y());
    p.drawLine(c.x() + 3, c.y(), width() - 1, c.y());
}

KKDMarker::KKDMarker(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(17, 21);
}

void KKDMarker::centreOn(QPoint point) { move(point - shapeCentre); }

QPoint KKDMarker::centre() const { return pos() + shapeCentre; }

void KKDMarker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(255, 0, 0));
    p.setPen(QColor(255, 140, 120));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(110, 0, 0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // The point itself, so that the square marks one spot.
    p.fillRect(QRect(shapeCentre - QPoint(1, 1), QSize(3, 3)), QColor(60, 0, 0));
}

} // namespace rooms
