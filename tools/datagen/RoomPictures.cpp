// Pictures of the mental-arithmetic room: its chamber wall and the dark relief of
// its timed variant.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace datagen {

namespace {

// The room writes its ten tasks in two columns of five rows: black question text
// from x 4 (left) and x 267 (right), the answer boxes and marks up to x 290 and
// x 560, rows from y 108 to 404. All of that must stay light papyrus. Above it the
// red room title stands at (66, 10, 500 x 31) and needs a dark ground; the
// instruction memo (6, 48) and the fixed-order notice (140, 426) are black boxes
// that sit on the dark bands.
const QRect writingField(0, 100, 574, 312);
const int rowTop[] = {108, 170, 232, 294, 356};
const int rowHeight = 48;

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 46), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 43, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 45, 640, 1), pal::gold);
    // The winged sun over the door, either side of the title.
    for (double x : {33.0, 607.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 22), 8, 8);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 8, 20);
            wing.quadTo(x + side * 20, 10, x + side * 30, 16);
            wing.lineTo(x + side * 28, 22);
            wing.quadTo(x + side * 18, 22, x + side * 8, 26);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
}

// A band of hieroglyphs between two gold lines: the signs of life, sight, truth
// and rebirth with numbers written the Egyptian way between them.
void drawGlyphFrieze(QPainter &p, const QRectF &band, unsigned seed)
{
    p.fillRect(band, QColor(36, 26, 16));
    p.fillRect(QRectF(band.left(), band.top(), band.width(), 2), pal::goldDark);
    p.fillRect(QRectF(band.left(), band.bottom() - 2, band.width(), 2), pal::goldDark);
    const char *signs[] = {"ankh", "eye", "feather", "scarab"};
    const QColor tints[] = {pal::gold, pal::lapisLight.lighter(150), pal::turquoise, pal::gold};
    Dice dice(seed);
    const double h = band.height() - 10;
    double x = band.left() + 8;
    for (int i = 0; x + h < band.right(); ++i) {
        const int s = i % 4;
        const double w = s == 1 ? h * 1.6 : h * 0.8;
        drawMotif(p, QString::fromLatin1(signs[s]), QRectF(x, band.top() + 5, w, h), tints[s]);
        x += w + 8;
        if (x + h * 1.6 >= band.right())
            break;
        const int value = dice.integer(2, 9) + 10 * dice.integer(0, 3);
        drawEgyptianNumeral(p, value, QPointF(x, band.bottom() - 6), h * 0.62, pal::sand);
        x += h * 1.6 + 8;
    }
}

// A papyrus-bundle column with its painted bands and an open lotus capital.
void drawColumn(QImage &img, const QRect &r)
{
    drawStoneWall(img, r, pal::sand.darker(150), 64, 32, 4021);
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
    for (double y = shaft.top() + 90; y < shaft.bottom() - 20; y += 110) {
        for (int b = 0; b < 3; ++b)
            p.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
    }
    // the capital: an open lotus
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

// The slots of the ten tasks: each row a register ruled in red ochre, each task a
// lighter recess with a small number of its own at the edge, as a scribe's sheet.
void drawTaskSlots(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 2; ++col) {
            const QRectF slot(col == 0 ? 2 : 290, rowTop[row], col == 0 ? 284 : 280, rowHeight);
            p.setPen(QPen(QColor(170, 120, 70, 110), 1));
            p.setBrush(QColor(255, 250, 232, 95));
            p.drawRoundedRect(slot, 7, 7);
        }
        // A register line between the rows, clear of the text.
        if (row < 4) {
            const double y = rowTop[row] + rowHeight + 7;
            p.setPen(QPen(QColor(150, 60, 40, 130), 1.5));
            p.drawLine(QPointF(8, y), QPointF(566, y));
        }
    }
}

