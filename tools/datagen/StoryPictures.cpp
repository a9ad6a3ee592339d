// Pictures of the story intro, the two endings, the scrolls and the language pictures.
// Story and ending pictures keep their lower part (y 360..480) dark, where the
// screens write the story's lines.
#include "Captions.h"
#include "Fonts.h"
#include "Logo.h"
#include "Paint.h"
#include "Pictures.h"
#include "Pyramid.h"
#include "Texts.h"

#include <cmath>

namespace datagen {

namespace {

// The whole 640x480 screen. Background fills, tints and the text band all use it.
const QRectF full(0, 0, 640, 480);

// Each scene that keeps a text band calls this as its last step, so every earlier layer, tints
// included, lies beneath the darkening.
void textBand(QPainter &p) { darkenBottom(p, full, 0.7, 245); }

// Draws a two-faced pyramid whose base lies `height` below the apex. The lit face runs from the
// left base corner to a point a quarter of halfBase right of the apex; the shaded face runs from
// there to the right corner. With apex (300, 150), halfBase 190 and height 170, the base sits on y
// 320, lit from x 110 to 347.5 and shaded from 347.5 to 490. The painter state is saved and
// restored, so callers keep their pen and brush.
void drawPyramidShape(QPainter &p, QPointF apex, double halfBase, double height, const QColor &lit, const QColor &shade)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(-halfBase, height), apex + QPointF(halfBase * 0.25, height)});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(halfBase * 0.25, height), apex + QPointF(halfBase, height)});
    p.restore();
}

void drawPalm(QPainter &p, QPointF foot, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 20), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(foot);
    // The control point 0.15h to the right bows the trunk. Its top ends 0.05h right of the foot,
    // and the leaves hang from that same point.
    trunk.quadTo(foot + QPointF(h * 0.15, -h * 0.5), foot + QPointF(h * 0.05, -h));
    p.drawPath(trunk);
    const QPointF top = foot + QPointF(h * 0.05, -h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 60, 30));
    for (int i = 0; i < 7; ++i) {
        // Seven angles from -2.8 to about 2.78 radians, 0.93 apart, spread the leaves almost all
        // the way round the crown.
        const double a = -2.8 + i * 0.93;
        QPainterPath leaf;
        // Tips reach 0.45h sideways but only 0.3h vertically, and the added 0.12h pushes them
        // downward, so the fronds droop.
        const QPointF tip = top + QPointF(std::cos(a) * h * 0.45, std::sin(a) * h * 0.3 + h * 0.12);
        leaf.moveTo(top);
        // Two curves through the tip, with control points 0.12h and 0.02h above the midpoint,
        // enclose a thin crescent that forms the leaf.
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.02), top);
        p.drawPath(leaf);
    }
    p.restore();
}

// A cartouche: the rounded frame round a pharaoh's name.
void drawCartouche(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::gold, 6));
    p.setBrush(pal::sandLight);
    // A corner radius of half the width turns both ends into semicircles; an 80 px wide frame gets
    // 40 px radii.
    p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    p.setPen(QPen(pal::gold, 6, Qt::SolidLine, Qt::FlatCap));
    // The flat-capped bar sits 10 px below r and 6 px in from each side, so it lies outside the
    // given rectangle.
    p.drawLine(QPointF(r.left() + 6, r.bottom() + 10), QPointF(r.right() - 6, r.bottom() + 10));
    // Four equal slots share the height left after 15 px margins at top and bottom. For the 220 px
    // frame on the scroll, step is 47.5 and each motif box is 41.5 px tall.
    const double step = (r.height() - 30) / 4;
    const char *motifs[] = {"eye", "ankh", "feather", "scarab"};
    const QColor tints[] = {QColor(), pal::red, pal::lapis, pal::turquoise};
    // motifs and tints pair up by index. The eye receives a default-constructed QColor, passed to
    // drawMotif as it is.
    for (int i = 0; i < 4; ++i)
        drawMotif(p, QString::fromLatin1(motifs[i]), QRectF(r.left() + 10, r.top() + 15 + i * step, r.width() - 20, step - 6),
                  tints[i]);
    p.restore();
}

// Draws a mummy case centred on c and h tall: its top lies 0.5h above c and its foot 0.5h below.
void drawSarcophagus(QPainter &p, QPointF c, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The width is 0.34 of the height. For h 160, w is 54.4, so the shoulders at ±0.6w sit about
    // 33 px either side of c.
    const double w = h * 0.34;
    QPainterPath body;
    body.moveTo(c + QPointF(-w * 0.5, h * 0.5));
    body.lineTo(c + QPointF(-w * 0.6, -h * 0.1));
    body.quadTo(c + QPointF(-w * 0.7, -h * 0.5), c + QPointF(0, -h * 0.5));
    body.quadTo(c + QPointF(w * 0.7, -h * 0.5), c + QPointF(w * 0.6, -h * 0.1));
    body.lineTo(c + QPointF(w * 0.5, h * 0.5));
    body.closeSubpath();
    // The gradient runs across c.x ± w. Its brightest stop at 0.45, just left of centre, makes the
    // case look round and lit from one side.
    QLinearGradient g(c.x() - w, 0, c.x() + w, 0);
    g.setColorAt(0, pal::goldDark);
    g.setColorAt(0.45, pal::goldLight);
    g.setColorAt(1, pal::goldDark);
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(g);
    p.drawPath(body);
    // the face and the striped headdress
    p.setBrush(pal::lapis);
    p.drawEllipse(c + QPointF(0, -h * 0.3), w * 0.42, h * 0.14);
    p.setBrush(pal::gold);
    p.drawEllipse(c + QPointF(0, -h * 0.3), w * 0.24, h * 0.1);
    p.setPen(QPen(pal::lapis, 3));
    // Five stripes spaced 0.1h apart cover the chest, from 0.05h above c to 0.35h below it.
    for (int i = 0; i < 5; ++i)
        p.drawLine(c + QPointF(-w * 0.45, -h * 0.05 + i * h * 0.1), c + QPointF(w * 0.45, -h * 0.05 + i * h * 0.1));
    p.restore();
}

