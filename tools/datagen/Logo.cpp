/*
 * Draws the animated emblem with QPainter inside r: a sun disc that rises as build grows, eight
 * gold courses that drop into place one after another, an eye once the build is complete and, when
 * glint is not negative, a gleam clipped to the pyramid plus a star at its apex. All geometry
 * scales from s, the shorter side of r, and is centred on r, so the emblem keeps its proportions
 * in a non-square rectangle. Painter state is saved on entry and restored at the end.
 */
#include "Logo.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace datagen {

void drawEmblem(QPainter &p, const QRectF &r, double build, double glint)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The base sits 0.36s below the centre and the apex 0.30s above it, and the base is 0.88s
    // wide.
    const double s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const double baseY = c.y() + s * 0.36;
    const double apexY = c.y() - s * 0.30;
    const double half = s * 0.44;
    // The sun disc rises behind as the pyramid is built.
    const double sunY = baseY - (baseY - (apexY + s * 0.02)) * std::clamp(build * 1.2, 0.0, 1.0);
    QRadialGradient sun(QPointF(c.x(), sunY), s * 0.3);
    sun.setColorAt(0, QColor(255, 236, 160));
    sun.setColorAt(0.45, QColor(240, 150, 50));
    // A transparent outer stop fades the disc into whatever is behind it.
    sun.setColorAt(1, QColor(120, 20, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(c.x(), sunY), s * 0.3, s * 0.3);

    const int courses = 8;
    // Example: build 0.5 gives shown 4, so courses 0 to 3 are drawn in full and course 4 gets part
    // 0.
    const double shown = build * courses;
    for (int i = 0; i < courses; ++i) {
        const double part = std::clamp(shown - i, 0.0, 1.0);
        // Later courses can only have a smaller part, so the loop can stop at the first empty one.
        if (part <= 0)
            break;
        // Each course spans one eighth of the height, and its half-width shrinks linearly to zero
        // at the apex, so the top course is a triangle.
        const double y0 = baseY - (baseY - apexY) * i / courses;
        const double y1 = baseY - (baseY - apexY) * (i + 1) / courses;
        const double w0 = half * (1.0 - double(i) / courses);
        const double w1 = half * (1.0 - double(i + 1) / courses);
        // A course drops into place from above.
        const double drop = (1.0 - part) * s * 0.12;
        QPolygonF course{QPointF(c.x() - w0, y0 - drop), QPointF(c.x() + w0, y0 - drop), QPointF(c.x() + w1, y1 - drop),
                         QPointF(c.x() - w1, y1 - drop)};
        QLinearGradient g(c.x() - w0, 0, c.x() + w0, 0);
        g.setColorAt(0, pal::goldLight);
        g.setColorAt(0.5, pal::gold);
        // The jump from 0.5 to 0.51 gives a hard split between the lit left face and the shaded
        // right face.
        g.setColorAt(0.51, pal::goldDark);
        g.setColorAt(1, pal::goldDark.darker(130));
        p.setBrush(g);
        p.setPen(QPen(QColor(60, 36, 10), std::max(0.6, s * 0.006)));
        // A course fades in from 30% to full opacity as it lands.
        p.setOpacity(0.3 + 0.7 * part);
        p.drawPolygon(course);
    }
    // The loop leaves the last course's opacity on the painter.
    p.setOpacity(1);
    // Testing against 0.999 rather than 1 still shows the eye when build reaches 1 with a rounding
    // error.
    if (build >= 0.999) {
        // The eye on the pyramid's face.
        const QPointF e(c.x(), apexY + (baseY - apexY) * 0.52);
        const double ew = s * 0.13;
        QPainterPath eye;
        eye.moveTo(e.x() - ew, e.y());
        eye.quadTo(e.x(), e.y() - ew * 0.7, e.x() + ew, e.y());
        eye.quadTo(e.x(), e.y() + ew * 0.7, e.x() - ew, e.y());
        p.setBrush(pal::sandLight);
        p.setPen(QPen(pal::lapisDark, std::max(0.8, s * 0.012)));
        p.drawPath(eye);
        p.setBrush(pal::lapis);
        p.drawEllipse(e, ew * 0.32, ew * 0.32);
        p.setPen(QPen(pal::lapisDark, std::max(0.8, s * 0.012)));
        p.drawLine(e + QPointF(-ew * 0.3, ew * 0.3), e + QPointF(-ew * 0.5, ew * 0.8));
    }
    if (glint >= 0) {
        // A gleam runs over the gold from left to right.
        QPainterPath body;
        body.addPolygon(QPolygonF{QPointF(c.x() - half, baseY), QPointF(c.x() + half, baseY), QPointF(c.x(), apexY)});
        // The clip is the whole pyramid outline, whatever build is, so the gleam never lands on
        // the sun.
        p.setClipPath(body);
        // At glint 0 the band centre is 0.3s left of r, and at glint 1 it is 0.3s right of it.
        // Because the band is 0.24s wide, it enters and leaves completely outside the pyramid.
        const double x = r.left() - s * 0.3 + (r.width() + s * 0.6) * glint;
        QLinearGradient g(x - s * 0.12, 0, x + s * 0.12, 0);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(0.5, QColor(255, 255, 230, 200));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(r, g);
        p.setClipping(false);
        // and leaves a star at the tip.
        const double k = std::sin(glint * 3.14159);
        p.setPen(QPen(QColor(255, 255, 220, int(230 * k)), std::max(0.8, s * 0.012)));
        const double len = s * 0.12 * k;
        const QPointF tip(c.x(), apexY);
        p.drawLine(tip - QPointF(len, 0), tip + QPointF(len, 0));
        p.drawLine(tip - QPointF(0, len), tip + QPointF(0, len));
    }
    p.restore();
}

} // namespace datagen
