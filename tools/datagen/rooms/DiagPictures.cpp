// Pictures of the diagram room: its chamber, the verdict tiles of its three rooms and
// the three scenes beside the fact box (the fishermen whose catches the bars show, the
// teams whose stone blocks the pie shares out, the Nile whose height the line follows).
// The diagrams themselves are drawn by the room from the values of each visit.
#include "Paint.h"
#include "Pictures.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

// Where the room puts its controls: the red title at (70, 8, 500 x 31); the raised graph
// panel at (83, 64, 320 x 320); the fact box at (411, 64, 223 x 182) and the scene under it
// at (414, 250, 219 x 135); five verdict squares of 54 px at x 19 from y 64, 62 apart;
// the answer at y 394 and the hint or last message at y 438, on the dark floor band.
const QRectF graphFrame(83, 64, 320, 320);
const QRectF factFrame(411, 64, 223, 182);
const QRectF sceneFrame(414, 250, 219, 135);
constexpr int verdictLeft = 19;
constexpr int verdictTop = 64;
constexpr int verdictStep = 62;
constexpr int verdictSize = 54;
const QSize sceneSize(215, 131);

enum class DiagramMark { Bars, Pie, Line };

// The pie's four team colours, as the room paints them.
const QColor teamColours[4] = {QColor(236, 190, 30), QColor(36, 78, 190), QColor(200, 36, 28), QColor(34, 138, 58)};

void drawNiche(QPainter &p, const QRectF &r)
{
    p.save();
    p.fillRect(r, QColor(12, 9, 6));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(pal::goldLight, 1));
    p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
    p.restore();
}

// A dark bed ringed in gold, in which a raised panel of the room sits.
void drawBed(QPainter &p, const QRectF &frame)
{
    p.save();
    const QRectF bed = frame.adjusted(-6, -6, 6, 6);
    p.fillRect(bed, QColor(16, 12, 8));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bed.adjusted(1, 1, -1, -1));
    p.restore();
}

// The scribe's tools on the floor band: a palette with its two ink wells and a reed pen,
// the tools with which the counts of the pyramid's stores were kept.
void drawScribePalette(QPainter &p, QPointF at)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF palette(at.x(), at.y(), 120, 22);
    QLinearGradient g(palette.topLeft(), palette.bottomLeft());
    g.setColorAt(0, QColor(196, 160, 100));
    g.setColorAt(1, QColor(120, 86, 44));
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(palette, 4, 4);
    p.setBrush(QColor(20, 14, 10));
    p.drawEllipse(QPointF(at.x() + 14, at.y() + 11), 6, 6);
    p.setBrush(pal::red);
    p.drawEllipse(QPointF(at.x() + 30, at.y() + 11), 6, 6);
    p.setPen(QPen(QColor(70, 46, 20), 1));
    p.setBrush(QColor(80, 56, 30));
    p.drawRect(QRectF(at.x() + 44, at.y() + 8, 68, 6));
    p.setPen(QPen(QColor(150, 110, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(at.x() + 50, at.y() + 11), QPointF(at.x() + 108, at.y() + 11));
    p.restore();
}

QImage diagramChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(175), 64, 32, 5230);
    QPainter p(&img);
    drawChamberLintel(p, {36, 604});
    // The floor band of the answer, its edge a painted border.
    fillVertical(p, QRectF(0, 392, 640, 88), QColor(34, 25, 16), QColor(8, 6, 4));
    drawBorder(p, QRectF(-14, 386, 668, 12), 12);
    drawBed(p, graphFrame);
    drawBed(p, factFrame);
    drawBed(p, sceneFrame);
    for (int q = 0; q < 5; ++q)
        drawNiche(p, QRectF(verdictLeft - 4, verdictTop + q * verdictStep - 4, verdictSize + 8, verdictSize + 8));
    // The eye that watches over the reckoning, under the verdicts.
    drawMotif(p, QStringLiteral("eye"), QRectF(14, 372, 64, 36), pal::gold);
    drawScribePalette(p, QPointF(430, 448));
    return img;
}