QImage desertNight()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawNightSky(p, full, 112, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 240, 215));
    p.drawEllipse(QPointF(480, 80), 26, 26);
    drawPyramidShape(p, QPointF(300, 150), 190, 170, QColor(150, 140, 130), QColor(70, 66, 70));
    drawPyramidShape(p, QPointF(520, 230), 80, 90, QColor(120, 110, 104), QColor(60, 56, 60));
    drawDunes(p, QRectF(0, 300, 640, 180), 113);
    // A translucent blue wash over the finished sky, pyramids and dunes shifts the whole scene
    // toward night. textBand then darkens the bottom on top of it.
    p.fillRect(full, QColor(10, 20, 70, 80));
    textBand(p);
    return img;
}

QImage pyramidEntrance()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0, QColor(30, 30, 80));
    sky.setColorAt(0.6, QColor(160, 70, 60));
    sky.setColorAt(1, QColor(240, 160, 80));
    p.fillRect(full, sky);
    {
        // The stone texture goes onto a separate full-size image so it can be drawn through the
        // pyramid's triangular clip.
        QImage stones = blankImage(640, 480);
        drawStoneWall(stones, stones.rect(), pal::sand, 40, 16, 115);
        QPainterPath body;
        // The base corners lie outside the 640 px width, so the sides run off the picture and only
        // the apex at (320, 30) forms a full corner.
        body.addPolygon(QPolygonF{QPointF(320, 30), QPointF(-60, 380), QPointF(700, 380)});
        p.save();
        p.setClipPath(body);
        p.drawImage(0, 0, stones);
        // While the clip is still active, this shade covers only x 320 and beyond, darkening the
        // right face. restore then removes the clip for the rest of the scene.
        p.fillRect(QRectF(320, 0, 400, 400), QColor(60, 20, 10, 90));
        p.restore();
    }
    // the entrance, high up the face
    p.setPen(QPen(pal::goldDark, 4));
    p.setBrush(QColor(10, 8, 6));
    p.drawRect(QRectF(292, 230, 56, 76));
    p.setBrush(pal::sandDark);
    p.drawPolygon(QPolygonF{QPointF(286, 230), QPointF(320, 206), QPointF(354, 230)});
    // steps up to it
    for (int s = 0; s < 6; ++s)
        p.fillRect(QRectF(286 - s * 8, 306 + s * 12, 68 + s * 16, 12), pal::sandLight.darker(100 + s * 6));
    drawTorch(p, QPointF(262, 222), 56, 2, 8);
    drawTorch(p, QPointF(378, 222), 56, 6, 8);
    drawDunes(p, QRectF(0, 360, 640, 120), 116);
    drawPalm(p, QPointF(90, 390), 150);
    drawPalm(p, QPointF(560, 395), 120);
    drawFigure(p, QPointF(230, 400), 70, pal::linen, pal::skin);
    textBand(p);
    return img;
}

// The Nile, palms along it, the pyramid far away.
QImage nileScene()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, 640, 260), QColor(40, 70, 140), QColor(240, 190, 120));
    QRadialGradient sun(QPointF(140, 200), 60);
    sun.setColorAt(0, QColor(255, 240, 190));
    sun.setColorAt(0.4, QColor(255, 200, 90));
    sun.setColorAt(1, QColor(255, 160, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(140, 200), 60, 60);
    drawPyramidShape(p, QPointF(470, 150), 90, 110, QColor(214, 170, 110), pal::skin);
    drawPyramidShape(p, QPointF(360, 200), 50, 60, QColor(200, 160, 100), QColor(140, 96, 58));
    // the far bank and the river
    fillVertical(p, QRectF(0, 255, 640, 30), QColor(170, 140, 80), QColor(120, 120, 60));
    QLinearGradient river(0, 280, 0, 400);
    river.setColorAt(0, QColor(60, 110, 150));
    river.setColorAt(1, QColor(20, 50, 90));
    p.fillRect(QRectF(0, 280, 640, 120), river);
    p.setPen(QPen(QColor(255, 230, 170, 120), 2));
    // One Dice feeds both the ripples and the reeds. The reeds use the values left after the 40
    // ripple draws, so changing the ripple count also moves every reed.
    Dice dice(1111);
    for (int i = 0; i < 40; ++i) {
        const double x = dice.real(0, 620);
        const double y = dice.real(290, 395);
        // Each ripple is a horizontal stroke 8 to 24 px long, kept inside the river band y
        // 290..395.
        p.drawLine(QPointF(x, y), QPointF(x + dice.real(8, 24), y));
    }
    // a boat with a sail
    p.setPen(QPen(QColor(60, 30, 10), 2));
    p.setBrush(QColor(120, 70, 30));
    QPainterPath hull;
    // The hull is closed: a curved upper edge from x 230 to 340, then a shorter curved lower edge
    // back, both sagging toward the middle.
    hull.moveTo(230, 330);
    hull.quadTo(280, 350, 340, 330);
    hull.lineTo(330, 340);
    hull.quadTo(280, 356, 240, 340);
    hull.closeSubpath();
    p.drawPath(hull);
    // The mast stands at x 285 and reaches y 270; the sail is a triangle just right of it.
    p.drawLine(QPointF(285, 340), QPointF(285, 270));
    p.setBrush(pal::sandLight);
    p.drawPolygon(QPolygonF{QPointF(287, 272), QPointF(320, 300), QPointF(287, 330)});
    // the near bank with reeds and palms
    fillVertical(p, QRectF(0, 395, 640, 85), QColor(90, 110, 40), QColor(30, 40, 10));
    p.setPen(QPen(QColor(60, 100, 40), 2));
    for (int i = 0; i < 60; ++i) {
        const double x = dice.real(0, 640);
        // Each reed grows from y 405, 12 to 34 px tall, leaning up to 6 px either way.
        p.drawLine(QPointF(x, 405), QPointF(x + dice.real(-6, 6), 405 - dice.real(12, 34)));
    }
    drawPalm(p, QPointF(60, 410), 170);
    drawPalm(p, QPointF(580, 405), 150);
    drawPalm(p, QPointF(520, 410), 110);
    // The two small palms on y 285 stand on the far bank.
    drawPalm(p, QPointF(40, 285), 60);
    drawPalm(p, QPointF(600, 282), 50);
    textBand(p);
    return img;
}

