/*
 * Shared painting helpers for the data generator: gradient fills, a starry sky, dunes, papyrus and
 * stone textures, outlined text, a frieze border, SVG motifs and small figures. Helpers that take
 * a QImage open their own QPainter in an inner scope and end it before addGrain edits pixels
 * directly. Most helpers that take a QPainter wrap their changes in save and restore. Random
 * detail comes from a Dice built from the caller's seed inside each call. drawMotif reads from the
 * folder stored by setMotifFolder, so that call must come first.
 */
#include "Paint.h"

#include "Builder.h"

#include <QFile>
#include <QLinearGradient>
#include <QMutex>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>

namespace datagen {

QImage blankImage(int w, int h, const QColor &fill)
{
    // RGB32 has no alpha channel, so the image starts fully opaque in the fill colour.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void addGrain(QImage &img, const QRect &area, int amount, unsigned seed)
{
    Dice dice(seed);
    // Clipping area to the image lets callers pass an area that overhangs the edges. An empty
    // intersection draws nothing.
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Each scan line is read as QRgb, so the image must use 32 bits per pixel, such as
        // blankImage's RGB32.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int d = dice.integer(-amount, amount);
            const QRgb c = line[x];
            // One offset is applied to all three channels, so grain changes brightness but not
            // hue. Each channel is clamped: with d = +8, (250, 100, 0) becomes (255, 108, 8).
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // The gradient runs from r's top edge to its bottom edge, so it fits r exactly whatever r's
    // height.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void drawNightSky(QPainter &p, const QRectF &r, unsigned seed, int stars)
{
    fillVertical(p, r, pal::night, pal::nightBlue);
    Dice dice(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < stars; ++i) {
        // Raising the vertical draw to the power 1.6 crowds stars toward the top. A draw of 0.5
        // lands at about 33% of the height instead of 50%.
        const QPointF c(dice.real(r.left(), r.right()), r.top() + std::pow(dice.real(0, 1), 1.6) * r.height());
        // When the integer draw is 0 the star uses factor 2.2 instead of 1.1, giving occasional
        // bright stars among the small ones.
        const double size = dice.real(0.5, 1.0) * (dice.integer(0, 12) == 0 ? 2.2 : 1.1);
        const int light = dice.integer(150, 255);
        // Blue is 20 above red and green, capped at 255, so stars look slightly cool.
        p.setBrush(QColor(light, light, std::min(255, light + 20)));
        p.drawEllipse(c, size, size);
    }
    p.restore();
}

void drawDunes(QPainter &p, const QRectF &r, unsigned seed)
{
    Dice dice(seed);
    p.save();
    p.setPen(Qt::NoPen);
    const QColor shades[] = {QColor(120, 88, 48), QColor(156, 118, 66), QColor(184, 146, 88), QColor(206, 170, 108)};
    for (int layer = 0; layer < 4; ++layer) {
        // The four layers start 5%, 33%, 61% and 89% down r. Later layers are painted over earlier
        // ones, and the shades grow paler, so nearer dunes cover farther ones.
        const double base = r.top() + r.height() * (0.05 + 0.28 * layer);
        QPainterPath path;
        path.moveTo(r.left(), r.bottom());
        const double phase = dice.real(0, 6.28);
        const double amp = r.height() * dice.real(0.05, 0.12);
        // Sampling every 8 pixels up to right + 8 carries the ridge past the right edge. Each
        // layer adds one more main wave than the one behind it, plus a fixed ripple of frequency
        // 11.
        for (double x = r.left(); x <= r.right() + 8; x += 8) {
            const double t = (x - r.left()) / r.width();
            path.lineTo(x, base + amp * std::sin(t * (3 + layer) + phase) + amp * 0.4 * std::sin(t * 11 + phase * 2));
        }
        path.lineTo(r.right(), r.bottom());
        path.closeSubpath();
        // The gradient runs from the highest possible crest, base - amp, down to the bottom, so
        // each dune is lit at its ridge.
        QLinearGradient g(0, base - amp, 0, r.bottom());
        g.setColorAt(0, shades[layer].lighter(115));
        g.setColorAt(1, shades[layer].darker(130));
        p.setBrush(g);
        p.drawPath(path);
    }
    p.restore();
}

void drawPapyrus(QImage &img, const QRect &r, unsigned seed)
{
    {
        // The painter lives in this inner scope so it has finished before addGrain writes pixels
        // directly.
        QPainter p(&img);
        // The radius is 0.75 of the longer side, so the corners reach the darker outer stops.
        QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
        g.setColorAt(0, pal::papyrus);
        g.setColorAt(0.7, pal::papyrus.darker(104));
        g.setColorAt(1, QColor(196, 164, 110));
        p.fillRect(r, g);
        Dice dice(seed);
        // Fibres: the strips of the papyrus plant lie across and along the sheet.
        for (int i = 0; i < r.height() / 3; ++i) {
            const double y = r.top() + dice.real(0, r.height());
            p.setPen(QPen(QColor(150, 120, 70, dice.integer(10, 34)), dice.real(0.6, 1.8)));
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y + dice.real(-2, 2)));
        }
        for (int i = 0; i < r.width() / 6; ++i) {
            const double x = r.left() + dice.real(0, r.width());
            p.setPen(QPen(QColor(150, 120, 70, dice.integer(6, 20)), dice.real(0.6, 1.4)));
            p.drawLine(QPointF(x, r.top()), QPointF(x + dice.real(-2, 2), r.bottom()));
        }
    }
    // Using seed + 1 gives the grain a different sequence from the fibres.
    addGrain(img, r, 6, seed + 1);
}

void drawStoneWall(QImage &img, const QRect &r, const QColor &base, int blockW, int blockH, unsigned seed)
{
    Dice dice(seed);
    {
        QPainter p(&img);
        // Blocks of a shifted row start left of r and the last ones overhang it, so the clip keeps
        // them inside.
        p.setClipRect(r);
        // QRect's bottom is inclusive, hence the + 1. With height 100 and blockH 30, rows start at
        // 0, 30, 60 and 90, and the last one is clipped.
        for (int row = 0; r.top() + row * blockH < r.bottom() + 1; ++row) {
            const int y = r.top() + row * blockH;
            // Odd rows shift by half a block, which gives the staggered joints of laid masonry.
            const int shift = (row % 2) * blockW / 2;
            for (int x = r.left() - shift; x < r.right() + 1; x += blockW) {
                // Each block's brightness varies between 88% and 112% of base.
                const QColor c = base.lighter(dice.integer(88, 112));
                p.fillRect(QRect(x, y, blockW, blockH), c);
                // Top and left edges are lightened and bottom and right edges darkened, so each
                // block looks lit from the upper left.
                p.fillRect(QRect(x, y, blockW, 1), c.lighter(118));
                p.fillRect(QRect(x, y, 1, blockH), c.lighter(110));
                p.fillRect(QRect(x, y + blockH - 1, blockW, 1), c.darker(160));
                p.fillRect(QRect(x + blockW - 1, y, 1, blockH), c.darker(140));
            }
        }
    }
    addGrain(img, r, 7, seed + 7);
}

void darkenBottom(QPainter &p, const QRectF &r, double from, int alpha)
{
    // from is the fraction of r's height where the shade starts. With from 0.6 and alpha 180, it
    // is clear at 60% down, 120 a third of the way through the band and 180 at the bottom.
    QLinearGradient g(r.left(), r.top() + r.height() * from, r.left(), r.bottom());
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.35, QColor(0, 0, 0, alpha * 2 / 3));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(QRectF(r.left(), r.top() + r.height() * from, r.width(), r.height() * (1 - from)), g);
}

