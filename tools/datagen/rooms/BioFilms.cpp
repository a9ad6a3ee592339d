// "Camel Ride", the film of the cinema room: a caravan leaves a village gate at sunrise,
// files past, waters at an oasis where one rider takes a tumble, and reaches the day's
// milestone at sunset. What it shows (how many camels, palms and riders who fall, the
// distances on the signs) comes from the room's own table, which its questions read too.
#include "Fonts.h"
#include "Paint.h"
#include "Videos.h"
#include "rooms/BioScenes.h"

#include "rooms/number/bio/BioFilm.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

namespace bio = rooms::bio;
using bio::Shot;

// Every scene is drawn in the film's own units, w by h; camelRideView scales those units to
// whatever image size it is asked for, so nothing below depends on the output's pixel size.
constexpr double w = bio::filmWidth;
constexpr double h = bio::filmHeight;
// The sky is filled down to horizon + 4 and the ground starts at horizon, so the two overlap by
// four units and no seam shows between them.
constexpr double horizon = 150;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// A cosine ease with a slow start and a slow finish. The input is clamped first, so ease(0) = 0,
// ease(0.5) = 0.5, ease(1) = 1, and any value past either end holds there; scenes use this to stop
// motions cleanly.
double ease(double v) { return 0.5 - 0.5 * std::cos(M_PI * clamp01(v)); }
// Blends two colours channel by channel, alpha included, with t clamped to 0..1; for example
// mixing black and white at 0.25 gives a grey of 0.25 in each colour channel.
QColor mix(const QColor &a, const QColor &b, double t)
{
    t = clamp01(t);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Shared by the camel, rider, milestone, signpost, gate and tent drawing, so changing one of these
// recolours every figure that uses it.
const QColor camelBrown(176, 124, 66);
const QColor camelShade(122, 82, 40);
const QColor outline(44, 28, 14);

// The sky at a time of day: 0 night, 0.5 morning, 1 noon; with the sun where it stands.
void drawSky(QPainter &p, double day, QPointF sun, bool setting)
{
    // The top colour runs from night blue to day blue as day rises. The low colour runs from a
    // dawn red to a pale noon, or, when setting, from a dusky red to orange.
    const QColor top = mix(QColor(14, 18, 50), QColor(70, 120, 196), day);
    const QColor low = setting ? mix(QColor(120, 50, 60), QColor(250, 150, 70), day)
                               : mix(QColor(200, 110, 70), QColor(236, 206, 150), day);
    fillVertical(p, QRectF(0, 0, w, horizon + 4), top, low);
    // A soft halo of radius 40 that fades to transparent at its rim, then a solid disc of radius 9
    // on top of it for the sun itself.
    QRadialGradient g(sun, 40);
    g.setColorAt(0, QColor(255, 246, 210));
    g.setColorAt(0.3, QColor(255, 200, 100));
    g.setColorAt(1, QColor(255, 160, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(sun, 40, 40);
    p.setBrush(QColor(255, 240, 190));
    p.drawEllipse(sun, 9, 9);
}

// The dunes fill everything below the horizon. A night-blue veil with alpha 170 * (1 - light) then
// dims them: light 1 draws no veil, and light 0.3 gives alpha 119.
void drawGround(QPainter &p, unsigned seed, double light)
{
    drawDunes(p, QRectF(0, horizon, w, h - horizon), seed);
    if (light < 1.0) {
        p.fillRect(QRectF(0, horizon, w, h - horizon), QColor(10, 8, 30, int(170 * (1 - light))));
    }
}

// A rider sitting on the hump, facing right; lean tips them forward (a fall).
void drawRider(QPainter &p, QPointF seat, double s, const QColor &robe, double lean = 0)
{
    // Everything is in rider units of s around the seat, and the rotation pivots on the seat. In
    // Qt's downward y, a positive lean swings the head right, which is forward. fall uses a small
    // negative lean to tip the rider back and up to 150 degrees to turn them head over heels.
    p.save();
    p.translate(seat);
    p.rotate(lean);
    p.setPen(QPen(outline, 0.8 * s));
    // the leg down the camel's side
    p.setBrush(robe.darker(115));
    p.drawPolygon(QPolygonF{QPointF(-2 * s, -1 * s), QPointF(4 * s, -1 * s), QPointF(7 * s, 9 * s), QPointF(3 * s, 10 * s)});
    // robe and body
    p.setBrush(robe);
    QPainterPath body;
    body.moveTo(-5 * s, 0);
    body.lineTo(5 * s, 0);
    body.lineTo(3 * s, -13 * s);
    body.lineTo(-3 * s, -13 * s);
    body.closeSubpath();
    p.drawPath(body);
    // the arm holding the rein
    p.drawLine(QPointF(2 * s, -10 * s), QPointF(9 * s, -5 * s));
    // head with a head cloth
    p.setBrush(pal::skin);
    p.drawEllipse(QPointF(0.5 * s, -16 * s), 3 * s, 3.3 * s);
    p.setBrush(pal::linen);
    QPainterPath cloth;
    cloth.moveTo(-3.4 * s, -15 * s);
    cloth.quadTo(-3 * s, -21 * s, 1 * s, -20 * s);
    cloth.quadTo(4 * s, -19.5 * s, 3.6 * s, -17 * s);
    cloth.lineTo(-1 * s, -17.5 * s);
    cloth.lineTo(-4.5 * s, -10 * s);
    cloth.closeSubpath();
    p.drawPath(cloth);
    p.restore();
}

// A camel in side view facing right, its feet on `feet`. phase moves the legs as it
// walks; kneel (0..1) folds them and lowers the body; drink lowers the head to the ground.
// Returns where a rider sits.
QPointF drawCamel(QPainter &p, QPointF feet, double s, double phase, double kneel = 0, double drink = 0)
{
    // From here on the camel is drawn in its own units: feet on y 0, the top of the hump at y -52,
    // scaled by s.
    p.save();
    p.translate(feet);
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    // Full kneel lowers the body by 16 units. The leg swing of 5 units shrinks to nothing as kneel
    // approaches 1, so a kneeling camel does not walk.
    const double drop = 16 * ease(kneel);
    const double swing = std::sin(phase) * 5 * (1 - kneel);
    // legs: hind pair and fore pair, the far leg of each pair darker
    const auto leg = [&](double hipX, double footShift, const QColor &c) {
        p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
        if (kneel > 0.05) {
            const QPointF hip(hipX, -24 + drop);
            const QPointF knee(hipX + 6 * kneel, -24 + drop + (24 - drop) * 0.55 + 4 * kneel);
            const QPointF foot(hipX - 8 * kneel + footShift * (1 - kneel), 0);
            QPainterPath l;
            l.moveTo(hip);
            l.lineTo(knee);
            // The min keeps the foot from ever going below the ground line at y 0.
            l.lineTo(foot.x(), std::min(0.0, knee.y() + 6));
            p.drawPath(l);
        } else {
            QPainterPath l;
            l.moveTo(hipX, -24);
            l.lineTo(hipX + footShift * 0.5, -11);
            l.lineTo(hipX + footShift, 0);
            p.drawPath(l);
        }
    };
    // The far legs are drawn first, in the darker shade, so the near legs and the body cover them.
    // Each pair swings in opposite directions.
    leg(-19, -swing, camelShade);
    leg(13, swing, camelShade);
    leg(-13, swing, camelBrown.darker(108));
    leg(19, -swing, camelBrown.darker(108));

    // The legs were drawn before this shift, so only the body, head and saddle sink with the
    // kneel; the hips were already lowered inside the leg drawing.
    p.translate(0, drop);
    // body with its hump
    QPainterPath body;
    body.moveTo(-27, -30);
    body.cubicTo(-25, -44, -14, -52, -4, -52);
    body.cubicTo(7, -52, 15, -43, 19, -34);
    body.lineTo(23, -33);
    // the neck dips, then rises to the head (or sinks to the water)
    const double hx = 42 + 4 * drink;
    const double hy = -48 + 42 * drink;
    body.cubicTo(30, -34, hx - 8, hy + 8, hx - 6, hy - 2);
    body.lineTo(hx + 3, hy - 1);
    body.quadTo(hx + 7, hy + 1, hx + 6, hy + 4);
    body.lineTo(hx - 2, hy + 6);
    body.cubicTo(hx - 6, hy + 14, 31, -24, 24, -22);
    body.cubicTo(12, -18, -14, -18, -22, -22);
    body.closeSubpath();
    QLinearGradient g(0, -52, 0, -18);
    g.setColorAt(0, camelBrown.lighter(118));
    g.setColorAt(1, camelShade);
    p.setPen(QPen(outline, 1.1));
    p.setBrush(g);
    p.drawPath(body);
    // eye, ear and tail
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(QPointF(hx - 1, hy + 1), 1, 1);
    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hx - 4, hy - 1), QPointF(hx - 6, hy - 4));
    // The tail moves against the leg swing at three tenths of its size.
    p.drawLine(QPointF(-27, -30), QPointF(-30 - swing * 0.3, -19));
    // a red saddle cloth with a gold fringe
    p.setPen(QPen(outline, 0.8));
    p.setBrush(pal::red);
    QPainterPath saddle;
    saddle.moveTo(-14, -47);
    saddle.quadTo(-4, -54, 6, -47);
    saddle.lineTo(5, -36);
    saddle.lineTo(-13, -36);
    saddle.closeSubpath();
    p.drawPath(saddle);
    p.setPen(QPen(pal::gold, 1.4));
    p.drawLine(QPointF(-13, -36), QPointF(5, -36));
    p.restore();
    // The painter is restored, so the seat is turned back into the caller's coordinates by hand,
    // drop included. For example, at scale 0.9 with no kneel and feet at (52, 214), the seat is at
    // (48.4, 168.1).
    return feet + QPointF(-4 * s, (-51 + drop) * s);
}

void drawPalm(QPainter &p, QPointF foot, double height, double sway)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sway moves only the crown of the palm, so the trunk bends from its fixed foot.
    const QPointF top = foot + QPointF(height * 0.08 + sway, -height);
    QPainterPath trunk;
    trunk.moveTo(foot);
    trunk.quadTo(foot + QPointF(height * 0.16, -height * 0.5), top);
    p.setPen(QPen(QColor(70, 46, 22), height * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    // the rings of the trunk
    p.setPen(QPen(QColor(40, 26, 12), 1));
    // pointAtPercent places the rings along the curved trunk at fractions 0.1, 0.22 and so on up
    // to 0.94, which gives eight rings.
    for (double k = 0.1; k < 0.95; k += 0.12) {
        const QPointF c = trunk.pointAtPercent(k);
        p.drawLine(c - QPointF(height * 0.03, 0), c + QPointF(height * 0.03, 0));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        // The angles run from -2.9 to about 2.9 radians, nearly a full circle. The height * 0.13
        // lowers every tip, so the fronds droop below the crown.
        const double a = -2.9 + i * 0.83;
        const QPointF tip = top + QPointF(std::cos(a) * height * 0.45 + sway * 0.6, std::sin(a) * height * 0.28 + height * 0.13);
        QPainterPath leaf;
        leaf.moveTo(top);
        // Two curves to the same tip, with different control heights, give each leaf its width:
        // the upper edge arches more than the lower one.
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -height * 0.12), tip);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -height * 0.02), top);
        p.setBrush(i % 2 ? QColor(30, 96, 44) : QColor(22, 72, 34));
        p.drawPath(leaf);
    }
    // dates
    p.setBrush(QColor(150, 70, 26));
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(top + QPointF(-3 + k * 2.2, 4 + (k % 2) * 2), 1.6, 2);
    p.restore();
}

