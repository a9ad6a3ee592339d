// Pictures of the corridors: each riddle's scene as a strip of 17 frames of 457x300
// (the corridor box shows one frame every quarter second), the arrow target over the
// whole screen, and the star corridor's second picture. What a riddle asks about is
// in its picture: the choices with their letters and numbers, the thing to click.
#include "Fonts.h"
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

constexpr int W = 457;
constexpr int H = 300;
constexpr int F = 17;
constexpr double tau = 6.283185307179586;

double phase(int frame) { return tau * frame / F; }

// The frames of a corridor picture: the still scene under what moves in each frame.
QImage strip(const QImage &still, const std::function<void(QPainter &, int)> &moving)
{
    return frameStrip(W, H, F, [&](QPainter &p, int f) {
        p.drawImage(0, 0, still);
        p.setRenderHint(QPainter::Antialiasing);
        moving(p, f);
    });
}

void pyramid(QPainter &p, QPointF apex, double halfBase, double height, const QColor &lit, const QColor &shade)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(-halfBase, height), apex + QPointF(halfBase * 0.25, height)});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(halfBase * 0.25, height), apex + QPointF(halfBase, height)});
    // courses of stone on the lit face
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    for (double y = 10; y < height; y += 10) {
        const double k = y / height;
        p.drawLine(apex + QPointF(-halfBase * k, y), apex + QPointF(halfBase * 0.25 * k, y));
    }
    p.restore();
}

void palm(QPainter &p, QPointF foot, double h, double sway = 0)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 20), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk;
    trunk.moveTo(foot);
    const QPointF top = foot + QPointF(h * 0.05 + sway, -h);
    trunk.quadTo(foot + QPointF(h * 0.15, -h * 0.5), top);
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 70, 34));
    for (int i = 0; i < 7; ++i) {
        const double a = -2.8 + i * 0.93;
        QPainterPath leaf;
        const QPointF tip = top + QPointF(std::cos(a) * h * 0.45 + sway * 0.6, std::sin(a) * h * 0.3 + h * 0.12);
        leaf.moveTo(top);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.12), tip);
        leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -h * 0.02), top);
        p.drawPath(leaf);
    }
    p.restore();
}

// A stone tablet with gold letters, as the choices of a riddle are written.
void tablet(QPainter &p, const QRectF &r, const QString &text, int pixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(96, 72, 44));
    g.setColorAt(1, QColor(52, 38, 22));
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(QPen(QColor(250, 230, 170, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
    p.restore();
    drawGoldText(p, r, text, gameFont(QStringLiteral("Head"), pixels, true), Qt::AlignCenter, 1.2);
}

// A letter in a gold ring, as the chests and pyramids are marked.
void letterBadge(QPainter &p, QPointF c, double radius, const QString &letter)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::goldDark, 2.5));
    p.setBrush(pal::lapisDark);
    p.drawEllipse(c, radius, radius);
    p.restore();
    drawGoldText(p, QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius + 2), letter,
                 gameFont(QStringLiteral("Head"), int(radius * 1.35), true), Qt::AlignCenter, 1.0);
}