// King Zarethon among his scrolls of numbers and shapes.
QImage pharaohOfNumbers()
{
    QImage img = blankImage(640, 480);
    // The helpers that take the image itself, drawStoneWall and drawPapyrus, all run before
    // QPainter p is opened on img.
    drawStoneWall(img, img.rect(), pal::sand.darker(120), 64, 32, 117);
    // The scroll of numbers: 1, 10, 100 written as the Egyptians wrote them.
    drawPapyrus(img, QRect(250, 30, 350, 180), 118);
    // The scroll of shapes.
    drawPapyrus(img, QRect(330, 220, 270, 130), 119);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(Qt::NoBrush);
    // The frames reuse the two papyrus rectangles, so each scroll gets a gold border.
    p.drawRect(QRect(250, 30, 350, 180));
    p.drawRect(QRect(330, 220, 270, 130));
    const QFont digits = gameFont(QStringLiteral("Head"), 36, true);
    const int values[] = {1, 10, 100};
    for (int i = 0; i < 3; ++i) {
        // Rows sit 54 px apart on baselines 82, 136 and 190. Each row has the number right-aligned
        // in x 265..375, a red = in x 380..410, and the numeral from x 425.
        const double y = 82 + i * 54;
        drawText(p, QRectF(265, y - 44, 110, 48), QString::number(values[i]), digits, pal::ink,
                 Qt::AlignRight | Qt::AlignVCenter);
        drawText(p, QRectF(380, y - 44, 30, 48), QStringLiteral("="), digits, pal::red);
        drawEgyptianNumeral(p, values[i], QPointF(425, y), 34, pal::lapis);
    }
    p.setPen(QPen(pal::lapis, 3));
    p.setBrush(QColor(31, 58, 147, 60));
    // The triangle, circle and rectangle are filled with translucent (alpha 60) versions of their
    // outline colours.
    p.drawPolygon(QPolygonF{QPointF(350, 335), QPointF(395, 240), QPointF(440, 335)});
    p.setBrush(QColor(142, 27, 27, 60));
    p.setPen(QPen(pal::red, 3));
    p.drawEllipse(QPointF(490, 287), 40, 40);
    p.setBrush(QColor(46, 156, 149, 60));
    p.setPen(QPen(pal::turquoise, 3));
    p.drawRect(QRectF(540, 257, 48, 60));
    // rolled scrolls at his feet
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(pal::stone, 1.5));
        p.setBrush(pal::papyrus.darker(105 + i * 4));
        // Odd scrolls sit 8 px lower, so the four alternate in height.
        p.drawRoundedRect(QRectF(200 + i * 34, 340 + (i % 2) * 8, 30, 12), 6, 6);
    }
    drawFigure(p, QPointF(130, 360), 250, pal::linen, QColor(160, 104, 60), true);
    drawTorch(p, QPointF(30, 110), 90, 1, 8);
    textBand(p);
    return img;
}

// The pyramid being built, tier on tier.
QImage pyramidBuilt()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // This fill sets the colour below y 330, where the sky gradient ends in that same colour.
    p.fillRect(full, QColor(240, 210, 150));
    fillVertical(p, QRectF(0, 0, 640, 330), QColor(60, 110, 190), QColor(240, 210, 150));
    drawDunes(p, QRectF(0, 300, 640, 180), 1131);
    // five tiers of eight stand; the sixth is being laid
    const double baseY = 330;
    const double tierH = 34;
    for (int t = 0; t < 6; ++t) {
        // Each tier is 32 px narrower on each side and 34 px higher than the one below. Tier 0
        // spans x 60..580 on y 296..330; tier 4 spans x 188..452.
        const double half = 260 - t * 32;
        const double y = baseY - (t + 1) * tierH;
        // The sixth tier (t 5) covers only its left half, x 220..320.
        const double width = t < 5 ? 2 * half : half;
        QImage stones = blankImage(int(width), int(tierH));
        drawStoneWall(stones, stones.rect(), pal::sand, 30, 12, 1132 + t);
        p.drawImage(QPointF(320 - half, y), stones);
        p.setPen(QPen(pal::stoneDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(320 - half, y, width, tierH));
    }
    // the ramp up which the blocks are pulled
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 118, 74));
    // The ramp's top edge lies at baseY - 5.5 tierH, y 143, halfway up the sixth tier.
    p.drawPolygon(QPolygonF{QPointF(600, baseY + 20), QPointF(520, baseY + 20), QPointF(330, baseY - 5.5 * tierH),
                            QPointF(360, baseY - 5.5 * tierH)});
    for (int b = 0; b < 3; ++b) {
        // t takes 0.2, 0.48 and 0.76, placing blocks along the line from (600, 350) toward (350,
        // 143). The first lands at about (550, 309) and the last at about (410, 193), each with a
        // hauler 26 px to its left.
        const double t = 0.2 + b * 0.28;
        const QPointF at(600 - t * 250, baseY + 20 - t * (5.5 * tierH + 20));
        p.setBrush(pal::sandLight);
        p.setPen(QPen(pal::stoneDark, 1));
        p.drawRect(QRectF(at.x() - 12, at.y() - 18, 24, 16));
        drawFigure(p, at + QPointF(-26, 2), 34, pal::linen, pal::skin);
    }
    drawFigure(p, QPointF(120, 400), 60, pal::linen, pal::skin);
    drawFigure(p, QPointF(160, 404), 58, pal::linen, QColor(140, 92, 56));
    textBand(p);
    return img;
}