// The size is rounded to whole pixels and held at 6 or more, so small scales still give legible
// text.
QFont signFont(double px) { return gameFont(QStringLiteral("Head"), std::max(6, int(std::lround(px))), true); }

// A stone milestone with its number of kilometres.
void drawMilestone(QPainter &p, QPointF foot, double s, int km)
{
    p.save();
    // The stone is 26 by 30 units of s with a rounded top. The number sits in its upper part and
    // "km" sits under it.
    const QRectF stone(foot.x() - 13 * s, foot.y() - 30 * s, 26 * s, 30 * s);
    QPainterPath path;
    path.moveTo(stone.bottomLeft());
    path.lineTo(stone.left(), stone.top() + 9 * s);
    path.quadTo(stone.left(), stone.top(), stone.center().x(), stone.top());
    path.quadTo(stone.right(), stone.top(), stone.right(), stone.top() + 9 * s);
    path.lineTo(stone.bottomRight());
    path.closeSubpath();
    QLinearGradient g(stone.topLeft(), stone.topRight());
    g.setColorAt(0, QColor(226, 212, 180));
    g.setColorAt(1, QColor(160, 140, 108));
    p.setPen(QPen(outline, 1));
    p.setBrush(g);
    p.drawPath(path);
    drawText(p, QRectF(stone.left(), stone.top() + 6 * s, stone.width(), 10 * s), QString::number(km), signFont(9.5 * s),
             pal::ink);
    drawText(p, QRectF(stone.left(), stone.top() + 16 * s, stone.width(), 9 * s), QStringLiteral("km"), signFont(7 * s),
             pal::ink);
    p.restore();
}