QImage headChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(170), 64, 32, 4020);
    drawPapyrus(img, writingField, 4022);
    drawColumn(img, QRect(578, 96, 62, 384));
    QPainter p(&img);
    drawLintel(p);
    drawGlyphFrieze(p, QRectF(0, 50, 574, 44), 4023);
    p.fillRect(QRectF(574, 46, 66, 50), QColor(30, 22, 15));
    drawTaskSlots(p);
    // The papyrus' frame: a lapis and gold edge all round the sheet.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(writingField).adjusted(1, 1, -1, -1));
    // The dado: a painted band of squares over a dark floor course.
    fillVertical(p, QRectF(0, 414, 578, 66), QColor(40, 30, 20), QColor(14, 10, 8));
    drawBorder(p, QRectF(-14, 414, 592, 12), 12);
    // Ten, the count of the tasks, either side of the place of the notice.
    drawEgyptianNumeral(p, 10, QPointF(58, 462), 26, pal::goldDark);
    drawEgyptianNumeral(p, 10, QPointF(548, 462), 26, pal::goldDark);
    return img;
}

// The star of the tomb ceilings, its points `radius` from the centre, pointing up.
QPainterPath fivePointedStar(QPointF c, double radius)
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

// The timed room's relief (460 x 340): a tomb ceiling at night, the sky goddess's
// stars and the sun's boat sailing through the twelve hours. The room writes its
// tasks in red over it wherever the hourglass throws it, so the whole relief is
// dark, its lines dim.
QImage nightRelief()
{
    const int w = 460;
    const int h = 340;
    QImage img = blankImage(w, h, QColor(8, 9, 20));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, w, h), QColor(6, 8, 22), QColor(12, 12, 30));
    const QColor dimGold(84, 64, 26);
    const QColor dimLapis(28, 40, 92);
    // The twelve hours: panels along the top, each with its star.
    p.setPen(QPen(dimGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, w - 12, h - 12));
    const double hourW = (w - 12) / 12.0;
    for (int i = 0; i < 12; ++i) {
        const QRectF cell(6 + i * hourW, 6, hourW, 26);
        p.setPen(QPen(dimGold, 1));
        p.drawRect(cell);
        p.fillPath(fivePointedStar(cell.center(), 8.0), i % 2 ? dimGold : QColor(78, 60, 24));
    }
    // A ceiling of small five-pointed stars in rows, as painted in the tombs.
    Dice dice(4140);
    for (double y = 50; y < h - 60; y += 30) {
        const double shift = (int(y) / 30) % 2 ? 15 : 0;
        for (double x = 20 + shift; x < w - 14; x += 30) {
            const QPointF c(x + dice.real(-1, 1), y + dice.real(-1, 1));
            p.fillPath(fivePointedStar(c, 4.0), QColor(66 + dice.integer(0, 18), 56, 24));
        }
    }
    // The sun's boat at the bottom, the red disc in it.
    const double by = h - 42;
    QPainterPath boat;
    boat.moveTo(110, by - 18);
    boat.quadTo(150, by + 16, w / 2.0, by + 16);
    boat.quadTo(w - 150, by + 16, w - 110, by - 18);
    boat.quadTo(w - 130, by, w / 2.0, by);
    boat.quadTo(130, by, 110, by - 18);
    p.setPen(QPen(dimGold, 1.5));
    p.setBrush(QColor(40, 30, 14));
    p.drawPath(boat);
    p.setPen(QPen(dimGold, 1));
    p.drawLine(QPointF(w / 2.0, by), QPointF(w / 2.0, by - 30));
    QRadialGradient sun(QPointF(w / 2.0, by - 40), 16);
    sun.setColorAt(0, QColor(120, 40, 24));
    sun.setColorAt(1, QColor(70, 20, 14));
    p.setPen(QPen(dimGold, 1));
    p.setBrush(sun);
    p.drawEllipse(QPointF(w / 2.0, by - 42), 14, 14);
    // The water of the night below the boat.
    p.setPen(QPen(dimLapis, 2));
    for (int row = 0; row < 2; ++row) {
        QPainterPath wave;
        const double y = h - 18 + row * 6;
        wave.moveTo(12, y);
        for (double x = 12; x < w - 14; x += 12) {
            wave.quadTo(x + 3, y - 4, x + 6, y);
            wave.quadTo(x + 9, y + 4, x + 12, y);
        }
        p.drawPath(wave);
    }
    p.end();
    addGrain(img, img.rect(), 3, 4141);
    return img;
}

} // namespace

QList<PictureRecipe> roomPictures()
{
    return {
        {QStringLiteral("zar402"), {640, 480}, headChamber},
        {QStringLiteral("zar414"), {460, 340}, nightRelief},
    };
}

} // namespace datagen
