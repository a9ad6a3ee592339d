// Pictures of the cinema room: the hall round the screen, the marks of the answers and
// the stills of the five questions. The stills are moments of the film itself, drawn
// at the size of the screen, and show the place a question asks about without telling
// its answer.
#include "Paint.h"
#include "Pictures.h"
#include "rooms/BioScenes.h"

#include "rooms/number/bio/BioFilm.h"
#include "rooms/number/bio/BioRules.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

namespace bio = rooms::bio;

// Where the room puts its controls (see Unbio.cpp): the screen, the marks down the left.
const QRectF screen(130, 43, 400, 300);
constexpr int markLeft = 19;
constexpr int markTop = 52;
constexpr int markStep = 60;
constexpr int markSize = 54;
const QSize stillSize(400, 300);

int frameIn(bio::Shot shot, int f) { return bio::scene(shot).first + f; }

// A stage curtain hanging in folds, gathered towards its tie at the bottom.
void drawCurtain(QPainter &p, const QRectF &r, bool left)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloth;
    const double gather = left ? r.left() + r.width() * 0.35 : r.right() - r.width() * 0.35;
    cloth.moveTo(r.topLeft());
    cloth.lineTo(r.topRight());
    if (left) {
        cloth.cubicTo(r.right(), r.top() + r.height() * 0.4, gather + 4, r.top() + r.height() * 0.6, gather, r.bottom() - 60);
        cloth.cubicTo(gather + 6, r.bottom() - 30, r.left() + 10, r.bottom() - 10, r.left(), r.bottom());
    } else {
        cloth.lineTo(r.topRight());
        cloth.lineTo(r.bottomRight());
        cloth.cubicTo(r.right() - 10, r.bottom() - 10, gather - 6, r.bottom() - 30, gather, r.bottom() - 60);
        cloth.cubicTo(gather - 4, r.top() + r.height() * 0.6, r.left(), r.top() + r.height() * 0.4, r.left(), r.top());
    }
    cloth.closeSubpath();
    QLinearGradient folds(r.topLeft(), r.topRight());
    for (int i = 0; i <= 8; ++i)
        folds.setColorAt(i / 8.0, i % 2 ? pal::red.darker(170) : pal::red.darker(105));
    p.setPen(QPen(QColor(40, 6, 6), 1));
    p.setBrush(folds);
    p.drawPath(cloth);
    // the gold tie and fringe
    p.setPen(QPen(pal::gold, 3, Qt::SolidLine, Qt::RoundCap));
    const double tieY = r.bottom() - 62;
    p.drawLine(QPointF(gather - 8, tieY), QPointF(gather + 8, tieY + 3));
    p.setPen(QPen(pal::goldLight, 1));
    for (double x = r.left(); x <= r.right(); x += 3)
        p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.top() + 6));
    p.restore();
}

// The cinema hall of the pyramid: a dark wall of dressed blocks, a lintel with the
// winged sun under the title, the screen in its painted frame between red curtains,
// niches down the left for the marks, a painted film strip down the right, and the lower band
// darkest, where the questions and the answer stand.
QImage cinemaHall()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(330), 48, 24, 15101);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the lintel
    fillVertical(p, QRectF(0, 0, 640, 40), QColor(14, 11, 9), QColor(30, 22, 14));
    p.fillRect(QRectF(0, 38, 640, 2), pal::goldDark);
    for (double x : {60.0, 580.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 20), 7, 7);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 7, 18);
            wing.quadTo(x + side * 20, 8, x + side * 32, 13);
            wing.lineTo(x + side * 30, 20);
            wing.quadTo(x + side * 18, 20, x + side * 7, 24);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
    // the screen's frame and the screen itself
    drawBorder(p, screen.adjusted(-10, -4, 10, 8), 9);
    p.fillRect(screen, pal::black);
    // curtains either side of the frame
    drawCurtain(p, QRectF(screen.left() - 46, 40, 36, 318), true);
    drawCurtain(p, QRectF(screen.right() + 10, 40, 36, 318), false);
    // the niches of the marks
    for (int i = 0; i < rooms::BioRules::questionCount; ++i) {
        const QRectF niche(markLeft - 2, markTop + i * markStep - 2, markSize + 4, markSize + 4);
        p.setPen(QPen(pal::goldDark, 1.5));
        p.setBrush(QColor(12, 9, 6));
        p.drawRect(niche);
        p.setPen(QPen(QColor(0, 0, 0, 160), 3));
        p.drawLine(niche.topLeft() + QPointF(2, 2), niche.topRight() + QPointF(-2, 2));
    }
    // a film strip painted like a frieze down the right, with a camel in each frame
    const QRectF strip(582, 52, 40, 290);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(26, 20, 14));
    p.drawRect(strip);
    p.setBrush(pal::goldDark);
    for (double y = strip.top() + 4; y < strip.bottom() - 4; y += 12) {
        p.drawRect(QRectF(strip.left() + 3, y, 5, 6));
        p.drawRect(QRectF(strip.right() - 8, y, 5, 6));
    }
    for (int k = 0; k < 4; ++k) {
        const QRectF cell(strip.left() + 11, strip.top() + 8 + k * 71, 18, 62);
        fillVertical(p, cell, pal::lapis, pal::sandDark);
        drawMotif(p, k % 2 ? QStringLiteral("ankh") : QStringLiteral("eye"), cell.adjusted(2, 18, -2, -18), pal::goldLight);
    }
    p.end();
    {
        QPainter d(&img);
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.74, 220);
    }
    addGrain(img, img.rect(), 2, 15102);
    return img;
}

