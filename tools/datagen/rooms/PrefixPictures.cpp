// Pictures of the prefix and sequence room: the chamber with its two openings onto the
// night sky, where the fireworks of the right answers burst, and the papyrus in the middle
// where the task stands; and the firework strips themselves.
#include "Paint.h"
#include "Pictures.h"

#include <QPainterPath>
#include <cmath>

namespace datagen {

namespace {

// Where the room's controls stand: the task's papyrus (LVisa), the openings behind the two
// columns of fireworks, the question lines and the answer box below.
const QRectF papyrusPlace(124, 61, 381, 268);
const QRectF leftOpening(6, 46, 112, 350);
const QRectF rightOpening(522, 46, 112, 350);

// An opening in the wall with a pointed lintel, the night sky behind it.
void drawOpening(QImage &img, QPainter &p, const QRectF &r, unsigned seed)
{
    p.save();
    QPainterPath shape;
    shape.addRect(r);
    p.setClipPath(shape);
    drawNightSky(p, r, seed, 70);
    // the far desert under the sky, dark at night
    QPainterPath dunes;
    dunes.moveTo(r.left(), r.bottom());
    for (double x = r.left(); x <= r.right() + 4; x += 4)
        dunes.lineTo(x, r.bottom() - 26 - 8 * std::sin((x - r.left()) / 23.0 + seed));
    dunes.lineTo(r.right(), r.bottom());
    dunes.closeSubpath();
    p.fillPath(dunes, QColor(40, 30, 20));
    p.restore();
    // the jambs and the lintel in dressed stone, edged in gold
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 1, 1));
    p.fillRect(QRectF(r.left() - 4, r.top() - 10, r.width() + 8, 10), pal::stone.darker(160));
    p.fillRect(QRectF(r.left() - 4, r.top() - 3, r.width() + 8, 2), pal::goldDark);
    p.restore();
    Q_UNUSED(img);
}

QImage prefixWall()
{
    QImage img = blankImage(640, 480);
    drawStoneWall(img, QRect(0, 0, 640, 480), pal::sand.darker(330), 48, 24, 5801);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the lintel under the title, with the winged sun at both ends
    fillVertical(p, QRectF(0, 0, 640, 40), QColor(14, 11, 9), QColor(28, 21, 14));
    p.fillRect(QRectF(0, 38, 640, 2), pal::goldDark);
    for (double x : {36.0, 604.0}) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::red);
        p.drawEllipse(QPointF(x, 20), 7, 7);
        p.setBrush(pal::goldDark);
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(x + side * 7, 18);
            wing.quadTo(x + side * 18, 9, x + side * 27, 14);
            wing.lineTo(x + side * 25, 20);
            wing.quadTo(x + side * 16, 20, x + side * 7, 24);
            wing.closeSubpath();
            p.drawPath(wing);
        }
    }
    drawOpening(img, p, leftOpening, 5802);
    drawOpening(img, p, rightOpening, 5803);

    // the papyrus of the task in an Egyptian frame, the frame outside the text's place
    const QRectF frame = papyrusPlace.adjusted(-10, -10, 10, 10);
    p.fillRect(frame.adjusted(4, 6, 8, 8), QColor(0, 0, 0, 140)); // its shadow on the wall
    drawBorder(p, frame, 10);
    p.end();
    drawPapyrus(img, papyrusPlace.toRect(), 5804);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // faint signs in the papyrus's corners, clear of the task in the middle
    const QColor faint(150, 120, 70, 110);
    drawMotif(p, QStringLiteral("eye"), QRectF(papyrusPlace.left() + 10, papyrusPlace.top() + 10, 40, 24), faint);
    drawMotif(p, QStringLiteral("eye"), QRectF(papyrusPlace.right() - 50, papyrusPlace.top() + 10, 40, 24), faint);
    drawMotif(p, QStringLiteral("ankh"), QRectF(papyrusPlace.left() + 14, papyrusPlace.bottom() - 44, 18, 34), faint);
    drawMotif(p, QStringLiteral("ankh"), QRectF(papyrusPlace.right() - 32, papyrusPlace.bottom() - 44, 18, 34), faint);
    p.end();
    {
        QPainter d(&img);
        // darkest where the grey question lines and the answer box stand
        darkenBottom(d, QRectF(0, 0, 640, 480), 0.7, 215);
    }
    addGrain(img, img.rect(), 2, 5805);
    return img;
}

