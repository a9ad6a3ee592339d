// The cipher room's chamber: a stela that pairs the sacred signs with numbers, the
// room's name on a papyrus plaque under it, the long scroll the secret word is written
// on in numbers, and the dark recess where the guessed letters stand.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// The room writes its black title at (124, 232, 400 x 37) and its black numbers at
// (100, 296, 540 x 49): both need light papyrus under them. Its black panel of letters
// and tries stands at (161, 370, 369 x 83). The clock and the room number cover the top
// corners, the side panel's button the bottom right from (579, 408).
const QRect plaque(112, 226, 424, 50);
const QRect scroll(100, 288, 532, 64);
const QRect panel(161, 370, 369, 83);
const QRect stela(176, 56, 288, 156);

// A papyrus-bundle column with painted bands and an open lotus capital, as in the
// other chambers.
void drawColumn(QImage &img, const QRect &r)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shaft(r.left() + 10, r.top() + 34, r.width() - 20, r.height() - 34);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, pal::sandDark);
    g.setColorAt(0.45, pal::sandLight);
    g.setColorAt(1, pal::stone);
    p.fillRect(shaft, g);
    p.setPen(QPen(QColor(120, 90, 50, 120), 1));
    for (double x = shaft.left() + 7; x < shaft.right() - 3; x += 7)
        p.drawLine(QPointF(x, shaft.top() + 4), QPointF(x, shaft.bottom()));
    const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
    for (double y = shaft.top() + 70; y < shaft.bottom() - 20; y += 120)
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    QPainterPath cap;
    cap.moveTo(shaft.left(), shaft.top() + 2);
    cap.cubicTo(shaft.left() - 10, shaft.top() - 18, r.left() - 2, r.top() + 12, r.left(), r.top());
    cap.lineTo(r.right() + 1, r.top());
    cap.cubicTo(r.right() + 2, r.top() + 12, shaft.right() + 10, shaft.top() - 18, shaft.right(), shaft.top() + 2);
    cap.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::turquoise.darker(130));
    p.drawPath(cap);
    p.setPen(QPen(pal::gold, 1.5));
    for (int i = 1; i < 5; ++i) {
        const double x = r.left() + r.width() * i / 5.0;
        p.drawLine(QPointF(x, r.top() + 2), QPointF(r.center().x() + (x - r.center().x()) * 0.45, shaft.top()));
    }
}

// The stela: a round-topped slab of pale limestone with the winged sun in its lunette
// and the code the room is about carved in two registers: each sign over the number it
// stands for, written the Egyptian way (one stroke, two strokes ...).
void drawStela(QImage &img)
{
    QPainterPath slab;
    const QRectF r(stela);
    slab.moveTo(r.left(), r.bottom());
    slab.lineTo(r.left(), r.top() + 40);
    slab.cubicTo(r.left(), r.top() - 6, r.right(), r.top() - 6, r.right(), r.top() + 40);
    slab.lineTo(r.right(), r.bottom());
    slab.closeSubpath();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Its shadow on the wall, then the stone.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawPath(slab.translated(6, 5));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(232, 214, 172));
        g.setColorAt(1, QColor(196, 168, 118));
        p.setBrush(g);
        p.setPen(QPen(pal::stoneDark, 2));
        p.drawPath(slab);
    }
    addGrain(img, stela.adjusted(2, 8, -2, -2), 5, 11601);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawWingedSun(p, QPointF(r.center().x(), r.top() + 22), 1.3);
    // The registers' rules, cut into the stone.
    const QColor cut(120, 88, 46);
    p.setPen(QPen(cut, 1.6));
    for (double y : {r.top() + 44.0, r.top() + 98.0, r.bottom() - 8.0})
        p.drawLine(QPointF(r.left() + 12, y), QPointF(r.right() - 12, y));
    // Five signs, each over its number: the key of a code.
    const char *signs[] = {"ankh", "eye", "feather", "scarab", "ankh"};
    const QColor tints[] = {pal::goldDark, pal::lapis, pal::turquoise.darker(120), pal::goldDark, pal::red};
    const double step = (r.width() - 40) / 5.0;
    for (int i = 0; i < 5; ++i) {
        const double cx = r.left() + 20 + step * (i + 0.5);
        const double w = i == 1 ? 40 : 24;
        drawMotif(p, QString::fromLatin1(signs[i]), QRectF(cx - w / 2, r.top() + 52, w, 40), tints[i]);
        // The equals sign of the scribes: two short strokes, then the number.
        p.setPen(QPen(cut, 1.4));
        p.drawLine(QPointF(cx - 6, r.top() + 104), QPointF(cx + 6, r.top() + 104));
        drawEgyptianNumeral(p, i + 1, QPointF(cx - (i + 1) * 3.2, r.bottom() - 14), 24, QColor(90, 60, 28));
    }
}