// A small diagram of the room's kind in gold: the mark of a right answer.
void drawMiniDiagram(QPainter &p, DiagramMark kind, const QRectF &r, const QColor &fill, const QColor &line)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case DiagramMark::Bars: {
        const double heights[4] = {0.45, 0.9, 0.3, 0.65};
        const double w = r.width() / 4.0;
        for (int i = 0; i < 4; ++i) {
            const QRectF bar(r.left() + i * w + w * 0.15, r.bottom() - r.height() * heights[i], w * 0.7, r.height() * heights[i]);
            p.setPen(QPen(line, 1.2));
            p.setBrush(fill);
            p.drawRect(bar);
        }
        break;
    }
    case DiagramMark::Pie: {
        const QRectF c(r.center().x() - r.height() / 2, r.top(), r.height(), r.height());
        const double spans[4] = {130, 90, 80, 60};
        double start = 90;
        for (int i = 0; i < 4; ++i) {
            QPainterPath slice;
            slice.moveTo(c.center());
            slice.arcTo(c, start, -spans[i]);
            slice.closeSubpath();
            p.setPen(QPen(line, 1.2));
            p.setBrush(i % 2 ? fill.darker(125) : fill);
            p.drawPath(slice);
            start -= spans[i];
        }
        break;
    }
    case DiagramMark::Line: {
        const double ys[4] = {0.7, 0.35, 0.55, 0.1};
        QPolygonF pts;
        for (int i = 0; i < 4; ++i)
            pts << QPointF(r.left() + r.width() * (0.1 + i * 0.27), r.top() + r.height() * ys[i]);
        p.setPen(QPen(line, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(pts);
        p.setPen(QPen(fill, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(pts);
        p.setPen(QPen(line, 1));
        p.setBrush(fill);
        for (const QPointF &pt : pts)
            p.drawEllipse(pt, 3.5, 3.5);
        break;
    }
    }
    p.restore();
}

// A verdict tile of glazed faience: a gold diagram of the room's kind on lapis for a
// right answer, the same diagram dulled under a dark cross on red ochre for a wrong one.
QImage verdictTile(DiagramMark kind, bool right)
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
    const QRectF inner(10, 10, s - 20, s - 20);
    if (right) {
        drawMiniDiagram(p, kind, inner, pal::goldLight, pal::goldDark.darker(130));
    } else {
        drawMiniDiagram(p, kind, inner, QColor(150, 90, 70), QColor(70, 24, 16));
        p.setPen(QPen(QColor(30, 8, 6), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(38, 38));
        p.drawLine(QPointF(38, 14), QPointF(14, 38));
        p.setPen(QPen(pal::gold, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 14), QPointF(38, 38));
        p.drawLine(QPointF(38, 14), QPointF(14, 38));
    }
    return img;
}

// A day sky over the river: deep blue above, pale towards the horizon, the sun low.
void drawRiverSky(QPainter &p, const QRectF &r, QPointF sun)
{
    fillVertical(p, r, QColor(58, 96, 170), QColor(236, 206, 150));
    QRadialGradient glow(sun, r.width() * 0.3);
    glow.setColorAt(0, QColor(255, 246, 210, 230));
    glow.setColorAt(0.2, QColor(255, 226, 150, 140));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(r, glow);
}

void drawWater(QPainter &p, const QRectF &r, unsigned seed)
{
    fillVertical(p, r, QColor(40, 90, 120), QColor(18, 44, 70));
    Dice dice(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        const double x = dice.real(r.left(), r.right());
        const double y = dice.real(r.top() + 2, r.bottom());
        const double w = dice.real(6, 18);
        p.setPen(QPen(QColor(150, 200, 220, 120), 1));
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
    p.restore();
}

void drawReeds(QPainter &p, double left, double right, double foot, unsigned seed)
{
    Dice dice(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (double x = left; x < right; x += dice.real(2.5, 5)) {
        const double h = dice.real(14, 30);
        p.setPen(QPen(QColor(54, 96, 40), 1.4));
        p.drawLine(QPointF(x, foot), QPointF(x + dice.real(-3, 3), foot - h));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 140, 60));
        p.drawEllipse(QPointF(x, foot - h), 1.8, 3.2);
    }
    p.restore();
}

// A Nile fish, facing left or right.
void drawFish(QPainter &p, QPointF c, double len, bool right, const QColor &body)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    if (!right)
        p.scale(-1, 1);
    QPainterPath fish;
    fish.moveTo(len * 0.5, 0);
    fish.quadTo(len * 0.1, -len * 0.28, -len * 0.3, 0);
    fish.quadTo(len * 0.1, len * 0.28, len * 0.5, 0);
    fish.moveTo(-len * 0.28, 0);
    fish.lineTo(-len * 0.5, -len * 0.18);
    fish.lineTo(-len * 0.5, len * 0.18);
    fish.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.setBrush(body);
    p.drawPath(fish);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(len * 0.32, -len * 0.04), 1.2, 1.2);
    p.restore();
}