// Sun glints on water that drift with the frames.
void waterGlints(QPainter &p, const QRectF &water, int frame, unsigned seed, int count)
{
    Dice dice(seed);
    p.save();
    for (int i = 0; i < count; ++i) {
        const double x0 = dice.real(water.left(), water.right());
        const double y = dice.real(water.top() + 3, water.bottom() - 3);
        const double len = dice.real(6, 20);
        const double speed = dice.real(0.5, 1.5);
        const double x = water.left() + std::fmod(x0 - water.left() + frame * speed * 2, water.width());
        const int a = int(60 + 60 * (0.5 + 0.5 * std::sin(phase(frame) + i)));
        p.setPen(QPen(QColor(255, 236, 180, a), 1.6));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void felucca(QPainter &p, QPointF waterline, double size, double bob)
{
    p.save();
    p.translate(waterline + QPointF(0, bob));
    p.setPen(QPen(QColor(60, 30, 10), 1.6));
    p.setBrush(QColor(120, 70, 30));
    QPainterPath hull;
    hull.moveTo(-size, -size * 0.1);
    hull.quadTo(0, size * 0.35, size, -size * 0.1);
    hull.lineTo(size * 0.85, size * 0.08);
    hull.quadTo(0, size * 0.42, -size * 0.85, size * 0.08);
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawLine(QPointF(0, size * 0.1), QPointF(0, -size * 1.3));
    p.setBrush(pal::sandLight);
    QPainterPath sail;
    sail.moveTo(size * 0.05, -size * 1.3);
    sail.quadTo(size * 0.9, -size * 0.6, size * 0.7, size * 0.0);
    sail.lineTo(size * 0.05, -size * 0.05);
    sail.closeSubpath();
    p.drawPath(sail);
    p.restore();
}

// A flying bird (an ibis in outline), wings up or down with the frame.
void bird(QPainter &p, QPointF c, double size, int frame)
{
    const double flap = std::sin(phase(frame) * 2) * size * 0.5;
    p.save();
    p.setPen(QPen(QColor(30, 24, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath w;
    w.moveTo(c + QPointF(-size, -flap));
    w.quadTo(c + QPointF(-size * 0.4, -flap * 0.3 - size * 0.2), c);
    w.quadTo(c + QPointF(size * 0.4, -flap * 0.3 - size * 0.2), c + QPointF(size, -flap));
    p.drawPath(w);
    p.restore();
}

void desertSky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    fillVertical(p, r, top, bottom);
}

void sunDisc(QPainter &p, QPointF c, double r, int frame)
{
    const double pulse = 1.0 + 0.06 * std::sin(phase(frame));
    QRadialGradient sun(c, r * 2.4 * pulse);
    sun.setColorAt(0, QColor(255, 246, 210));
    sun.setColorAt(0.3, QColor(255, 210, 110));
    sun.setColorAt(1, QColor(255, 170, 60, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(c, r * 2.4 * pulse, r * 2.4 * pulse);
    p.restore();
}

// A chamber of dressed stone lit by two torches, the floor dark in front.
QImage chamber(unsigned seed, const QColor &stone = pal::sand.darker(150))
{
    QImage img = blankImage(W, H);
    drawStoneWall(img, QRect(0, 0, W, 236), stone, 48, 24, seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 236, W, 64), QColor(58, 42, 26), QColor(18, 12, 8));
    p.fillRect(QRectF(0, 234, W, 3), pal::goldDark);
    // The corners fall into shadow, the middle takes the torchlight.
    QRadialGradient dark(QPointF(W / 2.0, 130), 300);
    dark.setColorAt(0.45, QColor(0, 0, 0, 0));
    dark.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(img.rect(), dark);
    return img;
}

void torches(QPainter &p, int frame, double left = 26, double right = W - 26)
{
    drawTorch(p, QPointF(left, 40), 80, frame, F);
    drawTorch(p, QPointF(right, 40), 80, (frame + 5) % F, F);
}

// ---- 601: the land of the Nile -------------------------------------------------------

QImage landOfTheNile()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 170), QColor(46, 86, 160), QColor(242, 196, 128));
        pyramid(p, QPointF(300, 86), 96, 84, QColor(220, 176, 112), pal::skin);
        pyramid(p, QPointF(196, 112), 60, 58, QColor(208, 166, 104), QColor(140, 96, 58));
        pyramid(p, QPointF(378, 130), 34, 40, QColor(200, 160, 100), QColor(132, 90, 54));
        drawDunes(p, QRectF(0, 162, W, 60), 6011);
        // The river winds from the desert down to the near bank.
        QPainterPath river;
        river.moveTo(0, 214);
        river.cubicTo(150, 196, 260, 236, W, 208);
        river.lineTo(W, 262);
        river.cubicTo(300, 280, 140, 246, 0, 268);
        river.closeSubpath();
        QLinearGradient water(0, 200, 0, 280);
        water.setColorAt(0, QColor(70, 120, 160));
        water.setColorAt(1, QColor(24, 56, 96));
        p.setPen(Qt::NoPen);
        p.setBrush(water);
        p.drawPath(river);
        // green fields along the banks
        p.setBrush(QColor(74, 112, 40));
        QPainterPath fields;
        fields.moveTo(0, 268);
        fields.cubicTo(140, 246, 300, 280, W, 262);
        fields.lineTo(W, H);
        fields.lineTo(0, H);
        fields.closeSubpath();
        p.drawPath(fields);
        p.setPen(QPen(QColor(90, 130, 50), 1.5));
        Dice dice(6012);
        for (int i = 0; i < 70; ++i) {
            const double x = dice.real(0, W);
            p.drawLine(QPointF(x, 292), QPointF(x + dice.real(-4, 4), 292 - dice.real(8, 22)));
        }
    }
    return strip(still, [](QPainter &p, int f) {
        sunDisc(p, QPointF(90, 118), 18, f);
        waterGlints(p, QRectF(0, 215, W, 45), f, 6013, 24);
        felucca(p, QPointF(140 + f * 5.0, 238), 16, std::sin(phase(f) * 2) * 1.2);
        palm(p, QPointF(30, 300), 120, std::sin(phase(f)) * 3);
        palm(p, QPointF(420, 300), 100, std::sin(phase(f) + 1) * 3);
        bird(p, QPointF(250 + f * 3.0, 40 + std::sin(phase(f)) * 4), 7, f);
    });
}

// ---- 602: the sleeper in his coffin ----------------------------------------------------

QImage sleeper()
{
    QImage still = chamber(6021);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        // The open coffin standing against the wall, its lid leaning beside it.
        const QRectF box(168, 24, 122, 232);
        QLinearGradient wood(box.topLeft(), box.topRight());
        wood.setColorAt(0, pal::goldDark);
        wood.setColorAt(0.5, pal::gold);
        wood.setColorAt(1, pal::goldDark);
        p.setPen(QPen(QColor(60, 36, 10), 2));
        p.setBrush(wood);
        p.drawRoundedRect(box, 48, 48);
        p.setBrush(QColor(30, 20, 12));
        p.drawRoundedRect(box.adjusted(12, 12, -12, -8), 38, 38);
        // the lid, painted with a face and bands of lapis
        QPainterPath lid;
        lid.addRoundedRect(QRectF(318, 40, 92, 214), 40, 40);
        p.setBrush(wood);
        p.drawPath(lid);
        p.setBrush(pal::lapis);
        p.drawEllipse(QPointF(364, 84), 26, 30);
        p.setBrush(pal::gold);
        p.drawEllipse(QPointF(364, 84), 15, 19);
        p.setPen(QPen(pal::lapis, 3));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(330, 128 + i * 22), QPointF(398, 128 + i * 22));
        // jars and a scatter of gold beside the coffin
        const QColor jars[] = {pal::turquoise, pal::red};
        for (int i = 0; i < 2; ++i) {
            const QPointF c(70 + i * 44, 230);
            p.setPen(QPen(QColor(40, 20, 10), 1.5));
            p.setBrush(jars[i]);
            p.drawEllipse(c, 16, 24);
            p.drawRect(QRectF(c.x() - 7, c.y() - 32, 14, 10));
        }
    }
    return strip(still, [](QPainter &p, int f) {
        torches(p, f);
        // The mummy inside, swaying a little in its sleep; its eyes open now and then.
        const double lean = std::sin(phase(f)) * 1.2;
        drawMummy(p, QPointF(229, 258), 222, lean);
        if (f >= 12 && f <= 14) {
            // eyes shut: bandage-coloured lids over them
            p.save();
            p.translate(229, 258);
            p.rotate(lean);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(222, 210, 176));
            p.drawRect(QRectF(-6, -222 * 0.96, 22, 9));
            p.restore();
        }
        // "z" of its sleep rising
        const double rise = std::fmod(f * 4.0, 40.0);
        drawText(p, QRectF(262, 10 + 30 - rise, 30, 24), QStringLiteral("z"), gameFont(QStringLiteral("Head"), 18, true),
                 QColor(240, 230, 200, int(220 - rise * 4)));
    });
}

// ---- 603: the three pyramids of Giza, A B C --------------------------------------------

