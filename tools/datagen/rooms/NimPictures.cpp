// The Nim room's chamber: three offering tables for the heaps of lapis stones, the
// scribe who plays against the pupil, the level plaque and the dark band the room
// writes its prompts on.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// The room puts its red title at (26, 26, 589 x 36), the gold heap letters over the
// tables at y 64..108, the stones of A in x 124..221, of B in x 258..351 and of C in
// x 388..475 (y 120..291), the level caption at (440, 259) with the number at
// (520, 287), and three light text lines in the band from y 306 to 430.
const QRectF tableA(108, 112, 130, 190);
const QRectF tableB(244, 116, 124, 186);
const QRectF tableC(374, 112, 118, 146);
const QRectF levelPlaque(432, 252, 200, 74);
const double bandTop = 300;
const double bandBottom = 440;

void drawCobraSun(QPainter &p, QPointF c, double scale)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pal::redBright);
    p.drawEllipse(c, 9 * scale, 9 * scale);
    p.setBrush(pal::goldDark);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(c + QPointF(side * 9 * scale, -2 * scale));
        wing.quadTo(c + QPointF(side * 24 * scale, -14 * scale), c + QPointF(side * 38 * scale, -7 * scale));
        wing.lineTo(c + QPointF(side * 35 * scale, 1 * scale));
        wing.quadTo(c + QPointF(side * 22 * scale, 1 * scale), c + QPointF(side * 9 * scale, 5 * scale));
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // the two cobras beside the disc
    p.setBrush(pal::gold);
    p.drawEllipse(c + QPointF(-11 * scale, 4 * scale), 2.5 * scale, 4 * scale);
    p.drawEllipse(c + QPointF(11 * scale, 4 * scale), 2.5 * scale, 4 * scale);
}

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 66), QColor(14, 11, 9), QColor(32, 23, 15));
    p.fillRect(QRectF(0, 62, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 64, 640, 1), pal::gold);
    p.fillRect(QRectF(0, 3, 640, 1), pal::goldDark);
    drawCobraSun(p, QPointF(34, 42), 0.8);
    drawCobraSun(p, QPointF(606, 42), 0.8);
}

// An offering table (the mat with the loaf on it, as the sign is written), seen
// from above: a light slab with a painted edge and a spout towards the pupil.
void drawOfferingTable(QPainter &p, const QRectF &r, unsigned seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // its shadow on the wall
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.translated(5, 6), 12, 12);
    // the spout
    const QRectF spout(r.center().x() - 16, r.bottom() - 4, 32, 12);
    p.setBrush(pal::sandDark);
    p.drawRoundedRect(spout, 4, 4);
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, pal::sandLight);
    face.setColorAt(1, pal::sand);
    p.setPen(QPen(pal::stoneDark, 2));
    p.setBrush(face);
    p.drawRoundedRect(r, 12, 12);
    // the painted rim: red ochre and lapis
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::red, 3));
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 8, 8);
    p.setPen(QPen(pal::lapis, 1.5));
    p.drawRoundedRect(r.adjusted(11, 11, -11, -11), 6, 6);
    // a worn surface
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(120, 92, 56, dice.integer(18, 40)));
        p.drawEllipse(QPointF(dice.real(r.left() + 14, r.right() - 14), dice.real(r.top() + 14, r.bottom() - 14)),
                      dice.real(1, 3), dice.real(1, 2.5));
    }
    p.restore();
}

// A papyrus-bundle column with painted bands and an open lotus capital.
void drawColumn(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shaft(r.left() + 8, r.top() + 28, r.width() - 16, r.height() - 28);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, pal::sandDark);
    g.setColorAt(0.45, pal::sandLight);
    g.setColorAt(1, pal::stone);
    p.fillRect(shaft, g);
    p.setPen(QPen(QColor(120, 90, 50, 120), 1));
    for (double x = shaft.left() + 7; x < shaft.right() - 3; x += 7)
        p.drawLine(QPointF(x, shaft.top() + 4), QPointF(x, shaft.bottom()));
    const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
    for (double y = shaft.top() + 60; y < shaft.bottom() - 16; y += 90)
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    QPainterPath cap;
    cap.moveTo(shaft.left(), shaft.top() + 2);
    cap.cubicTo(shaft.left() - 8, shaft.top() - 14, r.left() - 2, r.top() + 10, r.left(), r.top());
    cap.lineTo(r.right(), r.top());
    cap.cubicTo(r.right() + 2, r.top() + 10, shaft.right() + 8, shaft.top() - 14, shaft.right(), shaft.top() + 2);
    cap.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::turquoise.darker(130));
    p.drawPath(cap);
    p.restore();
}