// The top of the pyramid, cut open: the hidden golden chamber.
QImage goldenChamberTop()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawNightSky(p, full, 1133, 200);
    QPainterPath body;
    // This triangle is used twice: as the clip for the stone texture, and at the end as the gold
    // outline drawn over everything else.
    body.addPolygon(QPolygonF{QPointF(320, 20), QPointF(-80, 480), QPointF(720, 480)});
    {
        QImage stones = blankImage(640, 480);
        drawStoneWall(stones, stones.rect(), pal::sand.darker(115), 40, 16, 1134);
        p.save();
        p.setClipPath(body);
        p.drawImage(0, 0, stones);
        // Inside the clip, the area from x 320 rightward is shaded, giving the pyramid a dark
        // face.
        p.fillRect(QRectF(320, 0, 400, 480), QColor(20, 10, 30, 90));
        p.restore();
    }
    // the cut: a dark shaft climbing to the chamber
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 12, 6));
    // The shaft is 30 px wide at the bottom edge and narrows to 15 px where it meets the chamber
    // at y 250.
    p.drawPolygon(QPolygonF{QPointF(200, 480), QPointF(230, 480), QPointF(315, 250), QPointF(300, 250)});
    QRadialGradient glow(QPointF(320, 200), 120);
    glow.setColorAt(0, QColor(255, 230, 140, 230));
    glow.setColorAt(0.4, QColor(240, 170, 60, 150));
    glow.setColorAt(1, QColor(200, 120, 30, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(320, 200), 120, 120);
    p.setBrush(QColor(255, 214, 110));
    p.setPen(QPen(pal::goldDark, 3));
    // The chamber spans x 270..370 and y 165..235. The case at (320, 204) with h 56 fits inside,
    // reaching 28 px above and below its centre.
    p.drawRect(QRectF(270, 165, 100, 70));
    drawSarcophagus(p, QPointF(320, 204), 56);
    drawGoldText(p, QRectF(270, 120, 100, 40), QStringLiteral("65"), gameFont(QStringLiteral("Merlin"), 30));
    p.setPen(QPen(pal::goldLight, 2));
    p.setBrush(Qt::NoBrush);
    // The outline comes after the chamber, glow and number, so it stays visible over them.
    p.drawPath(body);
    textBand(p);
    return img;
}

// Draws a block arrow of the given size centred on c. At angle 0 it points up, with its tip at
// -size/2; because y grows downward, positive angles turn it clockwise, and 180 points down.
void drawArrow(QPainter &p, QPointF c, double size, double angleDeg, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.rotate(angleDeg);
    p.setPen(QPen(QColor(40, 20, 8), 2));
    p.setBrush(color);
    const double s = size / 2;
    // The head spans ±0.8 of the half size, and the shaft, 0.6 of it wide, ends at +s.
    p.drawPolygon(QPolygonF{QPointF(0, -s), QPointF(s * 0.8, 0), QPointF(s * 0.3, 0), QPointF(s * 0.3, s),
                            QPointF(-s * 0.3, s), QPointF(-s * 0.3, 0), QPointF(-s * 0.8, 0)});
    p.restore();
}

// Rooms stacked one above the other: solved goes up, nearly solved tries again,
// failed goes down.
QImage upAndDown()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(150), 48, 24, 305);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont numbers = gameFont(QStringLiteral("Merlin"), 36);
    const int rooms[] = {13, 12, 11};
    for (int i = 0; i < 3; ++i) {
        // Rooms are spaced 112 px apart at y 22, 134 and 246, numbered 13, 12 and 11 from the top.
        const QRectF r(250, 22 + i * 112, 140, 96);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        // Only the middle room (i 1, room 12) is warm gold with dark ink; the rooms above and
        // below are lapis with light numbers.
        g.setColorAt(0, i == 1 ? QColor(250, 200, 110) : pal::lapis);
        g.setColorAt(1, i == 1 ? QColor(170, 100, 40) : pal::lapisDark);
        p.setPen(QPen(pal::gold, 4));
        p.setBrush(g);
        p.drawRect(r);
        drawText(p, r, QString::number(rooms[i]), numbers, i == 1 ? pal::ink : pal::goldLight);
    }
    // The figure stands at y 226, just above the middle room's lower edge at y 230.
    drawFigure(p, QPointF(272, 226), 62, pal::linen, pal::skin);
    // up: solved
    drawArrow(p, QPointF(450, 110), 90, 0, pal::gold);
    // down: failed
    drawArrow(p, QPointF(190, 290), 90, 180, pal::redBright);
    // round again: nearly
    p.setPen(QPen(pal::turquoise, 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // arc starts at 120° and runs 280° to 40°, leaving a gap across the top; the small arrow at
    // (452, 210) sits near the 120° end.
    p.drawArc(QRectF(430, 200, 70, 70), 120 * 16, 280 * 16);
    drawArrow(p, QPointF(452, 210), 30, -60, pal::turquoise);
    textBand(p);
    return img;
}

// A room's door: on `lintel` the room's word and number.
QImage roomDoor(const QString &lintel, bool explorer)
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(115), 56, 28, 400);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::goldDark);
    // Three nested layers form the doorway: a dark gold frame, a gold frame 8 px smaller on each
    // side, and the wooden door from y 110 to 360.
    p.drawRect(QRectF(226, 90, 188, 270));
    p.setBrush(pal::gold);
    p.drawRect(QRectF(234, 98, 172, 262));
    QLinearGradient wood(250, 0, 390, 0);
    wood.setColorAt(0, QColor(80, 44, 20));
    wood.setColorAt(0.5, QColor(120, 70, 34));
    wood.setColorAt(1, QColor(70, 40, 18));
    p.setBrush(wood);
    p.drawRect(QRectF(246, 110, 148, 250));
    p.setPen(QPen(QColor(40, 20, 8), 2));
    // Four lines at 29.6 px steps split the 148 px door into five equal planks.
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(246 + i * 29.6, 110), QPointF(246 + i * 29.6, 360));
    p.setBrush(pal::lapis);
    p.setPen(QPen(pal::gold, 3));
    p.drawRoundedRect(QRectF(200, 28, 240, 56), 10, 10);
    // The text box reaches 2 px beyond the lintel plaque at top and bottom.
    drawGoldText(p, QRectF(200, 26, 240, 60), lintel, gameFont(QStringLiteral("Merlin"), 40));
    drawMotif(p, QStringLiteral("eye"), QRectF(270, 200, 100, 50), QColor());
    drawTorch(p, QPointF(160, 140), 100, 1, 8);
    drawTorch(p, QPointF(480, 140), 100, 5, 8);
    // explorer adds the figure at the left; the one call in storyPictures passes true.
    if (explorer)
        drawFigure(p, QPointF(150, 400), 200, pal::linen, QColor(170, 112, 66));
    textBand(p);
    return img;
}