// The wooden signpost to the pyramids: an arrow board with a pyramid and the distance.
void drawSignpost(QPainter &p, QPointF foot, double s, int km)
{
    p.save();
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(112, 76, 40));
    p.drawRect(QRectF(foot.x() - 2.5 * s, foot.y() - 66 * s, 5 * s, 66 * s));
    // The board starts left of the post and ends in a point 10 units of s long. The distance text
    // is placed right of the painted pyramid, in the width left before that point.
    const QRectF board(foot.x() - 30 * s, foot.y() - 70 * s, 66 * s, 24 * s);
    QPainterPath arrow;
    arrow.moveTo(board.topLeft());
    arrow.lineTo(board.right() - 10 * s, board.top());
    arrow.lineTo(board.right(), board.center().y());
    arrow.lineTo(board.right() - 10 * s, board.bottom());
    arrow.lineTo(board.bottomLeft());
    arrow.closeSubpath();
    QLinearGradient g(board.topLeft(), board.bottomLeft());
    g.setColorAt(0, QColor(236, 220, 176));
    g.setColorAt(1, QColor(200, 176, 126));
    p.setBrush(g);
    p.drawPath(arrow);
    // the pyramid on the board
    p.setBrush(pal::gold);
    p.drawPolygon(QPolygonF{QPointF(board.left() + 4 * s, board.bottom() - 4 * s),
                            QPointF(board.left() + 12 * s, board.top() + 4 * s),
                            QPointF(board.left() + 20 * s, board.bottom() - 4 * s)});
    drawText(p, QRectF(board.left() + 20 * s, board.top(), board.width() - 30 * s, board.height()),
             QStringLiteral("%1 km").arg(km), signFont(10 * s), pal::ink);
    p.restore();
}