namespace {
// Builds an outline path for text split at newlines, placing each baseline one font height below
// the last. Only the VCenter/Bottom and HCenter/Right flags move the text; otherwise it is
// top-left aligned, and there is no wrapping. Example: three lines of height 20, centred on y =
// 100, put the first baseline at 70 plus the ascent.
QPainterPath textPath(const QRectF &r, const QString &text, const QFont &font, int flags)
{
    QPainterPath path;
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double lineH = fm.height();
    double y = r.top() + fm.ascent();
    if (flags & Qt::AlignVCenter)
        y = r.center().y() - lineH * lines.size() / 2.0 + fm.ascent();
    else if (flags & Qt::AlignBottom)
        y = r.bottom() - lineH * lines.size() + fm.ascent();
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line);
        double x = r.left();
        // Horizontal alignment is worked out per line, so centred lines of different widths each
        // sit centred.
        if (flags & Qt::AlignHCenter)
            x = r.center().x() - w / 2;
        else if (flags & Qt::AlignRight)
            x = r.right() - w;
        path.addText(QPointF(x, y), font, line);
        y += lineH;
    }
    return path;
}
} // namespace

void drawGoldText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, int flags, double outline)
{
    const QPainterPath path = textPath(r, text, font, flags);
    const QRectF b = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The first stroke is twice outline wide and is then covered by the fill. Only its outer half
    // stays visible, as a dark rim of width outline.
    p.setPen(QPen(QColor(30, 18, 6), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The gradient spans the text's own bounding box rather than r, so every block of text gets
    // one full light-to-dark gold ramp.
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(0.55, pal::gold);
    g.setColorAt(1, pal::goldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void drawText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color, int flags)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Uses the same placement as drawGoldText, but with a flat fill and no outline.
    p.drawPath(textPath(r, text, font, flags));
    p.restore();
}

void drawBorder(QPainter &p, const QRectF &r, double width)
{
    p.save();
    // Antialiasing is off so the bands and squares keep hard pixel edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    const double w = width;
    // Each band is a ring: the rectangle inset by inset, minus the one inset by inset + thick.
    auto band = [&](double inset, double thick, const QColor &c) {
        QPainterPath outer, inner;
        outer.addRect(r.adjusted(inset, inset, -inset, -inset));
        inner.addRect(r.adjusted(inset + thick, inset + thick, -inset - thick, -inset - thick));
        p.fillPath(outer.subtracted(inner), c);
    };
    // With width w, dark gold fills the outer w, lapis covers 0.12w to 0.88w, and thin gold lines
    // sit at 0.12w to 0.24w and 0.76w to 0.88w.
    band(0, w, pal::goldDark);
    band(w * 0.12, w * 0.76, pal::lapis);
    band(w * 0.12, w * 0.12, pal::gold);
    band(w * 0.76, w * 0.12, pal::gold);
    // The row of squares: gold, red, turquoise in turn, as on painted friezes.
    const double sq = w * 0.4;
    const QColor cols[] = {pal::gold, pal::redBright, pal::turquoise};
    int i = 0;
    // Squares of side 0.4w are centred on the border's midline, 0.5w in, and spaced 1.6 squares
    // apart.
    const QRectF mid = r.adjusted(w * 0.5, w * 0.5, -w * 0.5, -w * 0.5);
    for (double x = mid.left(); x + sq <= mid.right(); x += sq * 1.6, ++i) {
        p.fillRect(QRectF(x, mid.top() - sq / 2, sq, sq), cols[i % 3]);
        // The bottom row is offset by one colour from the top so the two rows do not mirror each
        // other.
        p.fillRect(QRectF(x, mid.bottom() - sq / 2, sq, sq), cols[(i + 1) % 3]);
    }
    // i carries on from the top row, so the colour cycle continues. The side columns start one
    // step down and stop a square short of the bottom, which keeps them off the corner squares.
    for (double y = mid.top() + sq * 1.6; y + sq <= mid.bottom() - sq; y += sq * 1.6, ++i) {
        p.fillRect(QRectF(mid.left() - sq / 2, y, sq, sq), cols[i % 3]);
        p.fillRect(QRectF(mid.right() - sq / 2, y, sq, sq), cols[(i + 2) % 3]);
    }
    p.restore();
}

namespace {
QString &motifFolder()
{
    // A function-local static holds the folder between setMotifFolder and drawMotif calls.
    static QString folder;
    return folder;
}
} // namespace

void setMotifFolder(const QString &folder) { motifFolder() = folder; }

void drawMotif(QPainter &p, const QString &name, const QRectF &r, const QColor &tint)
{
    const QString file = motifFolder() + QLatin1Char('/') + name + QStringLiteral(".svg");
    QSvgRenderer svg(readFile(file));
    // A file that does not parse as SVG aborts the build with a BuildError naming the file.
    if (!svg.isValid())
        throw BuildError(file + QStringLiteral(": not a valid SVG drawing"));
    QSizeF size = svg.defaultSize();
    // The drawing is scaled to fit r with its aspect ratio kept, then centred in r.
    size.scale(r.size(), Qt::KeepAspectRatio);
    const QRectF target(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(),
                        size.height());
    // An invalid QColor, such as a default-constructed one, means the motif is drawn in its own
    // colours.
    if (!tint.isValid()) {
        svg.render(&p, target);
        return;
    }
    // The layer is 2 pixels larger than the target and the drawing is rendered at offset (1, 1),
    // so antialiased edges are not cut off. The image is drawn back 1 pixel up and left to match.
    QImage layer(target.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        svg.render(&lp, QRectF(QPointF(1, 1), target.size()));
        // SourceIn keeps the drawing's alpha but replaces its colour, leaving a silhouette in the
        // tint.
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(layer.rect(), tint);
        // The drawing's own lines show through the tint, darker.
        lp.setCompositionMode(QPainter::CompositionMode_Multiply);
        lp.setOpacity(0.7);
        svg.render(&lp, QRectF(QPointF(1, 1), target.size()));
    }
    p.drawImage(target.topLeft() - QPointF(1, 1), layer);
}

void drawFlame(QPainter &p, QPointF base, double height, int frame, int frames)
{
    // t runs once around the circle over frames frames, so the last frame leads smoothly back into
    // the first. Using max(1, frames) avoids dividing by zero. Example: frames 8 and frame 2 give
    // t = pi/2, sway = 0.08 * height and stretch of about 0.92.
    const double t = 6.2832 * frame / std::max(1, frames);
    const double sway = std::sin(t) * height * 0.08;
    const double stretch = 1.0 + 0.08 * std::sin(t * 2 + 1.3);
    const double h = height * stretch;
    const double w = height * 0.42;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The glow's centre is 0.45h above the base, so the halo surrounds the flame body rather than
    // its foot.
    QRadialGradient glow(base - QPointF(0, h * 0.45), h * 1.3);
    glow.setColorAt(0, QColor(255, 170, 60, 90));
    glow.setColorAt(1, QColor(255, 120, 20, 0));
    p.setBrush(glow);
    p.drawEllipse(base - QPointF(0, h * 0.45), h * 1.3, h * 1.3);
    // Each tongue is a closed pair of cubic curves from the base up to a tip that sways. scale
    // shrinks its height and width, and dx nudges the tip sideways.
    auto tongue = [&](double scale, const QColor &c, double dx) {
        QPainterPath f;
        const QPointF tip = base + QPointF(sway * 1.6 + dx, -h * scale);
        f.moveTo(base + QPointF(-w * scale * 0.5, 0));
        f.cubicTo(base + QPointF(-w * scale * 0.7, -h * scale * 0.45), tip + QPointF(-w * 0.1, h * 0.25), tip);
        f.cubicTo(tip + QPointF(w * 0.12, h * 0.3), base + QPointF(w * scale * 0.7, -h * scale * 0.4),
                  base + QPointF(w * scale * 0.5, 0));
        f.closeSubpath();
        p.setBrush(c);
        p.drawPath(f);
    };
    // Tongues are drawn from the largest, darkest one to the smallest, lightest one so the bright
    // core sits on top. Their phase-shifted dx values make the inner tongues flicker separately.
    tongue(1.0, QColor(200, 50, 20), 0);
    tongue(0.75, QColor(245, 140, 30), std::sin(t + 2) * 2);
    tongue(0.45, QColor(255, 230, 120), std::sin(t + 4) * 1.5);
    p.restore();
}

void drawTorch(QPainter &p, QPointF top, double height, int frame, int frames)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = height * 0.16;
    QPainterPath stick;
    // top is the top of the torch's box. The stick tapers from 0.32 of height down to the bottom.
    stick.moveTo(top + QPointF(-w * 0.6, height * 0.32));
    stick.lineTo(top + QPointF(w * 0.6, height * 0.32));
    stick.lineTo(top + QPointF(w * 0.3, height));
    stick.lineTo(top + QPointF(-w * 0.3, height));
    stick.closeSubpath();
    QLinearGradient g(top + QPointF(-w, 0), top + QPointF(w, 0));
    g.setColorAt(0, pal::stoneDark);
    g.setColorAt(0.5, pal::stone.lighter(130));
    g.setColorAt(1, pal::stoneDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(stick);
    p.setBrush(pal::gold);
    p.drawRect(QRectF(top + QPointF(-w * 0.75, height * 0.3), QSizeF(w * 1.5, height * 0.06)));
    p.drawRect(QRectF(top + QPointF(-w * 0.5, height * 0.62), QSizeF(w, height * 0.04)));
    p.restore();
    // The flame is drawn after restore and handles its own painter state. Its base is 0.31 of
    // height down, in the cup above the gold band, and its height is 0.36 of the torch's.
    drawFlame(p, top + QPointF(0, height * 0.31), height * 0.36, frame, frames);
}

// feet is the point between the feet, and every coordinate is a fraction of h above it. The hair
// reaches about 1.02h, and a crown reaches 1.06h.
void drawFigure(QPainter &p, QPointF feet, double h, const QColor &cloth, const QColor &skin, bool crown)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 20, 10), std::max(1.0, h * 0.012)));
    const double x = feet.x();
    const double y = feet.y();
    // legs in stride
    p.setBrush(skin);
    p.drawPolygon(QPolygonF{QPointF(x - h * 0.05, y - h * 0.42), QPointF(x - h * 0.01, y - h * 0.42),
                            QPointF(x - h * 0.09, y), QPointF(x - h * 0.15, y)});
    p.drawPolygon(QPolygonF{QPointF(x, y - h * 0.42), QPointF(x + h * 0.05, y - h * 0.42),
                            QPointF(x + h * 0.14, y), QPointF(x + h * 0.08, y)});
    // kilt
    p.setBrush(cloth);
    p.drawPolygon(QPolygonF{QPointF(x - h * 0.08, y - h * 0.55), QPointF(x + h * 0.08, y - h * 0.55),
                            QPointF(x + h * 0.13, y - h * 0.36), QPointF(x - h * 0.11, y - h * 0.36)});
    // torso and arms
    p.setBrush(skin);
    p.drawPolygon(QPolygonF{QPointF(x - h * 0.1, y - h * 0.8), QPointF(x + h * 0.1, y - h * 0.8),
                            QPointF(x + h * 0.07, y - h * 0.55), QPointF(x - h * 0.07, y - h * 0.55)});
    p.drawPolygon(QPolygonF{QPointF(x + h * 0.06, y - h * 0.78), QPointF(x + h * 0.1, y - h * 0.78),
                            QPointF(x + h * 0.24, y - h * 0.6), QPointF(x + h * 0.2, y - h * 0.57)});
    // collar
    p.setBrush(pal::lapisLight);
    // Chord angles are in sixteenths of a degree, so start 180 and span 180 draw the lower half of
    // the ellipse as a collar.
    p.drawChord(QRectF(x - h * 0.1, y - h * 0.86, h * 0.2, h * 0.14), 180 * 16, 180 * 16);
    // head
    p.setBrush(skin);
    p.drawEllipse(QPointF(x + h * 0.01, y - h * 0.9), h * 0.065, h * 0.075);
    p.setBrush(crown ? pal::gold : QColor(20, 20, 30));
    QPainterPath hair;
    hair.moveTo(x - h * 0.07, y - h * 0.82);
    hair.lineTo(x - h * 0.075, y - h * 0.95);
    hair.quadTo(x, y - h * 1.02, x + h * 0.07, y - h * 0.95);
    hair.lineTo(x + h * 0.02, y - h * 0.93);
    hair.lineTo(x - h * 0.02, y - h * 0.82);
    hair.closeSubpath();
    p.drawPath(hair);
    if (crown) {
        p.setBrush(pal::gold);
        p.drawRect(QRectF(x - h * 0.06, y - h * 1.06, h * 0.12, h * 0.08));
    }
    p.restore();
}