// The fishermen of the bars: a papyrus boat on the Nile, four fishermen with a net,
// fish in the water under them and a basket of the day's catch.
QImage fishermenScene()
{
    QImage img = blankImage(sceneSize.width(), sceneSize.height());
    QPainter p(&img);
    const QRectF all(0, 0, sceneSize.width(), sceneSize.height());
    drawRiverSky(p, QRectF(0, 0, all.width(), 62), QPointF(180, 54));
    // the far bank with palms' crowns and a small pyramid
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::sandDark);
    p.drawPolygon(QPolygonF{QPointF(0, 62), QPointF(0, 54), QPointF(60, 50), QPointF(140, 55), QPointF(215, 52), QPointF(215, 62)});
    p.setBrush(pal::sand);
    p.drawPolygon(QPolygonF{QPointF(150, 52), QPointF(170, 34), QPointF(190, 52)});
    drawWater(p, QRectF(0, 62, all.width(), all.height() - 62), 6021);
    drawReeds(p, 0, 34, 70, 6022);
    drawReeds(p, 182, 215, 72, 6023);
    // fish under the surface
    drawFish(p, QPointF(40, 112), 16, true, QColor(150, 170, 170));
    drawFish(p, QPointF(150, 118), 14, false, QColor(170, 160, 130));
    drawFish(p, QPointF(190, 100), 12, true, QColor(150, 170, 170));
    // the papyrus boat, bound in bands, its ends curved up
    QPainterPath boat;
    boat.moveTo(30, 70);
    boat.quadTo(36, 88, 70, 88);
    boat.lineTo(150, 88);
    boat.quadTo(182, 88, 190, 68);
    boat.quadTo(170, 80, 150, 80);
    boat.lineTo(70, 80);
    boat.quadTo(46, 80, 30, 70);
    p.setPen(QPen(QColor(70, 52, 20), 1.2));
    p.setBrush(QColor(196, 168, 84));
    p.drawPath(boat);
    p.setPen(QPen(QColor(120, 90, 36), 1.4));
    for (double x = 60; x < 170; x += 14)
        p.drawLine(QPointF(x, 80.5), QPointF(x, 87.5));
    // the four fishermen: two hauling the net in, one with a paddle, one at the basket
    drawFigure(p, QPointF(70, 80), 34, pal::linen, pal::skin);
    drawFigure(p, QPointF(92, 80), 34, pal::linen, pal::skin);
    drawFigure(p, QPointF(122, 80), 32, pal::linen, pal::skin.darker(110));
    drawFigure(p, QPointF(150, 80), 34, pal::linen, pal::skin);
    // the net between the first two and the water
    p.setPen(QPen(QColor(230, 220, 190, 200), 0.8));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(94 + i * 3, 58), QPointF(100 + i * 5, 104));
        p.drawLine(QPointF(92, 62 + i * 8), QPointF(130, 66 + i * 8));
    }
    // the basket of the catch at the stern
    p.setPen(QPen(QColor(70, 46, 16), 1));
    p.setBrush(QColor(160, 112, 50));
    p.drawRoundedRect(QRectF(164, 68, 16, 12), 3, 3);
    drawFish(p, QPointF(171, 67), 10, true, QColor(190, 190, 180));
    p.end();
    addGrain(img, img.rect(), 5, 6024);
    return img;
}

