/*
 * Draws the pyramid pictures of the map and result screens, placing each chamber where that screen
 * puts its "X" label. xLabelPosition holds the per-tier coordinates, roomCentre turns a label
 * corner into the glyph's centre with the label font, roomCell sizes a chamber from the distance
 * to its tier neighbours, and outlineFor fits the pyramid's sides round all cells. pyramidPicture
 * paints sky, dunes, stones, shading, capstone, galleries with torches and then the chambers;
 * pyramidPictures lists five styles.
 */
#include "Pyramid.h"

#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"

#include <QFontMetricsF>

#include <cmath>

namespace datagen {

namespace {
struct Row {
    int first;
    int last;
};
// Tiers from the base up, as inclusive room ranges; the sizes 12+12+10+8+8+6+5+2+1+1 cover rooms
// 1..65.
const Row rows[] = {{1, 12}, {13, 24}, {25, 34}, {35, 42}, {43, 50}, {51, 56}, {57, 61}, {62, 63}, {64, 64}, {65, 65}};

int rowOf(int room)
{
    for (int i = 0; i < int(std::size(rows)); ++i)
        if (room >= rows[i].first && room <= rows[i].last)
            return i;
    // Rooms outside 1..65 give -1; roomCell indexes rows with the result, so it is only called for
    // rooms 1..65.
    return -1;
}
} // namespace

QPoint xLabelPosition(PyramidView view, int room)
{
    const bool map = view == PyramidView::Map;
    const int r = room;
    // above(n, extra) widens the step after room n, where n is a corridor room. On the map, room 4
    // is at 36*4+14 = 158 and room 5 at 36*5+14+40 = 234: 76 px instead of 36, leaving room for
    // the corridor.
    auto above = [r](int n, int extra) { return r > n ? extra : 0; };
    if (r >= 1 && r <= 12)
        return {36 * r + (map ? 14 : -4) + above(4, 40) + above(8, 40) + above(11, 40), 400};
    if (r <= 24)
        return {36 * (r - 12) + (map ? 34 : 16) + above(17, 40) + above(19, 40), 355};
    if (r <= 34)
        return {36 * (r - 24) + (map ? 70 : 52) + above(25, 35) + above(29, 35) + above(31, 25), 310};
    if (r <= 42)
        return {36 * (r - 34) + (map ? 106 : 88) + above(35, 26) + above(38, 30), 265};
    if (r <= 50)
        return {34 * (r - 42) + (map ? 112 : 95) + 25 + above(47, 25), 225};
    if (r <= 56)
        return {31 * (r - 50) + (map ? 180 : 164) + above(51, 25), 185};
    if (r <= 61)
        return {26 * (r - 56) + (map ? 247 : 234), 145};
    if (r <= 63)
        return {26 * (r - 61) + (map ? 279 : 266), 105};
    if (r == 64)
        return {map ? 290 : 280, 65};
    return {map ? 300 : 290, 35};
}

QFont xLabelFont() { return gameFont(QStringLiteral("DomCasual BT"), 48); }

QPointF roomCentre(PyramidView view, int room)
{
    const QFontMetricsF fm(xLabelFont());
    const QRectF glyph = fm.tightBoundingRect(QStringLiteral("X"));
    const QPoint at = xLabelPosition(view, room);
    // tightBoundingRect is measured from the baseline (negative y above it), so label top + ascent
    // is the baseline and adding the glyph's centre gives the visible middle of the "X".
    return {at.x() + glyph.center().x(), at.y() + fm.ascent() + glyph.center().y()};
}

bool roomHasCorridor(int room)
{
    // Some listed rooms end their tier (42, 56, 61, 64); their corridor joins them to the next
    // tier, and the torch loop below skips them.
    static const int corridors[] = {4, 8, 11, 17, 19, 25, 29, 31, 35, 38, 42, 47, 51, 56, 61, 64};
    return std::find(std::begin(corridors), std::end(corridors), room) != std::end(corridors);
}

QRectF roomCell(PyramidView view, int room)
{
    const QPointF c = roomCentre(view, room);
    const Row row = rows[rowOf(room)];
    // The gap is the distance to the nearest centre in the same tier, capped at 36. Rooms 57..61
    // step 26 px, so w = 20; first-tier rooms step 36, so w = 30; rooms 64 and 65 have no
    // neighbour and keep 30.
    double gap = 36;
    for (int n : {room - 1, room + 1})
        if (n >= row.first && n <= row.last)
            gap = std::min(gap, std::abs(roomCentre(view, n).x() - c.x()));
    const double w = std::min(30.0, gap - 6);
    const double h = room >= 57 ? 24 : 28;
    return {c.x() - w / 2, c.y() - h / 2, w, h};
}

namespace {
struct Outline {
    QPointF apex;
    QPointF baseLeft;
    QPointF baseRight;
};

// The tightest pyramid that holds every chamber with a margin. The final chamber
// sits in the golden capstone, the apex just above it: the sky over the apex is
// where the map's title and the result screen's outcome line stand, and a pointed
// tip reaching higher would run into their letters.
Outline outlineFor(PyramidView view, double baseY)
{
    // The apex sits 6 px above the final chamber's top edge.
    const QRectF top = roomCell(view, lastRoom);
    const QPointF apex(top.center().x(), top.top() - 6);
    // kl and kr are each side's horizontal run per pixel of drop, at least 0.2. Each cell, widened
    // by 10 px sideways and 8 px vertically, must fall inside; its top corners bind hardest
    // because the sides widen downwards.
    double kl = 0.2;
    double kr = 0.2;
    for (int r = firstRoom; r < lastRoom; ++r) {
        const QRectF c = roomCell(view, r).adjusted(-10, -8, 10, 8);
        const double dy = c.top() - apex.y();
        kl = std::max(kl, (apex.x() - c.left()) / dy);
        kr = std::max(kr, (c.right() - apex.x()) / dy);
    }
    const double dy = baseY - apex.y();
    // The sides are extended down to baseY at those slopes.
    return {apex, {apex.x() - kl * dy, baseY}, {apex.x() + kr * dy, baseY}};
}

void drawSky(QImage &img, PyramidStyle::Sky sky, unsigned seed)
{
    QPainter p(&img);
    const QRectF r = img.rect();
    // A crescent moon: a light disc partly covered by a sky-coloured disc moved up and to the
    // right.
    if (sky == PyramidStyle::Night) {
        drawNightSky(p, r, seed, 170);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 236, 210));
        p.drawEllipse(QPointF(560, 52), 20, 20);
        p.setBrush(pal::night);
        p.drawEllipse(QPointF(569, 46), 17, 17);
        return;
    }
    QLinearGradient g(0, 0, 0, img.height());
    if (sky == PyramidStyle::Dusk) {
        g.setColorAt(0, pal::night);
        g.setColorAt(0.45, QColor(80, 20, 30));
        g.setColorAt(0.85, QColor(170, 60, 30));
    } else {
        g.setColorAt(0, QColor(20, 30, 80));
        g.setColorAt(0.5, QColor(110, 70, 90));
        g.setColorAt(0.9, QColor(240, 170, 70));
    }
    p.fillRect(r, g);
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    // Squaring a uniform value crowds the stars towards the top of the upper 40%: 0.5 gives 0.25 *
    // 480 * 0.4 = 48 px.
    for (int i = 0; i < 60; ++i) {
        const int a = dice.integer(60, 200);
        p.setBrush(QColor(255, 250, 230, a));
        const double y = std::pow(dice.real(0, 1), 2) * img.height() * 0.4;
        p.drawEllipse(QPointF(dice.real(0, img.width()), y), 0.8, 0.8);
    }
}
} // namespace