void drawMummy(QPainter &p, QPointF feet, double h, double lean)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Translating to the feet before rotating makes lean, in degrees, tilt the mummy about its
    // feet.
    p.translate(feet);
    p.rotate(lean);
    const QColor wrap(222, 210, 176);
    p.setPen(QPen(QColor(90, 76, 50), std::max(1.0, h * 0.008)));
    p.setBrush(wrap);
    QPainterPath body;
    body.moveTo(-h * 0.1, 0);
    body.lineTo(-h * 0.13, -h * 0.55);
    body.quadTo(-h * 0.14, -h * 0.8, -h * 0.08, -h * 0.84);
    body.lineTo(h * 0.08, -h * 0.84);
    body.quadTo(h * 0.14, -h * 0.8, h * 0.13, -h * 0.55);
    body.lineTo(h * 0.1, 0);
    body.closeSubpath();
    p.drawPath(body);
    // arms forward
    p.drawRoundedRect(QRectF(h * 0.02, -h * 0.78, h * 0.34, h * 0.08), h * 0.03, h * 0.03);
    p.drawRoundedRect(QRectF(h * 0.0, -h * 0.68, h * 0.32, h * 0.08), h * 0.03, h * 0.03);
    p.drawEllipse(QPointF(0, -h * 0.92), h * 0.085, h * 0.1);
    // bandages
    p.setPen(QPen(QColor(150, 130, 94), std::max(1.0, h * 0.006)));
    // Stepping 0.045h from -0.8h to -0.02h gives about 18 slanted bandage lines on the body. The
    // tighter loop after it wraps the head.
    for (double y = -h * 0.8; y < -h * 0.02; y += h * 0.045)
        p.drawLine(QPointF(-h * 0.13, y), QPointF(h * 0.13, y + h * 0.03));
    for (double y = -h * 0.98; y < -h * 0.84; y += h * 0.03)
        p.drawLine(QPointF(-h * 0.08, y), QPointF(h * 0.08, y + h * 0.02));
    // kind eyes and a smile: the mummy guards, it does not frighten
    p.setPen(QPen(QColor(60, 40, 20), std::max(1.0, h * 0.006)));
    p.setBrush(QColor(250, 246, 236));
    p.drawEllipse(QPointF(h * 0.0, -h * 0.94), h * 0.018, h * 0.014);
    p.drawEllipse(QPointF(h * 0.045, -h * 0.94), h * 0.018, h * 0.014);
    p.setBrush(QColor(40, 30, 20));
    // Pupils sit 0.006h right of each eye's centre, so the mummy looks slightly to its right.
    p.drawEllipse(QPointF(h * 0.006, -h * 0.94), h * 0.008, h * 0.008);
    p.drawEllipse(QPointF(h * 0.051, -h * 0.94), h * 0.008, h * 0.008);
    p.setBrush(Qt::NoBrush);
    // The arc starts at 200 degrees and spans 140, in sixteenths of a degree, giving a lower curve
    // for the smile.
    p.drawArc(QRectF(-h * 0.01, -h * 0.915, h * 0.06, h * 0.03), 200 * 16, 140 * 16);
    p.restore();
}