// The mud-brick gate of the village the caravan leaves.
void drawGate(QPainter &p, QRectF r)
{
    p.save();
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(170, 118, 70));
    QPainterPath gate;
    gate.addRect(r);
    QPainterPath hole;
    // The opening is 0.44 of the gate's width and fills the lower seven tenths of its height. Its
    // top is a half circle whose diameter is the opening's width.
    const QRectF opening(r.left() + r.width() * 0.28, r.top() + r.height() * 0.3, r.width() * 0.44, r.height() * 0.7);
    hole.moveTo(opening.bottomLeft());
    hole.lineTo(opening.left(), opening.top() + opening.width() / 2);
    hole.arcTo(QRectF(opening.left(), opening.top(), opening.width(), opening.width()), 180, -180);
    hole.lineTo(opening.bottomRight());
    hole.closeSubpath();
    // The hole is cut out of the wall and then filled dark on its own, so the wall's outline also
    // runs round the arch.
    p.drawPath(gate.subtracted(hole));
    p.setBrush(QColor(40, 26, 16));
    p.drawPath(hole);
    // the bricks
    p.setPen(QPen(QColor(120, 80, 44), 0.8));
    // The brick courses stop at the opening's sides, so no line crosses the dark passage.
    for (double y = r.top() + 6; y < r.bottom(); y += 6)
        p.drawLine(QPointF(r.left(), y), QPointF(opening.left(), y));
    for (double y = r.top() + 6; y < r.bottom(); y += 6)
        p.drawLine(QPointF(opening.right(), y), QPointF(r.right(), y));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::turquoise);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
    p.restore();
}