QImage pyramidPicture(PyramidView view, const PyramidStyle &style)
{
    QImage img = blankImage(640, 480);
    drawSky(img, style.sky, style.seed);
    const double baseY = 474;
    const Outline o = outlineFor(view, baseY);
    {
        QPainter p(&img);
        // Dunes go down before the pyramid, so the body is painted over them down to baseY 474.
        drawDunes(p, QRectF(0, 440, 640, 40), style.seed + 3);
    }
    // The pyramid's stones, lit from the left.
    QPainterPath body;
    body.moveTo(o.apex);
    body.lineTo(o.baseRight);
    body.lineTo(o.baseLeft);
    body.closeSubpath();
    {
        // A full-size stone texture clipped to the triangle, so the blocks run straight across
        // both faces.
        QImage stones = blankImage(640, 480);
        drawStoneWall(stones, stones.rect(), pal::sand, 28, 11, style.seed + 5);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(body);
        p.drawImage(0, 0, stones);
        // The shade covers the right face from the apex to baseRight and back to a base point 15%
        // of the way from the apex's x towards baseRight, darkening the side away from the light.
        QPainterPath shade;
        shade.moveTo(o.apex);
        shade.lineTo(o.baseRight);
        shade.lineTo(QPointF(o.apex.x() + (o.baseRight.x() - o.apex.x()) * 0.15, baseY));
        shade.closeSubpath();
        p.fillPath(shade, QColor(40, 20, 10, 110));
        if (style.sky != PyramidStyle::Night) {
            // Warm light from the low sun.
            QLinearGradient warm(0, 0, 0, 480);
            warm.setColorAt(0, QColor(255, 160, 60, 10));
            warm.setColorAt(1, QColor(255, 120, 40, 60));
            p.fillRect(img.rect(), warm);
        } else {
            p.fillRect(img.rect(), QColor(10, 20, 60, 70));
        }
        // With clipping on, the outer half of the outline's stroke would be cut away.
        p.setClipping(false);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        // The golden capstone, round the final chamber.
        QPainterPath cap;
        const double capH = 30;
        // The slopes are recovered from the outline so the 30 px capstone's sides lie on the
        // pyramid's.
        const double kl = (o.apex.x() - o.baseLeft.x()) / (baseY - o.apex.y());
        const double kr = (o.baseRight.x() - o.apex.x()) / (baseY - o.apex.y());
        cap.moveTo(o.apex);
        cap.lineTo(o.apex + QPointF(kr * capH, capH));
        cap.lineTo(o.apex + QPointF(-kl * capH, capH));
        cap.closeSubpath();
        QLinearGradient g(o.apex, o.apex + QPointF(0, capH));
        g.setColorAt(0, pal::goldLight);
        g.setColorAt(1, pal::gold);
        p.fillPath(cap, g);
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont numberFont = gameFont(QStringLiteral("Head"), 14, true);
    // Galleries: one passage through each tier, joining its chambers.
    for (const Row &row : rows) {
        const QRectF a = roomCell(view, row.first);
        const QRectF b = roomCell(view, row.last);
        // Each gallery is a dark bar 12 px high, reaching 5 px past the first and last chamber of
        // the tier.
        const QRectF gallery(a.left() - 5, a.center().y() - 6, b.right() - a.left() + 10, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(38, 26, 14));
        p.drawRect(gallery);
        // Only corridors between two chambers of the same tier get a torch; the room number is
        // passed as the flame frame.
        for (int r = row.first; r < row.last; ++r) {
            if (!roomHasCorridor(r))
                continue;
            // The corridor with its riddle: a passage lit by one torch.
            const QRectF c1 = roomCell(view, r);
            const QRectF c2 = roomCell(view, r + 1);
            const QPointF mid((c1.right() + c2.left()) / 2, c1.center().y());
            drawTorch(p, mid - QPointF(0, 13), 16, r, 8);
        }
    }
    // Chambers come after the galleries so they cover the gallery bars.
    for (int r = firstRoom; r <= lastRoom; ++r) {
        const QRectF cell = roomCell(view, r);
        // The default litFrom 0 and litTo -1 light no room.
        const bool lit = r >= style.litFrom && r <= style.litTo;
        if (lit) {
            QRadialGradient glow(cell.center(), 30);
            glow.setColorAt(0, QColor(255, 190, 80, 120));
            glow.setColorAt(1, QColor(255, 150, 40, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(glow);
            p.drawEllipse(cell.center(), 30, 30);
        }
        QLinearGradient g(cell.topLeft(), cell.bottomLeft());
        // The final room is always gold, lit rooms amber, all others lapis.
        if (r == lastRoom) {
            g.setColorAt(0, pal::goldLight);
            g.setColorAt(1, pal::goldDark);
        } else if (lit) {
            g.setColorAt(0, QColor(250, 200, 110));
            g.setColorAt(1, QColor(170, 100, 40));
        } else {
            g.setColorAt(0, pal::lapis);
            g.setColorAt(1, pal::lapisDark);
        }
        p.setPen(QPen(r == lastRoom ? pal::red : pal::gold, 1.2));
        p.setBrush(g);
        // Chambers have the stepped top of a doorway.
        QPainterPath chamber;
        chamber.moveTo(cell.bottomLeft());
        chamber.lineTo(cell.left(), cell.top() + 4);
        chamber.lineTo(cell.left() + 4, cell.top());
        chamber.lineTo(cell.right() - 4, cell.top());
        chamber.lineTo(cell.right(), cell.top() + 4);
        chamber.lineTo(cell.bottomRight());
        chamber.closeSubpath();
        p.drawPath(chamber);
        if (style.numbers) {
            // Dark ink on the gold and amber chambers, light sand on lapis.
            const QColor ink = r == lastRoom || lit ? pal::ink : pal::sandLight;
            drawText(p, cell.adjusted(0, 1, 0, 1), QString::number(r), numberFont, ink);
        }
    }
    if (style.border)
        drawBorder(p, QRectF(img.rect()), 10);
    return img;
}

QList<PictureRecipe> pyramidPictures()
{
    auto look = [](const QString &name, PyramidView view, PyramidStyle style) {
        return PictureRecipe{name, {640, 480}, [view, style] { return pyramidPicture(view, style); }};
    };
    // Only the map has the border; the map and plain result styles light no rooms, and the three
    // result variants light rooms 1..19, 20..39 and 40..64 under night, dusk and dawn skies.
    PyramidStyle map;
    map.border = true;
    map.seed = 11;
    PyramidStyle result;
    result.seed = 12;
    PyramidStyle low{PyramidStyle::Night, 1, 19, false, true, 13};
    PyramidStyle middle{PyramidStyle::Dusk, 20, 39, false, true, 14};
    PyramidStyle high{PyramidStyle::Dawn, 40, 64, false, true, 15};
    return {look(QStringLiteral("zar211"), PyramidView::Map, map),
            look(QStringLiteral("zar211a"), PyramidView::Result, result),
            look(QStringLiteral("zar352a"), PyramidView::Result, low),
            look(QStringLiteral("zar353"), PyramidView::Result, middle),
            look(QStringLiteral("zar354"), PyramidView::Result, high)};
}

} // namespace datagen
