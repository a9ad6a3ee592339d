// Pictures of the area room: the tablets the figures are drawn on, the powder columns
// that fill with each right answer, the cannon, the falling stone and the passage it
// opens.
#include "Paint.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace datagen {

namespace {

// The room draws its figures on a 440 x 360 picture, centred in the part from x 40 to
// 400 and y 62 to 330, with their lengths written round them; the red room title stands
// over the top 50 pixels. So every tablet is dark at the top and plain in the middle.
constexpr int tabletW = 440;
constexpr int tabletH = 360;

// The stone lintel under the room's title, with a winged sun at each end.
void drawTitleBand(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, tabletW, 48), QColor(14, 11, 9), QColor(32, 24, 16));
    p.fillRect(QRectF(0, 46, tabletW, 2), pal::goldDark);
    p.setRenderHint(QPainter::Antialiasing);
    for (double x : {22.0, tabletW - 22.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 24), 6, 6);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 6, 22);
            wing.quadTo(x + side * 13, 15, x + side * 19, 19);
            wing.lineTo(x + side * 18, 24);
            wing.quadTo(x + side * 12, 24, x + side * 6, 27);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// A surveyor's cubit rod: seven palms, each of four fingers, in alternating colours.
void drawCubitRod(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(40, 30, 20));
    const double palm = r.width() / 7.0;
    for (int i = 0; i < 7; ++i) {
        const QRectF cell(r.left() + i * palm, r.top() + 1, palm, r.height() - 2);
        p.fillRect(cell.adjusted(1, 0, -1, 0), i % 2 ? pal::sand : pal::sandLight);
        p.setPen(QPen(pal::ink, 1));
        for (int f = 1; f < 4; ++f) {
            const double x = cell.left() + f * palm / 4;
            p.drawLine(QPointF(x, cell.top()), QPointF(x, cell.top() + cell.height() * 0.45));
        }
        drawEgyptianNumeral(p, i + 1, QPointF(cell.left() + 4, cell.bottom() - 1), cell.height() * 0.5, pal::redBright);
    }
    p.restore();
}

// A corner lotus as the tomb painters drew it: a green cup of sepals on a short stem and
// a fan of blue petals, the middle one tallest.
void drawLotus(QPainter &p, QPointF foot, double size)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(46, 110, 70);
    const QColor outline(60, 46, 24, 200);
    p.setPen(QPen(green, 1.6));
    p.drawLine(foot, foot - QPointF(0, size * 0.3));
    const QPointF cup = foot - QPointF(0, size * 0.3);
    const double heights[] = {0.5, 0.68, 0.8, 0.68, 0.5};
    for (int i = -2; i <= 2; ++i) {
        const QPointF tip = cup + QPointF(i * size * 0.17, -size * heights[i + 2]);
        QPainterPath petal;
        petal.moveTo(cup + QPointF(i * size * 0.04, 0));
        petal.quadTo(cup + QPointF(i * size * 0.17 - size * 0.1, -size * heights[i + 2] * 0.55), tip);
        petal.quadTo(cup + QPointF(i * size * 0.17 + size * 0.1, -size * heights[i + 2] * 0.55),
                     cup + QPointF(i * size * 0.04, 0));
        p.setPen(QPen(outline, 0.8));
        p.setBrush(i % 2 ? pal::lapisLight : pal::lapis);
        p.drawPath(petal);
    }
    QPainterPath sepals;
    sepals.moveTo(cup + QPointF(-size * 0.22, -size * 0.22));
    sepals.quadTo(cup + QPointF(-size * 0.12, size * 0.04), cup);
    sepals.quadTo(cup + QPointF(size * 0.12, size * 0.04), cup + QPointF(size * 0.22, -size * 0.22));
    sepals.quadTo(cup + QPointF(0, -size * 0.08), cup + QPointF(-size * 0.22, -size * 0.22));
    p.setPen(QPen(outline, 0.8));
    p.setBrush(green);
    p.drawPath(sepals);
    p.restore();
}