// A wall torch either side of the stela lights it.
void drawTorchLight(QPainter &p, QPointF at)
{
    QRadialGradient glow(at, 120);
    glow.setColorAt(0, QColor(255, 190, 90, 90));
    glow.setColorAt(1, QColor(255, 190, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, 120, 120);
}

// The plaque of the room's name: a papyrus panel in a gold frame on the wall.
void drawPlaque(QImage &img)
{
    drawPapyrus(img, plaque, 11602);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 28, 16), 1));
    p.drawRect(QRectF(plaque).adjusted(-1.5, -1.5, 0.5, 0.5));
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRect(QRectF(plaque).adjusted(1, 1, -1, -1));
    // Small lotus ends left and right of the name.
    for (double x : {double(plaque.left()) - 12, double(plaque.right()) + 12}) {
        p.setPen(QPen(pal::goldDark, 1.2));
        p.setBrush(pal::turquoise.darker(120));
        QPainterPath bud;
        const QPointF c(x, plaque.center().y());
        bud.moveTo(c + QPointF(0, 10));
        bud.cubicTo(c + QPointF(-9, 2), c + QPointF(-6, -10), c + QPointF(0, -12));
        bud.cubicTo(c + QPointF(6, -10), c + QPointF(9, 2), c + QPointF(0, 10));
        p.drawPath(bud);
    }
}

// The scroll of numbers: unrolled papyrus with a rolled end at each side.
void drawScroll(QImage &img)
{
    const QRect sheet = scroll.adjusted(14, 6, -14, -6);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 100));
        p.drawRect(QRectF(sheet).translated(4, 5));
    }
    drawPapyrus(img, sheet, 11603);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Faint ruling where the numbers stand.
    p.setPen(QPen(QColor(150, 60, 40, 70), 1));
    p.drawLine(QPointF(sheet.left() + 8, sheet.top() + 6), QPointF(sheet.right() - 8, sheet.top() + 6));
    p.drawLine(QPointF(sheet.left() + 8, sheet.bottom() - 6), QPointF(sheet.right() - 8, sheet.bottom() - 6));
    for (double x : {double(scroll.left()) + 7, double(scroll.right()) - 7}) {
        const QRectF roll(x - 9, scroll.top(), 18, scroll.height());
        QLinearGradient g(roll.topLeft(), roll.topRight());
        g.setColorAt(0, pal::sandDark);
        g.setColorAt(0.4, pal::papyrus);
        g.setColorAt(1, pal::stone);
        p.setPen(QPen(QColor(90, 64, 34), 1));
        p.setBrush(g);
        p.drawRoundedRect(roll, 8, 6);
        p.setBrush(QColor(90, 64, 34));
        p.drawEllipse(QPointF(x, scroll.top() + 3), 6, 3);
        p.drawEllipse(QPointF(x, scroll.bottom() - 3), 6, 3);
    }
}

// The recess of the letters: a sunk, gold-edged niche that the black panel fills.
void drawRecess(QPainter &p)
{
    const QRectF outer = QRectF(panel).adjusted(-8, -8, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 17, 10));
    p.drawRect(outer);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(1, 1, -1, -1));
    p.setPen(QPen(pal::gold, 1));
    p.drawRect(outer.adjusted(4, 4, -4, -4));
}

QImage cipherChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(165), 64, 32, 11600);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawTorchLight(p, QPointF(128, 96));
        drawTorchLight(p, QPointF(512, 96));
        // The floor: a darker course under the panel.
        fillVertical(p, QRectF(0, 362, 640, 118), QColor(40, 29, 18), QColor(16, 12, 8));
        p.fillRect(QRectF(0, 360, 640, 2), pal::goldDark);
    }
    drawColumn(img, QRect(14, 52, 60, 308));
    drawColumn(img, QRect(566, 52, 60, 308));
    drawStela(img);
    drawPlaque(img);
    drawScroll(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawChamberLintel(p, {320});
    drawTorch(p, QPointF(128, 70), 70, 0, 1);
    drawTorch(p, QPointF(512, 70), 70, 0, 1);
    drawRecess(p);
    p.end();
    addGrain(img, QRect(0, 360, 640, 120), 2, 11604);
    return img;
}

QList<PictureRecipe> chiffPictures()
{
    return {
        {QStringLiteral("zar116"), {640, 480}, cipherChamber},
    };
}

const PictureGroup group(&chiffPictures);

} // namespace

} // namespace datagen
