// The number-guessing room's chamber: the scribe's sheet of twelve ruled registers the
// room writes its clues, guesses and signs on, under the dark lintel of the room's name.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// The room puts its red title at (70, 4, 500 x 36) on the lintel, its opening line and
// verdict at (14, 52, 556 x 30), the two captions at (422, 84) and (496, 84), and the
// twelve rows from y 116, 29 pixels apart, each 26 high: the clue from x 28 (396 px),
// the black guess box at (432, +1, 58 x 24), the sign at (500, 72 px). All of that is
// light papyrus; the clue ink is dark brown. The side panel's button stands over the
// bottom right corner, so the sheet ends at x 576 and a column fills the rest.
const QRect sheet(6, 50, 570, 424);
constexpr int rowTop = 116;
constexpr int rowStep = 29;
constexpr int rowHeight = 26;
constexpr int rows = 12;
constexpr double boxLeft = 432;
constexpr double boxWidth = 58;
const QColor ochre(150, 60, 40);

// A papyrus-bundle column with painted bands and an open lotus capital, as in the
// other chambers.
void drawColumn(QImage &img, const QRect &r)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shaft(r.left() + 12, r.top() + 40, r.width() - 24, r.height() - 40);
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
    cap.cubicTo(shaft.left() - 10, shaft.top() - 20, r.left() - 2, r.top() + 14, r.left(), r.top());
    cap.lineTo(r.right() + 1, r.top());
    cap.cubicTo(r.right() + 2, r.top() + 14, shaft.right() + 10, shaft.top() - 20, shaft.right(), shaft.top() + 2);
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

// The head of the sheet, over the clue column: the four signs, and between them the
// Egyptian signs of one, ten and a hundred, the three places of X's digits; the ochre
// rule under it closes the captions.
void drawHeadBand(QPainter &p)
{
    const char *signs[] = {"eye", "ankh", "scarab", "feather"};
    const QColor tints[] = {pal::lapis, pal::goldDark, pal::turquoise.darker(120), ochre};
    const int places[] = {100, 10, 1};
    const double step = 100;
    for (int i = 0; i < 4; ++i) {
        const double cx = 44 + i * step;
        const double w = i == 0 ? 30 : 16;
        drawMotif(p, QString::fromLatin1(signs[i]), QRectF(cx - w / 2, 88, w, 20), tints[i]);
        if (i < 3)
            drawEgyptianNumeral(p, places[i], QPointF(cx + step / 2 - 6, 107), 17, QColor(120, 84, 40));
    }
    p.setPen(QPen(QColor(ochre.red(), ochre.green(), ochre.blue(), 170), 1.5));
    p.drawLine(QPointF(sheet.left() + 8, 113), QPointF(sheet.right() - 8, 113));
}

// The twelve registers: a lighter strip for each row with its number at the edge, the
// columns of guess and sign set off by ochre rules, a sunk slot where each guess goes.
void drawRegisters(QPainter &p)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < rows; ++i) {
        const double top = rowTop + i * rowStep;
        p.setPen(QPen(QColor(170, 120, 70, 90), 1));
        p.setBrush(QColor(255, 250, 232, i % 2 ? 70 : 105));
        p.drawRoundedRect(QRectF(10, top - 1, sheet.right() - 14, rowHeight + 2), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 30, 70));
        p.drawRoundedRect(QRectF(boxLeft - 3, top - 1, boxWidth + 6, rowHeight + 2), 4, 4);
        p.setPen(QColor(150, 60, 40, 170));
        p.drawText(QRectF(8, top, 16, rowHeight), Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
    p.setPen(QPen(QColor(ochre.red(), ochre.green(), ochre.blue(), 120), 1.2));
    const double bottom = rowTop + (rows - 1) * rowStep + rowHeight + 3;
    for (double x : {boxLeft - 8, boxLeft + boxWidth + 5})
        p.drawLine(QPointF(x, 86), QPointF(x, bottom));
}

QImage numberChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(170), 64, 32, 3040);
    drawPapyrus(img, sheet, 3041);
    drawColumn(img, QRect(578, 96, 62, 384));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawChamberLintel(p, {33, 607});
    p.fillRect(QRectF(576, 46, 64, 50), QColor(30, 22, 15));
    drawHeadBand(p);
    drawRegisters(p);
    // The sheet's frame: gold over a dark edge, as the other scribes' sheets.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 28, 16), 1));
    p.drawRect(QRectF(sheet).adjusted(-1, -1, 0, 0));
    p.setPen(QPen(pal::goldDark, 2));
    p.drawRect(QRectF(sheet).adjusted(1, 1, -1, -1));
    p.end();
    addGrain(img, QRect(0, 46, 640, 434), 2, 3042);
    return img;
}

QList<PictureRecipe> gisPictures()
{
    return {
        {QStringLiteral("zar304"), {640, 480}, numberChamber},
    };
}

const PictureGroup group(&gisPictures);

} // namespace

} // namespace datagen