// The play screen in small: the clock top left, the room number top right, the
// side-panel button bottom right, and F1 (help) and F2 (rules). With captions, the
// two panels are labelled in the language.
QImage playScreen(const Captions *captions, const QString &lang)
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The inner screen area. The rounded gold frame around it is 10 px larger on each side.
    const QRectF screen(40, 24, 560, 336);
    p.setPen(QPen(pal::gold, 4));
    p.setBrush(QColor(14, 16, 36));
    p.drawRoundedRect(screen.adjusted(-10, -10, 10, 10), 12, 12);
    p.fillRect(screen, QColor(8, 10, 22));
    // a room's task in the middle
    drawText(p, QRectF(140, 150, 360, 80), QStringLiteral("7 + 5 = ?"), gameFont(QStringLiteral("Head"), 56, true),
             pal::sandLight);
    // the panels, drawn as the game draws them
    const QFont panel(QStringLiteral("Liberation Serif"), -1);
    // Paints a 117x42 plaque with its top-left corner at `at` and centres the text in it. The
    // lambda captures by reference, so it paints through p.
    auto plaqueAt = [&](QPointF at, const QString &text) {
        const QRectF r(at, QSizeF(117, 42));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(246, 232, 190));
        g.setColorAt(1, QColor(222, 196, 140));
        p.setPen(QPen(pal::goldDark, 3));
        p.setBrush(g);
        p.drawRect(r);
        QFont f = panel;
        f.setPixelSize(22);
        drawText(p, r, text, f, pal::black);
    };
    // Without captions the plaque shows only the number; with them it shows the language's room
    // word followed by a space and 1.
    const QString roomText = captions ? captions->text(QStringLiteral("room_word"), lang) + QStringLiteral(" 1")
                                      : QStringLiteral("1");
    // A sample clock reading for the top-left plaque.
    plaqueAt(QPointF(49, 34), QStringLiteral("0.12.34"));
    plaqueAt(QPointF(474, 34), roomText);
    // the side-panel button, ringed
    p.setPen(QPen(pal::gold, 2));
    p.setBrush(pal::lapis);
    p.drawRoundedRect(QRectF(530, 270, 52, 70), 6, 6);
    drawMotif(p, QStringLiteral("scarab"), QRectF(540, 276, 32, 40), pal::gold);
    p.setPen(QPen(pal::redBright, 4));
    p.setBrush(Qt::NoBrush);
    // The ring is centred on the button, whose rectangle x 530..582, y 270..340 has its middle at
    // (556, 305).
    p.drawEllipse(QPointF(556, 305), 48, 48);
    // captions picks the variant: labelled panels for the language pictures, or the F1/F2 key
    // legend when it is null, as in zar400.
    if (captions) {
        const QFont label = gameFont(QStringLiteral("DomCasual BT"), 22);
        p.setPen(QPen(pal::redBright, 4, Qt::SolidLine, Qt::RoundCap));
        // Pointer strokes run from below each plaque inward toward the label boxes.
        p.drawLine(QPointF(108, 80), QPointF(150, 112));
        p.drawLine(QPointF(532, 80), QPointF(490, 112));
        drawText(p, QRectF(60, 112, 260, 60), captions->text(QStringLiteral("clock_label"), lang), label, pal::goldLight,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        drawText(p, QRectF(330, 112, 250, 30), captions->text(QStringLiteral("room_label"), lang), label, pal::goldLight,
                 Qt::AlignRight | Qt::AlignTop);
    } else {
        // F1 help, F2 rules: the keys with their signs
        const QFont keys = gameFont(QStringLiteral("Head"), 28, true);
        // Each key is a 70x56 lapis cap with its name centred. A "?" follows F1 and a feather
        // follows F2.
        auto key = [&](QPointF at, const QString &name) {
            p.setPen(QPen(pal::goldDark, 3));
            p.setBrush(pal::lapis);
            p.drawRoundedRect(QRectF(at, QSizeF(70, 56)), 8, 8);
            drawText(p, QRectF(at, QSizeF(70, 56)), name, keys, pal::goldLight);
        };
        key(QPointF(90, 260), QStringLiteral("F1"));
        drawText(p, QRectF(166, 256, 50, 64), QStringLiteral("?"), gameFont(QStringLiteral("Merlin"), 50), pal::gold);
        key(QPointF(250, 260), QStringLiteral("F2"));
        drawMotif(p, QStringLiteral("feather"), QRectF(326, 258, 30, 60), pal::gold);
    }
    textBand(p);
    return img;
}