QImage threePyramids()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 226), QColor(60, 110, 180), QColor(246, 214, 150));
        // A (the middle size) on the left, B the biggest in the middle, C the smallest.
        pyramid(p, QPointF(112, 122), 96, 104, QColor(224, 182, 118), QColor(150, 104, 62));
        pyramid(p, QPointF(268, 94), 142, 132, QColor(230, 190, 124), QColor(156, 108, 64));
        pyramid(p, QPointF(398, 170), 52, 56, QColor(214, 172, 110), QColor(142, 98, 58));
        drawDunes(p, QRectF(0, 222, W, 78), 6031);
        letterBadge(p, QPointF(104, 252), 17, QStringLiteral("A"));
        letterBadge(p, QPointF(262, 260), 17, QStringLiteral("B"));
        letterBadge(p, QPointF(394, 250), 17, QStringLiteral("C"));
    }
    return strip(still, [](QPainter &p, int f) {
        sunDisc(p, QPointF(400, 60), 16, f);
        // a camel and its driver walking along the dunes
        const double x = 20 + f * 6.0;
        const double step = std::sin(phase(f) * 3) * 2;
        p.save();
        p.setPen(QPen(QColor(60, 40, 20), 1.2));
        p.setBrush(QColor(150, 104, 56));
        QPainterPath camel;
        camel.moveTo(x, 224);
        camel.quadTo(x + 8, 206, x + 18, 214);
        camel.quadTo(x + 26, 204, x + 34, 214);
        camel.lineTo(x + 42, 204);
        camel.lineTo(x + 46, 206);
        camel.lineTo(x + 38, 222);
        camel.closeSubpath();
        p.drawPath(camel);
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.drawLine(QPointF(x + 6, 222), QPointF(x + 4 + step, 236));
        p.drawLine(QPointF(x + 32, 222), QPointF(x + 34 - step, 236));
        p.restore();
        drawFigure(p, QPointF(x + 58, 236), 26, pal::linen, pal::skin);
    });
}

// ---- 604: how old is it ---------------------------------------------------------------

QImage howOld()
{
    QImage still = blankImage(W, H);
    drawPapyrus(still, QRect(0, 0, W, H), 6041);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(pal::goldDark, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, W - 4, H - 4));
        // The Great Pyramid as the scribes drew it, and the three years to choose from.
        pyramid(p, QPointF(118, 40), 96, 120, QColor(214, 170, 104), QColor(150, 104, 62));
        p.setPen(QPen(pal::ink, 2));
        p.drawLine(QPointF(14, 160), QPointF(230, 160));
        tablet(p, QRectF(250, 28, 180, 54), QStringLiteral("A  6500"), 30);
        tablet(p, QRectF(250, 96, 180, 54), QStringLiteral("B  4500"), 30);
        tablet(p, QRectF(250, 164, 180, 54), QStringLiteral("C  2500"), 30);
        // a row of workers' marks under the pyramid
        drawEgyptianNumeral(p, 4, QPointF(40, 200), 26, pal::red);
    }
    return strip(still, [](QPainter &p, int f) {
        // An hourglass: the sand runs down through the frames.
        const QPointF c(120, 240);
        const double k = double(f) / (F - 1);
        p.save();
        p.setPen(QPen(pal::goldDark, 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(c + QPointF(-26, -44), c + QPointF(26, -44));
        p.drawLine(c + QPointF(-26, 44), c + QPointF(26, 44));
        QPainterPath glass;
        glass.moveTo(c + QPointF(-20, -42));
        glass.cubicTo(c + QPointF(-20, -12), c + QPointF(-3, -6), c + QPointF(-3, 0));
        glass.cubicTo(c + QPointF(-3, 6), c + QPointF(-20, 12), c + QPointF(-20, 42));
        glass.lineTo(c + QPointF(20, 42));
        glass.cubicTo(c + QPointF(20, 12), c + QPointF(3, 6), c + QPointF(3, 0));
        glass.cubicTo(c + QPointF(3, -6), c + QPointF(20, -12), c + QPointF(20, -42));
        glass.closeSubpath();
        p.setPen(QPen(QColor(90, 70, 40), 1.5));
        p.setBrush(QColor(255, 255, 240, 90));
        p.drawPath(glass);
        p.setClipPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::sandDark);
        const double upper = 34 * (1 - k);
        p.drawRect(QRectF(c.x() - 22, c.y() - 4 - upper, 44, upper));
        const double lower = 34 * k;
        p.drawEllipse(QRectF(c.x() - 22, c.y() + 42 - lower, 44, lower * 2));
        p.fillRect(QRectF(c.x() - 1, c.y() - 4, 2, 44), pal::sandDark);
        p.restore();
    });
}

// ---- 605: the heavy stone -------------------------------------------------------------

QImage heavyStone()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 190), QColor(70, 120, 190), QColor(244, 210, 150));
        pyramid(p, QPointF(380, 90), 110, 100, QColor(222, 180, 116), QColor(150, 104, 62));
        fillVertical(p, QRectF(0, 186, W, 114), pal::sand, pal::sandDark);
        tablet(p, QRectF(8, 8, 126, 42), QStringLiteral("A  350 kg"), 22);
        tablet(p, QRectF(146, 8, 148, 42), QStringLiteral("B  3500 kg"), 22);
        tablet(p, QRectF(306, 8, 146, 42), QStringLiteral("C  35000 kg"), 22);
    }
    return strip(still, [](QPainter &p, int f) {
        // Ten workers lean into the ropes together, then straighten, and the block inches on.
        const double pull = (std::sin(phase(f)) + 1) / 2;
        const double blockX = 322 - pull * 6;
        p.save();
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.setBrush(QColor(120, 84, 44));
        p.drawRect(QRectF(blockX - 6, 262, 120, 10)); // the sledge
        QLinearGradient stone(blockX, 196, blockX + 108, 262);
        stone.setColorAt(0, QColor(226, 210, 170));
        stone.setColorAt(1, QColor(170, 150, 110));
        p.setBrush(stone);
        p.drawRect(QRectF(blockX, 196, 108, 66));
        p.setPen(QPen(QColor(90, 60, 30), 2));
        p.drawLine(QPointF(blockX, 240), QPointF(20, 226));
        p.drawLine(QPointF(blockX, 250), QPointF(20, 262));
        p.restore();
        for (int i = 0; i < 10; ++i) {
            const double row = i % 2;
            const double x = 36 + (i / 2) * 56 + row * 20 - pull * 6;
            const double y = row ? 272 : 246;
            // facing away from the block, leaning into the pull
            p.save();
            p.translate(x, y);
            p.scale(-1, 1);
            p.rotate(8 + pull * 10);
            drawFigure(p, QPointF(0, 0), 52, pal::linen, pal::skin);
            p.restore();
        }
    });
}

