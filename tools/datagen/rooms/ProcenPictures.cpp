// Pictures of the percent room: its chamber, the two verdict tiles and the passage
// that opens when the room is solved.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// Where the room puts its controls (the chamber keeps these places clear or dark):
// the red title at (70, 10, 500 x 31); the tiles, 70 px each, in a 5 x 4 grid from
// (152, 64) to (502, 344); the six verdict squares, 54 px, at x 19 from y 52, 60 apart;
// the grey question lines from y 372 to 431 and the red answer at (132, 432, 397 x 32).
const QRectF tileField(152, 64, 350, 280);
constexpr int verdictLeft = 19;
constexpr int verdictTop = 52;
constexpr int verdictStep = 60;
constexpr int verdictSize = 54;

// A gold frame round a recess of the wall.
void drawGoldFrame(QPainter &p, const QRectF &r, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::goldDark);
    QPainterPath outer;
    outer.addRect(r);
    QPainterPath inner;
    inner.addRect(r.adjusted(width, width, -width, -width));
    p.drawPath(outer.subtracted(inner));
    p.setPen(QPen(pal::goldLight, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.setPen(QPen(QColor(90, 62, 18), 1));
    p.drawLine(r.bottomLeft() + QPointF(width, -width), r.bottomRight() + QPointF(-width, -width));
    p.restore();
}

// The tile board: a night-blue recess with the small stars of the tomb ceilings,
// so that the tiles, black or red, stand clear of it.
void drawBoard(QImage &img)
{
    QPainter p(&img);
    const QRectF frame = tileField.adjusted(-12, -12, 12, 12);
    fillVertical(p, frame, QColor(16, 20, 46), QColor(10, 12, 30));
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(5051);
    for (double y = frame.top() + 14; y < frame.bottom() - 8; y += 24) {
        const double shift = (int(y) / 24) % 2 ? 12 : 0;
        for (double x = frame.left() + 12 + shift; x < frame.right() - 8; x += 24) {
            const double r = 2.2 + dice.real(0, 0.8);
            QPainterPath star;
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5;
                const double rad = k % 2 ? r * 0.4 : r;
                const QPointF pt(x + std::cos(a) * rad, y + std::sin(a) * rad);
                if (k == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.fillPath(star, QColor(88 + dice.integer(0, 30), 72, 30));
        }
    }
    drawGoldFrame(p, frame.adjusted(-6, -6, 6, 6), 6);
}

// A papyrus-bundle column at the right, as in the other chambers.
void drawColumn(QPainter &p, const QRectF &r)
{
    const QRectF shaft(r.left() + 10, r.top() + 34, r.width() - 20, r.height() - 34);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, pal::sandDark);
    g.setColorAt(0.45, pal::sandLight);
    g.setColorAt(1, pal::stone);
    p.fillRect(shaft, g);
    p.setPen(QPen(QColor(120, 90, 50, 120), 1));
    for (double x = shaft.left() + 8; x < shaft.right() - 4; x += 8)
        p.drawLine(QPointF(x, shaft.top() + 4), QPointF(x, shaft.bottom()));
    const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
    for (double y = shaft.top() + 80; y < shaft.bottom() - 20; y += 110)
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    QPainterPath cap;
    cap.moveTo(shaft.left(), shaft.top() + 2);
    cap.cubicTo(shaft.left() - 10, shaft.top() - 18, r.left() - 2, r.top() + 12, r.left(), r.top());
    cap.lineTo(r.right(), r.top());
    cap.cubicTo(r.right() + 2, r.top() + 12, shaft.right() + 10, shaft.top() - 18, shaft.right(), shaft.top() + 2);
    cap.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::turquoise.darker(130));
    p.drawPath(cap);
}

QImage percentChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(175), 64, 32, 5050);
    drawBoard(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawChamberLintel(p, {36, 604});
    drawColumn(p, QRectF(578, 96, 62, 270));
    // The floor course: a painted border over a dark band where the questions stand.
    fillVertical(p, QRectF(0, 362, 640, 118), QColor(34, 25, 16), QColor(8, 6, 4));
    drawBorder(p, QRectF(-14, 356, 668, 12), 12);
    // A hundred, the whole that every percent counts in, written the Egyptian way
    // in the corners below the questions.
    drawEgyptianNumeral(p, 100, QPointF(22, 470), 26, pal::goldDark);
    drawEgyptianNumeral(p, 100, QPointF(592, 470), 26, pal::goldDark);
    // Six niches down the left wall, one for the verdict of each question.
    for (int q = 0; q < 6; ++q) {
        const QRectF niche(verdictLeft - 4, verdictTop + q * verdictStep - 4, verdictSize + 8, verdictSize + 8);
        p.fillRect(niche, QColor(12, 9, 6));
        drawGoldFrame(p, niche, 3);
    }
    return img;
}

