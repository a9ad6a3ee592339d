/*
 * Keeps a look and an angle, repaints on each change, and paints the vinklook angle or reference
 * figure over whatever the base Image painted first.
 */
#include "rooms/geometry/vink/VinkCanvas.h"

#include "rooms/geometry/vink/VinkLook.h"

#include <QPainter>

namespace rooms {

VinkCanvas::VinkCanvas(QWidget *parent) : Image(parent) {}

void VinkCanvas::setLook(Look look)
{
    m_look = look;
    update();
}

void VinkCanvas::setAngle(int degrees)
{
    m_degrees = degrees;
    update();
}

void VinkCanvas::paintEvent(QPaintEvent *event)
{
    Image::paintEvent(event);
    QPainter p(this);
    if (m_look == Look::Figure)
        vinklook::paintFigure(p, size(), m_degrees);
    else
        vinklook::paintAngle(p, size(), m_degrees);
}

} // namespace rooms