// ---- 606: the great river -------------------------------------------------------------

QImage greatRiver()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 150), QColor(40, 80, 150), QColor(246, 190, 120));
        pyramid(p, QPointF(340, 84), 70, 62, QColor(216, 172, 110), pal::skin);
        pyramid(p, QPointF(250, 110), 40, 36, QColor(204, 162, 102), QColor(140, 96, 58));
        fillVertical(p, QRectF(0, 144, W, 14), QColor(160, 140, 80), QColor(110, 120, 60));
        QLinearGradient river(0, 156, 0, 262);
        river.setColorAt(0, QColor(70, 122, 160));
        river.setColorAt(1, QColor(20, 50, 90));
        p.fillRect(QRectF(0, 156, W, 108), river);
        fillVertical(p, QRectF(0, 260, W, 40), QColor(80, 104, 40), QColor(30, 40, 12));
        // papyrus reeds on the near bank
        Dice dice(6061);
        for (int i = 0; i < 26; ++i) {
            const double x = dice.real(0, W);
            const double h = dice.real(30, 60);
            p.setPen(QPen(QColor(70, 110, 40), 2));
            p.drawLine(QPointF(x, 296), QPointF(x + dice.real(-5, 5), 296 - h));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 150, 60));
            p.drawEllipse(QPointF(x, 296 - h), 5, 3);
        }
    }
    return strip(still, [](QPainter &p, int f) {
        sunDisc(p, QPointF(110, 110), 18, f);
        waterGlints(p, QRectF(0, 160, W, 96), f, 6062, 40);
        felucca(p, QPointF(90 + f * 7.0, 214), 26, std::sin(phase(f) * 2) * 2);
        // a crocodile's eyes and snout just above the water, drifting
        const double cx = 360 - f * 2.0;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(54, 74, 40));
        p.drawEllipse(QRectF(cx, 238, 44, 8));
        p.drawEllipse(QPointF(cx + 8, 237), 4, 3);
        p.drawEllipse(QPointF(cx + 16, 237), 4, 3);
        p.restore();
        palm(p, QPointF(20, 300), 110, std::sin(phase(f)) * 3);
        palm(p, QPointF(440, 296), 90, std::sin(phase(f) + 2) * 3);
        bird(p, QPointF(300 - f * 4.0, 50), 8, f);
    });
}

// ---- 607: the square courtyard, 81 square metres --------------------------------------

QImage squareCourtyard()
{
    QImage still = blankImage(W, H);
    drawStoneWall(still, QRect(0, 0, W, H), pal::sand.darker(175), 40, 20, 6071);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        // Seen from above: nine tiles along each side, 81 in all, one square metre each.
        const double tile = 28;
        const QRectF yard(228 - tile * 4.5, 24, tile * 9, tile * 9);
        p.fillRect(yard.adjusted(-6, -6, 6, 6), pal::goldDark);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const QColor base = (r + c) % 2 ? pal::sandLight : QColor(222, 196, 140);
                p.fillRect(QRectF(yard.left() + c * tile, yard.top() + r * tile, tile, tile), base);
            }
        }
        p.setPen(QPen(QColor(150, 110, 60), 1));
        for (int i = 0; i <= 9; ++i) {
            p.drawLine(QPointF(yard.left() + i * tile, yard.top()), QPointF(yard.left() + i * tile, yard.bottom()));
            p.drawLine(QPointF(yard.left(), yard.top() + i * tile), QPointF(yard.right(), yard.top() + i * tile));
        }
        tablet(p, QRectF(yard.center().x() - 62, yard.center().y() - 24, 124, 48), QStringLiteral("81 m²"), 30);
        // the side to find: a measuring line with a question mark
        p.setPen(QPen(pal::red, 2.5));
        const double y = yard.bottom() + 14;
        p.drawLine(QPointF(yard.left(), y), QPointF(yard.right(), y));
        p.drawLine(QPointF(yard.left(), y - 6), QPointF(yard.left(), y + 6));
        p.drawLine(QPointF(yard.right(), y - 6), QPointF(yard.right(), y + 6));
        p.fillRect(QRectF(yard.center().x() - 26, y - 10, 52, 20), pal::sand.darker(175));
        drawText(p, QRectF(yard.center().x() - 30, y - 13, 60, 26), QStringLiteral("? m"),
                 gameFont(QStringLiteral("Head"), 20, true), pal::goldLight);
    }
    return strip(still, [](QPainter &p, int f) {
        // potted palms at the corners sway in the breeze
        palm(p, QPointF(36, 280), 90, std::sin(phase(f)) * 3);
        palm(p, QPointF(420, 280), 90, std::sin(phase(f) + 2) * 3);
        for (double x : {36.0, 420.0}) {
            p.setPen(QPen(QColor(60, 30, 10), 1.5));
            p.setBrush(pal::red);
            p.drawRect(QRectF(x - 14, 270, 28, 22));
        }
    });
}

// ---- 608: the king who built the Great Pyramid ----------------------------------------