// Room 5: a papyrus sheet in a stone surround, a cubit rod at its foot. The red
// rectangle and the dark green square read on the light sheet.
QImage rectangleTablet()
{
    QImage img = blankImage(tabletW, tabletH);
    drawStoneWall(img, QRect(0, 48, tabletW, tabletH - 48), pal::sand.darker(175), 55, 26, 3010);
    const QRect sheet(12, 56, tabletW - 24, 290);
    drawPapyrus(img, sheet, 3011);
    QPainter p(&img);
    drawTitleBand(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(sheet).adjusted(1, 1, -1, -1));
    p.setPen(QPen(pal::lapis, 1));
    p.drawRect(QRectF(sheet).adjusted(4, 4, -4, -4));
    // Lotus in the four corners, clear of the figure and its lengths.
    drawLotus(p, QPointF(27, 92), 28);
    drawLotus(p, QPointF(tabletW - 27, 92), 28);
    drawLotus(p, QPointF(27, 334), 28);
    drawLotus(p, QPointF(tabletW - 27, 334), 28);
    drawCubitRod(p, QRectF(120, 334, 200, 10));
    return img;
}

// A dark tablet of basalt: a lapis field, a gold frame and dim stars, so that the yellow
// figures of rooms 20 and 62 stand out.
QImage darkTablet(unsigned seed, const QColor &top, const QColor &bottom)
{
    QImage img = blankImage(tabletW, tabletH);
    drawStoneWall(img, QRect(0, 48, tabletW, tabletH - 48), QColor(46, 40, 36), 55, 26, seed);
    QPainter p(&img);
    drawTitleBand(p);
    const QRectF field(12, 56, tabletW - 24, 290);
    fillVertical(p, field, top, bottom);
    Dice dice(seed + 1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF c(dice.real(field.left() + 4, field.right() - 4), dice.real(field.top() + 4, field.bottom() - 4));
        const int light = dice.integer(60, 120);
        p.setBrush(QColor(light, light, light + 30));
        p.drawEllipse(c, 0.8, 0.8);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRect(field.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(150, 108, 30, 120), 1));
    p.drawRect(field.adjusted(5, 5, -5, -5));
    p.end();
    addGrain(img, field.toRect(), 2, seed + 2);
    return img;
}

// Room 20: the dark tablet, a row of small pyramids along its foot.
QImage triangleTablet()
{
    QImage img = darkTablet(3020, QColor(12, 16, 40), QColor(22, 28, 62));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double baseY = 338;
    for (int i = 0; i < 7; ++i) {
        const double x = 24 + i * 64;
        QPolygonF pyramid{QPointF(x, baseY), QPointF(x + 14, baseY - 12), QPointF(x + 28, baseY)};
        p.setPen(QPen(QColor(150, 108, 30, 160), 1));
        p.setBrush(QColor(90, 70, 30, 110));
        p.drawPolygon(pyramid);
        // the sunlit face
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 120, 60, 110));
        p.drawPolygon(QPolygonF{QPointF(x + 14, baseY - 12), QPointF(x + 28, baseY), QPointF(x + 14, baseY)});
    }
    drawMotif(p, QStringLiteral("ankh"), QRectF(20, 62, 18, 26), QColor(150, 108, 30));
    drawMotif(p, QStringLiteral("ankh"), QRectF(tabletW - 38, 62, 18, 26), QColor(150, 108, 30));
    return img;
}

// Room 62: the dark tablet in deep red, a sun disc with its rays in each corner.
QImage circleTablet()
{
    QImage img = darkTablet(3030, QColor(34, 10, 10), QColor(52, 20, 14));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF corners[] = {{34, 80}, {tabletW - 34, 80}, {34, 322}, {tabletW - 34, 322}};
    for (const QPointF &c : corners) {
        p.setPen(QPen(QColor(160, 110, 40, 150), 1.2));
        for (int a = 0; a < 12; ++a) {
            const double t = a * M_PI / 6;
            p.drawLine(c + QPointF(std::cos(t) * 10, std::sin(t) * 10), c + QPointF(std::cos(t) * 15, std::sin(t) * 15));
        }
        QRadialGradient sun(c, 8);
        sun.setColorAt(0, QColor(200, 120, 50, 200));
        sun.setColorAt(1, QColor(120, 40, 20, 200));
        p.setPen(QPen(QColor(160, 110, 40, 180), 1));
        p.setBrush(sun);
        p.drawEllipse(c, 7, 7);
    }
    return img;
}