// One firework: frame 0 a spark on the ground, then the rocket climbs with its trail, bursts
// into rays of stars that spread and sink, and the last frames leave embers. Black is the
// see-through colour of the strips, so nothing drawn is quite black.
void drawFirework(QPainter &p, int frame, int frames, QSizeF size, const QColor &inner, const QColor &outer,
                  unsigned seed)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QPointF ground(w / 2, h - 4);
    const QPointF burst(w / 2, h * 0.38);
    const int climb = 3; // frames 0..2
    if (frame < climb) {
        const double t = double(frame) / climb;
        const QPointF head = ground + (burst - ground) * (0.15 + 0.85 * t);
        QLinearGradient trail(ground, head);
        trail.setColorAt(0, QColor(60, 40, 20, 0));
        trail.setColorAt(1, pal::goldLight);
        p.setPen(QPen(QBrush(trail), 1.6));
        p.drawLine(ground, head);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220));
        p.drawEllipse(head, 2.2, 2.2);
        return;
    }
    const int spread = frames - climb;
    const double t = double(frame - climb + 1) / spread; // 0..1 over the burst
    const double radius = std::min(w, h) * 0.46 * std::sqrt(t);
    const double sink = h * 0.12 * t * t;
    const int alpha = int(255 * (1.0 - 0.75 * t * t));
    Dice dice(seed);
    const int rays = 18;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays + dice.real(-0.12, 0.12);
        const double len = radius * dice.real(0.8, 1.0);
        const QPointF tip = burst + QPointF(std::cos(a) * len, std::sin(a) * len + sink * (0.5 + 0.5 * std::sin(a)));
        const QColor c = i % 2 ? inner : outer;
        QLinearGradient ray(burst, tip);
        ray.setColorAt(0, QColor(c.red(), c.green(), c.blue(), alpha / 4));
        ray.setColorAt(1, QColor(c.red(), c.green(), c.blue(), alpha));
        p.setPen(QPen(QBrush(ray), 1.4));
        p.drawLine(burst + (tip - burst) * 0.35, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(std::min(255, c.red() + 40), std::min(255, c.green() + 40), std::min(255, c.blue() + 40), alpha));
        p.drawEllipse(tip, 1.8, 1.8);
    }
    // the heart of the burst flashes at first
    if (t < 0.4) {
        QRadialGradient flash(burst, radius * 0.5);
        flash.setColorAt(0, QColor(255, 250, 230, int(220 * (1 - t / 0.4))));
        flash.setColorAt(1, QColor(255, 220, 150, 0));
        p.setBrush(flash);
        p.drawEllipse(burst, radius * 0.5, radius * 0.5);
    }
}

QImage fireworkStrip(QSize frameSize, int frames, const QColor &inner, const QColor &outer, unsigned seed)
{
    return frameStrip(frameSize.width(), frameSize.height(), frames, [=](QPainter &p, int f) {
        drawFirework(p, f, frames, frameSize, inner, outer, seed);
    });
}

const int prefixFrames = 10;
const int sequenceFrames = 12;

QList<PictureRecipe> prefixPictures()
{
    const QSize small(75, 110);
    const QSize large(128, 128);
    return {
        {QStringLiteral("zarprefix"), {640, 480}, prefixWall},
        {QStringLiteral("zar408v"), {small.width() * prefixFrames, small.height()},
         [=] { return fireworkStrip(small, prefixFrames, pal::goldLight, pal::redBright.lighter(130), 5811); }},
        {QStringLiteral("zar408h"), {small.width() * prefixFrames, small.height()},
         [=] { return fireworkStrip(small, prefixFrames, pal::turquoise.lighter(160), pal::lapisLight.lighter(140), 5812); }},
        {QStringLiteral("zar409"), {large.width() * sequenceFrames, large.height()},
         [=] { return fireworkStrip(large, sequenceFrames, pal::goldLight, pal::turquoise.lighter(150), 5813); }},
    };
}

const PictureGroup prefixGroup(&prefixPictures);

} // namespace

} // namespace datagen
