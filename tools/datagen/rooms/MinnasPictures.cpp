// Pictures of the memory and clock rooms: the chamber with its night-sky window where
// the numbers flash and the clock hangs, the marks of a right and a wrong answer, and
// the little watcher in the corner that opens its eye while something is to be seen.
#include "Paint.h"
#include "Pictures.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

// Where the room puts its controls (see Unminnas.cpp): the red title at (66, 10,
// 508 x 36); the six marks, 52 px, at x 19 from y 56, 60 apart; the numbers flash with
// their 110 x 70 labels from (120, 100) to (609, 349); the clock (272 px) at (166, 70);
// the stopwatch's buttons and its tries panel inside the same window; the question
// lines at y 361 and 391 from x 93, the answer at (93, 426) and the hint beside it;
// the watcher MB1 at (17, 414, 56 x 56).
const QRectF window(100, 56, 526, 298);
constexpr int markLeft = 19;
constexpr int markTop = 56;
constexpr int markStep = 60;
constexpr int markSize = 52;
const QRectF watcher(17, 414, 56, 56);

// The chamber: dressed blocks, the lintel, a window on the night sky in the painted
// border (the numbers and the clock stand in it), niches for the marks, a recess for the
// watcher and the floor band darkest where the questions stand.
QImage memoryChamber()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(320), 48, 24, 2701);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawChamberLintel(p, {36, 604});
    drawBorder(p, window.adjusted(-9, -6, 9, 9), 9);
    drawNightSky(p, window, 2702, 110);
    // a faint band of the Milky Way across the window, kept dark enough for gold numbers
    {
        QLinearGradient band(window.topLeft(), window.bottomRight());
        band.setColorAt(0.0, QColor(255, 255, 255, 0));
        band.setColorAt(0.45, QColor(170, 180, 230, 20));
        band.setColorAt(0.55, QColor(170, 180, 230, 20));
        band.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(window, band);
    }
    for (int i = 0; i < 6; ++i) {
        const QRectF niche(markLeft - 3, markTop + i * markStep - 3, markSize + 6, markSize + 6);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(QColor(12, 9, 6));
        p.drawRect(niche);
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        p.drawLine(niche.topLeft() + QPointF(2, 2), niche.topRight() + QPointF(-2, 2));
    }
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(QColor(12, 9, 6));
    p.drawRoundedRect(watcher.adjusted(-3, -3, 3, 3), 4, 4);
    p.end();
    {
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.76, 215);
    }
    addGrain(img, img.rect(), 2, 2703);
    return img;
}

QImage tile(bool right)
{
    QImage img = blankImage(markSize, markSize, right ? pal::turquoise.darker(160) : pal::red.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? pal::turquoise : pal::redBright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, markSize - 5, markSize - 5));
    return img;
}