// Room 35: the dark tablet in deep green, stepped pyramids of the old kings along its
// foot, stepped like the room's puzzle pieces; the red and the yellow pieces stand out.
QImage stepsTablet()
{
    QImage img = darkTablet(3040, QColor(10, 24, 20), QColor(18, 38, 32));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double baseY = 338;
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + i * 74;
        for (int step = 0; step < 4; ++step) {
            const double w = 34 - step * 8;
            const QRectF tier(x + (34 - w) / 2, baseY - (step + 1) * 4, w, 4);
            p.setPen(QPen(QColor(150, 108, 30, 150), 0.8));
            p.setBrush(QColor(110 + step * 10, 86 + step * 8, 40, 120));
            p.drawRect(tier);
        }
    }
    drawMotif(p, QStringLiteral("scarab"), QRectF(18, 62, 24, 24), QColor(150, 108, 30));
    drawMotif(p, QStringLiteral("scarab"), QRectF(tabletW - 42, 62, 24, 24), QColor(150, 108, 30));
    return img;
}

// ---------------------------------------------------------------------------------------
// A powder column (frames of 30 x 130, shown 31 wide): a column of black powder bound
// with painted bands on a little stone stand, a wick on top. Frame 0 stands ready; in
// frames 1 to 9 it burns down from the top. The column's number is written on its
// stand the Egyptian way, and each column has bands of its own colour.
constexpr int columnFrames = 10;
constexpr int columnW = 30;
constexpr int columnH = 130;

void drawPowderColumn(QPainter &p, int column, int frame)
{
    const QColor bands[] = {pal::gold, pal::lapisLight, pal::turquoise, pal::redBright, pal::lapisLight.lighter(130),
                            pal::goldLight};
    p.fillRect(QRect(0, 0, columnW, columnH), pal::black);
    p.setRenderHint(QPainter::Antialiasing);
    // The stand, with the number.
    const QRectF stand(3, 116, 24, 12);
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::stone);
    p.drawRect(stand);
    // n strokes a quarter of the size apart, centred on the stand.
    drawEgyptianNumeral(p, column + 1, QPointF(15 - column * 9 * 0.25 / 2, 125.5), 9, pal::goldLight);

    const double fullTop = 18;
    const double bottom = 116;
    const double top = frame == 0 ? fullTop : fullTop + (bottom - 8 - fullTop) * frame / double(columnFrames - 1);
    const QRectF body(8, top, 14, bottom - top);
    if (body.height() > 1) {
        QLinearGradient shade(body.topLeft(), body.topRight());
        shade.setColorAt(0, QColor(34, 32, 30));
        shade.setColorAt(0.45, QColor(92, 86, 78));
        shade.setColorAt(1, QColor(28, 26, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRect(body);
        // The grains of the powder.
        Dice dice(4060 + unsigned(column));
        for (int i = 0; i < 120; ++i) {
            const QPointF g(dice.real(body.left() + 1, body.right() - 1), dice.real(fullTop, bottom - 1));
            if (g.y() < top + 1)
                continue;
            const int l = dice.integer(110, 170);
            p.setBrush(QColor(l, l - 6, l - 14));
            p.drawEllipse(g, 0.6, 0.6);
        }
        // The painted bands that bind the powder.
        for (double y = 30; y < bottom - 6; y += 22) {
            if (y < top + 2)
                continue;
            p.setBrush(bands[column]);
            p.drawRect(QRectF(body.left() - 1, y, body.width() + 2, 3));
            p.setBrush(pal::goldDark);
            p.drawRect(QRectF(body.left() - 1, y + 3, body.width() + 2, 1));
        }
    }
    if (frame == 0) {
        // The wick, curling out of the top.
        QPainterPath wick;
        wick.moveTo(15, fullTop);
        wick.cubicTo(15, 10, 21, 10, 20, 4);
        p.setPen(QPen(pal::sandLight, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wick);
        return;
    }
    // The fire eats down the column, throwing sparks.
    drawFlame(p, QPointF(15, top + 2), 16, frame, 4);
    Dice sparks(4070 + unsigned(frame * 7 + column));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const QPointF s(15 + sparks.real(-12, 12), top - sparks.real(2, 22));
        p.setBrush(QColor(255, sparks.integer(170, 240), 80));
        p.drawEllipse(s, 0.9, 0.9);
    }
}

// Ten frames 30 pixels apart that the room shows through a window 31 pixels wide: the
// strip ends with one more dark column so that the last frame is whole.
QImage powderColumnStrip(int column)
{
    const QImage frames =
        frameStrip(columnW, columnH, columnFrames, [column](QPainter &p, int f) { drawPowderColumn(p, column, f); });
    QImage strip = blankImage(columnW * columnFrames + 1, columnH);
    QPainter p(&strip);
    p.drawImage(0, 0, frames);
    return strip;
}

// ---------------------------------------------------------------------------------------
// The cannon (frames of 150 x 110): a bronze barrel on a wooden carriage, pointing up to
// the right where the figure's picture stands. Resting it keeps to the left 80 pixels,
// clear of the question lines beside it; the wick runs off to the left, to the foot of
// the last powder column. Frames 1 and 2 the wick sparks, 3 and 4 the shot, 5 to 13 the
// smoke with the blasts of 5, 11 and 13, frame 14 the smoke thins.
constexpr int bombW = 150;
constexpr int bombH = 110;
constexpr int bombFrames = 15;

void drawSmoke(QPainter &p, QPointF c, double r, int alpha, unsigned seed)
{
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF at = c + QPointF(dice.real(-r, r) * 0.8, dice.real(-r, r) * 0.5);
        const double rr = r * dice.real(0.4, 0.75);
        QRadialGradient g(at, rr);
        const int l = dice.integer(120, 175);
        g.setColorAt(0, QColor(l, l, l - 5, alpha));
        g.setColorAt(1, QColor(l - 40, l - 40, l - 45, 0));
        p.setBrush(g);
        p.drawEllipse(at, rr, rr);
    }
}