// The title card of a language.
QImage titleCard(const Captions &captions, const QString &lang)
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(320, 200), 420);
    bg.setColorAt(0, pal::lapis);
    bg.setColorAt(1, pal::black);
    p.fillRect(full, bg);
    drawBorder(p, QRectF(12, 12, 616, 456), 14);
    // The emblem fills the upper part, the title box starts at y 250, and the subtitle follows at
    // y 320.
    drawEmblem(p, QRectF(220, 40, 200, 200), 1.0, -1);
    QFont title = gameFont(QStringLiteral("Merlin"), 44);
    const QString t = captions.text(QStringLiteral("title"), lang);
    // The title font shrinks 2 px per step until the title is at most 560 px wide, the width of
    // the box it is drawn into.
    while (QFontMetricsF(title).horizontalAdvance(t) > 560)
        title.setPixelSize(title.pixelSize() - 2);
    drawGoldText(p, QRectF(40, 250, 560, 70), t, title);
    drawText(p, QRectF(40, 320, 560, 40), captions.text(QStringLiteral("subtitle"), lang),
             gameFont(QStringLiteral("DomCasual BT"), 28), pal::sandLight);
    return img;
}

// The scroll that rolls up the screen (379x835): a papyrus of Zarethon's signs.
QImage scroll(const QString &title)
{
    QImage img = blankImage(379, 835);
    // The papyrus leaves 14 px at the sides and 20 px at top and bottom, where the rods overlap
    // it.
    drawPapyrus(img, QRect(14, 20, 351, 795), 835);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rods at y 0 and 805 are 30 px tall each, capping both ends of the 835 px image, with
    // gold knobs at either end.
    for (double y : {0.0, 805.0}) {
        QLinearGradient rod(0, y, 0, y + 30);
        rod.setColorAt(0, pal::sandDark);
        rod.setColorAt(0.5, pal::sandLight);
        rod.setColorAt(1, pal::stone);
        p.setPen(Qt::NoPen);
        p.setBrush(rod);
        p.drawRoundedRect(QRectF(0, y, 379, 30), 14, 14);
        p.setBrush(pal::gold);
        p.drawEllipse(QRectF(0, y + 3, 24, 24));
        p.drawEllipse(QRectF(355, y + 3, 24, 24));
    }
    QFont tf = gameFont(QStringLiteral("Merlin"), 30);
    // The same shrink-to-fit as titleCard, but in 1 px steps down to 320 px, inside a 339 px box.
    while (QFontMetricsF(tf).horizontalAdvance(title) > 320)
        tf.setPixelSize(tf.pixelSize() - 1);
    drawText(p, QRectF(20, 44, 339, 50), title, tf, pal::red);
    drawEmblem(p, QRectF(120, 100, 140, 140), 1.0, -1);
    drawCartouche(p, QRectF(150, 260, 80, 220));
    // the numbers as Zarethon wrote them
    const int values[] = {1, 10, 64, 100};
    const QFont digits = gameFont(QStringLiteral("Head"), 30, true);
    for (int i = 0; i < 4; ++i) {
        // Rows are 56 px apart on baselines 540, 596, 652 and 708. Each number is right-aligned to
        // the left of its numeral at x 160.
        const double y = 540 + i * 56;
        drawText(p, QRectF(40, y - 36, 90, 40), QString::number(values[i]), digits, pal::ink,
                 Qt::AlignRight | Qt::AlignVCenter);
        drawEgyptianNumeral(p, values[i], QPointF(160, y), 28, pal::lapis);
    }
    drawMotif(p, QStringLiteral("ankh"), QRectF(40, 280, 50, 80), pal::goldDark);
    drawMotif(p, QStringLiteral("feather"), QRectF(290, 280, 40, 80), pal::goldDark);
    drawMotif(p, QStringLiteral("scarab"), QRectF(40, 390, 60, 70), pal::lapis);
    drawMotif(p, QStringLiteral("eye"), QRectF(270, 400, 80, 40), pal::lapis);
    return img;
}
// The king's chamber: walls full of numbers, in golden light.
QImage numbersChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(125), 56, 28, 114);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(1140);
    const QFont digits = gameFont(QStringLiteral("Head"), 26, true);
    const QString sums[] = {QStringLiteral("12 + 30 = 42"), QStringLiteral("7 × 8 = 56"), QStringLiteral("100 : 4 = 25"),
                            QStringLiteral("3² = 9"), QStringLiteral("64 + 1 = 65"), QStringLiteral("½ + ½ = 1"),
                            QStringLiteral("90° + 90° = 180°"), QStringLiteral("5 × 5 = 25"), QStringLiteral("1 2 3 5 8 13")};
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells are 190x44 in a 6x3 grid, 205 px and 56 px apart; odd rows shift 30 px to the
            // right.
            const QRectF r(20 + col * 205 + (row % 2) * 30, 20 + row * 56, 190, 44);
            // Cells whose row and column parity match get a random numeral, and the others get a
            // sum, 9 cells each. The index (row*3+col)%9 then uses each sum exactly once: 1; 3, 5;
            // 7; 9%9 = 0, 2; 4; 6, 8 for rows 0 to 5.
            if (row % 2 == col % 2)
                drawEgyptianNumeral(p, dice.integer(11, 399), r.bottomLeft() + QPointF(10, -8), 26, pal::lapis);
            else
                drawText(p, r, sums[(row * 3 + col) % 9], digits, pal::lapisDark);
        }
    }
    QRadialGradient light(QPointF(320, 300), 330);
    light.setColorAt(0, QColor(255, 220, 120, 150));
    light.setColorAt(1, QColor(255, 170, 60, 0));
    // The light falls over the writing, so the walls glow brightest around (320, 300).
    p.fillRect(full, light);
    drawSarcophagus(p, QPointF(320, 280), 160);
    textBand(p);
    return img;
}

