// Pictures of the angle room: the chamber wall around the picture the room paints its
// angles on, and the two verdict squares. The angles themselves are not pictures: the
// room paints them, so that they stay sharp on any screen.
#include "Paint.h"
#include "Pictures.h"

#include "rooms/geometry/vink/VinkLook.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

namespace look = rooms::vinklook;

// Where the room puts its controls (see Unvink.cpp): the picture, the six verdict
// squares down the left, the four reference angles down the right, the question and
// the answer box under the picture.
const QRectF bigFrame(122, 48, look::bigSize.width() + 2, look::bigSize.height() + 2);
constexpr int verdictLeft = 23;
constexpr int verdictTop = 48;
constexpr int verdictStep = 62;
constexpr int verdictSize = 54;
constexpr int figureLeft = 550;
constexpr int figureTops[] = {48, 140, 230, 318};

// The builders' set square: two gold arms at a right angle with a brace between them,
// its corner at `corner`, the arms `arm` long, pointing right and up.
void drawSetSquare(QPainter &p, QPointF corner, double arm, double thick, const QColor &gold, const QColor &edge)
{
    QPainterPath tool;
    tool.moveTo(corner);
    tool.lineTo(corner + QPointF(arm, 0));
    tool.lineTo(corner + QPointF(arm, -thick));
    tool.lineTo(corner + QPointF(thick, -thick));
    tool.lineTo(corner + QPointF(thick, -arm));
    tool.lineTo(corner + QPointF(0, -arm));
    tool.closeSubpath();
    QLinearGradient g(corner + QPointF(0, -arm), corner + QPointF(arm, 0));
    g.setColorAt(0, gold.lighter(125));
    g.setColorAt(0.5, gold);
    g.setColorAt(1, gold.darker(135));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(g);
    p.drawPath(tool);
    // the brace
    p.setPen(QPen(gold.darker(120), thick * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(corner + QPointF(thick + arm * 0.08, -arm * 0.62), corner + QPointF(arm * 0.62, -thick - arm * 0.08));
}

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 42), QColor(14, 11, 9), QColor(28, 21, 14));
    p.fillRect(QRectF(0, 40, 640, 2), pal::goldDark);
    for (double x : {36.0, 604.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 21), 7, 7);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 7, 19);
            wing.quadTo(x + side * 18, 10, x + side * 27, 15);
            wing.lineTo(x + side * 25, 21);
            wing.quadTo(x + side * 16, 21, x + side * 7, 25);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// The chamber of the angle room: a dark wall of dressed blocks, the lintel under the
// title, the picture in a painted frame, niches for the verdicts, a plaque for the
// reference angles, the builders' tools in the corners and the lower band darkest,
// where the question and the answer stand.
QImage angleChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(320), 48, 24, 5701);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    // the picture's frame: the painted border close round the gold edge of the picture
    drawBorder(p, bigFrame.adjusted(-8, -5, 8, 8), 8);
    p.fillRect(bigFrame, pal::black);
    // the niches of the verdicts
    for (int i = 0; i < 6; ++i) {
        const QRectF niche(verdictLeft - 3, verdictTop + i * verdictStep - 3, verdictSize + 6, verdictSize + 6);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(QColor(12, 9, 6));
        p.drawRect(niche);
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        p.drawLine(niche.topLeft() + QPointF(2, 2), niche.topRight() + QPointF(-2, 2));
    }
    // the plaque of the reference angles: a dark slab with a gold edge and a sunk panel
    // for each figure (its caption stands inside it); it ends above the side panel's button
    const QRectF plaque(figureLeft - 8, 42, look::figureSize.width() + 16,
                        figureTops[3] + look::figureSize.height() + 8 - 42);
    fillVertical(p, plaque, QColor(40, 30, 18), QColor(24, 18, 11));
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plaque.adjusted(1, 1, -1, -1));
    for (int top : figureTops) {
        const QRectF well(figureLeft - 2, top - 2, look::figureSize.width() + 4, look::figureSize.height() + 4);
        p.setPen(QPen(pal::gold, 1));
        p.setBrush(pal::black);
        p.drawRect(well);
    }
    // the builders' tools: a set square and a plumb line, as painted in the tomb of a
    // master mason
    drawSetSquare(p, QPointF(18, 470), 44, 7, pal::gold, pal::goldDark.darker(150));
    p.setPen(QPen(pal::sandLight, 1.2));
    p.drawLine(QPointF(96, 428), QPointF(96, 462));
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::gold);
    QPainterPath bob;
    bob.moveTo(96, 460);
    bob.lineTo(102, 468);
    bob.lineTo(96, 476);
    bob.lineTo(90, 468);
    bob.closeSubpath();
    p.drawPath(bob);
    p.fillRect(QRectF(86, 426, 20, 3), pal::goldDark);
    p.end();
    {
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.8, 210);
    }
    addGrain(img, img.rect(), 2, 5702);
    return img;
}

// The verdicts: a gold set square that fits its corner (right), a set square broken in
// two (wrong), each on the glazed tile of its colour.
QImage angleVerdict(bool right)
{
    const int s = verdictSize;
    QImage img = blankImage(s, s, right ? pal::turquoise.darker(160) : pal::red.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? pal::turquoise : pal::redBright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, s - 5, s - 5));
    if (right) {
        drawSetSquare(p, QPointF(11, 43), 32, 6, pal::gold, pal::goldDark.darker(150));
        // the arc of the angle it measures, and a glint
        p.setPen(QPen(pal::sandLight, 1.6));
        p.drawArc(QRectF(11 - 14, 43 - 14, 28, 28), 0, 90 * 16);
        p.setPen(QPen(Qt::white, 1.5));
        const QPointF c(38, 15);
        p.drawLine(c - QPointF(5, 0), c + QPointF(5, 0));
        p.drawLine(c - QPointF(0, 5), c + QPointF(0, 5));
    } else {
        const QColor dull(150, 120, 80);
        p.save();
        p.translate(27, 27);
        p.rotate(-14);
        p.translate(-27, -27);
        // the upright arm, snapped off
        QPainterPath upright;
        upright.moveTo(10, 44);
        upright.lineTo(16, 44);
        upright.lineTo(16, 24);
        upright.lineTo(13, 21);
        upright.lineTo(10, 25);
        upright.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 20), 1));
        p.setBrush(dull);
        p.drawPath(upright);
        p.restore();
        // the other piece lies apart, turned
        p.save();
        p.translate(30, 30);
        p.rotate(22);
        QPainterPath piece;
        piece.moveTo(-12, 6);
        piece.lineTo(16, 6);
        piece.lineTo(16, 0);
        piece.lineTo(-8, 0);
        piece.lineTo(-10, -6);
        piece.lineTo(-14, -2);
        piece.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 20), 1));
        p.setBrush(dull.darker(115));
        p.drawPath(piece);
        p.restore();
        // the splinters
        p.setPen(QPen(pal::sandLight, 1.2));
        p.drawLine(QPointF(20, 17), QPointF(24, 13));
        p.drawLine(QPointF(23, 20), QPointF(28, 19));
    }
    return img;
}

QList<PictureRecipe> vinkPictures()
{
    const QSize verdict(verdictSize, verdictSize);
    return {
        {QStringLiteral("zarvink"), {640, 480}, angleChamber},
        {QStringLiteral("zar507"), verdict, [] { return angleVerdict(true); }},
        {QStringLiteral("zar507g"), verdict, [] { return angleVerdict(false); }},
    };
}

const PictureGroup vinkGroup(&vinkPictures);

} // namespace

} // namespace datagen