void drawBurst(QPainter &p, QPointF c, double r, unsigned seed)
{
    Dice dice(seed);
    QPainterPath star;
    const int points = 11;
    for (int i = 0; i < points * 2; ++i) {
        const double a = i * M_PI / points + dice.real(-0.1, 0.1);
        const double rad = i % 2 ? r * dice.real(0.35, 0.5) : r * dice.real(0.8, 1.0);
        const QPointF pt = c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(255, 250, 210));
    g.setColorAt(0.45, QColor(255, 200, 70));
    g.setColorAt(1, QColor(220, 70, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(star);
}

void drawCannon(QPainter &p, double recoil)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-recoil, recoil * 0.4);
    // The shadow on the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 20));
    p.drawEllipse(QPointF(44, 104), 36, 4);
    // The carriage: a wedge of dark wood with gold studs.
    QPolygonF carriage{QPointF(12, 100), QPointF(20, 88), QPointF(60, 70), QPointF(72, 74), QPointF(70, 100)};
    QLinearGradient wood(QPointF(0, 70), QPointF(0, 100));
    wood.setColorAt(0, QColor(120, 78, 40));
    wood.setColorAt(1, QColor(62, 38, 20));
    p.setPen(QPen(QColor(40, 24, 12), 1.2));
    p.setBrush(wood);
    p.drawPolygon(carriage);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    for (QPointF s : {QPointF(26, 92), QPointF(40, 86), QPointF(54, 80), QPointF(64, 92)})
        p.drawEllipse(s, 1.6, 1.6);
    // The barrel: bronze, narrowing to the muzzle, bound with gold and a lapis band.
    p.save();
    p.translate(30, 74);
    p.rotate(-34);
    QPainterPath barrel;
    barrel.moveTo(0, -10);
    barrel.lineTo(54, -7);
    barrel.lineTo(54, 7);
    barrel.lineTo(0, 10);
    barrel.closeSubpath();
    QLinearGradient bronze(QPointF(0, -10), QPointF(0, 10));
    bronze.setColorAt(0, pal::goldLight);
    bronze.setColorAt(0.4, pal::gold);
    bronze.setColorAt(1, pal::goldDark.darker(140));
    p.setPen(QPen(pal::goldDark.darker(160), 1));
    p.setBrush(bronze);
    p.drawPath(barrel);
    p.setBrush(pal::goldDark);
    p.drawRoundedRect(QRectF(50, -9, 7, 18), 2, 2);                // the muzzle ring
    p.drawEllipse(QPointF(-4, 0), 6, 6);                          // the breech knob
    p.setBrush(pal::lapis);
    p.drawRect(QRectF(22, -9, 5, 18));
    p.setBrush(pal::gold);
    p.drawRect(QRectF(8, -10, 3, 20));
    p.drawRect(QRectF(36, -8, 3, 16));
    // A lotus painted between the bands.
    p.setPen(QPen(pal::redBright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(30, 4), QPointF(30, -3));
    p.drawArc(QRectF(27, -6, 6, 5), 0, 180 * 16);
    p.restore();
    // The wheel: six spokes, a gold hub.
    const QPointF hub(34, 92);
    p.setPen(QPen(QColor(40, 24, 12), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hub, 13, 13);
    p.setPen(QPen(QColor(110, 72, 36), 2));
    for (int s = 0; s < 6; ++s) {
        const double a = s * M_PI / 3 + 0.3;
        p.drawLine(hub, hub + QPointF(std::cos(a) * 12, std::sin(a) * 12));
    }
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::gold);
    p.drawEllipse(hub, 3, 3);
    p.restore();
}

// Where the touch-hole and the mouth of the barrel are in the frame.
const QPointF touchHole(27, 64);
const QPointF muzzle(78, 38);

void drawBombFrame(QPainter &p, int f)
{
    p.fillRect(QRect(0, 0, bombW, bombH), pal::black);
    p.setRenderHint(QPainter::Antialiasing);
    // The wick from the last powder column to the touch-hole; it is burnt once fired.
    if (f < 3) {
        QPainterPath wick;
        wick.moveTo(0, 80);
        wick.cubicTo(10, 82, 12, 60, touchHole.x(), touchHole.y());
        p.setPen(QPen(pal::sandLight, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wick);
    }
    const double recoil = f == 3 ? 4 : f == 4 ? 3 : f == 5 ? 1.5 : 0;
    drawCannon(p, recoil);
    if (f == 1 || f == 2) {
        drawBurst(p, touchHole, f == 1 ? 5 : 8, 4041 + unsigned(f));
        drawSmoke(p, touchHole - QPointF(0, 8), 6 + 3 * f, 140, 4043);
    }
    if (f == 3 || f == 4) {
        // The shot: a long flash out of the mouth, up to the right.
        p.save();
        p.translate(muzzle);
        p.rotate(-34);
        QRadialGradient flash(QPointF(22, 0), 26);
        flash.setColorAt(0, QColor(255, 250, 220));
        flash.setColorAt(0.4, QColor(255, 200, 80));
        flash.setColorAt(1, QColor(230, 80, 20, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flash);
        p.drawEllipse(QPointF(f == 3 ? 22 : 26, 0), f == 3 ? 24 : 20, f == 3 ? 10 : 8);
        p.restore();
        drawBurst(p, muzzle + QPointF(8, -5), f == 3 ? 16 : 12, 4045 + unsigned(f));
    }
    if (f >= 4) {
        // The smoke rolls out of the mouth and up to the right, and thins at the end.
        const double grow = (f - 4) / 10.0;
        const int alpha = f == 14 ? 70 : 200 - (f - 4) * 8;
        // Every puff stays inside the frame: its edge would show as a cut.
        drawSmoke(p, muzzle + QPointF(8 + 22 * grow, -4 - 8 * grow), 10 + 12 * grow, alpha, 4050 + unsigned(f));
        drawSmoke(p, muzzle + QPointF(18 + 18 * grow, -10 - 4 * grow), 8 + 10 * grow, alpha * 3 / 4,
                  4060 + unsigned(f));
        drawSmoke(p, touchHole + QPointF(0, -6 - 20 * grow), 6 + 8 * grow, alpha / 2, 4070 + unsigned(f));
    }
    if (f == 5 || f == 11 || f == 13) {
        // A blast far off where the shot strikes.
        const QPointF hit = f == 5 ? QPointF(128, 18) : f == 11 ? QPointF(118, 30) : QPointF(136, 40);
        drawBurst(p, hit, f == 5 ? 14 : 11, 4080 + unsigned(f));
    }
}

QImage cannonStrip() { return frameStrip(bombW, bombH, bombFrames, drawBombFrame); }

// ---------------------------------------------------------------------------------------
// The stone (frames of 100 x 345): a carved block of the wall comes loose (frames 0 to
// 4), falls faster and faster (5 to 26) and lands in a cloud of dust (27 to 35).
constexpr int stoneW = 100;
constexpr int stoneH = 345;
constexpr int stoneFrames = 36;
constexpr int blockW = 84;
constexpr int blockH = 64;

void drawBlock(QPainter &p, QPointF topLeft, double tilt)
{
    p.save();
    p.translate(topLeft + QPointF(blockW / 2.0, blockH / 2.0));
    p.rotate(tilt);
    const QRectF block(-blockW / 2.0, -blockH / 2.0, blockW, blockH);
    QLinearGradient g(block.topLeft(), block.bottomRight());
    g.setColorAt(0, pal::sandLight);
    g.setColorAt(0.6, pal::sand);
    g.setColorAt(1, pal::sandDark);
    p.setPen(QPen(pal::stoneDark, 1.5));
    p.setBrush(g);
    p.drawRect(block);
    // The carving: the eye of Horus in a sunk panel, a gold line round it.
    const QRectF panel = block.adjusted(10, 10, -10, -10);
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(QColor(150, 116, 70));
    p.drawRect(panel);
    drawMotif(p, QStringLiteral("eye"), panel.adjusted(4, 6, -4, -6), pal::lapisDark);
    // Chips and cracks of its age.
    p.setPen(QPen(QColor(120, 92, 56, 160), 1));
    p.drawLine(block.topLeft() + QPointF(12, 0), block.topLeft() + QPointF(18, 8));
    p.drawLine(block.bottomRight() - QPointF(20, 0), block.bottomRight() - QPointF(14, 9));
    p.restore();
}

void drawStoneFrame(QPainter &p, int f)
{
    p.fillRect(QRect(0, 0, stoneW, stoneH), pal::black);
    p.setRenderHint(QPainter::Antialiasing);
    const double left = (stoneW - blockW) / 2.0;
    const double rest = stoneH - blockH - 6;
    Dice dust(4300 + unsigned(f));
    if (f <= 4) {
        // Coming loose: it shakes at the top, and grit trickles down.
        const double shake = (f % 2 ? 1.5 : -1.5) * (f ? 1 : 0);
        drawBlock(p, QPointF(left + shake, -10 + f * 2), shake);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6 + f * 3; ++i) {
            p.setBrush(QColor(200, 170, 120, 200));
            p.drawEllipse(QPointF(dust.real(left, left + blockW), dust.real(blockH - 6, blockH + 40 + f * 10)), 1, 1);
        }
        return;
    }
    if (f <= 26) {
        const double t = (f - 4) / 22.0;
        const double y = -2 + t * t * (rest + 2);
        // Streaks of its speed above it.
        p.setPen(QPen(QColor(200, 170, 120, 60), 2));
        for (int i = 0; i < 4; ++i) {
            const double x = left + 12 + i * 20;
            p.drawLine(QPointF(x, y - 6), QPointF(x, y - 6 - 40 * t));
        }
        drawBlock(p, QPointF(left, y), (f % 3 - 1) * 1.2);
        return;
    }
    // Landed: the dust rises round it and settles.
    const double k = (f - 26) / 9.0;
    drawBlock(p, QPointF(left, rest + (f == 27 ? 2 : 0)), 0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        const double spread = 20 + 40 * k;
        const QPointF c(stoneW / 2.0 + dust.real(-spread, spread), stoneH - 6 - dust.real(0, 30 * (1 - k * 0.5)));
        const double r = dust.real(3, 8) * (0.6 + k);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(190, 160, 110, int(170 * (1 - k * 0.7))));
        g.setColorAt(1, QColor(150, 120, 80, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

QImage stoneStrip() { return frameStrip(stoneW, stoneH, stoneFrames, drawStoneFrame); }

// ---------------------------------------------------------------------------------------
// The way on (420 x 221): the wall broken open where the stone stood, a stair climbing
// into golden light, rubble on the floor and a torch on each side.
QImage openedPassage()
{
    const int w = 420;
    const int h = 221;
    QImage img = blankImage(w, h);
    drawStoneWall(img, QRect(0, 0, w, h), pal::sand.darker(150), 60, 28, 3080);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 182, w, 39), pal::stone.darker(120), pal::stoneDark.darker(160));
    // The broken opening, its edge ragged where the blocks gave way.
    QPainterPath hole;
    hole.moveTo(150, 184);
    const QPointF rim[] = {{146, 150}, {156, 118}, {150, 86}, {166, 58}, {190, 44}, {214, 50}, {236, 40},
                           {258, 56}, {272, 84}, {266, 116}, {276, 148}, {272, 184}};
    for (const QPointF &pt : rim)
        hole.lineTo(pt);
    hole.closeSubpath();
    QLinearGradient light(QPointF(0, 40), QPointF(0, 184));
    light.setColorAt(0, QColor(255, 236, 170));
    light.setColorAt(0.5, QColor(236, 176, 80));
    light.setColorAt(1, QColor(120, 70, 30));
    p.setPen(QPen(pal::stoneDark, 3));
    p.setBrush(light);
    p.drawPath(hole);
    // The stair inside, each step a little narrower and brighter as it climbs.
    p.save();
    p.setClipPath(hole);
    for (int s = 0; s < 8; ++s) {
        const double y = 184 - s * 16;
        const double inset = 8 + s * 7;
        p.fillRect(QRectF(150 + inset, y - 5, 122 - 2 * inset, 5), QColor(110 + s * 14, 70 + s * 12, 30 + s * 8));
        p.fillRect(QRectF(150 + inset, y - 16, 122 - 2 * inset, 11), QColor(190 + s * 7, 140 + s * 10, 70 + s * 10));
    }
    p.restore();
    // The glow spilling out over the floor.
    QRadialGradient spill(QPointF(211, 200), 130);
    spill.setColorAt(0, QColor(255, 210, 120, 120));
    spill.setColorAt(1, QColor(255, 180, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawEllipse(QPointF(211, 200), 130, 36);
    // Rubble: broken blocks of the wall.
    Dice dice(3081);
    for (int i = 0; i < 11; ++i) {
        const double x = i < 6 ? dice.real(70, 150) : dice.real(272, 350);
        const double size = dice.real(10, 22);
        p.save();
        p.translate(x, 206 - size * 0.3);
        p.rotate(dice.real(-30, 30));
        p.setPen(QPen(pal::stoneDark, 1));
        p.setBrush(pal::sand.darker(dice.integer(110, 150)));
        p.drawRect(QRectF(-size / 2, -size / 2, size, size * 0.7));
        p.restore();
    }
    drawTorch(p, QPointF(70, 60), 80, 2, 8);
    drawTorch(p, QPointF(350, 60), 80, 6, 8);
    // Over the opening the winged sun of the way up.
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(211, 22), 8, 8);
    p.setBrush(pal::gold);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(211 + side * 8, 20);
        wing.quadTo(211 + side * 24, 10, 211 + side * 40, 16);
        wing.lineTo(211 + side * 37, 23);
        wing.quadTo(211 + side * 22, 23, 211 + side * 8, 26);
        wing.closeSubpath();
        p.drawPath(wing);
    }
    return img;
}

QList<PictureRecipe> areaPictures()
{
    QList<PictureRecipe> list = {
        {QStringLiteral("zar301"), {tabletW, tabletH}, rectangleTablet},
        {QStringLiteral("zar302"), {tabletW, tabletH}, triangleTablet},
        {QStringLiteral("zar303"), {tabletW, tabletH}, circleTablet},
        {QStringLiteral("zar312"), {tabletW, tabletH}, stepsTablet},
        {QStringLiteral("zar404"), {bombW * bombFrames, bombH}, cannonStrip},
        {QStringLiteral("zar307"), {stoneW * stoneFrames, stoneH}, stoneStrip},
        {QStringLiteral("zar308"), {420, 221}, openedPassage},
    };
    for (int c = 0; c < 6; ++c)
        list.append({QStringLiteral("zar406") + QChar(QLatin1Char('a' + c)), {columnW * columnFrames + 1, columnH},
                     [c] { return powderColumnStrip(c); }});
    return list;
}

const PictureGroup areaGroup(&areaPictures);

} // namespace

} // namespace datagen