// The stone block on its sledge, pulled by a team on a rope, the team's banner at its head.
void drawTeam(QPainter &p, QPointF blockFoot, const QColor &banner, double scale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = 30 * scale, h = 18 * scale;
    const QRectF block(blockFoot.x() - w / 2, blockFoot.y() - h - 3 * scale, w, h);
    p.setPen(QPen(QColor(110, 86, 50), 1));
    p.setBrush(QColor(214, 196, 150));
    p.drawRect(block);
    p.setPen(QPen(QColor(90, 60, 26), 2 * scale));
    p.drawLine(QPointF(block.left() - 2, blockFoot.y() - 1.5 * scale), QPointF(block.right() + 4, blockFoot.y() - 1.5 * scale));
    // the rope to the pullers
    const QPointF from(block.right() + 2, block.center().y());
    const QPointF to(from.x() + 44 * scale, from.y() - 2 * scale);
    p.setPen(QPen(QColor(120, 90, 40), 1.2));
    p.drawLine(from, to);
    for (int i = 0; i < 3; ++i)
        drawFigure(p, QPointF(from.x() + (12 + i * 14) * scale, blockFoot.y()), 26 * scale, pal::linen, pal::skin);
    // the banner on its pole before the team
    const double poleX = to.x() + 8 * scale;
    p.setPen(QPen(QColor(70, 46, 16), 1.4));
    p.drawLine(QPointF(poleX, blockFoot.y()), QPointF(poleX, blockFoot.y() - 34 * scale));
    p.setPen(QPen(banner.darker(150), 1));
    p.setBrush(banner);
    QPainterPath flag;
    flag.moveTo(poleX, blockFoot.y() - 34 * scale);
    flag.lineTo(poleX + 13 * scale, blockFoot.y() - 31 * scale);
    flag.lineTo(poleX, blockFoot.y() - 26 * scale);
    flag.closeSubpath();
    p.drawPath(flag);
    p.restore();
}

// The teams of the pie: the pyramid rising behind a ramp, four teams hauling blocks,
// each under a banner of its colour.
QImage teamsScene()
{
    QImage img = blankImage(sceneSize.width(), sceneSize.height());
    QPainter p(&img);
    drawRiverSky(p, QRectF(0, 0, sceneSize.width(), 70), QPointF(30, 40));
    p.setRenderHint(QPainter::Antialiasing);
    // the unfinished pyramid, its top still flat
    p.setPen(QPen(pal::sandDark, 1));
    p.setBrush(pal::sand);
    p.drawPolygon(QPolygonF{QPointF(70, 70), QPointF(128, 18), QPointF(150, 18), QPointF(208, 70)});
    // its courses of stone
    p.setPen(QPen(QColor(170, 140, 90), 0.8));
    for (double y = 26; y < 70; y += 8) {
        const double spread = (y - 18) * 58 / 52.0;
        p.drawLine(QPointF(128 - spread, y), QPointF(150 + spread, y));
    }
    // the ground
    fillVertical(p, QRectF(0, 70, sceneSize.width(), sceneSize.height() - 70), pal::sandLight, pal::sandDark);
    drawTeam(p, QPointF(24, 94), teamColours[0], 0.85);
    drawTeam(p, QPointF(112, 92), teamColours[1], 0.85);
    drawTeam(p, QPointF(24, 126), teamColours[2], 0.95);
    drawTeam(p, QPointF(116, 126), teamColours[3], 0.95);
    p.end();
    addGrain(img, img.rect(), 5, 4221);
    return img;
}