QImage treasureChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(150), 56, 28, 1141);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(full, QColor(255, 180, 60, 40));
    fillVertical(p, QRectF(0, 330, 640, 150), pal::stone, pal::black);
    drawSarcophagus(p, QPointF(320, 230), 250);
    Dice dice(1142);
    // heaps of gold and jars
    for (int i = 0; i < 60; ++i) {
        // Even i go left of centre and odd i right, splitting the 60 coins evenly between two
        // heaps.
        const double side = i % 2 ? 1 : -1;
        // Each coin lies 120 to 290 px from x 320, so at x 30..200 or 440..610. Squaring the 0..1
        // draw keeps most coins low: a draw of 0.5 becomes 0.25, giving y 337.5, while the highest
        // coins reach y 300.
        const QPointF c(320 + side * dice.real(120, 290), 350 - std::pow(dice.real(0, 1), 2) * 50);
        p.setPen(QPen(pal::goldDark, 1));
        // A zero from dice.integer(0, 3) gives the lighter gold; any other value gives plain gold.
        p.setBrush(dice.integer(0, 3) ? pal::gold : pal::goldLight);
        p.drawEllipse(c, 9, 4);
    }
    for (int i = 0; i < 4; ++i) {
        // Jars stand in pairs at x 60, 130 and 470, 540, alternating turquoise and red. Each neck
        // overlaps the top of its body by 4 px.
        const double x = i < 2 ? 60 + i * 70 : 470 + (i - 2) * 70;
        p.setPen(QPen(QColor(60, 30, 10), 2));
        p.setBrush(i % 2 ? pal::red : pal::turquoise);
        p.drawEllipse(QRectF(x, 260, 46, 70));
        p.drawRect(QRectF(x + 13, 250, 20, 14));
    }
    drawTorch(p, QPointF(40, 90), 90, 2, 8);
    drawTorch(p, QPointF(600, 90), 90, 6, 8);
    textBand(p);
    return img;
}

// The king's greatest treasure: an open chest with the golden book of numbers.
QImage goldenBook()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), pal::sand.darker(160), 56, 28, 1143);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(320, 190), 300);
    light.setColorAt(0, QColor(255, 236, 160, 230));
    light.setColorAt(0.5, QColor(220, 140, 50, 120));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(full, light);
    // the chest with its lid thrown back
    p.setPen(QPen(QColor(50, 26, 8), 3));
    p.setBrush(QColor(120, 66, 28));
    // The thrown-back lid is a trapezoid: 190..450 wide at its top and 210..430 where it meets the
    // chest at y 230.
    p.drawPolygon(QPolygonF{QPointF(190, 150), QPointF(450, 150), QPointF(430, 230), QPointF(210, 230)});
    QLinearGradient wood(0, 230, 0, 350);
    wood.setColorAt(0, QColor(140, 80, 34));
    wood.setColorAt(1, QColor(70, 38, 14));
    p.setBrush(wood);
    p.drawRect(QRectF(180, 230, 280, 120));
    p.setBrush(pal::gold);
    p.drawRect(QRectF(180, 250, 280, 10));
    p.drawRect(QRectF(180, 320, 280, 10));
    p.drawRect(QRectF(305, 262, 30, 40));
    // the book lies open on top, glowing
    QPainterPath left;
    // Each page starts at the spine (320, 232), curves out to its outer corner, rises to y 170,
    // and curves back to the spine top at (320, 180).
    left.moveTo(320, 232);
    left.quadTo(270, 210, 215, 222);
    left.lineTo(222, 170);
    left.quadTo(275, 158, 320, 180);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(320, 232);
    right.quadTo(370, 210, 425, 222);
    right.lineTo(418, 170);
    right.quadTo(365, 158, 320, 180);
    right.closeSubpath();
    QLinearGradient g(215, 0, 425, 0);
    g.setColorAt(0, pal::goldDark);
    g.setColorAt(0.5, pal::goldLight);
    g.setColorAt(1, pal::goldDark);
    p.setPen(QPen(QColor(90, 60, 10), 2));
    p.setBrush(g);
    p.drawPath(left);
    p.drawPath(right);
    const QFont tiny = gameFont(QStringLiteral("Head"), 15, true);
    drawText(p, QRectF(232, 178, 80, 40), QStringLiteral("1 + 1 = 2\n2 × 2 = 4"), tiny, pal::ink);
    drawText(p, QRectF(330, 178, 80, 40), QStringLiteral("3 + 4 = 7\n8 : 2 = 4"), tiny, pal::ink);
    p.setPen(QPen(QColor(255, 250, 210, 170), 2));
    for (int i = 0; i < 12; ++i) {
        // The angles run from π to 2π in 11 equal steps, so the 12 rays fan over the top half. i 0
        // points left and i 11 points right; because y grows downward, the middle rays point up.
        // Each ray runs from 70 to 150 px out from (320, 175).
        const double a = 3.14159 + i * 3.14159 / 11;
        p.drawLine(QPointF(320, 175) + QPointF(std::cos(a), std::sin(a)) * 70,
                   QPointF(320, 175) + QPointF(std::cos(a), std::sin(a)) * 150);
    }
    textBand(p);
    return img;
}

QImage mummyRises()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, img.rect(), QColor(60, 56, 70), 56, 28, 207);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(full, QColor(0, 10, 40, 120));
    // Here the floor gradient, fading to black from y 360, darkens the bottom instead of textBand.
    fillVertical(p, QRectF(0, 360, 640, 120), QColor(40, 36, 44), pal::black);
    drawSarcophagus(p, QPointF(160, 300), 200);
    drawMummy(p, QPointF(380, 400), 300, -6);
    drawTorch(p, QPointF(570, 100), 90, 3, 8);
    return img;
}

QImage mummyNear()
{
    QImage img = blankImage(640, 480);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient dark(QPointF(320, 200), 400);
    dark.setColorAt(0, QColor(50, 40, 60));
    dark.setColorAt(1, pal::black);
    p.fillRect(full, dark);
    // The point passed to drawMummy lies at y 700, below the image's bottom edge at 480.
    drawMummy(p, QPointF(300, 700), 600, 4);
    drawTorch(p, QPointF(560, 120), 110, 2, 8);
    return img;
}

