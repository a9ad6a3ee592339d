/*
 * Renders effect lettering into a transparent picture. letterMask draws the text once in opaque
 * white. Each shadow copy, each highlight copy and the face are that mask tinted through SourceIn
 * composition. The copies are drawn at pixel offsets of directionStep times a depth.
 * renderLettering paints shadow, then highlight, then face, so the face lies on top. Soft copies
 * use a separable box blur of the mask's alpha, and the face can be filled with a smooth or banded
 * linear gradient.
 */
#include "controls/Lettering.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace controls {

// edNone gives (0,0), which drawCopy treats as "no copy".
QPoint directionStep(TEffectDirection direction)
{
    switch (direction) {
    case edUp: return {0, -1};
    case edUpRight: return {1, -1};
    case edRight: return {1, 0};
    case edDownRight: return {1, 1};
    case edDown: return {0, 1};
    case edDownLeft: return {-1, 1};
    case edLeft: return {-1, 0};
    case edUpLeft: return {-1, -1};
    case edNone: break;
    }
    return {0, 0};
}

namespace {

// Per-channel linear blend: t=0 gives a, t=1 gives b. For example, black to white at t=0.5 gives
// 128 per channel. The result is opaque.
QColor mix(const QColor &a, const QColor &b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

// The letters in opaque white on transparent: every copy and the face are tinted from it.
QImage letterMask(const Lettering &l, const QSize &size, const QRect &textRect)
{
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(l.font);
    p.setPen(Qt::white);
    // fmod keeps the sign, so 360 and -360 both take the plain path.
    const double angle = std::fmod(l.angle, 360.0);
    if (angle == 0) {
        p.drawText(textRect, l.flags, l.text);
        return mask;
    }
    const QPointF centre = QRectF(textRect).center();
    const QFontMetricsF fm(l.font);
    QString plain = l.text;
    // A rotated caption is drawn as one line: newlines become spaces, and the alignment and
    // word-wrap flags are not used. The line is centred on textRect's centre.
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!l.keepLettersVertical) {
        p.translate(centre);
        // Qt rotates clockwise on a y-down screen, so the negative angle turns the text
        // counter-clockwise.
        p.rotate(-angle);
        const double w = fm.horizontalAdvance(plain);
        // The baseline sits at half of ascent minus descent, which centres the glyphs vertically
        // on the pivot.
        p.drawText(QPointF(-w / 2, (fm.ascent() - fm.descent()) / 2), plain);
        return mask;
    }
    // Letters stay upright; only the line they stand on is slanted.
    const double rad = qDegreesToRadians(angle);
    // The sine is negated because y grows downwards: 90 degrees gives (0,-1), a line rising
    // straight up.
    const QPointF along(std::cos(rad), -std::sin(rad));
    const double total = fm.horizontalAdvance(plain);
    double x = -total / 2;
    for (const QChar c : plain) {
        const double adv = fm.horizontalAdvance(c);
        // Each character is centred on its running position along the slanted line and drawn
        // unrotated.
        const QPointF mid = centre + along * (x + adv / 2);
        p.drawText(QPointF(mid.x() - adv / 2, mid.y() + (fm.ascent() - fm.descent()) / 2), QString(c));
        x += adv;
    }
    return mask;
}

QImage tinted(const QImage &mask, const QBrush &brush)
{
    QImage out = mask;
    QPainter p(&out);
    // SourceIn keeps the mask's alpha, antialiased edges included, and replaces its colour with
    // the brush.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), brush);
    return out;
}

// A cheap box blur of the mask's alpha, for the soft copy.
QImage blurred(const QImage &mask, int radius)
{
    if (radius <= 0)
        return mask;
    const int w = mask.width();
    const int h = mask.height();
    // Two buffers hold the horizontal pass and then the vertical pass.
    std::vector<int> alpha(static_cast<size_t>(w) * h), tmp(alpha.size());
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
    }
    auto pass = [&](const std::vector<int> &in, std::vector<int> &out, bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0, n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int xx = horizontal ? x + d : x;
                    const int yy = horizontal ? y : y + d;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                        continue;
                    sum += in[static_cast<size_t>(yy) * w + xx];
                    ++n;
                }
                // Only pixels inside the picture are averaged, so edges are not darkened. With
                // radius 2 at x=0, three pixels are averaged.
                out[static_cast<size_t>(y) * w + x] = n ? sum / n : 0;
            }
    };
    pass(alpha, tmp, true);
    pass(tmp, alpha, false);
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha[static_cast<size_t>(y) * w + x];
            // The output is premultiplied white with the blurred alpha, the same form as the mask,
            // so tinted() can colour it.
            line[x] = qRgba(a, a, a, a);
        }
    }
    return out;
}

