/*
 * Paints the gallery's sample pictures into QImages in the palette's colours: animation strips of
 * equal cells side by side, day and night pyramid scenes, raised and pressed button faces, and
 * small glyphs on a black ground. Each function makes its own image and painter, draws everything
 * in one pass and returns the image, so the functions share no state. The two pyramid scenes share
 * one helper, drawPyramids, and differ only in sky, sun or moon, ground and face colours.
 */
#include "Pictures.h"

#include "Sheet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace gallery {

using namespace palette;

QImage sunDiscStrip(int frames, int cell)
{
    // The strip is one row of frames cells, each cell pixels square, so frame f occupies x from
    // f*cell to (f+1)*cell.
    QImage strip(cell * frames, cell, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < frames; ++f) {
        // save/restore keeps each frame's translate from adding onto the next frame's origin.
        p.save();
        p.translate(f * cell + cell / 2.0, cell / 2.0);
        // Rays turning a little from frame to frame.
        p.setPen(QPen(gold, cell / 30.0, Qt::SolidLine, Qt::RoundCap));
        for (int r = 0; r < 12; ++r) {
            // Rays sit 30 degrees apart and each frame adds 30/frames degrees, so over all frames
            // they turn through exactly one ray spacing and the last frame leads smoothly back
            // into frame 0; with 8 frames each step is 3.75 degrees.
            const double a = qDegreesToRadians(r * 30.0 + f * 30.0 / frames);
            // Rays run from 0.28 to 0.45 of the cell from the centre, leaving a gap around the
            // 0.22 radius disc.
            p.drawLine(QPointF(std::cos(a), std::sin(a)) * cell * 0.28, QPointF(std::cos(a), std::sin(a)) * cell * 0.45);
        }
        // The gradient centre is moved up and left of the disc centre, so the light colour sits
        // there as a highlight and the edge fades to red.
        QRadialGradient g(QPointF(-cell * 0.06, -cell * 0.06), cell * 0.25);
        g.setColorAt(0, QColor(0xff, 0xe8, 0x90));
        g.setColorAt(1, deepRed);
        p.setPen(QPen(gold, 2));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), cell * 0.22, cell * 0.22);
        p.restore();
    }
    return strip;
}

QImage scarabStrip(int frames, QSize cell)
{
    QImage strip(cell.width() * frames, cell.height(), QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < frames; ++f) {
        p.save();
        // Only x is shifted; each frame draws in cell-local coordinates with the ground band along
        // the bottom 12 pixels.
        p.translate(f * cell.width(), 0);
        p.fillRect(QRect(0, cell.height() - 12, cell.width(), 12), darkSand);
        // The scarab crosses from 0.3 to 0.7 of the cell width over the strip; with 6 frames, f =
        // 5 gives 0.3 + 0.4*5/5 = 0.7. max(1, ...) keeps one frame from dividing by zero, leaving
        // it at 0.3.
        const double x = cell.width() * (0.3 + 0.4 * f / std::max(1, frames - 1));
        const double y = cell.height() - 30;
        // The swing flips sign every frame, and it is multiplied by leg below, so the middle leg
        // (leg 0) never moves and the front and back legs move opposite ways.
        const double legSwing = (f % 2 ? 1 : -1) * 4;
        p.setPen(QPen(gold.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
        // Legs go out above (side -1) and below (side +1) before the body is drawn, so the body
        // covers their inner ends.
        for (int side : {-1, 1})
            for (int leg = -1; leg <= 1; ++leg)
                p.drawLine(QPointF(x + leg * 8, y), QPointF(x + leg * 10 + legSwing * leg, y + side * 16));
        p.setPen(QPen(gold, 2));
        p.setBrush(turquoise.darker(130));
        p.drawEllipse(QPointF(x, y), 16, 11);
        p.setBrush(lapis);
        // The small head sits to the right of the body, the direction in which x grows across the
        // frames.
        p.drawEllipse(QPointF(x + 18, y), 6, 6);
        // Drawn after the body so this line shows across the shell.
        p.drawLine(QPointF(x - 4, y - 10), QPointF(x - 4, y + 10));
        p.restore();
    }
    return strip;
}

namespace {
void drawPyramids(QPainter &p, QSize s, const QColor &lit, const QColor &shade)
{
    // Integer arithmetic here matches the callers' ground fill at size.height() * 3 / 4, so the
    // bases sit exactly on the ground edge.
    const int ground = s.height() * 3 / 4;
    auto pyramid = [&](double cx, double base, double h) {
        QPolygonF left, right;
        // Each pyramid is two triangles sharing the apex, split at a point 0.08 of the base right
        // of centre, so the lit face is wider than the shaded one.
        left << QPointF(cx, ground - h) << QPointF(cx - base / 2, ground) << QPointF(cx + base * 0.08, ground);
        right << QPointF(cx, ground - h) << QPointF(cx + base * 0.08, ground) << QPointF(cx + base / 2, ground);
        p.setPen(Qt::NoPen);
        p.setBrush(lit);
        p.drawPolygon(left);
        p.setBrush(shade);
        p.drawPolygon(right);
    };
    // With these widths the large pyramid's base spans 0.05 to 0.55 of the width and the small
    // one's 0.55 to 0.89, so their bases meet without overlapping.
    pyramid(s.width() * 0.3, s.width() * 0.5, s.height() * 0.45);
    pyramid(s.width() * 0.72, s.width() * 0.34, s.height() * 0.3);
}
} // namespace

QImage pyramidByDay(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The last gradient stop is at the ground line; below it the gradient keeps the last colour,
    // which the sand fill then covers.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x3a, 0x78, 0xc8));
    sky.setColorAt(0.75, QColor(0xb8, 0xd8, 0xf0));
    // The gradient covers the whole image, so the uninitialised pixels of the new image are never
    // seen.
    p.fillRect(img.rect(), sky);
    p.setBrush(QColor(0xff, 0xe6, 0x80));
    p.setPen(Qt::NoPen);
    // Both radii come from the height, so the sun stays round however wide the image is.
    p.drawEllipse(QPointF(size.width() * 0.82, size.height() * 0.18), size.height() * 0.08, size.height() * 0.08);
    p.fillRect(QRect(0, size.height() * 3 / 4, size.width(), size.height()), sand);
    drawPyramids(p, size, QColor(0xf0, 0xd8, 0x98), darkSand);
    return img;
}

QImage pyramidByNight(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x05, 0x08, 0x20));
    sky.setColorAt(0.75, deepLapis);
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // A fixed seed with this recurrence gives the same star positions on every run, so saved
    // pictures do not change between runs.
    quint32 seed = 7;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits of each new seed give x within the width; the next value gives y in the
        // top half of the image, above the ground.
        const double x = (seed >> 8) % static_cast<quint32>(size.width());
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % static_cast<quint32>(size.height() / 2);
        p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    }
    p.setBrush(QColor(0xf0, 0xe8, 0xc8));
    p.drawEllipse(QPointF(size.width() * 0.2, size.height() * 0.16), size.height() * 0.06, size.height() * 0.06);
    p.fillRect(QRect(0, size.height() * 3 / 4, size.width(), size.height()), QColor(0x4a, 0x3c, 0x28));
    drawPyramids(p, size, QColor(0x7a, 0x68, 0x48), QColor(0x38, 0x2c, 0x1c));
    return img;
}