// The Nile of the line: a nilometer, stone steps down into the river with the marks of the
// water's height cut beside them, and the flood standing high up the steps.
QImage nilometerScene()
{
    QImage img = blankImage(sceneSize.width(), sceneSize.height());
    QPainter p(&img);
    drawRiverSky(p, QRectF(0, 0, sceneSize.width(), 60), QPointF(170, 48));
    p.setRenderHint(QPainter::Antialiasing);
    // palms on the far bank
    p.setPen(Qt::NoPen);
    p.setBrush(pal::sandDark);
    p.drawRect(QRectF(0, 52, sceneSize.width(), 8));
    for (double x : {150.0, 172.0, 196.0}) {
        p.setPen(QPen(QColor(72, 48, 24), 2));
        p.drawLine(QPointF(x, 56), QPointF(x + 2, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(34, 84, 44));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(x + 2 + std::cos(i * 1.25) * 7, 33 + std::sin(i * 1.25) * 3), 6, 2.5);
    }
    // the nilometer's wall and its steps going down to the left
    p.end();
    drawStoneWall(img, QRect(6, 26, 96, 105), pal::sand.darker(115), 24, 12, 2121);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::stoneDark, 1));
    p.setBrush(pal::sand);
    for (int s = 0; s < 6; ++s)
        p.drawRect(QRectF(6 + s * 12, 40 + s * 15, 96 - s * 12, 15));
    // the marks of the height, cut in the wall's edge, a longer one every second
    p.setPen(QPen(pal::ink, 1.4));
    for (int k = 0; k < 10; ++k) {
        const double y = 34 + k * 9.5;
        p.drawLine(QPointF(104, y), QPointF(k % 2 ? 110 : 116, y));
    }
    p.setPen(QPen(pal::stoneDark, 2));
    p.drawLine(QPointF(104, 28), QPointF(104, 131));
    // the flood, high up the steps
    drawWater(p, QRectF(0, 84, sceneSize.width(), sceneSize.height() - 84), 2122);
    p.setPen(QPen(QColor(200, 230, 240, 200), 1.2));
    p.drawLine(QPointF(0, 84), QPointF(sceneSize.width(), 84));
    // a scribe on the top step reads the height
    drawFigure(p, QPointF(40, 40), 30, pal::linen, pal::skin);
    p.end();
    addGrain(img, img.rect(), 5, 2123);
    return img;
}

QList<PictureRecipe> diagPictures()
{
    return {
        {QStringLiteral("zardiag"), {640, 480}, diagramChamber},
        {QStringLiteral("zar511"), {52, 52}, [] { return verdictTile(DiagramMark::Bars, true); }},
        {QStringLiteral("zar511g"), {52, 52}, [] { return verdictTile(DiagramMark::Bars, false); }},
        {QStringLiteral("zar509"), {52, 52}, [] { return verdictTile(DiagramMark::Pie, true); }},
        {QStringLiteral("zar509g"), {52, 52}, [] { return verdictTile(DiagramMark::Pie, false); }},
        {QStringLiteral("zar512"), {52, 52}, [] { return verdictTile(DiagramMark::Line, true); }},
        {QStringLiteral("zar512g"), {52, 52}, [] { return verdictTile(DiagramMark::Line, false); }},
        {QStringLiteral("zar602a"), sceneSize, fishermenScene},
        {QStringLiteral("zar422"), sceneSize, teamsScene},
        {QStringLiteral("zar212"), sceneSize, nilometerScene},
    };
}

static const PictureGroup group(&diagPictures);

} // namespace

} // namespace datagen