// A verdict tile: glazed faience, an ankh of gold for a right answer, a dark cross
// on red ochre for a wrong one.
QImage verdictTile(bool right)
{
    const int s = 52;
    QImage img = blankImage(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glaze(QPointF(s * 0.35, s * 0.3), s * 0.9);
    glaze.setColorAt(0, right ? pal::turquoise.lighter(150) : pal::redBright.lighter(130));
    glaze.setColorAt(1, right ? pal::turquoise.darker(160) : pal::red.darker(150));
    p.fillRect(QRectF(0, 0, s, s), glaze);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, s - 3, s - 3));
    if (right) {
        drawMotif(p, QStringLiteral("ankh"), QRectF(12, 6, 28, 40), pal::goldLight);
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

// The passage that opens behind the tiles (430 x 480): stone walls leading to a
// stair that climbs towards the light of the next room, torches either side.
QImage passage()
{
    const int w = 430;
    const int h = 480;
    QImage img = blankImage(w, h);
    QImage walls = blankImage(w, h);
    drawStoneWall(walls, walls.rect(), pal::sand.darker(140), 48, 24, 2170);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The far opening, where the stair ends in light.
    const QRectF door(w / 2.0 - 44, 70, 88, 130);
    const QPolygonF left{QPointF(0, 0), door.topLeft(), door.bottomLeft(), QPointF(0, h)};
    const QPolygonF right{QPointF(w, 0), door.topRight(), door.bottomRight(), QPointF(w, h)};
    const QPolygonF ceiling{QPointF(0, 0), QPointF(w, 0), door.topRight(), door.topLeft()};
    for (const QPolygonF &side : {left, right, ceiling}) {
        QPainterPath path;
        path.addPolygon(side);
        p.save();
        p.setClipPath(path);
        p.drawImage(0, 0, walls);
        p.restore();
    }
    // The walls darken towards the viewer's edges and the ceiling is in shadow.
    QLinearGradient shadeL(0, 0, door.left(), 0);
    shadeL.setColorAt(0, QColor(0, 0, 0, 170));
    shadeL.setColorAt(1, QColor(0, 0, 0, 40));
    QPainterPath lp;
    lp.addPolygon(left);
    p.fillPath(lp, shadeL);
    QLinearGradient shadeR(w, 0, door.right(), 0);
    shadeR.setColorAt(0, QColor(0, 0, 0, 170));
    shadeR.setColorAt(1, QColor(0, 0, 0, 40));
    QPainterPath rp;
    rp.addPolygon(right);
    p.fillPath(rp, shadeR);
    QPainterPath cp;
    cp.addPolygon(ceiling);
    p.fillPath(cp, QColor(0, 0, 0, 150));
    // The light beyond the door.
    QRadialGradient light(door.center(), door.height());
    light.setColorAt(0, QColor(255, 240, 190));
    light.setColorAt(0.5, QColor(248, 206, 120));
    light.setColorAt(1, QColor(200, 140, 60));
    p.fillRect(door, light);
    // The stair: from the floor at the bottom up to the door's sill, each step a lit
    // tread over a dark riser, narrowing and shortening into the distance.
    const double floorY = h;
    const double topY = door.bottom();
    const int steps = 12;
    const auto at = [&](double t, double side) {
        const double y = floorY + (topY - floorY) * (1 - std::pow(1 - t, 1.6));
        const double half = (w / 2.0) * (1 - t) + (door.width() / 2.0) * t;
        return QPointF(w / 2.0 + side * half, y);
    };
    for (int i = 0; i < steps; ++i) {
        const double t0 = double(i) / steps;
        const double t1 = double(i + 1) / steps;
        const QPointF a = at(t0, -1), b = at(t0, 1), c = at(t1, 1), d = at(t1, -1);
        const double riser = (a.y() - d.y()) * 0.45;
        const QPolygonF tread{a - QPointF(0, riser), b - QPointF(0, riser), c, d};
        const QPolygonF front{a, b, b - QPointF(0, riser), a - QPointF(0, riser)};
        const int lit = 120 + int(100 * t1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(lit, int(lit * 0.8), int(lit * 0.5)));
        p.drawPolygon(tread);
        p.setBrush(QColor(lit / 3, lit / 4, lit / 6));
        p.drawPolygon(front);
    }
    // Light spilling down the stair.
    QRadialGradient spill(QPointF(w / 2.0, topY + 40), 220);
    spill.setColorAt(0, QColor(255, 220, 150, 110));
    spill.setColorAt(1, QColor(255, 220, 150, 0));
    p.setBrush(spill);
    p.drawEllipse(QPointF(w / 2.0, topY + 40), 220, 220);
    // The door's frame and lintel, with the sign of life over it.
    p.setPen(QPen(pal::goldDark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(door.adjusted(-4, -4, 4, 0));
    drawMotif(p, QStringLiteral("ankh"), QRectF(w / 2.0 - 9, door.top() - 36, 18, 28), pal::gold);
    drawTorch(p, QPointF(70, 150), 90, 2, 8);
    drawTorch(p, QPointF(w - 70, 150), 90, 6, 8);
    p.end();
    addGrain(img, img.rect(), 3, 2171);
    return img;
}

QList<PictureRecipe> procenPictures()
{
    return {
        {QStringLiteral("zar505b"), {640, 480}, percentChamber},
        {QStringLiteral("zar505"), {52, 52}, [] { return verdictTile(true); }},
        {QStringLiteral("zar505g"), {52, 52}, [] { return verdictTile(false); }},
        {QStringLiteral("zar217"), {430, 480}, passage},
    };
}

static const PictureGroup group(&procenPictures);

} // namespace

} // namespace datagen