QImage buttonFace(QSize size, bool pressed)
{
    // No antialiasing is set; the face is only axis-aligned fills and a rectangle.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, size.height());
    // Pressed swaps the gold gradient for a red one and the outline from red to gold.
    g.setColorAt(0, pressed ? deepRed.darker(130) : QColor(0xf0, 0xd0, 0x60));
    g.setColorAt(1, pressed ? deepRed : gold.darker(150));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(pressed ? gold : deepRed, 2));
    // The outline is inset 3 pixels on each side, so a 2 pixel pen stays inside the image.
    p.drawRect(QRectF(3, 3, size.width() - 6, size.height() - 6));
    return img;
}

QImage eyeGlyph(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lapis, size / 12.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath eye;
    eye.moveTo(size * 0.1, size * 0.45);
    // Two quadratic curves through the same end points make a closed almond that is both outlined
    // and filled.
    eye.quadTo(size * 0.5, size * 0.1, size * 0.9, size * 0.45);
    eye.quadTo(size * 0.5, size * 0.75, size * 0.1, size * 0.45);
    p.setBrush(QColor(0xf4, 0xec, 0xd8));
    p.drawPath(eye);
    p.setBrush(lapis);
    p.drawEllipse(QPointF(size * 0.5, size * 0.44), size * 0.13, size * 0.13);
    p.drawLine(QPointF(size * 0.45, size * 0.62), QPointF(size * 0.4, size * 0.9));
    p.drawLine(QPointF(size * 0.6, size * 0.6), QPointF(size * 0.78, size * 0.85));
    return img;
}

QImage ankhGlyphStrip(int size)
{
    // Two square cells of size pixels side by side, one ankh in each.
    QImage img(size * 2, size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(i == 0 ? gold : lapis.lighter(150), size / 9.0, Qt::SolidLine, Qt::RoundCap));
        // No brush, so the loop stays an open ring.
        p.setBrush(Qt::NoBrush);
        // x is the centre of cell i.
        const double x = i * size + size / 2.0;
        p.drawEllipse(QPointF(x, size * 0.28), size * 0.13, size * 0.17);
        p.drawLine(QPointF(x, size * 0.45), QPointF(x, size * 0.9));
        p.drawLine(QPointF(x - size * 0.25, size * 0.52), QPointF(x + size * 0.25, size * 0.52));
    }
    return img;
}

} // namespace gallery