// The memory rooms' marks: the eye that remembered, gold and shining; or the eye
// crossed out, dull on red.
QImage memoryMark(bool right)
{
    QImage img = tile(right);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (right) {
        QRadialGradient glow(QPointF(26, 26), 24);
        glow.setColorAt(0, QColor(248, 220, 128, 110));
        glow.setColorAt(1, QColor(248, 220, 128, 0));
        p.fillRect(QRectF(0, 0, markSize, markSize), glow);
        drawMotif(p, QStringLiteral("eye"), QRectF(6, 15, 40, 22), pal::gold);
    } else {
        drawMotif(p, QStringLiteral("eye"), QRectF(6, 15, 40, 22), QColor(120, 95, 70));
        p.setPen(QPen(QColor(30, 10, 8), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(40, 40));
        p.drawLine(QPointF(40, 12), QPointF(12, 40));
    }
    return img;
}

// A small clock face: rim, hour marks and two hands.
void drawSmallClock(QPainter &p, QPointF c, double r, const QColor &face, const QColor &ink, double hourDeg,
                    double minuteDeg)
{
    p.setPen(QPen(ink, 2));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double inner = i % 3 == 0 ? r * 0.7 : r * 0.8;
        p.setPen(QPen(ink, i % 3 == 0 ? 2 : 1));
        p.drawLine(c + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                   c + QPointF(std::sin(a) * r * 0.92, -std::cos(a) * r * 0.92));
    }
    auto hand = [&](double deg, double len, double w) {
        const double a = deg * M_PI / 180;
        p.setPen(QPen(ink, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(std::sin(a) * len, -std::cos(a) * len));
    };
    hand(hourDeg, r * 0.5, 3);
    hand(minuteDeg, r * 0.75, 2);
}

// The clock room's marks: a gold clock face (right), or a clock cracked across (wrong).
QImage clockMark(bool right)
{
    QImage img = tile(right);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (right) {
        drawSmallClock(p, QPointF(26, 26), 18, pal::goldLight, pal::ink, 90, 0);
    } else {
        drawSmallClock(p, QPointF(26, 26), 18, QColor(150, 130, 100), QColor(50, 30, 20), 300, 200);
        p.setPen(QPen(QColor(30, 10, 8), 2));
        QPainterPath crack;
        crack.moveTo(9, 14);
        crack.lineTo(20, 24);
        crack.lineTo(17, 30);
        crack.lineTo(30, 36);
        crack.lineTo(43, 42);
        p.setBrush(Qt::NoBrush);
        p.drawPath(crack);
    }
    return img;
}

// The watcher in the memory rooms: an eye closed (resting) or wide open and golden
// while the numbers are shown.
QImage eyeWatcher(bool open)
{
    QImage img = blankImage(56, 56, QColor(18, 14, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (open) {
        QRadialGradient glow(QPointF(28, 28), 28);
        glow.setColorAt(0, QColor(248, 220, 128, 120));
        glow.setColorAt(1, QColor(248, 220, 128, 0));
        p.fillRect(QRectF(0, 0, 56, 56), glow);
        drawMotif(p, QStringLiteral("eye"), QRectF(6, 16, 44, 24), pal::goldLight);
    } else {
        // the lid: a closed curve with lashes, and the eye's markings beneath it
        p.setPen(QPen(pal::goldDark, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath lid;
        lid.moveTo(8, 26);
        lid.quadTo(28, 36, 48, 26);
        p.drawPath(lid);
        for (int i = 0; i < 5; ++i) {
            const double x = 14 + i * 7;
            p.drawLine(QPointF(x, 30.5 + (i == 2 ? 1 : 0)), QPointF(x - 1 + (i - 2) * 0.8, 35));
        }
        p.drawLine(QPointF(18, 34), QPointF(16, 46));
        QPainterPath curl;
        curl.moveTo(30, 33);
        curl.quadTo(36, 44, 44, 44);
        p.drawPath(curl);
    }
    return img;
}

// The watcher in the clock room: the scarab that rolls the sun across the sky, its sun
// dark while nothing is timed and glowing while the stopwatch runs.
QImage scarabWatcher(bool running)
{
    QImage img = blankImage(56, 56, QColor(18, 14, 10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF sun(28, 14);
    if (running) {
        QRadialGradient glow(sun, 16);
        glow.setColorAt(0, QColor(255, 200, 90, 200));
        glow.setColorAt(1, QColor(255, 200, 90, 0));
        p.fillRect(QRectF(0, 0, 56, 34), glow);
    }
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(running ? pal::redBright : pal::red.darker(170));
    p.drawEllipse(sun, 9, 9);
    drawMotif(p, QStringLiteral("scarab"), QRectF(15, 22, 26, 32), running ? pal::gold : pal::goldDark.darker(140));
    return img;
}

QList<PictureRecipe> minnasPictures()
{
    const QSize mark(markSize, markSize);
    const QSize box(56, 56);
    return {
        {QStringLiteral("zarminne"), {640, 480}, memoryChamber},
        {QStringLiteral("zar506"), mark, [] { return memoryMark(true); }},
        {QStringLiteral("zar506g"), mark, [] { return memoryMark(false); }},
        {QStringLiteral("zar504"), mark, [] { return clockMark(true); }},
        {QStringLiteral("zar504g"), mark, [] { return clockMark(false); }},
        {QStringLiteral("zarminne1"), box, [] { return eyeWatcher(false); }},
        {QStringLiteral("zarminne2"), box, [] { return eyeWatcher(true); }},
        {QStringLiteral("zarklock1"), box, [] { return scarabWatcher(false); }},
        {QStringLiteral("zarklock2"), box, [] { return scarabWatcher(true); }},
    };
}

const PictureGroup minnasGroup(&minnasPictures);

} // namespace

} // namespace datagen
