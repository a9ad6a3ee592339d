// The pairs game's chamber and its cards: the back every card shows face down, the
// papyrus a turned card shows under its sum, and the wall with the stone table the
// 24 cards lie on.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// The room lays its cards 68 x 84 in four rows of six from (61, 50), 90 px apart
// (x 61..579, y 50..404), above the side-panel button at the bottom right (y 404 on); the red title stands at (26, 8, 589 x 36)
// on the lintel, the gold tries caption and number at y 431..469 on the floor band.
constexpr int cardW = 68;
constexpr int cardH = 84;
const QRectF table(44, 47, 552, 368);
constexpr double floorTop = 420;

QRect cardPlace(int i) { return {61 + (i % 6) * 90, 50 + (i / 6) * 90, cardW, cardH}; }

// A card's outline: the room leaves out the colour of the bottom-left pixel, so the
// corners outside it are pure black and nothing inside is.
QPainterPath cardOutline() { QPainterPath path; path.addRoundedRect(QRectF(0.5, 0.5, cardW - 1, cardH - 1), 6, 6); return path; }

// The painted content of a card, clipped to its outline on a black ground.
QImage onCard(const QImage &content)
{
    QImage img = blankImage(cardW, cardH, pal::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(cardOutline());
    p.drawImage(0, 0, content);
    p.setClipping(false);
    p.setPen(QPen(pal::stoneDark, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardOutline());
    return img;
}

// A row of small painted squares, red, turquoise and gold, as on the friezes.
void drawSquares(QPainter &p, double y, double left, double right, double size)
{
    const QColor colours[] = {pal::redBright, pal::turquoise, pal::gold};
    int k = 0;
    for (double x = left; x + size <= right + 0.1; x += size + 2, ++k)
        p.fillRect(QRectF(x, y, size, size), colours[k % 3]);
}

// The back: a lapis stone tile framed in gold, the eye that sees everything in the
// middle and a frieze of squares at either end. Every card shows the same back.
QImage cardBack()
{
    QImage content = blankImage(cardW, cardH, pal::lapisDark);
    {
        QPainter p(&content);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient stone(0, 0, cardW, cardH);
        stone.setColorAt(0, pal::lapisLight);
        stone.setColorAt(0.5, pal::lapis);
        stone.setColorAt(1, pal::lapisDark);
        p.fillRect(QRectF(0, 0, cardW, cardH), stone);
        // Gold flecks in the stone, the same on every card.
        Dice dice(4100);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 26; ++i) {
            p.setBrush(QColor(236, 196, 90, dice.integer(90, 190)));
            p.drawEllipse(QPointF(dice.real(5, cardW - 5), dice.real(5, cardH - 5)), 0.7, 0.7);
        }
        // The gold frame and, inside it, a thin line.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::gold, 3));
        p.drawRoundedRect(QRectF(3, 3, cardW - 6, cardH - 6), 4, 4);
        p.setPen(QPen(pal::goldDark, 1));
        p.drawRoundedRect(QRectF(7.5, 7.5, cardW - 15, cardH - 15), 3, 3);
        drawSquares(p, 11, 12, cardW - 12, 4);
        drawSquares(p, cardH - 15, 12, cardW - 12, 4);
        // The eye in a gold cartouche.
        const QRectF cartouche(13, 25, cardW - 26, cardH - 50);
        p.setPen(QPen(pal::goldLight, 1.5));
        p.setBrush(QColor(16, 30, 86, 200));
        p.drawRoundedRect(cartouche, 12, 12);
        drawMotif(p, QStringLiteral("eye"), cartouche.adjusted(4, 8, -4, -8), pal::goldLight);
    }
    addGrain(content, content.rect(), 5, 4101);
    return onCard(content);
}

// The turned card: papyrus in a gold frame, its middle plain for the sum written on
// it, a lotus bud in each corner and a red register line above and below the text.
QImage cardFace()
{
    QImage content = blankImage(cardW, cardH, pal::papyrus);
    drawPapyrus(content, content.rect(), 4102);
    {
        QPainter p(&content);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::gold, 3));
        p.drawRoundedRect(QRectF(2.5, 2.5, cardW - 5, cardH - 5), 4, 4);
        p.setPen(QPen(pal::goldDark, 1));
        p.drawRoundedRect(QRectF(6.5, 6.5, cardW - 13, cardH - 13), 3, 3);
        p.setPen(QPen(QColor(150, 60, 40, 170), 1.2));
        p.drawLine(QPointF(12, 20), QPointF(cardW - 12, 20));
        p.drawLine(QPointF(12, cardH - 20), QPointF(cardW - 12, cardH - 20));
        // Lotus buds at the corners, inside the frame.
        p.setPen(Qt::NoPen);
        for (const QPointF c : {QPointF(12, 13), QPointF(cardW - 12, 13), QPointF(12, cardH - 13),
                                QPointF(cardW - 12, cardH - 13)}) {
            p.setBrush(pal::turquoise);
            p.drawEllipse(c, 2.6, 2.6);
            p.setBrush(pal::redBright);
            p.drawEllipse(c, 1.1, 1.1);
        }
        drawMotif(p, QStringLiteral("ankh"), QRectF(cardW / 2.0 - 4, 8, 8, 11), pal::goldDark);
        drawMotif(p, QStringLiteral("ankh"), QRectF(cardW / 2.0 - 4, cardH - 19, 8, 11), pal::goldDark);
    }
    return onCard(content);
}

