// Pictures of the panels, buttons, clock, hourglass, rules sheet, door choice and logo.
#include "Fonts.h"
#include "Logo.h"
#include "Paint.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// The clock and room-number plaque: black 15-pixel text stands on it at x 0..8, y 4.
QImage plaque()
{
    QImage img = blankImage(78, 28, pal::sandLight);
    {
        QPainter p(&img);
        fillVertical(p, QRectF(0, 0, 78, 28), QColor(246, 232, 190), QColor(222, 196, 140));
    }
    addGrain(img, img.rect(), 4, 405);
    QPainter p(&img);
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRect(QRectF(1, 1, 76, 26));
    p.setPen(QPen(pal::lapis, 1));
    p.drawRect(QRectF(3.5, 3.5, 71, 21));
    return img;
}

// The highlight bar of the side panel's commands (78x27); the pressed face is brighter.
QImage highlight(bool pressed)
{
    QImage img = blankImage(78, 27);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 27);
    g.setColorAt(0, pressed ? pal::goldLight : pal::gold);
    g.setColorAt(0.5, pressed ? pal::gold : pal::goldDark);
    g.setColorAt(1, pressed ? pal::goldDark : pal::goldDark.darker(140));
    p.fillRect(QRectF(0, 0, 78, 27), g);
    p.fillRect(QRectF(0, 0, 6, 27), pal::lapis);
    p.fillRect(QRectF(72, 0, 6, 27), pal::lapis);
    p.setPen(QPen(pal::goldLight, 1));
    p.drawLine(QPointF(6, 0.5), QPointF(72, 0.5));
    p.setPen(QPen(QColor(50, 30, 8), 1));
    p.drawLine(QPointF(6, 26.5), QPointF(72, 26.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? pal::redBright : pal::red);
    p.drawEllipse(QPointF(3, 13.5), 2, 2);
    p.drawEllipse(QPointF(75, 13.5), 2, 2);
    return img;
}

// A lapis tablet with a gold rim, the face of the game's buttons; on 256-colour
// screens flat and without smoothing.
void drawTablet(QPainter &p, const QRectF &tab, bool highColour, const QColor &top, double rim, double radius)
{
    p.setRenderHint(QPainter::Antialiasing, highColour);
    if (highColour) {
        QLinearGradient g(tab.topLeft(), tab.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, pal::lapisDark);
        p.setBrush(g);
    } else {
        p.setBrush(top);
    }
    p.setPen(QPen(pal::gold, rim));
    p.drawRoundedRect(tab, radius, radius);
}