QImage builderKing()
{
    QImage still = chamber(6081, pal::sand.darker(140));
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        // the Great Pyramid painted on the wall behind the throne
        pyramid(p, QPointF(230, 30), 150, 150, QColor(200, 160, 100, 150), QColor(140, 100, 60, 150));
        // the throne
        p.setPen(QPen(QColor(60, 36, 10), 2));
        p.setBrush(pal::goldDark);
        p.drawRect(QRectF(190, 150, 90, 100));
        p.setBrush(pal::gold);
        p.drawRect(QRectF(184, 90, 18, 160));
        p.setBrush(pal::lapis);
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(196, 160 + i * 22, 76, 8));
        // the seated king with crown, crook and flail
        drawFigure(p, QPointF(236, 250), 150, pal::linen, QColor(160, 104, 60), true);
        p.setPen(QPen(pal::gold, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(262, 150), QPointF(280, 100));
        p.drawArc(QRectF(272, 88, 16, 20), 0, 180 * 16);
    }
    return strip(still, [](QPainter &p, int f) {
        torches(p, f, 40, W - 40);
        // a servant behind the king waves a fan of feathers over him
        const double a = std::sin(phase(f)) * 8;
        p.save();
        p.translate(372, 250);
        drawFigure(p, QPointF(0, 0), 110, pal::linen, pal::skin);
        p.translate(0, -70);
        p.rotate(-18 + a);
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.drawLine(QPointF(0, 0), QPointF(0, -110));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::turquoise);
        p.drawEllipse(QPointF(0, -126), 22, 26);
        p.setBrush(pal::gold);
        p.drawEllipse(QPointF(0, -126), 10, 14);
        p.restore();
    });
}

// ---- 609 and 609a: the hunter in the sky ----------------------------------------------

// The stars of the hunter: shoulders, the three of the belt, the knees, and his bow.
const QPointF hunterStars[] = {
    {150, 46},  // shoulder (the red one)
    {268, 58},  // other shoulder
    {196, 128}, {214, 136}, {232, 144}, // the belt
    {172, 220}, // knee
    {280, 214}, // foot (the blue-white one)
};

// The tops of the three pyramids of Giza under the sky, in the belt's slant.
const QPointF gizaApexes[] = {{164, 208}, {242, 218}, {320, 248}};

void hunterSky(QPainter &p, unsigned seed, int frame, bool belt)
{
    drawNightSky(p, QRectF(0, 0, W, H), seed, 170);
    // faint lines of the figure: shoulders, belt, legs, and the bow held out
    p.save();
    p.setPen(QPen(QColor(130, 150, 220, 110), 1.4, Qt::DashLine));
    const QPointF *s = hunterStars;
    p.drawLine(s[0], s[1]);
    p.drawLine(s[0], s[2]);
    p.drawLine(s[1], s[4]);
    p.drawLine(s[2], s[5]);
    p.drawLine(s[4], s[6]);
    QPainterPath bow;
    bow.moveTo(300, 22);
    bow.quadTo(348, 74, 304, 130);
    p.drawPath(bow);
    p.drawLine(QPointF(300, 22), QPointF(304, 130));
    p.drawLine(s[1], QPointF(302, 76));
    p.restore();
    for (int i = 0; i < 7; ++i) {
        const double tw = 0.75 + 0.25 * std::sin(phase(frame) * 2 + i * 1.7);
        QColor c = i == 0 ? QColor(255, 170, 120) : (i == 6 ? QColor(190, 210, 255) : QColor(240, 240, 255));
        const double r = (i >= 2 && i <= 4 ? 4.2 : 3.6) * tw;
        QRadialGradient g(s[i], r * 4);
        g.setColorAt(0, c);
        g.setColorAt(0.25, QColor(c.red(), c.green(), c.blue(), 160));
        g.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(s[i], r * 4, r * 4);
        if (belt && i >= 2 && i <= 4) {
            // each star of the belt over the top of its pyramid
            p.setPen(QPen(QColor(248, 220, 128, int(120 + 100 * tw)), 1.6, Qt::DotLine));
            p.drawLine(s[i], gizaApexes[i - 2]);
        }
    }
}

void gizaSilhouettes(QPainter &p, bool lit)
{
    const QColor face = lit ? QColor(70, 62, 60) : QColor(38, 34, 40);
    const QColor side = lit ? QColor(40, 36, 40) : QColor(22, 20, 26);
    pyramid(p, gizaApexes[0], 56, 60, face, side);
    pyramid(p, gizaApexes[1], 52, 50, face, side);
    pyramid(p, gizaApexes[2], 28, 20, face, side);
    fillVertical(p, QRectF(0, 268, W, 32), QColor(46, 38, 30), QColor(12, 10, 8));
}

QImage hunterInTheSky()
{
    return frameStrip(W, H, F, [](QPainter &p, int f) {
        p.setRenderHint(QPainter::Antialiasing);
        hunterSky(p, 6091, f, false);
        gizaSilhouettes(p, false);
    });
}

QImage pyramidsLikeTheBelt()
{
    return frameStrip(W, H, F, [](QPainter &p, int f) {
        p.setRenderHint(QPainter::Antialiasing);
        hunterSky(p, 6091, f, true);
        gizaSilhouettes(p, true);
    });
}

// ---- 610: the stone guard -------------------------------------------------------------

QImage stoneGuard()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 200), QColor(50, 80, 150), QColor(248, 180, 110));
        pyramid(p, QPointF(330, 40), 150, 150, QColor(220, 176, 112), pal::skin);
        drawDunes(p, QRectF(0, 188, W, 112), 6101);
        // The lion's body lying with its paws out, the king's head with its striped cloth.
        const QColor stone(206, 170, 112);
        p.setPen(QPen(QColor(90, 64, 34), 2));
        p.setBrush(stone);
        QPainterPath body;
        body.moveTo(60, 262);
        body.lineTo(70, 200);
        body.quadTo(120, 176, 200, 186);
        body.lineTo(270, 190);
        body.quadTo(300, 210, 296, 262);
        body.closeSubpath();
        p.drawPath(body);
        p.drawRoundedRect(QRectF(250, 244, 110, 20), 8, 8); // the paws
        // the head-cloth
        QPainterPath nemes;
        nemes.moveTo(230, 206);
        nemes.lineTo(236, 120);
        nemes.quadTo(270, 92, 304, 120);
        nemes.lineTo(312, 206);
        nemes.closeSubpath();
        p.setBrush(stone.darker(108));
        p.drawPath(nemes);
        p.setPen(QPen(QColor(150, 110, 60), 3));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(238 + i * 2, 140 + i * 14), QPointF(304 - i * 2, 140 + i * 14));
        // the face
        p.setPen(QPen(QColor(90, 64, 34), 2));
        p.setBrush(stone.lighter(108));
        p.drawRoundedRect(QRectF(250, 122, 42, 62), 16, 16);
        p.setBrush(QColor(60, 40, 20));
        p.drawEllipse(QPointF(262, 144), 4, 2.5);
        p.drawEllipse(QPointF(280, 144), 4, 2.5);
        p.setPen(QPen(QColor(90, 64, 34), 2));
        p.drawLine(QPointF(271, 148), QPointF(271, 162));
        p.drawLine(QPointF(264, 170), QPointF(278, 170));
    }
    return strip(still, [](QPainter &p, int f) {
        sunDisc(p, QPointF(90, 150), 20, f);
        // sand blown along the ground
        Dice dice(6102);
        p.setPen(QPen(QColor(250, 226, 170, 120), 1.2));
        for (int i = 0; i < 30; ++i) {
            const double x = std::fmod(dice.real(0, W) + f * 9.0, double(W));
            const double y = dice.real(250, 296);
            p.drawLine(QPointF(x, y), QPointF(x + 8, y - 1));
        }
        bird(p, QPointF(60 + f * 6.0, 60), 7, f);
    });
}

