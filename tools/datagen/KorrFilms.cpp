// The films that reward three corridor riddles (320x240, the video screen's frame):
// the pyramids of Giza, the Nile, and the Great Pyramid being built. Silent: the
// video screen plays a library tune beside them.
#include "Fonts.h"
#include "Paint.h"
#include "Videos.h"

#include <cmath>

namespace datagen {

namespace {

// The video screen's frame size.
constexpr int w = 320;
constexpr int h = 240;
// 15 frames per second for 8 seconds gives 120 frames per film, the count passed to encodeVideo.
constexpr int fps = 15;
constexpr int seconds = 8;

// Draws a pyramid as two triangles from the apex. They share a base point a quarter of `half`
// right of the apex, so the lit left face is wider than the shaded right one.
void face(QPainter &p, QPointF apex, double half, double height, const QColor &lit, const QColor &shade)
{
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(-half, height), apex + QPointF(half * 0.25, height)});
    p.setBrush(shade);
    p.drawPolygon(QPolygonF{apex, apex + QPointF(half * 0.25, height), apex + QPointF(half, height)});
}

// The evening over Giza: the view drifts slowly to the right, the sun sinks and a camel
// walks past the three pyramids.
QImage gizaFrame(int frame)
{
    // t is frame / 120; frame 60 gives 0.5.
    const double t = double(frame) / (fps * seconds);
    QImage img = blankImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky darkens with t: the top goes from (0.18, 0.32, 0.62) to (0.08, 0.16, 0.42), and the
    // horizon's green and blue drop by 50 and 40.
    const QColor top = QColor::fromRgbF(0.18 - 0.1 * t, 0.32 - 0.16 * t, 0.62 - 0.2 * t);
    fillVertical(p, QRectF(0, 0, w, 170), top, QColor(250, 180 - int(50 * t), 110 - int(40 * t)));
    // The sun sinks from y 70 to y 160 as t goes from 0 to 1, ending just above the dunes at y
    // 168.
    const QPointF sun(250, 70 + 90 * t);
    QRadialGradient g(sun, 46);
    g.setColorAt(0, QColor(255, 240, 200));
    g.setColorAt(0.35, QColor(255, 190, 90));
    g.setColorAt(1, QColor(255, 150, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(sun, 46, 46);
    // Each pyramid's pan is scaled by 1, 1.1 or 1.2, so at t = 1 they have moved 40, 44 and 48
    // pixels left. The differing shifts give a sense of depth.
    const double pan = -40 * t;
    face(p, QPointF(90 + pan, 80), 80, 92, QColor(222, 170, 110), QColor(130, 84, 50));
    face(p, QPointF(200 + pan * 1.1, 56), 110, 116, QColor(230, 180, 118), QColor(140, 92, 54));
    face(p, QPointF(300 + pan * 1.2, 126), 46, 46, QColor(214, 166, 104), QColor(124, 82, 48));
    // The dunes are drawn after the pyramids so they hide the pyramids' bases.
    drawDunes(p, QRectF(0, 168, w, 72), 7011);
    // the camel
    const double x = -60 + 420 * t;
    // The legs swing ±3 pixels in opposite phase, which reads as walking.
    const double step = std::sin(frame * 0.6) * 3;
    p.setPen(QPen(QColor(40, 26, 14), 1.4));
    p.setBrush(QColor(120, 80, 40));
    QPainterPath camel;
    camel.moveTo(x, 206);
    camel.quadTo(x + 12, 180, x + 26, 192);
    camel.quadTo(x + 38, 178, x + 50, 192);
    camel.lineTo(x + 62, 178);
    camel.lineTo(x + 68, 181);
    camel.lineTo(x + 56, 204);
    camel.closeSubpath();
    p.drawPath(camel);
    p.setPen(QPen(QColor(40, 26, 14), 3));
    p.drawLine(QPointF(x + 8, 204), QPointF(x + 6 + step, 224));
    p.drawLine(QPointF(x + 46, 204), QPointF(x + 48 - step, 224));
    p.end();
    return img;
}

// A sailing boat crossing the Nile between palms, the water glittering.
QImage nileFrame(int frame)
{
    const double t = double(frame) / (fps * seconds);
    QImage img = blankImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, w, 110), QColor(50, 100, 170), QColor(240, 200, 140));
    face(p, QPointF(230, 62), 46, 44, QColor(214, 170, 110), QColor(140, 96, 58));
    fillVertical(p, QRectF(0, 104, w, 10), QColor(150, 140, 80), QColor(110, 120, 60));
    QLinearGradient river(0, 112, 0, 210);
    river.setColorAt(0, QColor(70, 122, 160));
    river.setColorAt(1, QColor(20, 50, 90));
    p.fillRect(QRectF(0, 112, w, 100), river);
    // The fixed seed makes every frame draw the same sequence of x0, y, speed and length for each
    // glint. Only the frame term moves them, so each glint keeps its identity from frame to frame.
    Dice dice(7021);
    for (int i = 0; i < 50; ++i) {
        const double x0 = dice.real(0, w);
        const double y = dice.real(116, 206);
        // Wrapping with fmod brings a glint back in at the left edge. x0 + frame × speed is never
        // negative, so the result stays in 0..320.
        const double x = std::fmod(x0 + frame * dice.real(0.4, 1.2), double(w));
        // Alpha cycles through 70..179, offset per glint so they flicker out of step.
        p.setPen(QPen(QColor(255, 236, 180, 70 + (i * 37 + frame * 11) % 110), 1.4));
        p.drawLine(QPointF(x, y), QPointF(x + dice.real(6, 16), y));
    }
    // the boat
    const QPointF at(-40 + 400 * t, 170 + std::sin(frame * 0.4) * 2);
    p.setPen(QPen(QColor(60, 30, 10), 1.6));
    p.setBrush(QColor(120, 70, 30));
    QPainterPath hull;
    hull.moveTo(at + QPointF(-30, -3));
    hull.quadTo(at + QPointF(0, 12), at + QPointF(30, -3));
    hull.lineTo(at + QPointF(26, 3));
    hull.quadTo(at + QPointF(0, 14), at + QPointF(-26, 3));
    hull.closeSubpath();
    p.drawPath(hull);
    p.drawLine(at + QPointF(0, 2), at + QPointF(0, -44));
    p.setBrush(pal::sandLight);
    QPainterPath sail;
    sail.moveTo(at + QPointF(2, -44));
    sail.quadTo(at + QPointF(28, -22), at + QPointF(22, -2));
    sail.lineTo(at + QPointF(2, -2));
    sail.closeSubpath();
    p.drawPath(sail);
    fillVertical(p, QRectF(0, 208, w, 32), QColor(80, 104, 40), QColor(30, 40, 12));
    // palms swaying on the near bank
    for (const double px : {30.0, 290.0}) {
        // Adding px to the phase keeps the two palms from swaying in step.
        const double sway = std::sin(frame * 0.2 + px) * 3;
        p.setPen(QPen(QColor(60, 40, 20), 5, Qt::SolidLine, Qt::RoundCap));
        const QPointF foot(px, 236);
        const QPointF top(px + 6 + sway, 150);
        QPainterPath trunk;
        trunk.moveTo(foot);
        trunk.quadTo(foot + QPointF(14, -40), top);
        p.drawPath(trunk);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 70, 34));
        for (int i = 0; i < 7; ++i) {
            // Seven fronds spread from −2.8 to about 2.78 radians. The flattened y and the +10
            // offset make them droop.
            const double a = -2.8 + i * 0.93;
            const QPointF tip = top + QPointF(std::cos(a) * 40 + sway, std::sin(a) * 26 + 10);
            QPainterPath leaf;
            leaf.moveTo(top);
            leaf.quadTo(top + (tip - top) * 0.5 + QPointF(0, -10), tip);
            leaf.quadTo(top + (tip - top) * 0.5, top);
            p.drawPath(leaf);
        }
    }
    p.end();
    return img;
}