// The marks: a gold camel on a turquoise tile (right), a torn film on a red tile (wrong).
QImage mark(bool right)
{
    const int s = markSize;
    QImage img = blankImage(s, s, right ? pal::turquoise.darker(160) : pal::red.darker(140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(right ? pal::turquoise : pal::redBright, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, s - 5, s - 5));
    if (right) {
        // a camel in gold, walking, and a glint
        p.setPen(QPen(pal::goldDark.darker(150), 1));
        p.setBrush(pal::gold);
        QPainterPath camel;
        camel.moveTo(10, 30);
        camel.cubicTo(11, 20, 17, 15, 23, 15);
        camel.cubicTo(29, 15, 32, 21, 34, 25);
        camel.cubicTo(38, 25, 40, 15, 42, 13);
        camel.lineTo(47, 14);
        camel.lineTo(46, 17);
        camel.cubicTo(43, 20, 42, 30, 37, 33);
        camel.lineTo(37, 44);
        camel.lineTo(34, 44);
        camel.lineTo(33, 34);
        camel.lineTo(17, 34);
        camel.lineTo(16, 44);
        camel.lineTo(13, 44);
        camel.lineTo(12, 33);
        camel.closeSubpath();
        p.drawPath(camel);
        p.setPen(QPen(Qt::white, 1.5));
        const QPointF c(12, 12);
        p.drawLine(c - QPointF(4, 0), c + QPointF(4, 0));
        p.drawLine(c - QPointF(0, 4), c + QPointF(0, 4));
    } else {
        // a strip of film torn in two, its ends curling apart
        const auto piece = [&](double angle, QPointF at) {
            p.save();
            p.translate(at);
            p.rotate(angle);
            p.setPen(QPen(QColor(20, 14, 10), 1));
            p.setBrush(QColor(60, 46, 34));
            QPainterPath film;
            film.moveTo(-16, -8);
            film.lineTo(10, -8);
            film.lineTo(13, -3);
            film.lineTo(9, 1);
            film.lineTo(12, 8);
            film.lineTo(-16, 8);
            film.closeSubpath();
            p.drawPath(film);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::sandLight);
            for (double x = -14; x < 8; x += 6) {
                p.drawRect(QRectF(x, -7, 3, 2));
                p.drawRect(QRectF(x, 5, 3, 2));
            }
            p.setBrush(pal::sand.darker(150));
            p.drawRect(QRectF(-12, -4, 9, 8));
            p.restore();
        };
        piece(-24, QPointF(19, 30));
        p.save();
        p.translate(54, 0);
        p.scale(-1, 1);
        piece(-24, QPointF(19, 26));
        p.restore();
    }
    return img;
}

QList<PictureRecipe> bioPictures()
{
    using bio::Shot;
    // The lead camel alone in the middle of the picture: the caravan, not how long it was.
    const int leaderMid = (bio::filmWidth / 2 + bio::camelReach) / bio::walkPixels;
    return {
        {QStringLiteral("zarbio"), {640, 480}, cinemaHall},
        {QStringLiteral("zar502"), {markSize, markSize}, [] { return mark(true); }},
        {QStringLiteral("zar502g"), {markSize, markSize}, [] { return mark(false); }},
        {QStringLiteral("zar216"), stillSize,
         [leaderMid] { return camelRideView(frameIn(Shot::Caravan, leaderMid), stillSize, QRectF(72, 72, 200, 150)); }},
        // the pool of the oasis, close: the trunks at its edge, not the crowns to count
        {QStringLiteral("zar115a"), stillSize,
         [] { return camelRideView(frameIn(Shot::Oasis, 36), stillSize, QRectF(92, 130, 144, 108)); }},
        // the camels at the water, a moment before one of them kneels
        {QStringLiteral("zar215"), stillSize,
         [] { return camelRideView(frameIn(Shot::Fall, 4), stillSize, QRectF(0, 0, 320, 240)); }},
        // the signpost at the village gate
        {QStringLiteral("zar213"), stillSize,
         [] { return camelRideView(frameIn(Shot::Dawn, 32), stillSize, QRectF(118, 96, 160, 120)); }},
    };
}

const PictureGroup bioGroup(&bioPictures);

} // namespace

} // namespace datagen