// A slender papyrus-bundle column with painted bands and an open lotus capital.
void drawColumn(QPainter &p, const QRectF &r)
{
    p.save();
    const QRectF shaft(r.left() + 6, r.top() + 24, r.width() - 12, r.height() - 24);
    QLinearGradient g(shaft.topLeft(), shaft.topRight());
    g.setColorAt(0, pal::sandDark);
    g.setColorAt(0.45, pal::sandLight);
    g.setColorAt(1, pal::stone);
    p.fillRect(shaft, g);
    p.setPen(QPen(QColor(120, 90, 50, 120), 1));
    for (double x = shaft.left() + 6; x < shaft.right() - 3; x += 6)
        p.drawLine(QPointF(x, shaft.top() + 4), QPointF(x, shaft.bottom()));
    const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
    for (double y = shaft.top() + 70; y < shaft.bottom() - 16; y += 110)
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    QPainterPath cap;
    cap.moveTo(shaft.left(), shaft.top() + 2);
    cap.cubicTo(shaft.left() - 6, shaft.top() - 12, r.left() - 2, r.top() + 8, r.left(), r.top());
    cap.lineTo(r.right(), r.top());
    cap.cubicTo(r.right() + 2, r.top() + 8, shaft.right() + 6, shaft.top() - 12, shaft.right(), shaft.top() + 2);
    cap.closeSubpath();
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::turquoise.darker(130));
    p.drawPath(cap);
    p.restore();
}

// The chamber: a lintel for the title, the game table of dark polished stone framed in
// gold with a shallow recess for each card (an empty recess is a pair found), papyrus
// columns at either side and the floor band where the tries are counted.
QImage memChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, int(floorTop) - 46), pal::sand.darker(170), 64, 32, 4103);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(320, 220), 380);
    light.setColorAt(0, QColor(255, 214, 140, 36));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 46, 640, floorTop - 46), light);

    fillVertical(p, QRectF(0, 0, 640, 46), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 43, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 45, 640, 1), pal::gold);
    drawWingedSun(p, QPointF(33, 24));
    drawWingedSun(p, QPointF(607, 24));

    drawColumn(p, QRectF(3, 46, 36, floorTop - 46));
    drawColumn(p, QRectF(601, 46, 36, floorTop - 46));

    // The table: its shadow, a gold rim, and the dark stone top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(table.translated(4, 5), 10, 10);
    QLinearGradient top(table.topLeft(), table.bottomRight());
    top.setColorAt(0, QColor(58, 44, 32));
    top.setColorAt(1, QColor(30, 22, 16));
    p.setPen(QPen(pal::gold, 3));
    p.setBrush(top);
    p.drawRoundedRect(table, 10, 10);
    p.setPen(QPen(pal::lapis, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(table.adjusted(5, 5, -5, -5), 7, 7);
    // The recesses of the 24 cards, a little larger than a card.
    for (int i = 0; i < 24; ++i) {
        const QRectF r = QRectF(cardPlace(i)).adjusted(-3, -3, 3, 3);
        p.setPen(QPen(QColor(150, 108, 30, 120), 1));
        p.setBrush(QColor(14, 10, 7, 150));
        p.drawRoundedRect(r, 7, 7);
        drawMotif(p, QStringLiteral("scarab"), QRectF(r.center().x() - 10, r.center().y() - 12, 20, 24),
                  QColor(150, 108, 30, 70));
    }

    // The floor band under a frieze of squares.
    drawBorder(p, QRectF(-14, floorTop, 668, 10), 10);
    fillVertical(p, QRectF(0, floorTop + 10, 640, 480 - floorTop - 10), QColor(34, 25, 17), QColor(8, 6, 4));
    // Twelve, the pairs to find, in numerals at the left end of the band.
    drawEgyptianNumeral(p, 12, QPointF(16, 466), 22, pal::goldDark);
    p.end();
    addGrain(img, QRect(0, 46, 640, int(floorTop) - 46), 4, 4104);
    return img;
}

QList<PictureRecipe> memPictures()
{
    return {
        {QStringLiteral("zar410"), {cardW, cardH}, cardBack},
        {QStringLiteral("zar410a"), {cardW, cardH}, cardFace},
        {QStringLiteral("zar410b"), {640, 480}, memChamber},
    };
}

const PictureGroup group(&memPictures);

} // namespace

} // namespace datagen
