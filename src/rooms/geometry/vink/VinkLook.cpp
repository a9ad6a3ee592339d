/*
 * Paints angles with QPainter. The vertex and arm length come from the picture size; paintAngle
 * fills a sector and marks its vertex, and paintFigure draws a small fixed-size figure. Angles
 * open counter-clockwise from the arm pointing right.
 */
#include "rooms/geometry/vink/VinkLook.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace rooms::vinklook {

namespace {
// Turns degrees into radians and walks length from centre along that direction.
QPointF pointAt(QPointF centre, double length, int degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    // Screen y grows downwards: an angle opening upwards subtracts.
    return centre + QPointF(std::cos(a) * length, -std::sin(a) * length);
}
} // namespace

// Integer halves: for 378×338 the vertex is (189, 169).
QPointF vertex(QSize picture) { return QPointF(picture.width() / 2, picture.height() / 2); }

// For 378×338 half is 169 and 169/6 is 28, so the arms are 141 long.
double armLength(QSize picture)
{
    const int half = std::min(picture.width() / 2, picture.height() / 2);
    return half - half / 6;
}

QPointF armEnd(QSize picture, int degrees) { return pointAt(vertex(picture), armLength(picture), degrees); }

void paintAngle(QPainter &p, QSize picture, int degrees)
{
    // An angle of 0 or less paints nothing, which is how setAngle(0) leaves the picture bare.
    if (degrees <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = vertex(picture);
    const double r = armLength(picture);
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QPainterPath sector;
    sector.moveTo(c);
    // arcTo takes whole degrees counter-clockwise, while drawArc below takes sixteenths of a
    // degree, hence the factor 16.
    sector.arcTo(circle, 0, degrees);
    sector.closeSubpath();
    p.setPen(QPen(sectorRim, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sectorFill);
    p.drawPath(sector);
    // The mark at the vertex: a small arc between the arms, and the vertex itself.
    const QRectF mark(c.x() - markRadius, c.y() - markRadius, 2 * markRadius, 2 * markRadius);
    p.setPen(QPen(vertexMark, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(mark, 0, degrees * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(sectorRim);
    p.drawEllipse(c, 2.5, 2.5);
    p.restore();
}

// Fixed for the 80×70 well: the arms, 34 long, stay inside it and above the caption, which starts
// at y 48.
QPointF figureVertex() { return QPointF(40, 42); }

void paintFigure(QPainter &p, QSize picture, int degrees)
{
    p.save();
    // Fills the whole canvas black, covering anything the base Image painted.
    p.fillRect(QRect(QPoint(0, 0), picture), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = figureVertex();
    p.setPen(QPen(figureLine, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, pointAt(c, figureArm, 0));
    p.drawLine(c, pointAt(c, figureArm, degrees));
    p.setPen(QPen(figureLine, 1.0));
    if (degrees == 90) {
        // The right angle carries the square mark pupils know from their books.
        p.drawPolyline(QPolygonF({c + QPointF(8, 0), c + QPointF(8, -8), c + QPointF(0, -8)}));
    } else {
        const double r = 10.0;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, degrees * 16);
    }
    p.restore();
}

} // namespace rooms::vinklook
