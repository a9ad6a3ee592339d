// Pictures of the units room and the lottery after it: the scribe's measuring wall with
// its ten rows, the scribe with the royal cubit rod, the two marks, and the lottery hall
// with the ten tickets, the wheel's window and its button.
#include "Paint.h"
#include "Pictures.h"

#include "rooms/number/term/TermLook.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

namespace look = rooms::termlook;

// The sheet the ten rows are written on, clear of the scribe's niche and the column at
// the right where the side panel's button stands.
const QRect sheet(160, 48, 414, 406);

void drawLintel(QPainter &p)
{
    fillVertical(p, QRectF(0, 0, 640, 46), QColor(14, 11, 9), QColor(30, 22, 15));
    p.fillRect(QRectF(0, 43, 640, 2), pal::goldDark);
    p.fillRect(QRectF(0, 45, 640, 1), pal::gold);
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

// The royal cubit: a rod of seven palms, each of four fingers, with a numeral on every
// palm; horizontal from `left` along `top`, `length` long.
void drawCubitRod(QPainter &p, QPointF topLeft, double length, double thick)
{
    const QRectF rod(topLeft, QSizeF(length, thick));
    QLinearGradient g(rod.topLeft(), rod.bottomLeft());
    g.setColorAt(0, pal::sandLight);
    g.setColorAt(0.5, pal::sand);
    g.setColorAt(1, pal::sandDark);
    p.setPen(QPen(pal::stoneDark, 1));
    p.setBrush(g);
    p.drawRect(rod);
    const double palm = length / 7.0;
    for (int f = 1; f < 28; ++f) {
        const double x = rod.left() + f * palm / 4.0;
        const bool whole = f % 4 == 0;
        p.setPen(QPen(whole ? pal::red : pal::ink, whole ? 1.6 : 0.8));
        p.drawLine(QPointF(x, rod.top()), QPointF(x, rod.top() + thick * (whole ? 0.9 : 0.35)));
    }
    for (int k = 1; k <= 7; ++k)
        drawEgyptianNumeral(p, k, QPointF(rod.left() + (k - 1) * palm + 4, rod.bottom() - 2), thick * 0.45,
                            pal::lapisDark);
}

// The wall of the units room: the sheet with its rows and the marks' sunk tiles, the
// scribe's niche on the left, a papyrus column on the right, a cubit rod along the dado.
QImage unitsChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(170), 64, 32, 5101);
    drawPapyrus(img, sheet, 5102);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    // the rows: a register line under each, the answer's place a lighter recess, the
    // mark's place a sunk tile
    for (int i = 1; i <= 10; ++i) {
        const double top = look::rowTop(i);
        p.setPen(QPen(QColor(170, 120, 70, 110), 1));
        p.setBrush(QColor(255, 250, 232, 110));
        p.drawRoundedRect(QRectF(look::answerLeft - 4, top - 2, look::answerWidth + 8, look::rowHeight + 4), 5, 5);
        const QRectF tile = QRectF(look::markRect(i)).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(pal::goldDark, 1.2));
        p.setBrush(QColor(120, 96, 60, 90));
        p.drawRect(tile);
        if (i < 10) {
            const double y = top + look::rowHeight + 4;
            p.setPen(QPen(QColor(150, 60, 40, 120), 1.2));
            p.drawLine(QPointF(sheet.left() + 8, y), QPointF(sheet.right() - 8, y));
        }
    }
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(sheet).adjusted(1, 1, -1, -1));
    // the scribe's niche, dark, in a gold frame; above it the signs of measure
    const QRectF niche = QRectF(look::scribeRect).adjusted(-3, -3, 3, 3);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(QColor(16, 12, 8));
    p.drawRect(niche);
    drawMotif(p, QStringLiteral("eye"), QRectF(34, 60, 96, 40), pal::lapisLight.lighter(140));
    drawMotif(p, QStringLiteral("feather"), QRectF(70, 100, 24, 30), pal::turquoise);
    drawMotif(p, QStringLiteral("ankh"), QRectF(62, 404, 36, 44), pal::gold);
    // the column at the right, where the side panel's button stands
    p.end();
    {
        const QRect column(578, 96, 62, 384);
        drawStoneWall(img, column, pal::sand.darker(150), 64, 32, 5103);
        QPainter c(&img);
        c.setRenderHint(QPainter::Antialiasing);
        const QRectF shaft(column.left() + 12, column.top() + 40, column.width() - 24, column.height() - 40);
        QLinearGradient g(shaft.topLeft(), shaft.topRight());
        g.setColorAt(0, pal::sandDark);
        g.setColorAt(0.45, pal::sandLight);
        g.setColorAt(1, pal::stone);
        c.fillRect(shaft, g);
        const QColor bands[] = {pal::lapis, pal::redBright, pal::turquoise};
        for (double y = shaft.top() + 90; y < shaft.bottom() - 20; y += 110)
            for (int b = 0; b < 3; ++b)
                c.fillRect(QRectF(shaft.left(), y + b * 5, shaft.width(), 4), bands[b]);
        QPainterPath cap;
        cap.moveTo(shaft.left(), shaft.top() + 2);
        cap.cubicTo(shaft.left() - 10, shaft.top() - 20, column.left() - 2, column.top() + 14, column.left(), column.top());
        cap.lineTo(column.right() + 1, column.top());
        cap.cubicTo(column.right() + 2, column.top() + 14, shaft.right() + 10, shaft.top() - 20, shaft.right(),
                    shaft.top() + 2);
        cap.closeSubpath();
        c.setPen(QPen(pal::goldDark, 1.5));
        c.setBrush(pal::turquoise.darker(130));
        c.drawPath(cap);
        c.fillRect(QRectF(574, 46, 66, 50), QColor(30, 22, 15));
        // the dado with the cubit rod
        fillVertical(c, QRectF(0, 456, 578, 24), QColor(40, 30, 20), QColor(14, 10, 8));
        drawCubitRod(c, QPointF(sheet.left() + 40, 460), 330, 16);
    }
    addGrain(img, img.rect(), 2, 5104);
    return img;
}