void drawTent(QPainter &p, QPointF foot, double s, double light)
{
    p.save();
    p.setPen(QPen(outline, 1));
    // The tent cloth runs from a dusk purple to sand as light rises, so it darkens along with the
    // ground at sunset.
    p.setBrush(mix(QColor(60, 40, 50), QColor(214, 190, 150), light));
    p.drawPolygon(QPolygonF{foot + QPointF(-22 * s, 0), foot + QPointF(0, -22 * s), foot + QPointF(22 * s, 0)});
    p.setBrush(QColor(30, 20, 14));
    p.drawPolygon(QPolygonF{foot + QPointF(-4 * s, 0), foot + QPointF(0, -10 * s), foot + QPointF(4 * s, 0)});
    p.restore();
}

// Six robe colours. The caravan scenes pick them by camel index modulo 6, so a seventh camel wears
// the first camel's colour again.
const QColor robes[] = {pal::lapisLight, pal::linen, pal::turquoise, QColor(200, 90, 50), pal::gold, QColor(140, 90, 160)};

void dawn(QPainter &p, double t)
{
    // Scaling t by 1.3 lets the sun finish rising at about t 0.77 and hold there for the rest of
    // the scene.
    const double rise = ease(t * 1.3);
    drawSky(p, 0.35 + 0.25 * rise, QPointF(262, horizon + 4 - 26 * rise), false);
    drawGround(p, 15001, 0.7 + 0.3 * rise);
    drawGate(p, QRectF(8, 104, 74, 92));
    drawMilestone(p, QPointF(110, 206), 1.3, 0);
    // The signpost shows the same distance the room's table holds, so the film agrees with the
    // questions asked about it.
    drawSignpost(p, QPointF(196, 214), 1.25, bio::facts.signKm);
    // the lead camel waits at the gate, its rider aboard
    const QPointF seat = drawCamel(p, QPointF(52, 214), 0.9, 0, 0, 0);
    drawRider(p, seat, 0.9, robes[0]);
}

void caravan(QPainter &p, int f)
{
    drawSky(p, 0.85, QPointF(250, 40), false);
    drawGround(p, 15002, 1.0);
    // The loop counts down, so camel 0 is painted last and overlaps the ones behind it. Camels
    // more than 60 units outside the frame are skipped.
    for (int i = bio::facts.camels - 1; i >= 0; --i) {
        const double x = bio::caravanCamelX(i, f);
        if (x < -60 || x > w + 60)
            continue;
        // The phase offset of three frames per camel keeps the camels out of step with each other.
        // The feet bob slightly at twice the stride rate.
        const double phase = (f + i * 3) * 0.9;
        const QPointF feet(x, 212 + std::sin(phase * 2) * 0.6);
        const QPointF seat = drawCamel(p, feet, 1.35, phase);
        drawRider(p, seat, 1.2, robes[i % 6]);
    }
}

// The oasis loop reads these by palm number up to the table's palm count, so that count must stay
// within these eight entries.
const double palmXs[] = {36, 92, 168, 234, 290, 128, 206, 56};
const double palmHs[] = {92, 74, 104, 80, 96, 66, 70, 84};

void oasis(QPainter &p, int f)
{
    drawSky(p, 1.0, QPointF(160, 26), false);
    drawGround(p, 15003, 1.0);
    // the pool
    QLinearGradient water(0, 176, 0, 212);
    water.setColorAt(0, QColor(60, 130, 170));
    water.setColorAt(1, QColor(24, 70, 110));
    p.setPen(QPen(QColor(90, 120, 60), 3));
    p.setBrush(water);
    p.drawEllipse(QPointF(160, 194), 98, 18);
    p.setPen(QPen(QColor(220, 240, 255, 120), 1));
    for (int k = 0; k < 6; ++k) {
        // The ripples drift with sin(f * 0.3 + k), each with its own offset, so they move while
        // the pool stays put.
        const double x = 90 + k * 26 + std::sin(f * 0.3 + k) * 4;
        p.drawLine(QPointF(x, 190 + k % 3 * 4), QPointF(x + 10, 190 + k % 3 * 4));
    }
    for (int i = 0; i < bio::facts.palms; ++i) {
        const double x = palmXs[i];
        // Every second palm stands six units higher, which sets the palms at different depths
        // around the pool.
        drawPalm(p, QPointF(x, 184 - (i % 2) * 6), palmHs[i], std::sin(f * 0.15 + i) * 2.5);
    }
    // two camels walk in to the water and drink
    for (int i = 0; i < 2; ++i) {
        // Camel 1 is six frames further along its walk than camel 0. Camel 0 stops at x 70 at
        // frame 26, and camel 1 stops at x 90 at frame 20.
        const double walk = std::min(1.0, (f + 6.0 * i) / 26.0);
        const double x = -40 + (110 + 60 * i) * ease(walk) - 40 * i;
        // Drinking starts when a camel's walk ends and eases over ten frames to 0.8. The legs stop
        // moving once the camel arrives.
        const double drink = walk >= 1 ? ease((f - 26 + 6 * i) / 10.0) * 0.8 : 0;
        const QPointF seat = drawCamel(p, QPointF(x, 226), 1.1, walk < 1 ? f * 0.9 : 0, 0, drink);
        drawRider(p, seat, 1.0, robes[i]);
    }
}