// ---- 611: a tune for Elise ------------------------------------------------------------

// The first notes of the tune, as steps on the staff (0 = the bottom line, E).
const int tuneSteps[] = {7, 6, 7, 6, 7, 4, 6, 5, 3};

QImage tuneForElise()
{
    QImage still = chamber(6111, pal::sand.darker(160));
    drawPapyrus(still, QRect(120, 18, 320, 130), 6112);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(pal::goldDark, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(120, 18, 320, 130));
        // the staff
        p.setPen(QPen(pal::ink, 1.4));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(134, 110 - i * 12), QPointF(428, 110 - i * 12));
        // a bust of the composer on a pedestal: the wild hair, the stern look
        p.setPen(QPen(QColor(60, 50, 40), 2));
        p.setBrush(QColor(200, 196, 186));
        p.drawRect(QRectF(26, 216, 80, 30));
        p.drawRect(QRectF(36, 176, 60, 40));
        p.drawEllipse(QPointF(66, 140), 30, 36);
        p.setBrush(QColor(170, 166, 158));
        QPainterPath hair;
        hair.moveTo(34, 136);
        for (int i = 0; i <= 8; ++i) {
            const double a = M_PI + i * M_PI / 8;
            hair.lineTo(66 + std::cos(a) * (38 + (i % 2) * 8), 134 + std::sin(a) * (40 + (i % 2) * 8));
        }
        hair.lineTo(98, 136);
        hair.quadTo(66, 114, 34, 136);
        p.drawPath(hair);
        p.setBrush(QColor(60, 50, 40));
        p.drawEllipse(QPointF(56, 142), 3, 2);
        p.drawEllipse(QPointF(76, 142), 3, 2);
        p.drawLine(QPointF(58, 162), QPointF(74, 162));
        // a harp on the right, the music of Egypt beside the tune from far away
        p.setPen(QPen(pal::goldDark, 5, Qt::SolidLine, Qt::RoundCap));
        QPainterPath harp;
        harp.moveTo(360, 262);
        harp.quadTo(330, 200, 388, 160);
        p.drawPath(harp);
        p.drawLine(QPointF(360, 262), QPointF(420, 262));
        p.setPen(QPen(QColor(240, 230, 200), 1));
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(366 + i * 7, 262), QPointF(366 + i * 3.5, 196 - i * 4));
    }
    return strip(still, [](QPainter &p, int f) {
        // The notes light up one after the other, as the tune is played.
        const int playing = f % 9;
        for (int i = 0; i < 9; ++i) {
            const double x = 150 + i * 30;
            const double y = 110 - tuneSteps[i] * 6;
            const bool lit = i == playing;
            p.setPen(QPen(lit ? pal::red : pal::ink, 1.6));
            p.setBrush(lit ? pal::red : pal::ink);
            p.drawEllipse(QPointF(x, y), 6, 4.5);
            p.drawLine(QPointF(x + 5.5, y), QPointF(x + 5.5, y - 30));
        }
        const double y = 110 - tuneSteps[playing] * 6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 120, 90));
        p.drawEllipse(QPointF(150 + playing * 30, y), 14, 12);
    });
}

// ---- 612: the tall tower, twelve floors -----------------------------------------------

QImage tallTower()
{
    QImage still = blankImage(W, H);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        desertSky(p, QRectF(0, 0, W, 270), QColor(30, 60, 130), QColor(230, 170, 110));
        // the sea and the harbour under the tower
        fillVertical(p, QRectF(0, 250, W, 50), QColor(40, 80, 130), QColor(16, 30, 60));
        // Twelve floors of 20 pixels each from the ground at y 266 to the top at y 26.
        const double ground = 266;
        const double floorH = 20;
        const double left = 196, right = 262;
        for (int k = 0; k < 12; ++k) {
            const double y = ground - (k + 1) * floorH;
            const double inset = k * 1.2;
            QLinearGradient g(left, 0, right, 0);
            g.setColorAt(0, QColor(236, 222, 190));
            g.setColorAt(1, QColor(170, 150, 112));
            p.setPen(QPen(QColor(110, 90, 60), 1.2));
            p.setBrush(g);
            p.drawRect(QRectF(left + inset, y, right - left - 2 * inset, floorH));
            p.setBrush(QColor(40, 30, 20));
            p.drawRect(QRectF((left + right) / 2 - 4, y + 5, 8, 11));
        }
        // the measures: the whole height and one floor
        p.setPen(QPen(pal::goldLight, 2));
        const double mx = 296;
        p.drawLine(QPointF(mx, ground - 12 * floorH), QPointF(mx, ground));
        p.drawLine(QPointF(mx - 6, ground - 12 * floorH), QPointF(mx + 6, ground - 12 * floorH));
        p.drawLine(QPointF(mx - 6, ground), QPointF(mx + 6, ground));
        tablet(p, QRectF(310, 122, 92, 40), QStringLiteral("36 m"), 24);
        const double fx = 168;
        p.drawLine(QPointF(fx, ground - floorH), QPointF(fx, ground));
        p.drawLine(QPointF(fx - 5, ground - floorH), QPointF(fx + 5, ground - floorH));
        p.drawLine(QPointF(fx - 5, ground), QPointF(fx + 5, ground));
        tablet(p, QRectF(84, 226, 76, 36), QStringLiteral("3 m"), 22);
        p.fillRect(QRectF(150, ground, 160, 8), pal::stone);
    }
    return strip(still, [](QPainter &p, int f) {
        // the beacon's fire on the top, and gulls round the tower
        drawFlame(p, QPointF(229, 26), 22, f, F);
        for (int i = 0; i < 3; ++i) {
            const double a = phase(f) + i * 2.1;
            bird(p, QPointF(229 + std::cos(a) * 110, 70 + std::sin(a) * 26 + i * 30), 6, (f + i * 4) % F);
        }
        waterGlints(p, QRectF(0, 270, W, 26), f, 6121, 16);
    });
}