// The scribe who keeps the heaps, facing the tables, his palette in hand.
void drawScribe(QPainter &p)
{
    p.save();
    // The figure is drawn facing right; mirrored, he looks at the heaps.
    p.translate(1120, 0);
    p.scale(-1, 1);
    const QPointF feet(562, 244);
    const double h = 128;
    drawFigure(p, feet, h, pal::linen, pal::skin, false);
    // the scribe's palette: a narrow board with two ink wells, red and black
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF hand = feet + QPointF(h * 0.23, -h * 0.6);
    p.setPen(QPen(pal::ink, 1));
    p.setBrush(pal::sandLight);
    p.drawRect(QRectF(hand.x() - 2, hand.y() - 30, 7, 34));
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(hand.x() + 1.5, hand.y() - 25), 2, 2);
    p.setBrush(pal::black);
    p.drawEllipse(QPointF(hand.x() + 1.5, hand.y() - 19), 2, 2);
    p.restore();
}

void drawLevelPlaque(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(levelPlaque.topLeft(), levelPlaque.bottomLeft());
    g.setColorAt(0, pal::lapis);
    g.setColorAt(1, pal::lapisDark);
    p.setPen(QPen(pal::gold, 3));
    p.setBrush(g);
    p.drawRoundedRect(levelPlaque, 30, 30);
    // the cartouche's tie at its right end
    p.setPen(QPen(pal::gold, 3));
    p.drawLine(QPointF(levelPlaque.right() - 10, levelPlaque.top() + 14),
               QPointF(levelPlaque.right() - 10, levelPlaque.bottom() - 14));
    p.restore();
}

QImage nimChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 66, 640, int(bandTop) - 66), pal::sand.darker(165), 64, 32, 4200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // torchlight falls on the middle of the wall
    QRadialGradient light(QPointF(300, 190), 340);
    light.setColorAt(0, QColor(255, 214, 140, 40));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 66, 640, bandTop - 66), light);
    drawLintel(p);
    drawColumn(p, QRectF(20, 66, 64, bandTop - 66));
    drawOfferingTable(p, tableA, 4201);
    drawOfferingTable(p, tableB, 4202);
    drawOfferingTable(p, tableC, 4203);
    drawScribe(p);
    // The band of the prompts: dark stone between gold rules, and the painted frieze
    // of squares under it.
    fillVertical(p, QRectF(0, bandTop, 640, bandBottom - bandTop), QColor(34, 25, 17), QColor(18, 13, 9));
    p.fillRect(QRectF(0, bandTop, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, bandTop + 2, 640, 1), pal::gold);
    drawLevelPlaque(p);
    drawBorder(p, QRectF(-14, bandBottom, 668, 12), 12);
    fillVertical(p, QRectF(0, bandBottom + 12, 640, 480 - bandBottom - 12), QColor(20, 14, 10), QColor(6, 4, 3));
    // Three heaps, the count of the game, in numerals either side of the band (the
    // right one clear of the side panel's button).
    drawEgyptianNumeral(p, 3, QPointF(34, 424), 22, pal::goldDark);
    drawEgyptianNumeral(p, 3, QPointF(534, 424), 22, pal::goldDark);
    p.end();
    addGrain(img, QRect(0, 66, 640, int(bandTop) - 66), 4, 4204);
    return img;
}

QList<PictureRecipe> nimPictures()
{
    return {{QStringLiteral("zar420"), {640, 480}, nimChamber}};
}

const PictureGroup group(&nimPictures);

} // namespace

} // namespace datagen