void drawEgyptianNumeral(QPainter &p, int value, QPointF at, double size, const QColor &c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    double x = at.x();
    // Example: 243 draws two coils, four arches and three strokes, left to right from at. Values
    // of 1000 or more draw more than nine coils. A negative value makes every count zero or
    // negative, so nothing is drawn.
    const int hundreds = value / 100;
    const int tens = value / 10 % 10;
    const int ones = value % 10;
    // at is the left end of the baseline, and the glyphs rise above it. Each kind advances x by
    // its own width: 0.7, 0.55 or 0.25 of size.
    for (int i = 0; i < hundreds; ++i, x += size * 0.7) {
        // the coil of rope: 100
        QPainterPath coil;
        coil.moveTo(x + size * 0.3, at.y());
        coil.lineTo(x + size * 0.3, at.y() - size * 0.5);
        // The arc starts at 270 degrees and sweeps 330 degrees clockwise, curling the rope into an
        // almost closed loop.
        coil.arcTo(QRectF(x, at.y() - size, size * 0.6, size * 0.6), 270, -330);
        p.drawPath(coil);
    }
    for (int i = 0; i < tens; ++i, x += size * 0.55) {
        // the heel bone: 10
        QPainterPath arch;
        arch.moveTo(x, at.y());
        arch.cubicTo(x, at.y() - size * 1.1, x + size * 0.45, at.y() - size * 1.1, x + size * 0.45, at.y());
        p.drawPath(arch);
    }
    for (int i = 0; i < ones; ++i, x += size * 0.25)
        p.drawLine(QPointF(x, at.y()), QPointF(x, at.y() - size * 0.8));
    p.restore();
}