// ---- 613: three chests ----------------------------------------------------------------

// The chests fill the places the screen listens to, in picture coordinates: A the tall
// one on the left (0..83 x 23..271), B the long one in the middle (110..308 x 83..181),
// C the tall narrow one on the right (350..418 x 23..271).
void chest(QPainter &p, const QRectF &r, const QColor &wood, const QString &letter, bool standing)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, wood.darker(140));
    g.setColorAt(0.5, wood);
    g.setColorAt(1, wood.darker(150));
    p.setPen(QPen(QColor(40, 24, 10), 2));
    p.setBrush(g);
    p.drawRect(r);
    // the lid and the gold fittings
    const QRectF lid = standing ? QRectF(r.left(), r.top(), r.width(), r.height() * 0.12)
                                : QRectF(r.left(), r.top(), r.width(), r.height() * 0.28);
    p.setBrush(wood.lighter(115));
    p.drawRect(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    for (const double k : {0.1, 0.9})
        p.drawRect(QRectF(r.left() + r.width() * k - 4, r.top(), 8, r.height()));
    p.drawRect(QRectF(r.left(), lid.bottom() - 3, r.width(), 6));
    p.setBrush(pal::goldDark);
    p.drawRoundedRect(QRectF(r.center().x() - 7, lid.bottom() + 4, 14, 18), 3, 3);
    p.restore();
    const QPointF badge = standing ? QPointF(r.center().x(), r.top() + r.height() * 0.55)
                                   : QPointF(r.center().x(), r.top() + r.height() * 0.66);
    letterBadge(p, badge, std::min(20.0, r.width() * 0.3), letter);
}

QImage threeChests()
{
    QImage still = chamber(6131, pal::sand.darker(165));
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        // the stone table under the middle chest
        p.setPen(QPen(QColor(40, 30, 20), 2));
        p.setBrush(pal::stone);
        p.drawRect(QRectF(124, 181, 170, 14));
        p.drawRect(QRectF(136, 195, 20, 60));
        p.drawRect(QRectF(262, 195, 20, 60));
        chest(p, QRectF(2, 23, 81, 248), QColor(150, 90, 40), QStringLiteral("A"), true);
        chest(p, QRectF(110, 83, 198, 98), QColor(120, 70, 34), QStringLiteral("B"), false);
        chest(p, QRectF(350, 23, 68, 248), QColor(140, 84, 44), QStringLiteral("C"), true);
    }
    return strip(still, [](QPainter &p, int f) {
        torches(p, f, 100, 330);
        // a gleam of gold slips from under the chests now and then
        Dice dice(6132);
        for (int i = 0; i < 6; ++i) {
            const QPointF c(dice.real(100, 340), dice.real(262, 292));
            const double tw = std::max(0.0, std::sin(phase(f) * 2 + i));
            p.setPen(QPen(QColor(255, 240, 170, int(200 * tw)), 1.2));
            p.drawLine(c - QPointF(5 * tw, 0), c + QPointF(5 * tw, 0));
            p.drawLine(c - QPointF(0, 5 * tw), c + QPointF(0, 5 * tw));
        }
    });
}

// ---- 614: the target (640x480, the whole screen) --------------------------------------

QImage target()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(190), 64, 32, 6141);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The lines of the riddle stand over the bottom, the name over the top.
    fillVertical(p, QRectF(0, 0, 640, 52), QColor(0, 0, 0, 220), QColor(0, 0, 0, 60));
    darkenBottom(p, QRectF(0, 0, 640, 480), 0.72, 250);
    // The rings round the centre the screen aims at (310, 230): the ring edges at 16, 32,
    // 51, 68, 85 and 102 pixels, in the colours of a painted shield.
    const QPointF c(310, 230);
    const double edges[] = {102, 85, 68, 51, 32, 16};
    const QColor colours[] = {pal::linen, pal::lapis, pal::turquoise, pal::redBright, pal::lapisDark, pal::gold};
    p.setPen(QPen(QColor(40, 26, 16), 3));
    p.setBrush(QColor(70, 46, 24));
    p.drawEllipse(c, 112, 112);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(40, 26, 16), 1.5));
        p.setBrush(colours[i]);
        p.drawEllipse(c, edges[i], edges[i]);
    }
    // the stand and two arrows that missed, stuck in the wall
    p.setPen(QPen(QColor(60, 36, 16), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(250, 330), QPointF(226, 356));
    p.drawLine(QPointF(370, 330), QPointF(394, 356));
    for (const QPointF &a : {QPointF(520, 150), QPointF(96, 290)}) {
        p.setPen(QPen(QColor(90, 60, 30), 3));
        p.drawLine(a, a + QPointF(36, -18));
        p.setPen(QPen(pal::red, 3));
        p.drawLine(a + QPointF(28, -14), a + QPointF(40, -24));
        p.drawLine(a + QPointF(28, -14), a + QPointF(42, -12));
    }
    drawTorch(p, QPointF(60, 70), 100, 2, 8);
    drawTorch(p, QPointF(580, 70), 100, 5, 8);
    return img;
}

// ---- 615: the clock with Roman numerals -----------------------------------------------

// The dial's centre and the radius the numerals stand on: IV falls on (245, 185), the
// middle of the square the screen listens to.
const QPointF dialCentre(245 - 95 * 0.8660254, 185 - 95 * 0.5);
constexpr double numeralRadius = 95;