// The side-panel button (52x65): a scarab on a lapis tablet with a chevron; `open`
// is the face while the panel is out (chevron down: press to put it away).
QImage panelButton(bool open, bool highColour)
{
    QImage img = blankImage(52, 65);
    QPainter p(&img);
    drawTablet(p, QRectF(2, 2, 48, 61), highColour, open ? pal::lapisLight : pal::lapis, 2, 6);
    if (highColour)
        drawMotif(p, QStringLiteral("scarab"), QRectF(10, 6, 32, 34), open ? pal::goldLight : pal::gold);
    else
        drawMotif(p, QStringLiteral("scarab"), QRectF(10, 6, 32, 34), pal::gold);
    p.setPen(QPen(open ? pal::goldLight : pal::gold, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double y = 50;
    if (open)
        p.drawPolyline(QPolygonF{QPointF(16, y - 4), QPointF(26, y + 4), QPointF(36, y - 4)});
    else
        p.drawPolyline(QPolygonF{QPointF(16, y + 4), QPointF(26, y - 4), QPointF(36, y + 4)});
    return img;
}

// One hourglass picture (tick n of 1..14, 100x227 frames); the sand runs out over
// the ticks and trickles within each strip.
QImage hourglass(int tick)
{
    const int frames = 4;
    const double left = 1.0 - (tick - 1) / 13.0;  // sand left above, 1 at the start, 0 at tick 14
    return frameStrip(100, 227, frames, [left, tick](QPainter &p, int f) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRect(0, 0, 100, 227), pal::black);
        const double cx = 50;
        const double top = 22;
        const double mid = 113;
        const double bottom = 204;
        const double half = 34;
        // wooden caps and posts
        p.setPen(Qt::NoPen);
        p.setBrush(pal::goldDark);
        p.drawRoundedRect(QRectF(8, 6, 84, 14), 4, 4);
        p.drawRoundedRect(QRectF(8, 207, 84, 14), 4, 4);
        p.setBrush(pal::gold);
        p.drawRect(QRectF(12, 20, 6, 187));
        p.drawRect(QRectF(82, 20, 6, 187));
        QPainterPath glass;
        glass.moveTo(cx - half, top);
        glass.lineTo(cx + half, top);
        glass.cubicTo(cx + half, mid - 40, cx + 5, mid - 12, cx + 4, mid);
        glass.cubicTo(cx + 5, mid + 12, cx + half, mid + 40, cx + half, bottom);
        glass.lineTo(cx - half, bottom);
        glass.cubicTo(cx - half, mid + 40, cx - 5, mid + 12, cx - 4, mid);
        glass.cubicTo(cx - 5, mid - 12, cx - half, mid - 40, cx - half, top);
        p.setBrush(QColor(40, 60, 90));
        p.drawPath(glass);
        p.save();
        p.setClipPath(glass);
        // sand above: a level that sinks
        const double upperTop = mid - 8 - (mid - 8 - top - 6) * left;
        if (left > 0.001)
            p.fillRect(QRectF(0, upperTop, 100, mid - upperTop), pal::sand);
        // sand below: a heap that grows
        const double heap = (bottom - mid - 14) * (1.0 - left);
        QPainterPath pile;
        pile.moveTo(cx - half, bottom);
        pile.lineTo(cx - half, bottom - heap * 0.55);
        pile.quadTo(cx, bottom - heap * 1.25, cx + half, bottom - heap * 0.55);
        pile.lineTo(cx + half, bottom);
        pile.closeSubpath();
        p.fillPath(pile, pal::sandDark);
        // the trickle, with grains that move down from frame to frame
        if (tick < 14) {
            p.fillRect(QRectF(cx - 1, mid - 4, 2, bottom - heap - mid + 4), pal::sand);
            p.setBrush(pal::sandLight);
            for (int g = 0; g < 6; ++g) {
                const double y = mid + std::fmod(g * 16.0 + f * 4.0, bottom - heap - mid);
                p.drawEllipse(QPointF(cx + ((g + f) % 2 ? 1.5 : -1.5), y), 1.2, 1.2);
            }
        }
        p.restore();
        p.setPen(QPen(QColor(200, 220, 240, 160), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glass);
        p.setPen(QPen(QColor(255, 255, 255, 90), 2));
        p.drawLine(QPointF(cx - half + 8, top + 8), QPointF(cx - half + 14, mid - 40));
    });
}

// The rules and help sheet (509x400): a papyrus in a painted frame. The screens
// write the name at (59, 44) and the lines from y 72 to about 290 in sheet coordinates.
QImage rulesSheet()
{
    QImage img = blankImage(509, 400);
    drawPapyrus(img, QRect(8, 8, 493, 384), 411);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBorder(p, QRectF(0, 0, 509, 400), 14);
    // A quiet, lighter writing field, down to the motifs, so that the grey and
    // green lines read well.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 242, 218, 150));
    p.drawRoundedRect(QRectF(40, 34, 429, 308), 8, 8);
    p.setPen(QPen(QColor(150, 110, 60, 120), 1));
    p.drawLine(QPointF(56, 70), QPointF(452, 70));
    drawMotif(p, QStringLiteral("ankh"), QRectF(26, 342, 34, 44), pal::goldDark);
    drawMotif(p, QStringLiteral("ankh"), QRectF(449, 342, 34, 44), pal::goldDark);
    drawMotif(p, QStringLiteral("eye"), QRectF(212, 344, 85, 40), pal::lapis);
    return img;
}

// The door choice (640x480): the result screen chooses door 1 for a click at
// x 221..299 and door 2 at x 341..419, y above 300; the openings are exactly there.
QImage doors()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(125), 48, 24, 351);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // floor
    fillVertical(p, QRectF(0, 300, 640, 180), pal::stone, pal::stoneDark.darker(150));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    for (int i = 0; i < 12; ++i)
        p.drawLine(QPointF(320 + (i - 6) * 30, 300), QPointF(320 + (i - 6) * 140, 480));
    const QRect openings[] = {QRect(221, 96, 79, 204), QRect(341, 96, 79, 204)};
    for (int d = 0; d < 2; ++d) {
        const QRectF o = openings[d];
        // frame around the opening, outside the click region
        p.setPen(Qt::NoPen);
        p.setBrush(pal::goldDark);
        p.drawRect(o.adjusted(-10, -10, 10, 0));
        p.setBrush(pal::gold);
        p.drawRect(o.adjusted(-7, -7, 7, 0));
        // lintel with the door's number
        p.setBrush(pal::lapis);
        p.drawRect(QRectF(o.left() - 16, o.top() - 56, o.width() + 32, 40));
        p.setPen(QPen(pal::gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(o.left() - 16, o.top() - 56, o.width() + 32, 40));
        drawGoldText(p, QRectF(o.left() - 16, o.top() - 58, o.width() + 32, 44), QString::number(d + 1),
                     gameFont(QStringLiteral("Merlin"), 36), Qt::AlignCenter, 1.5);
        // the dark passage behind, with stairs going up into it
        QLinearGradient g(o.topLeft(), o.bottomLeft());
        g.setColorAt(0, QColor(6, 6, 12));
        g.setColorAt(1, QColor(40, 28, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(o);
        for (int s = 0; s < 6; ++s) {
            const double y = o.bottom() - s * 14;
            const double inset = s * 5;
            p.fillRect(QRectF(o.left() + inset, y - 14, o.width() - 2 * inset, 3), QColor(90, 70, 44, 200 - s * 25));
        }
    }
    // The keys that choose too: Left arrow (or 1) and Right arrow (or 2), as caps on the floor.
    for (int d = 0; d < 2; ++d) {
        const QRectF cap(openings[d].center().x() - 30, 330, 60, 44);
        p.setPen(QPen(pal::goldDark, 2));
        p.setBrush(pal::lapis);
        p.drawRoundedRect(cap, 7, 7);
        p.setPen(QPen(pal::goldLight, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const double dir = d == 0 ? -1 : 1;
        const QPointF c = cap.center();
        p.drawLine(c - QPointF(dir * 14, 0), c + QPointF(dir * 14, 0));
        p.drawPolyline(QPolygonF{c + QPointF(dir * 4, -9), c + QPointF(dir * 14, 0), c + QPointF(dir * 4, 9)});
    }
    drawTorch(p, QPointF(170, 110), 70, 0, 8);
    drawTorch(p, QPointF(320, 140), 60, 3, 8);
    drawTorch(p, QPointF(470, 110), 70, 5, 8);
    return img;
}

// A start-screen button (71x105): the story (a scroll) or the fast start (a sun over stairs).
QImage startButton(bool story, bool highColour)
{
    QImage img = blankImage(71, 105);
    QPainter p(&img);
    drawTablet(p, QRectF(2, 2, 67, 101), highColour, highColour ? pal::lapisLight : pal::lapis, 3, 8);
    if (story) {
        // a rolled papyrus
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(pal::papyrus);
        p.drawRect(QRectF(17, 22, 37, 60));
        p.setBrush(pal::sandDark);
        p.drawRoundedRect(QRectF(12, 16, 47, 10), 5, 5);
        p.drawRoundedRect(QRectF(12, 78, 47, 10), 5, 5);
        p.setPen(QPen(pal::ink, 1.5));
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(22, 32 + i * 8), QPointF(i % 2 ? 44 : 49, 32 + i * 8));
    } else {
        // a sun above stairs that climb to the right
        p.setPen(Qt::NoPen);
        p.setBrush(pal::gold);
        for (int s = 0; s < 4; ++s)
            p.drawRect(QRectF(12 + s * 12, 84 - (s + 1) * 12, 47 - s * 12, (s + 1) * 12 - (s ? 0 : 0)));
        QRadialGradient sun(QPointF(35, 30), 16);
        sun.setColorAt(0, pal::goldLight);
        sun.setColorAt(1, pal::redBright);
        p.setBrush(sun);
        p.drawEllipse(QPointF(35, 30), 13, 13);
        p.setPen(QPen(pal::goldLight, 2));
        for (int a = 0; a < 8; ++a) {
            const double t = a * 3.14159 / 4;
            p.drawLine(QPointF(35 + 16 * std::cos(t), 30 + 16 * std::sin(t)),
                       QPointF(35 + 21 * std::cos(t), 30 + 21 * std::sin(t)));
        }
    }
    return img;
}

// The game's icon (34x34).
QImage icon()
{
    QImage img = blankImage(34, 34, pal::lapisDark);
    QPainter p(&img);
    drawEmblem(p, QRectF(0, 0, 34, 34), 1.0, -1);
    return img;
}

// A burning torch on a stone pillar (frames of 81x137), the result screen's decoration.
// The screen leaves out pure black, so the torch stands on the picture behind it: the
// frames are drawn on nothing and then cut out whole, every pixel either the torch's
// own (never pure black) or pure black. Half-covered edge pixels go to whichever side
// covers more, and the faint glow, which would leave a dark fringe, is left out.
QImage torchStrip()
{
    constexpr int w = 81;
    constexpr int h = 137;
    constexpr int frames = 8;
    QImage strip(w * frames, h, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int f = 0; f < frames; ++f) {
        QImage frame(w, h, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        {
            QPainter p(&frame);
            drawTorch(p, QPointF(40.5, 14), 120, f, frames);
        }
        frame = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            auto *out = reinterpret_cast<QRgb *>(strip.scanLine(y)) + f * w;
            for (int x = 0; x < w; ++x) {
                const QRgb c = in[x];
                if (qAlpha(c) < 128) {
                    out[x] = qRgb(0, 0, 0);
                    continue;
                }
                out[x] = qRgb(std::max(qRed(c), 1), std::max(qGreen(c), 1), std::max(qBlue(c), 1));
            }
        }
    }
    return strip.convertToFormat(QImage::Format_RGB32);
}

// The small torch of the story's dark step (frames of 100x150).
QImage smallTorchStrip()
{
    return frameStrip(100, 150, 8, [](QPainter &p, int f) {
        p.fillRect(QRect(0, 0, 100, 150), pal::black);
        drawTorch(p, QPointF(50, 22), 124, f, 8);
    });
}

// The logo strip (frames of 100x110): the emblem is built course by course over
// frames 0..23 (shown slowly), the eye opening on frame 23, then a gleam runs over
// it in frames 24..31 (fast).
QImage logoStrip()
{
    return frameStrip(100, 110, 32, [](QPainter &p, int f) {
        p.fillRect(QRect(0, 0, 100, 110), pal::black);
        const double build = std::min(1.0, f / 23.0);
        const double glint = f >= 24 ? (f - 23) / 8.0 : -1;
        drawEmblem(p, QRectF(0, 5, 100, 100), build, glint);
    });
}

// The Danish edition's badge beside the start screen's title (and its black face).
QImage danishBadge()
{
    QImage img = blankImage(100, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(pal::red);
    p.setPen(QPen(pal::gold, 2));
    p.drawRoundedRect(QRectF(2, 2, 96, 56), 6, 6);
    // the white cross of the Danish flag, in gold
    p.setPen(Qt::NoPen);
    p.setBrush(pal::sandLight);
    p.drawRect(QRectF(28, 4, 8, 52));
    p.drawRect(QRectF(4, 26, 92, 8));
    drawGoldText(p, QRectF(38, 4, 58, 24), QStringLiteral("DK"), gameFont(QStringLiteral("Merlin"), 18));
    return img;
}

} // namespace

QList<PictureRecipe> shellPictures()
{
    QList<PictureRecipe> list{
        {QStringLiteral("zar405"), {78, 28}, plaque},
        {QStringLiteral("butUp1"), {78, 27}, [] { return highlight(false); }},
        {QStringLiteral("butUp2"), {78, 27}, [] { return highlight(true); }},
        {QStringLiteral("zar413a"), {52, 65}, [] { return panelButton(true, false); }},
        {QStringLiteral("zar413b"), {52, 65}, [] { return panelButton(false, false); }},
        {QStringLiteral("zar413c"), {52, 65}, [] { return panelButton(true, true); }},
        {QStringLiteral("zar413d"), {52, 65}, [] { return panelButton(false, true); }},
        {QStringLiteral("zar411"), {509, 400}, rulesSheet},
        {QStringLiteral("zar351"), {640, 480}, doors},
        {QStringLiteral("zar412a"), {71, 105}, [] { return startButton(false, false); }},
        {QStringLiteral("zar412b"), {71, 105}, [] { return startButton(true, false); }},
        {QStringLiteral("zar412c"), {71, 105}, [] { return startButton(true, true); }},
        {QStringLiteral("zar412d"), {71, 105}, [] { return startButton(false, true); }},
        {QStringLiteral("bblack"), {640, 480}, [] { return blankImage(640, 480); }},
        {QStringLiteral("mblack"), {100, 60}, [] { return blankImage(100, 60); }},
        {QStringLiteral("dan/logo"), {100, 60}, danishBadge},
        {QStringLiteral("ALogo"), {3200, 110}, logoStrip},
        {QStringLiteral("zareico"), {34, 34}, icon},
        {QStringLiteral("torch"), {648, 137}, torchStrip},
        {QStringLiteral("zar407"), {800, 150}, smallTorchStrip},
    };
    for (int tick = 1; tick <= 14; ++tick)
        list.append({QStringLiteral("zar415%1").arg(tick), {400, 227}, [tick] { return hourglass(tick); }});
    return list;
}

} // namespace datagen
