// Pictures of the report screen: the king's scroll that the player opens (a frame
// strip), the starry tomb ceiling above it and the stone floor below.
#include "Logo.h"
#include "Paint.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// The strip's frames: 110 x 307, black is see-through. The scroll keeps to the
// top 240 pixels, because the screen writes its offer in three lines across
// the lower part of the frame.
constexpr int frameW = 110;
constexpr int frameH = 307;
constexpr int frames = 20;
constexpr double rodTop = 16;      // the upper rod's centre
constexpr double openBottom = 226; // the lower roll's centre when the scroll is open
const QRectF sheet(14, rodTop, 82, openBottom - rodTop);

QPainterPath starPath(QPointF c, double radius)
{
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rad = k % 2 ? radius * 0.4 : radius;
        const QPointF pt = c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
        if (k == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    return star;
}

// What the open scroll says without words: the king's emblem, a line of signs,
// a stair with an arrow going up (the joker takes the player one room up) and
// the red seal with the sign of life.
QImage scrollFace()
{
    const int w = int(sheet.width());
    const int h = int(sheet.height());
    QImage img = blankImage(w, h, pal::papyrus);
    drawPapyrus(img, img.rect(), 3060);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The emblem in a cartouche.
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(QColor(36, 26, 16));
    p.drawRoundedRect(QRectF(w / 2.0 - 22, 12, 44, 50), 20, 20);
    drawEmblem(p, QRectF(w / 2.0 - 18, 17, 36, 40), 1.0, -1);
    // A register of signs between red ochre lines.
    p.setPen(QPen(QColor(150, 60, 40, 170), 1.2));
    p.drawLine(QPointF(6, 70), QPointF(w - 6, 70));
    p.drawLine(QPointF(6, 90), QPointF(w - 6, 90));
    drawMotif(p, QStringLiteral("ankh"), QRectF(8, 72, 12, 16), pal::ink);
    drawMotif(p, QStringLiteral("eye"), QRectF(24, 74, 24, 13), pal::lapis);
    drawMotif(p, QStringLiteral("feather"), QRectF(52, 72, 8, 16), pal::ink);
    drawMotif(p, QStringLiteral("scarab"), QRectF(63, 72, 13, 16), pal::turquoise.darker(130));
    // The stair and the arrow up.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    for (int s = 0; s < 4; ++s)
        p.drawRect(QRectF(14 + s * 10, 140 - (s + 1) * 9, 54 - s * 10, 9));
    p.setPen(QPen(pal::goldDark, 1));
    for (int s = 0; s < 4; ++s)
        p.drawLine(QPointF(14 + s * 10, 140 - (s + 1) * 9), QPointF(68, 140 - (s + 1) * 9));
    p.setPen(QPen(pal::red, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(22, 124), QPointF(50, 98));
    p.drawPolyline(QPolygonF{QPointF(38, 98), QPointF(51, 97), QPointF(50, 110)});
    // The seal: red wax, gold sign of life.
    QRadialGradient wax(QPointF(w / 2.0 - 4, 166), 20);
    wax.setColorAt(0, pal::redBright);
    wax.setColorAt(1, pal::red.darker(130));
    p.setPen(QPen(pal::red.darker(160), 1));
    p.setBrush(wax);
    QPainterPath blob;
    for (int k = 0; k <= 24; ++k) {
        const double a = k * 2 * M_PI / 24;
        const double r = 17 + (k % 3 == 0 ? 2.0 : 0.0);
        const QPointF pt(w / 2.0 + std::cos(a) * r, 170 + std::sin(a) * r);
        if (k == 0)
            blob.moveTo(pt);
        else
            blob.lineTo(pt);
    }
    p.drawPath(blob);
    drawMotif(p, QStringLiteral("ankh"), QRectF(w / 2.0 - 8, 158, 16, 24), pal::goldLight);
    // Small stars in the corners, as on the ceiling above.
    for (QPointF c : {QPointF(9, 9), QPointF(w - 9, 9), QPointF(9, h - 30), QPointF(w - 9, h - 30)})
        p.fillPath(starPath(c, 4), pal::goldDark);
    return img;
}

// A rod of the scroll: dark wood with gold knobs, centred on y.
void drawRod(QPainter &p, double y, double radius)
{
    QLinearGradient wood(0, y - radius, 0, y + radius);
    wood.setColorAt(0, QColor(150, 104, 58));
    wood.setColorAt(0.45, QColor(112, 72, 36));
    wood.setColorAt(1, QColor(58, 36, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(10, y - radius, 90, 2 * radius), radius * 0.6, radius * 0.6);
    for (double x : {6.0, 104.0}) {
        QRadialGradient knob(QPointF(x - 1, y - 1), radius + 2);
        knob.setColorAt(0, pal::goldLight);
        knob.setColorAt(1, pal::goldDark);
        p.setBrush(knob);
        p.drawEllipse(QPointF(x, y), radius * 0.75 + 1, radius + 1);
    }
}

// The papyrus still rolled up at the bottom: a cylinder of sheet around the lower rod.
void drawRoll(QPainter &p, double y, double radius)
{
    QLinearGradient paper(0, y - radius, 0, y + radius);
    paper.setColorAt(0, pal::papyrus);
    paper.setColorAt(0.5, pal::sand);
    paper.setColorAt(1, pal::sandDark.darker(120));
    p.setPen(QPen(pal::sandDark.darker(140), 1));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(13, y - radius, 84, 2 * radius), radius * 0.5, radius * 0.5);
    p.setPen(QPen(QColor(150, 120, 70, 120), 1));
    for (double d = -radius + 3; d < radius - 1; d += 3)
        p.drawLine(QPointF(15, y + d), QPointF(95, y + d));
    drawRod(p, y, std::max(4.0, radius * 0.55));
}

// Frame f of the scroll: 0 closed and sealed, the last one wide open.
void drawScrollFrame(QPainter &p, int f, const QImage &face)
{
    p.fillRect(QRect(0, 0, frameW, frameH), pal::black);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = double(f) / (frames - 1);
    const double eased = t * t * (3 - 2 * t);
    const double rollRadius = 10 - 3 * eased; // the roll thins as the sheet comes off it
    const double rollY = rodTop + 12 + eased * (openBottom - rodTop - 12);
    // A faint golden halo behind the closed scroll: it wants to be opened.
    if (f == 0) {
        // Flattened to an ellipse that fades out inside the frame on every side.
        p.save();
        p.translate(55, rodTop + 12);
        p.scale(1.0, 0.55);
        QRadialGradient halo(QPointF(0, 0), 52);
        halo.setColorAt(0, QColor(150, 108, 30, 150));
        halo.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(0, 0), 52, 52);
        p.restore();
    }
    // The sheet that has come off the roll, with its shadow on the right.
    const double shown = rollY - rodTop;
    if (shown > 2) {
        p.drawImage(QRectF(sheet.left(), rodTop, sheet.width(), shown), face, QRectF(0, 0, face.width(), shown));
        p.fillRect(QRectF(sheet.right() - 3, rodTop, 3, shown), QColor(120, 90, 50, 90));
    }
    drawRod(p, rodTop, 6);
    drawRoll(p, rollY, rollRadius);
    if (f == 0) {
        // The cord round the roll and its seal.
        p.setPen(QPen(pal::red, 2.5));
        p.drawLine(QPointF(55, rodTop - 6), QPointF(55, rollY + rollRadius));
        QRadialGradient wax(QPointF(53, rollY - 2), 10);
        wax.setColorAt(0, pal::redBright);
        wax.setColorAt(1, pal::red.darker(130));
        p.setPen(QPen(pal::red.darker(160), 1));
        p.setBrush(wax);
        p.drawEllipse(QPointF(55, rollY), 9, 9);
        drawMotif(p, QStringLiteral("ankh"), QRectF(50, rollY - 7, 10, 14), pal::goldLight);
    }
}

QImage scrollStrip()
{
    const QImage face = scrollFace();
    return frameStrip(frameW, frameH, frames, [&face](QPainter &p, int f) { drawScrollFrame(p, f, face); });
}

// The ceiling above the report (640 x 80): gold stars on lapis, as in the tombs.
// In the middle, where the count of jokers stands in red (400 x 42 at 114, 34), the
// night is deeper and starless, so that the red reads and the place looks right
// while it is still empty.
QImage ceiling()
{
    QImage img = blankImage(640, 80, pal::lapisDark);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, 640, 80), pal::lapisDark.darker(130), pal::lapisDark);
    const QRectF quiet(96, 24, 448, 56);
    Dice dice(3100);
    for (double y = 14; y < 74; y += 20) {
        const double shift = (int(y) / 20) % 2 ? 14 : 0;
        for (double x = 10 + shift; x < 636; x += 28) {
            const QPointF c(x + dice.real(-1, 1), y + dice.real(-1, 1));
            if (quiet.adjusted(-6, -6, 6, 6).contains(c))
                continue;
            p.fillPath(starPath(c, 5), pal::gold.darker(110));
        }
    }
    // The deeper night in the middle, fading out at its edges.
    p.save();
    p.translate(quiet.center());
    p.scale(1.0, quiet.height() / quiet.width());
    QRadialGradient deep(QPointF(0, 0), quiet.width() / 2);
    deep.setColorAt(0, QColor(4, 6, 18, 250));
    deep.setColorAt(0.75, QColor(4, 6, 18, 220));
    deep.setColorAt(1, QColor(4, 6, 18, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawEllipse(QPointF(0, 0), quiet.width() / 2, quiet.width() / 2);
    p.restore();
    // The beams at the edges of the ceiling.
    p.fillRect(QRectF(0, 0, 640, 4), pal::goldDark);
    p.fillRect(QRectF(0, 77, 640, 3), pal::goldDark);
    p.end();
    addGrain(img, img.rect(), 3, 3101);
    return img;
}

// The floor below the report (640 x 80): flagstones coming out of the dark
// towards the viewer. Silver lines of text stand over all of it, so it stays dark
// and plain: no border, no bright joint.
QImage floorStones()
{
    QImage img = blankImage(640, 80);
    drawStoneWall(img, QRect(0, 0, 640, 80), pal::stoneDark.darker(150), 80, 16, 3090);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Joints running to the vanishing point, far above the screen's middle.
    p.setPen(QPen(QColor(8, 6, 4, 170), 1.2));
    for (int i = -10; i <= 10; ++i)
        p.drawLine(QPointF(320 + i * 34, 0), QPointF(320 + i * 96, 80));
    // The far end lies in the dark; the near stones catch a little torchlight.
    QLinearGradient dark(0, 0, 0, 80);
    dark.setColorAt(0, QColor(0, 0, 0, 255));
    dark.setColorAt(0.35, QColor(0, 0, 0, 190));
    dark.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, 640, 80), dark);
    QRadialGradient torch(QPointF(320, 110), 260);
    torch.setColorAt(0, QColor(150, 100, 40, 40));
    torch.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, 640, 80), torch);
    return img;
}

QList<PictureRecipe> reportPictures()
{
    return {
        {QStringLiteral("zar306"), {frameW * frames, frameH}, scrollStrip},
        {QStringLiteral("zar309"), {640, 80}, floorStones},
        {QStringLiteral("zar310"), {640, 80}, ceiling},
    };
}

const PictureGroup group(&reportPictures);

} // namespace

} // namespace datagen