void drawCopy(QPainter &p, const QImage &mask, const TextCopy &copy, const QColor &face)
{
    const QPoint step = directionStep(copy.direction);
    // A copy is skipped for zero depth, edNone or an invalid colour.
    if (copy.depth <= 0 || step.isNull() || !copy.colour.isValid())
        return;
    switch (copy.style) {
    case CopyStyle::Normal:
        p.drawImage(step * copy.depth, tinted(mask, copy.colour));
        break;
    case CopyStyle::Soft: {
        // The blur radius grows with depth: depth 1 gives 1, and depth 5 gives 3 (a 7-pixel
        // window).
        QImage soft = tinted(blurred(mask, std::max(1, copy.depth / 2 + 1)), copy.colour);
        p.save();
        p.setOpacity(0.65);
        p.drawImage(step * copy.depth, soft);
        p.restore();
        break;
    }
    case CopyStyle::Extrude: {
        const QImage solid = tinted(mask, copy.colour);
        // Drawing the farthest step first lets nearer copies cover farther ones.
        for (int s = copy.depth; s >= 1; --s)
            p.drawImage(step * s, solid);
        break;
    }
    case CopyStyle::EveryOther: {
        const QImage solid = tinted(mask, copy.colour);
        // Depth 4 draws steps 4 and 2, and depth 5 draws steps 5, 3 and 1.
        for (int s = copy.depth; s >= 1; s -= 2)
            p.drawImage(step * s, solid);
        break;
    }
    case CopyStyle::Graduated:
        // Far steps in the copy's own colour, near steps turning towards the face.
        for (int s = copy.depth; s >= 1; --s) {
            // For depth 3: step 3 has t=1 and gets the full copy colour, step 2 mixes 0.675 of the
            // way from the face, and step 1 mixes 0.35. Depth 1 uses t=1 so nothing is divided by
            // zero.
            const double t = copy.depth == 1 ? 1.0 : double(s - 1) / (copy.depth - 1);
            p.drawImage(step * s, tinted(mask, mix(face, copy.colour, 0.35 + 0.65 * t)));
        }
        break;
    }
}

QBrush faceBrush(const Lettering &l, const QRect &area)
{
    if (l.gradient == FaceGradient::None)
        return l.face;
    const bool vertical = l.gradient == FaceGradient::Vertical;
    const QPointF a = area.topLeft();
    // The gradient runs from the top-left corner to the bottom-left (vertical) or top-right
    // (horizontal) corner of the letters' area.
    const QPointF b = vertical ? QPointF(area.left(), area.bottom()) : QPointF(area.right(), area.top());
    QLinearGradient g(a, b);
    if (l.gradientSteps <= 1) {
        g.setColorAt(0, l.gradientFrom);
        g.setColorAt(1, l.face);
    } else {
        // Bands of even colour, as a gradient of few colours shows it.
        const int n = l.gradientSteps;
        for (int i = 0; i < n; ++i) {
            const QColor c = mix(l.gradientFrom, l.face, n == 1 ? 1.0 : double(i) / (n - 1));
            // With n=3 the bands are 0 to 1/3 in gradientFrom, 1/3 to 2/3 halfway between, and 2/3
            // to 1 in the face colour.
            g.setColorAt(double(i) / n, c);
            // Ending just below the next band's start gives a sharp edge instead of a blend.
            g.setColorAt(std::min(1.0, double(i + 1) / n - 1e-6), c);
        }
    }
    return g;
}

} // namespace

QSize letteringTextSize(const Lettering &l)
{
    const QFontMetrics fm(l.font);
    // Word wrap is removed and the rectangle is huge, so the width is the unwrapped text. The
    // result is at least 1x1 and at least one line high, even for empty text.
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), l.flags & ~Qt::TextWordWrap, l.text);
    return QSize(std::max(1, r.width()), std::max(1, std::max(r.height(), fm.height())));
}

QImage renderLettering(const Lettering &l, const QSize &size, const QRect &textRect)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // Empty text or an empty size gives a fully transparent picture.
    if (l.text.isEmpty() || size.isEmpty())
        return out;
    const QImage mask = letterMask(l, size, textRect);
    QPainter p(&out);
    drawCopy(p, mask, l.shadow, l.face);
    drawCopy(p, mask, l.highlight, l.face);
    // The gradient spans the letters themselves, not the whole area.
    QFontMetrics fm(l.font);
    // The area comes from the flag-based layout in textRect. If that is empty, the whole textRect
    // is used.
    QRect letters = fm.boundingRect(textRect, l.flags, l.text);
    if (letters.isEmpty())
        letters = textRect;
    p.drawImage(0, 0, tinted(mask, faceBrush(l, letters)));
    return out;
}

} // namespace controls