// Zarethon's golden mask (198x300), shown at the very end.
QImage goldenMask()
{
    QImage img = blankImage(198, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // c is the centre of the 198x300 image, so the offsets come in mirror pairs around x 99.
    const QPointF c(99, 150);
    // headdress with lapis stripes
    QPainterPath nemes;
    nemes.moveTo(c + QPointF(-92, 120));
    nemes.lineTo(c + QPointF(-70, -60));
    nemes.quadTo(c + QPointF(0, -150), c + QPointF(70, -60));
    nemes.lineTo(c + QPointF(92, 120));
    nemes.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    p.drawPath(nemes);
    p.save();
    p.setClipPath(nemes);
    // Since c.y() - 150 is 0, stripes start at y i*16 for i from -10 to 19: 7 px tall every 16 px.
    // The clip keeps only their parts inside the headdress.
    for (int i = -10; i < 20; ++i)
        p.fillRect(QRectF(0, c.y() - 150 + i * 16, 198, 7), pal::lapis);
    p.restore();
    // face
    QLinearGradient face(c.x() - 50, 0, c.x() + 50, 0);
    face.setColorAt(0, pal::goldDark);
    face.setColorAt(0.5, pal::goldLight);
    face.setColorAt(1, pal::goldDark);
    p.setBrush(face);
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.drawRoundedRect(QRectF(c.x() - 48, c.y() - 70, 96, 130), 40, 40);
    // eyes closed with laughter, lined in lapis, and a wide laughing mouth
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::lapisDark, 4, Qt::SolidLine, Qt::RoundCap));
    // A start of 20° and a span of 140° take the upper part of each small ellipse, so both eyes
    // are arcs curving upward.
    p.drawArc(QRectF(c.x() - 36, c.y() - 34, 26, 16), 20 * 16, 140 * 16);
    p.drawArc(QRectF(c.x() + 10, c.y() - 34, 26, 16), 20 * 16, 140 * 16);
    QPainterPath mouth;
    mouth.moveTo(c.x() - 24, c.y() + 14);
    // With the control point 52 px below c, the curve's lowest point is 33 px below c, a quarter
    // of each corner plus half the control. Closing the path adds a straight upper lip.
    mouth.quadTo(c.x(), c.y() + 52, c.x() + 24, c.y() + 14);
    mouth.closeSubpath();
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(pal::red);
    p.drawPath(mouth);
    p.setBrush(QColor(250, 244, 226));
    // The teeth form a 6 px strip along that straight upper edge.
    p.drawRect(QRectF(c.x() - 18, c.y() + 14, 36, 6));
    // beard
    p.setPen(QPen(QColor(60, 36, 10), 2));
    p.setBrush(pal::lapis);
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() + 58, 18, 50), 6, 6);
    // the cobra at the brow
    p.setBrush(pal::redBright);
    p.drawEllipse(c + QPointF(0, -82), 9, 12);
    return img;
}

} // namespace

QList<PictureRecipe> storyPictures(const Captions &captions)
{
    // Each entry pairs a name and a size with a callable; nothing is drawn while the list is
    // built.
    const QSize screen(640, 480);
    QList<PictureRecipe> list{
        {QStringLiteral("zar112"), screen, desertNight},
        {QStringLiteral("zar115"), screen, pyramidEntrance},
        {QStringLiteral("zar111"), screen, nileScene},
        {QStringLiteral("zar117"), screen, pharaohOfNumbers},
        {QStringLiteral("zar113"), screen, pyramidBuilt},
        {QStringLiteral("zar113a"), screen, goldenChamberTop},
        {QStringLiteral("zar305"), screen, upAndDown},
        {QStringLiteral("zar400"), screen, [] { return playScreen(nullptr, QString()); }},
        {QStringLiteral("zar114"), screen, numbersChamber},
        {QStringLiteral("zar114a"), screen, treasureChamber},
        {QStringLiteral("zar114b"), screen, goldenBook},
        {QStringLiteral("zar207"), screen, mummyRises},
        {QStringLiteral("zar208"), screen, mummyNear},
        {QStringLiteral("zar616"), {198 * 17, 300}, [] { return goldenMaskStrip(goldenMask()); }},
    };
    // Both scroll titles are read here and captured by value, so each scroll lambda holds only its
    // own string.
    const QString swedishTitle = captions.text(QStringLiteral("title"), QStringLiteral("swe"));
    const QString englishTitle = captions.text(QStringLiteral("title"), QStringLiteral("eng"));
    list.append({QStringLiteral("zar001"), {379, 835}, [swedishTitle] { return scroll(swedishTitle); }});
    list.append({QStringLiteral("roll_eng"), {379, 835}, [englishTitle] { return scroll(englishTitle); }});
    // For each language code lang, three pictures are added under a folder named after it:
    // lang/zar_lang, lang/per1_lang and lang/per2_lang.
    for (const QString &lang : languages()) {
        // Read every caption now, so that a missing one stops the build before any drawing.
        for (const QString &key : {QStringLiteral("title"), QStringLiteral("subtitle"), QStringLiteral("room_word"),
                                   QStringLiteral("clock_label"), QStringLiteral("room_label")})
            captions.text(key, lang);
        // Capturing `captions` by value copies the referred-to Captions object into each closure,
        // so the closures do not depend on the caller's object staying alive.
        list.append({lang + QStringLiteral("/zar_") + lang, screen, [captions, lang] { return titleCard(captions, lang); }});
        list.append({lang + QStringLiteral("/per1_") + lang, screen,
                     [captions, lang] { return playScreen(&captions, lang); }});
        // The lintel is built now, from the room word plus " 1", and only that string is captured.
        const QString lintel = captions.text(QStringLiteral("room_word"), lang) + QStringLiteral(" 1");
        list.append({lang + QStringLiteral("/per2_") + lang, screen, [lintel] { return roomDoor(lintel, true); }});
    }
    return list;
}

} // namespace datagen