// The scribe of measures in his niche, the cubit rod upright in his hand; a gleam runs up
// the rod and the lamp beside him flickers.
QImage scribeStrip()
{
    const int w = look::scribeRect.width();
    const int h = look::scribeRect.height();
    const int frames = look::scribeFrames;
    return frameStrip(w, h, frames, [w, h, frames](QPainter &p, int f) {
        p.setRenderHint(QPainter::Antialiasing);
        fillVertical(p, QRectF(0, 0, w, h), QColor(26, 19, 12), QColor(12, 9, 6));
        // the glow of the lamp on the back wall
        QRadialGradient glow(QPointF(30, 70), 90);
        const int a = 70 + 25 * ((f * 3) % frames) / frames;
        glow.setColorAt(0, QColor(240, 170, 70, a));
        glow.setColorAt(1, QColor(240, 170, 70, 0));
        p.fillRect(QRectF(0, 0, w, h), glow);
        drawTorch(p, QPointF(26, 50), 70, f, frames);
        // the floor
        p.fillRect(QRectF(0, h - 18, w, 18), QColor(50, 36, 22));
        drawFigure(p, QPointF(74, h - 18), 190, pal::linen, pal::skin);
        // the rod, held upright in front of him
        const QRectF rod(108, 40, 9, h - 62);
        QLinearGradient g(rod.topLeft(), rod.topRight());
        g.setColorAt(0, pal::sandLight);
        g.setColorAt(1, pal::sandDark);
        p.setPen(QPen(pal::stoneDark, 1));
        p.setBrush(g);
        p.drawRect(rod);
        for (int k = 1; k < 7; ++k) {
            const double y = rod.top() + rod.height() * k / 7.0;
            p.setPen(QPen(pal::red, 1.4));
            p.drawLine(QPointF(rod.left(), y), QPointF(rod.right(), y));
        }
        // the hand round the rod
        p.setPen(QPen(pal::skin.darker(140), 1));
        p.setBrush(pal::skin);
        p.drawEllipse(QPointF(rod.center().x(), 128), 7, 6);
        // the gleam climbing the rod
        const double gy = rod.bottom() - (rod.height() - 20) * f / double(frames - 1) - 10;
        QLinearGradient gl(QPointF(0, gy - 14), QPointF(0, gy + 14));
        gl.setColorAt(0, QColor(255, 240, 180, 0));
        gl.setColorAt(0.5, QColor(255, 240, 180, 200));
        gl.setColorAt(1, QColor(255, 240, 180, 0));
        p.fillRect(QRectF(rod.left(), gy - 14, rod.width(), 28), gl);
        p.setPen(QPen(pal::goldDark, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 1, w - 2, h - 2));
    });
}

// The marks: a turquoise tile with a gold ankh and a tick (right), a red tile crossed out
// (wrong).
QImage unitMark(bool right)
{
    const QSize s = look::markSize;
    QImage img = blankImage(s.width(), s.height(), right ? pal::turquoise.darker(150) : pal::red.darker(120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? pal::turquoise.lighter(130) : pal::redBright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, s.width() - 3, s.height() - 3));
    if (right) {
        drawMotif(p, QStringLiteral("ankh"), QRectF(8, 3, 16, 21), pal::gold);
        QPainterPath tick;
        tick.moveTo(36, 14);
        tick.lineTo(45, 22);
        tick.lineTo(66, 5);
        p.setPen(QPen(pal::goldLight, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else {
        p.setPen(QPen(pal::sandLight, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 6), QPointF(48, 21));
        p.drawLine(QPointF(48, 6), QPointF(28, 21));
    }
    return img;
}

// A cartouche: a rounded gold-rimmed frame.
void drawCartouche(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.setPen(QPen(pal::goldDark, 3));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.height() / 2.6, r.height() / 2.6);
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), r.height() / 3, r.height() / 3);
}