void fall(QPainter &p, int f)
{
    drawSky(p, 0.95, QPointF(200, 30), false);
    drawGround(p, 15003, 1.0);
    QLinearGradient water(0, 186, 0, 226);
    water.setColorAt(0, QColor(60, 130, 170));
    water.setColorAt(1, QColor(24, 70, 110));
    p.setPen(QPen(QColor(90, 120, 60), 3));
    p.setBrush(water);
    p.drawEllipse(QPointF(214, 210), 110, 20);
    drawPalm(p, QPointF(300, 196), 130, std::sin(f * 0.15) * 2.5);
    // three camels at the water; the middle one kneels, and as it does its rider tumbles
    // off head first into the pool. The others keep their riders.
    const double xs[] = {40, 140, 250};
    const int middle = 1;
    for (int i = 0; i < 3; ++i) {
        // The riders who fall are those counted from the middle camel up to the table's fallen
        // count. With a count of 1 only the middle camel kneels; with 2 the right-hand camel would
        // kneel as well.
        const bool falls = i >= middle && i < middle + bio::facts.fallen;
        // Kneeling runs from frame 4 to frame 14.
        const double kneel = falls ? ease((f - 4) / 10.0) : 0;
        const QPointF seat = drawCamel(p, QPointF(xs[i], 214), 1.5, 0, kneel, i == 2 ? 0.6 : 0);
        if (!falls) {
            // Riders who stay on wear robes[i + 2]; the falling rider's robes[3] is the colour
            // that slot would give the middle camel.
            drawRider(p, seat, 1.35, robes[i + 2]);
            continue;
        }
        // the tumble: up and forward over the neck, then down into the water
        const double t = clamp01((f - 10) / 14.0);
        if (t <= 0) {
            drawRider(p, seat, 1.35, robes[3], -20 * kneel);
        } else if (t < 1) {
            const QPointF at = seat + QPointF(70 * t, -30 * std::sin(M_PI * t) + 36 * t * t);
            drawRider(p, at, 1.35, robes[3], 150 * t);
        }
        // the splash where the rider went in, and the rider sitting in the water, wet
        if (f >= 24) {
            const QPointF splash = seat + QPointF(70, 36);
            // Over eight frames the splash widens and rises, its middle streak tallest, and its
            // alpha fades from 230 to about 92. Then the wet rider sits there.
            const double s = clamp01((f - 24) / 8.0);
            p.setPen(QPen(QColor(230, 245, 255, int(230 * (1 - s * 0.6))), 1.6));
            for (int k = -3; k <= 3; ++k)
                p.drawLine(splash + QPointF(k * 4, 0), splash + QPointF(k * 6 * (1 + s), -16 * (1 - std::abs(k) / 4.0) * (0.4 + s)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(splash, 12 + 14 * s, 3 + 3 * s);
            // head and shoulders above the water
            p.setPen(QPen(outline, 1));
            p.setBrush(robes[3]);
            p.drawChord(QRectF(splash.x() - 8, splash.y() - 8, 16, 14), 0, 180 * 16);
            p.setBrush(pal::skin);
            p.drawEllipse(splash + QPointF(0, -11), 4.5, 5);
            p.setBrush(pal::linen);
            p.drawChord(QRectF(splash.x() - 5, splash.y() - 18, 10, 8), 0, 180 * 16);
        }
    }
}

void sunset(QPainter &p, int f, int frames)
{
    // Over the scene the light falls from 1 to 0.3, the sky from 0.6 to 0.15 and the sun sinks 34
    // units.
    const double t = double(f) / frames;
    const double light = 1.0 - 0.7 * t;
    drawSky(p, 0.6 - 0.45 * t, QPointF(60, horizon - 30 + 34 * t), true);
    drawGround(p, 15004, light);
    // stars come out
    Dice dice(15005);
    for (int i = 0; i < 40; ++i) {
        const QPointF s(dice.real(0, w), dice.real(0, 90));
        const int a = int(255 * clamp01((t - 0.4) * 2.5) * dice.real(0.4, 1.0));
        p.setPen(QPen(QColor(255, 250, 230, a), 1.2));
        p.drawPoint(s);
    }
    drawTent(p, QPointF(250, 196), 1.2, light);
    drawTent(p, QPointF(292, 200), 1.0, light);
    drawMilestone(p, QPointF(200, 212), 1.25, bio::facts.dayKm);
    // the caravan walks in from the left and stops by the milestone
    const double arrive = ease(t * 1.6);
    for (int i = 0; i < bio::facts.camels; ++i) {
        const double x = -30 + 170 * arrive - i * 26;
        const QPointF seat = drawCamel(p, QPointF(x, 204 + (i % 2) * 10), 0.6, arrive < 1 ? f * 0.9 + i : 0);
        drawRider(p, seat, 0.55, robes[i % 6]);
    }
    // The last wash deepens to alpha 90 by the end. light is below 1 at every frame but the first,
    // so only frame 0 skips it.
    if (light < 1.0)
        p.fillRect(QRectF(0, 0, w, h), QColor(20, 10, 40, int(90 * t)));
}

void paintFrame(QPainter &p, int frame)
{
    // sceneAt gives the scene holding this frame number. f counts frames from that scene's start,
    // and t is the fraction of the scene already shown.
    const bio::Scene &sc = bio::sceneAt(frame);
    const int f = frame - sc.first;
    const double t = double(f) / sc.frames;
    switch (sc.shot) {
    case Shot::Dawn:
        dawn(p, t);
        break;
    case Shot::Caravan:
        caravan(p, f);
        break;
    case Shot::Oasis:
        oasis(p, f);
        break;
    case Shot::Fall:
        fall(p, f);
        break;
    case Shot::Sunset:
        sunset(p, f, sc.frames);
        break;
    }
    // a soft fade between the scenes, as an old film cuts
    const int edge = std::min(f, sc.frames - 1 - f);
    if (edge < 4)
        p.fillRect(QRectF(0, 0, w, h), QColor(0, 0, 0, (4 - edge) * 50));
}

// The whole film area is drawn at the film's own size, one unit to a pixel.
QImage filmFrame(int frame) { return camelRideView(frame, QSize(int(w), int(h)), QRectF(0, 0, w, h)); }

QList<FilmRecipe> bioFilms()
{
    // The second field joins a fixed label with fontsHash(), so its value changes whenever the
    // game fonts do, and the signs are drawn in those fonts.
    return {
        {QStringLiteral("camels"), "camel ride 1" + fontsHash(), [](const QString &out, const QString &scratch) {
             // Frames 0 up to the film's frame count are produced through filmFrame and passed to
             // the encoder at the film's rate, with scratch and out handed on unchanged.
             encodeVideo(bio::filmFrames, bio::filmFps, filmFrame, scratch, out);
         }},
    };
}

const VideoGroup bioFilmGroup(&bioFilms);

} // namespace

QImage camelRideView(int frame, QSize size, const QRectF &view)
{
    QImage img = blankImage(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The view is scaled to fill the image, then shifted in film units. For example, a view of
    // (100, 50, 200, 100) rendered into 400 by 200 has a scale of 2, and film point (100, 50)
    // lands on pixel (0, 0). The clip keeps shapes outside the view off the image.
    p.scale(size.width() / view.width(), size.height() / view.height());
    p.translate(-view.topLeft());
    p.setClipRect(view);
    paintFrame(p, frame);
    // The painter is ended before the image is returned, so all painting is finished by then.
    p.end();
    return img;
}

} // namespace datagen