void drawWingedSun(QPainter &p, QPointF c, double scale)
{
    // There is no save or restore here, so the caller's painter is left with no pen and a dark
    // gold brush.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::red);
    p.drawEllipse(c, 8 * scale, 8 * scale);
    p.setBrush(pal::goldDark);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        // Points are laid out in design units around c and multiplied by scale. Each wing reaches
        // 30 units out, and side mirrors it to the left.
        wing.moveTo(c + QPointF(side * 8, -2) * scale);
        wing.quadTo(c + QPointF(side * 20, -12) * scale, c + QPointF(side * 30, -6) * scale);
        wing.lineTo(c + QPointF(side * 28, 0) * scale);
        wing.quadTo(c + QPointF(side * 18, 0) * scale, c + QPointF(side * 8, 4) * scale);
        wing.closeSubpath();
        p.drawPath(wing);
    }
}

void drawChamberLintel(QPainter &p, std::initializer_list<double> suns)
{
    // The lintel is a fixed band 640 wide and 46 tall at the painter's origin, with a two-pixel
    // dark gold line and then a one-pixel gold line at its foot.
    fillVertical(p, QRectF(0, 0, 640, 46), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 43, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 45, 640, 1), pal::gold);
    p.setRenderHint(QPainter::Antialiasing);
    // Each value is the x centre of one winged sun on the band's middle line. This function also
    // leaves antialiasing on and the suns' pen and brush on the caller's painter.
    for (double x : suns)
        drawWingedSun(p, QPointF(x, 22));
}

} // namespace datagen