QImage romanClock()
{
    QImage still = blankImage(W, H);
    drawStoneWall(still, QRect(0, 0, W, H), pal::sand.darker(150), 48, 24, 6151);
    {
        QPainter p(&still);
        p.setRenderHint(QPainter::Antialiasing);
        // a column on the right with Roman numbers carved in it
        QLinearGradient col(340, 0, 420, 0);
        col.setColorAt(0, QColor(190, 180, 160));
        col.setColorAt(0.5, QColor(240, 234, 220));
        col.setColorAt(1, QColor(170, 160, 140));
        p.fillRect(QRectF(346, 20, 74, 264), col);
        p.fillRect(QRectF(336, 10, 94, 14), QColor(220, 212, 196));
        p.fillRect(QRectF(336, 280, 94, 14), QColor(220, 212, 196));
        p.setPen(QPen(QColor(150, 140, 120), 1));
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(354 + i * 12, 26), QPointF(354 + i * 12, 278));
        // the dial: a wooden case, a pale face and the twelve numerals
        p.setPen(QPen(QColor(50, 30, 14), 3));
        p.setBrush(QColor(110, 66, 30));
        p.drawEllipse(dialCentre, 128, 128);
        QRadialGradient face(dialCentre, 118);
        face.setColorAt(0, QColor(252, 244, 222));
        face.setColorAt(1, QColor(226, 208, 168));
        p.setBrush(face);
        p.setPen(QPen(pal::goldDark, 3));
        p.drawEllipse(dialCentre, 118, 118);
        const char *numerals[] = {"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
        const QFont font = gameFont(QStringLiteral("Head"), 22, true);
        for (int h = 0; h < 12; ++h) {
            const double a = h * M_PI / 6;
            const QPointF at = dialCentre + QPointF(std::sin(a) * numeralRadius, -std::cos(a) * numeralRadius);
            drawText(p, QRectF(at.x() - 24, at.y() - 14, 48, 28), QString::fromLatin1(numerals[h]), font, pal::ink);
        }
        // the little door the cuckoo comes out of, over XII
        p.setPen(QPen(QColor(50, 30, 14), 2));
        p.setBrush(QColor(80, 46, 20));
        p.drawRect(QRectF(dialCentre.x() - 12, dialCentre.y() - 70, 24, 22));
    }
    return strip(still, [](QPainter &p, int f) {
        // the hands go round, the pendulum swings under the case
        const double minute = phase(f);
        const double hour = phase(f) / 12 + 0.9;
        p.setPen(QPen(pal::ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(dialCentre, dialCentre + QPointF(std::sin(hour) * 50, -std::cos(hour) * 50));
        p.setPen(QPen(pal::ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(dialCentre, dialCentre + QPointF(std::sin(minute) * 76, -std::cos(minute) * 76));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::goldDark);
        p.drawEllipse(dialCentre, 6, 6);
        const double swing = std::sin(phase(f)) * 0.35;
        const QPointF hinge = dialCentre + QPointF(0, 112);
        const QPointF bob = hinge + QPointF(std::sin(swing) * 30, std::cos(swing) * 30);
        p.setPen(QPen(pal::goldDark, 3));
        p.drawLine(hinge, bob);
        p.setBrush(pal::gold);
        p.drawEllipse(bob, 8, 8);
    });
}

// ---- 616: Zarethon's golden mask ------------------------------------------------------

} // namespace

// Frame 0 is the mask as the final screen shows it; the later frames let a gleam of light
// cross the gold, so the corridor's box has something to play.
QImage goldenMaskStrip(const QImage &mask)
{
    const int w = mask.width();
    const int h = mask.height();
    return frameStrip(w, h, F, [&](QPainter &p, int f) {
        p.drawImage(0, 0, mask);
        if (f == 0)
            return;
        QImage gleam(w, h, QImage::Format_ARGB32_Premultiplied);
        gleam.fill(Qt::transparent);
        {
            QPainter g(&gleam);
            const double x = -60 + (w + 120) * double(f) / (F - 1);
            QLinearGradient band(x - 30, 0, x + 30, h * 0.4);
            band.setColorAt(0, QColor(255, 255, 230, 0));
            band.setColorAt(0.5, QColor(255, 255, 230, 150));
            band.setColorAt(1, QColor(255, 255, 230, 0));
            g.fillRect(gleam.rect(), band);
            // only where the mask is, not on the black around it
            g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QImage alpha = mask.convertToFormat(QImage::Format_ARGB32);
            for (int yy = 0; yy < h; ++yy) {
                auto *line = reinterpret_cast<QRgb *>(alpha.scanLine(yy));
                for (int xx = 0; xx < w; ++xx)
                    line[xx] = qGray(line[xx]) > 24 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0);
            }
            g.drawImage(0, 0, alpha);
        }
        p.drawImage(0, 0, gleam);
    });
}

namespace {

QList<PictureRecipe> korrPictures()
{
    const QSize corridor(W * F, H);
    return {
        {QStringLiteral("zar601"), corridor, landOfTheNile},
        {QStringLiteral("zar602"), corridor, sleeper},
        {QStringLiteral("zar603"), corridor, threePyramids},
        {QStringLiteral("zar604"), corridor, howOld},
        {QStringLiteral("zar605"), corridor, heavyStone},
        {QStringLiteral("zar606"), corridor, greatRiver},
        {QStringLiteral("zar607"), corridor, squareCourtyard},
        {QStringLiteral("zar608"), corridor, builderKing},
        {QStringLiteral("zar609"), corridor, hunterInTheSky},
        {QStringLiteral("zar609a"), corridor, pyramidsLikeTheBelt},
        {QStringLiteral("zar610"), corridor, stoneGuard},
        {QStringLiteral("zar611"), corridor, tuneForElise},
        {QStringLiteral("zar612"), corridor, tallTower},
        {QStringLiteral("zar613"), corridor, threeChests},
        {QStringLiteral("zar614"), {640, 480}, target},
        {QStringLiteral("zar615"), corridor, romanClock},
    };
}

const PictureGroup korrGroup(&korrPictures);

} // namespace

} // namespace datagen
