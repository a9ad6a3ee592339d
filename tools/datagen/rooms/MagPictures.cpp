// The picture of the magic-square room: a scribe's chamber with a stone tablet framed in
// the painted border, where the nine cells of the square lie, and a tray beside it where
// the free digits wait, each slot marked with the digit in Egyptian strokes.
#include "Paint.h"
#include "Pictures.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

// Where the room puts its controls (see Unmag.cpp): the square's frame, the pool of
// digits in a column, the line under the square.
const QRectF squareFrame(188, 100, 253, 241);
constexpr int poolLeft = 520;
constexpr int poolTops[] = {58, 98, 140, 178, 218, 258, 298, 338, 378};
constexpr int poolHeight = 38;

// The digit d as the scribes wrote it: strokes, stacked in rows of at most three
// (four, three for seven and four, four for eight), the rows centred on `centre`.
void drawStrokes(QPainter &p, int d, QPointF centre, double height, const QColor &c)
{
    QList<int> rows;
    switch (d) {
    case 7: rows = {4, 3}; break;
    case 8: rows = {4, 4}; break;
    default:
        for (int left = d; left > 0; left -= 3)
            rows << std::min(3, left);
        break;
    }
    const double gap = 4.2;
    const double rowGap = 2.5;
    const double strokeH = (height - rowGap * (rows.size() - 1)) / rows.size();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
    double y = centre.y() - height / 2;
    for (int n : rows) {
        const double x0 = centre.x() - gap * (n - 1) / 2;
        for (int i = 0; i < n; ++i)
            p.drawLine(QPointF(x0 + gap * i, y), QPointF(x0 + gap * i, y + strokeH));
        y += strokeH + rowGap;
    }
    p.restore();
}

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 46), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 44, 640, 2), pal::goldDark);
    for (double x : {33.0, 607.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 22), 8, 8);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 8, 20);
            wing.quadTo(x + side * 20, 10, x + side * 30, 16);
            wing.lineTo(x + side * 28, 22);
            wing.quadTo(x + side * 18, 22, x + side * 8, 26);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// A column of hieroglyphs down the wall, between two gold rules.
void drawGlyphColumn(QPainter &p, const QRectF &band)
{
    p.fillRect(band, QColor(36, 26, 16));
    p.fillRect(QRectF(band.left(), band.top(), 2, band.height()), pal::goldDark);
    p.fillRect(QRectF(band.right() - 2, band.top(), 2, band.height()), pal::goldDark);
    const char *signs[] = {"ankh", "eye", "feather", "scarab"};
    const QColor tints[] = {pal::gold, pal::lapisLight.lighter(150), pal::turquoise, pal::gold};
    const double w = band.width() - 10;
    double y = band.top() + 8;
    for (int i = 0; y + w < band.bottom(); ++i) {
        const int s = i % 4;
        const double h = s == 1 ? w * 0.6 : w * 1.2;
        if (y + h > band.bottom() - 6)
            break;
        drawMotif(p, QString::fromLatin1(signs[s]), QRectF(band.left() + 5, y, w, h), tints[s]);
        y += h + 12;
    }
}

QImage magicChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(300), 56, 28, 3301);
    const QRectF slab = squareFrame.adjusted(-16, -16, 16, 16);
    drawStoneWall(img, slab.toRect(), pal::sand.darker(180), 48, 24, 3302);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    drawGlyphColumn(p, QRectF(12, 60, 34, 290));

    // The scribe stands before the tablet with his palette, reckoning.
    drawFigure(p, QPointF(108, 344), 214, pal::linen, pal::skin);
    p.setPen(QPen(QColor(30, 20, 10), 1.2));
    p.setBrush(pal::sandLight);
    p.drawRoundedRect(QRectF(134, 200, 14, 40), 3, 3);
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(141, 207), 2.6, 2.6);
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(141, 215), 2.6, 2.6);

    // The tablet: a slab framed in the painted border, dark where the cells lie.
    drawBorder(p, slab, 12);
    p.fillRect(squareFrame.adjusted(-2, -2, 2, 2), QColor(20, 14, 8));

    // The tray of free digits: a long niche with a sunk slot for each, the digit's
    // strokes left of the slot, where the side panel's button never covers them.
    const QRectF tray(poolLeft - 42, poolTops[0] - 8, 96, poolTops[8] + poolHeight - poolTops[0] + 16);
    fillVertical(p, tray, QColor(30, 22, 13), QColor(18, 13, 8));
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tray.adjusted(1, 1, -1, -1));
    for (int d = 1; d <= 9; ++d) {
        const QRectF slot(poolLeft - 2, poolTops[d - 1] + 1, 48, poolHeight - 2);
        p.setPen(QPen(QColor(0, 0, 0, 170), 1.5));
        p.setBrush(QColor(44, 32, 18));
        p.drawRoundedRect(slot, 6, 6);
        drawStrokes(p, d, QPointF(poolLeft - 21, poolTops[d - 1] + poolHeight / 2.0), 20, pal::goldDark);
    }

    // The floor course: a painted band of squares over the darkness where the line
    // under the square stands.
    p.end();
    {
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.74, 225);
        drawBorder(d, QRectF(-14, 420, 600, 12), 12);
    }
    addGrain(img, img.rect(), 2, 3303);
    return img;
}

QList<PictureRecipe> magPictures()
{
    return {
        {QStringLiteral("zar403"), {640, 480}, magicChamber},
    };
}

const PictureGroup magGroup(&magPictures);

} // namespace

} // namespace datagen