// The Great Pyramid rises tier on tier while the year runs from 2580 to 2560 before
// Christ (the numbers alone, so that the film speaks every language).
QImage buildingFrame(int frame)
{
    const int frames = fps * seconds;
    // t reaches 1 at frame 105 (120 − 15), and the clamp holds it there, so the last second shows
    // the finished pyramid.
    const double t = std::min(1.0, double(frame) / (frames - fps));
    QImage img = blankImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 0, w, 180), QColor(70, 120, 190), QColor(244, 210, 150));
    drawDunes(p, QRectF(0, 176, w, 64), 7031);
    const int tiers = 12;
    const double base = 196;
    const double tierH = 11;
    const double full = 128;
    // At frame 52, t ≈ 0.495 and built ≈ 5.94: tiers 0 to 4 are full and tier 5 is 94 % wide.
    const double built = t * tiers;
    for (int k = 0; k < tiers; ++k) {
        const double part = std::clamp(built - k, 0.0, 1.0);
        // Later tiers have even less of `built`, so the loop can stop at the first empty one.
        if (part <= 0)
            break;
        // The half-width runs from 70 at the bottom tier down to about 11.3 at tier 11, each tier
        // narrower by 128/24 ≈ 5.3. A growing tier extends rightward from its left edge because
        // only the width is scaled by part.
        const double half = full * (1.0 - double(k) / tiers) / 2 + 6;
        const QRectF tier(160 - half, base - (k + 1) * tierH, 2 * half * part, tierH);
        QLinearGradient g(tier.topLeft(), tier.topRight());
        g.setColorAt(0, QColor(232, 196, 130));
        g.setColorAt(1, QColor(170, 124, 74));
        p.setPen(QPen(QColor(120, 86, 46), 1));
        p.setBrush(g);
        p.drawRect(tier);
    }
    // the shining cap once the tiers are done
    if (built >= tiers) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::gold);
        p.drawPolygon(QPolygonF{QPointF(160, base - tiers * tierH - 12), QPointF(152, base - tiers * tierH),
                                QPointF(168, base - tiers * tierH)});
    }
    // workers hauling a block up the ramp
    const double rampT = std::fmod(frame * 0.02, 1.0);
    const QPointF block(40 + 80 * rampT, 196 - 60 * rampT);
    p.setPen(QPen(QColor(80, 60, 30), 1));
    p.setBrush(QColor(220, 200, 160));
    p.drawRect(QRectF(block.x() - 6, block.y() - 6, 12, 8));
    p.setPen(QPen(QColor(150, 110, 60), 4));
    p.drawLine(QPointF(20, 200), QPointF(120, 136));
    drawFigure(p, block + QPointF(-18, 2), 18, pal::linen, pal::skin);
    drawFigure(p, block + QPointF(-30, 10), 18, pal::linen, pal::skin);
    // the year
    const int year = 2580 - int(std::lround(20 * t));
    // The face is the one registerFonts mapped to "Head"; without that call Qt looks for a family
    // literally named "Head".
    drawGoldText(p, QRectF(200, 10, 110, 34), QString::number(year), gameFont(QStringLiteral("Head"), 28, true),
                 Qt::AlignCenter, 1.2);
    p.end();
    return img;
}

QList<FilmRecipe> korrFilms()
{
    // Wraps a frame function into a make callback that encodes 120 frames at 15 fps, using the
    // scratch directory the builder passes in.
    const auto film = [](QImage (*frame)(int)) {
        return [frame](const QString &out, const QString &scratch) {
            encodeVideo(fps * seconds, fps, frame, scratch, out);
        };
    };
    return {
        {QStringLiteral("pyrams"), "giza 1", film(gizaFrame)},
        {QStringLiteral("nile"), "nile 1", film(nileFrame)},
        {QStringLiteral("building"), "building 1", film(buildingFrame)},
    };
}

const VideoGroup korrFilmGroup(&korrFilms);

} // namespace

} // namespace datagen