// The lottery hall: ten numbered tickets along the top, the dark board of the messages,
// the wheel's window at the top right, the cartouche of the chance and the plinth of the
// button.
QImage lotteryHall()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 46, 640, 434), pal::sand.darker(230), 56, 28, 5201);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLintel(p);
    // the tickets 1..10, each a small papyrus with its number in Egyptian numerals
    for (int k = 1; k <= 10; ++k) {
        const QRectF t(40 + (k - 1) * 45, 60, 38, 52);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(pal::papyrus);
        p.drawRoundedRect(t, 4, 4);
        p.setPen(QPen(pal::red, 1));
        p.drawLine(QPointF(t.left() + 4, t.top() + 8), QPointF(t.right() - 4, t.top() + 8));
        // up to nine strokes must fit the ticket's width
        const double size = k < 6 ? 22 : k < 10 ? 15 : 22;
        drawEgyptianNumeral(p, k, QPointF(t.left() + 4, t.bottom() - 8), size, pal::ink);
    }
    // the wheel's window: rays of a sun behind the frame
    const QPointF sun = QRectF(look::frameRect).center();
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        p.setPen(QPen(QColor(224, 176, 64, 120), 3));
        p.drawLine(sun + QPointF(std::cos(a) * 50, std::sin(a) * 42), sun + QPointF(std::cos(a) * 64, std::sin(a) * 54));
    }
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(QColor(16, 20, 48));
    p.drawRect(QRectF(look::frameRect).adjusted(6, 6, -6, -6));
    // the board of the messages
    const QRectF board = look::messageArea;
    fillVertical(p, board, QColor(22, 16, 10, 235), QColor(10, 8, 6, 235));
    drawBorder(p, board.adjusted(-8, -8, 8, 8), 8);
    p.fillRect(board, QColor(14, 10, 7));
    // the cartouche of the chance
    drawCartouche(p, QRectF(look::chanceRect).adjusted(-14, -2, 14, 2), QColor(18, 14, 30));
    // the plinth of the button
    const QRectF plinth = QRectF(look::buttonRect).adjusted(-10, -8, 10, 12);
    fillVertical(p, plinth, pal::stone, pal::stoneDark);
    p.setPen(QPen(pal::gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plinth);
    // the dado
    fillVertical(p, QRectF(0, 462, 640, 18), QColor(40, 30, 20), QColor(14, 10, 8));
    drawBorder(p, QRectF(-14, 456, 668, 8), 8);
    drawMotif(p, QStringLiteral("scarab"), QRectF(300, 414, 40, 38), pal::gold);
    p.end();
    addGrain(img, img.rect(), 2, 5202);
    return img;
}

// The frame round the wheel's number: gold, with a lapis window.
QImage numberFrame()
{
    const QSize s = look::frameRect.size();
    QImage img = blankImage(s.width(), s.height(), QColor(30, 22, 15));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(0.5, pal::gold);
    g.setColorAt(1, pal::goldDark);
    p.setPen(QPen(pal::goldDark.darker(140), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, s.width() - 2, s.height() - 2), 8, 8);
    // the window behind LSkylt, with room round the number
    const QRectF window(QRectF(look::numberRect).translated(-look::frameRect.topLeft()).adjusted(-12, -2, 12, 2));
    p.setPen(QPen(pal::goldDark.darker(150), 2));
    p.setBrush(pal::lapisDark);
    p.drawRect(window);
    for (double x : {8.0, s.width() - 8.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, s.height() / 2.0), 3.5, 3.5);
    }
    return img;
}

// The lottery button: a round lapis knob in a gold ring with a scarab, lit from above.
QImage lotteryButton()
{
    const QSize s = look::buttonRect.size();
    QImage img = blankImage(s.width(), s.height(), pal::stone);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(1.5, 0.5, s.width() - 3, s.height() - 1.5);
    QRadialGradient ring(outer.center() - QPointF(6, 8), outer.width() * 0.7);
    ring.setColorAt(0, pal::goldLight);
    ring.setColorAt(1, pal::goldDark);
    p.setPen(QPen(pal::goldDark.darker(150), 1));
    p.setBrush(ring);
    p.drawEllipse(outer);
    const QRectF inner = outer.adjusted(6, 6, -6, -6);
    QRadialGradient knob(inner.center() - QPointF(5, 6), inner.width() * 0.8);
    knob.setColorAt(0, pal::lapisLight);
    knob.setColorAt(1, pal::lapisDark);
    p.setBrush(knob);
    p.drawEllipse(inner);
    drawMotif(p, QStringLiteral("scarab"), inner.adjusted(5, 5, -5, -5), pal::gold);
    return img;
}

QList<PictureRecipe> termPictures()
{
    return {
        {QStringLiteral("zarterm"), {640, 480}, unitsChamber},
        {QStringLiteral("zarterma"),
         {look::scribeRect.width() * look::scribeFrames, look::scribeRect.height()},
         scribeStrip},
        {QStringLiteral("zar515"), look::markSize, [] { return unitMark(true); }},
        {QStringLiteral("zar515g"), look::markSize, [] { return unitMark(false); }},
        {QStringLiteral("zarlott"), {640, 480}, lotteryHall},
        {QStringLiteral("zar411a"), look::frameRect.size(), numberFrame},
        {QStringLiteral("zar218"), look::buttonRect.size(), lotteryButton},
    };
}

const PictureGroup termGroup(&termPictures);

} // namespace

} // namespace datagen
