// Pictures of the coordinate room: its chamber and the two verdict tiles. The
// coordinate system itself is drawn by the room, sharp at any size.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// Where the room puts its controls: the red title at (70, 10, 500 x 31); the raised
// frame of the coordinate system at (104, 52, 433 x 317); the six verdict squares,
// 54 px, at x 19 from y 52, 60 apart; the grey question lines at y 376 and 406 and
// the red answer at y 438, all below y 372 on the dark floor band.
const QRectF planeFrame(104, 52, 433, 317);
constexpr int verdictLeft = 19;
constexpr int verdictTop = 52;
constexpr int verdictStep = 60;
constexpr int verdictSize = 54;

void drawNiche(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(12, 9, 6));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(pal::goldLight, 1));
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
}

// The surveyors' cord: a rope with a knot at every unit, with which the fields by the
// river were measured out again after each flood.
void drawKnottedCord(QPainter &p, double y, double from, double to, double unit)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cord;
    cord.moveTo(from, y);
    for (double x = from; x < to; x += unit / 2)
        cord.quadTo(x + unit / 4, y + ((int(x / (unit / 2)) % 2) ? 2.0 : -2.0), x + unit / 2, y);
    p.setPen(QPen(QColor(70, 48, 22), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(QColor(196, 160, 100), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    p.setPen(QPen(QColor(110, 80, 40), 1));
    p.setBrush(QColor(176, 140, 82));
    for (double x = from + unit / 2; x < to; x += unit)
        p.drawEllipse(QPointF(x, y), 5, 4.5);
}

// A surveyor's staff with its plumb line beside the plane, the tools of the measurers.
void drawStaff(QPainter &p, double x, double top, double bottom)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 36, 14), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    p.setPen(QPen(QColor(150, 100, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    // Red and black bands a cubit apart.
    for (double y = top + 20; y < bottom - 10; y += 38) {
        p.setPen(QPen(pal::redBright, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, y), QPointF(x, y + 6));
    }
    // The cross-piece and the plumb bob hanging from it.
    p.setPen(QPen(QColor(110, 70, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 16, top + 8), QPointF(x + 16, top + 8));
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.drawLine(QPointF(x + 16, top + 8), QPointF(x + 16, top + 110));
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::gold);
    QPainterPath bob;
    bob.moveTo(x + 16, top + 106);
    bob.lineTo(x + 21, top + 116);
    bob.lineTo(x + 16, top + 126);
    bob.lineTo(x + 11, top + 116);
    bob.closeSubpath();
    p.drawPath(bob);
}

QImage coordinateChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(175), 64, 32, 5140);
    QPainter p(&img);
    drawChamberLintel(p, {36, 604});
    // A dark bed for the raised frame of the plane, ringed in gold.
    const QRectF bed = planeFrame.adjusted(-8, -8, 8, 8);
    p.fillRect(bed, QColor(16, 12, 8));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bed.adjusted(1, 1, -1, -1));
    drawStaff(p, 574, 70, 360);
    // The floor band of the questions, its edge a painted border with the cord above it.
    fillVertical(p, QRectF(0, 372, 640, 108), QColor(34, 25, 16), QColor(8, 6, 4));
    drawBorder(p, QRectF(-14, 366, 668, 12), 12);
    drawKnottedCord(p, 470, 96, 546, 42);
    for (int q = 0; q < 6; ++q)
        drawNiche(p, QRectF(verdictLeft - 4, verdictTop + q * verdictStep - 4, verdictSize + 8, verdictSize + 8));
    return img;
}

// A verdict tile: a gold star on lapis for a right answer (the stars that guided the
// measurers), a dark cross on red ochre for a wrong one.
QImage verdictTile(bool right)
{
    const int s = 52;
    QImage img = blankImage(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glaze(QPointF(s * 0.35, s * 0.3), s * 0.9);
    glaze.setColorAt(0, right ? pal::lapisLight : pal::redBright.lighter(130));
    glaze.setColorAt(1, right ? pal::lapisDark : pal::red.darker(150));
    p.fillRect(QRectF(0, 0, s, s), glaze);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, s - 3, s - 3));
    if (right) {
        QPainterPath star;
        const QPointF c(s / 2.0, s / 2.0 + 1);
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 ? 7.5 : 19.0;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            if (k == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(pal::goldLight);
        p.drawPath(star);
    } else {
        p.setPen(QPen(QColor(30, 8, 6), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(37, 37));
        p.drawLine(QPointF(37, 15), QPointF(15, 37));
        p.setPen(QPen(pal::gold, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(37, 37));
        p.drawLine(QPointF(37, 15), QPointF(15, 37));
    }
    return img;
}

QList<PictureRecipe> kkdPictures()
{
    return {
        {QStringLiteral("zar514b"), {640, 480}, coordinateChamber},
        {QStringLiteral("zar514"), {52, 52}, [] { return verdictTile(true); }},
        {QStringLiteral("zar514g"), {52, 52}, [] { return verdictTile(false); }},
    };
}

static const PictureGroup group(&kkdPictures);

} // namespace

} // namespace datagen
