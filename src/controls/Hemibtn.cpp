/*
 * Draws a dome-shaped button into a cached image, one pixel at a time. Moving in from the rim come
 * a border, outer and inner bevel rings, then a lit face. Setters call invalidate, and imageOut
 * re-renders lazily when the cache is invalid or the size, pressed look or enabled state differ
 * from the last render. The hit test is elliptical. Buttons with the same non-zero group index
 * under one parent act as a group: pressing one releases the others.
 */
#include "controls/Hemibtn.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

struct Vec {
    double x, y, z;
};
// Divides by the vector's length; it is called only with non-zero vectors here.
Vec normalised(Vec v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

// Each channel becomes v * f + 255 * white, clamped to 0..255. A red of 200 with f = 1.0 and white
// = 0.55 gives 340, clamped to 255, while f = 0.35 gives 70.
QRgb scaled(const QColor &c, double f, double white = 0)
{
    auto ch = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * f + 255 * white)), 0, 255); };
    return qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
}

// Linear mix per channel: t = 0 gives a, t = 1 gives b.
QRgb blend(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

} // namespace

THemisphereButton::THemisphereButton(QWidget *parent) : GraphicControl(parent)
{
    resize(60, 60);
}

void THemisphereButton::invalidate()
{
    m_glyphValid = false;
    update();
}

void THemisphereButton::setCaption(const QString &caption) { m_caption = caption; invalidate(); }
void THemisphereButton::setFontColor(const QColor &color) { m_fontColor = color; invalidate(); }
void THemisphereButton::setFaceColor(const QColor &color) { m_faceColor = color; invalidate(); }
void THemisphereButton::setFaceShaded(bool on) { m_faceShaded = on; invalidate(); }
void THemisphereButton::setFaceTransparent(bool on) { m_faceTransparent = on; invalidate(); }
// The strength is an exponent on the diffuse light, kept in 0.05..20.
void THemisphereButton::setAttenControl(double strength) { m_attenControl = std::clamp(strength, 0.05, 20.0); invalidate(); }
void THemisphereButton::setBevelInner(THemisphereBevel bevel) { m_bevelInner = bevel; invalidate(); }
void THemisphereButton::setBevelOuter(THemisphereBevel bevel) { m_bevelOuter = bevel; invalidate(); }
void THemisphereButton::setBevelWidth(int pixels) { m_bevelWidth = std::clamp(pixels, 0, 50); invalidate(); }
void THemisphereButton::setBorderStyle(TBorderStyle style) { m_borderStyle = style; invalidate(); }
void THemisphereButton::setBorderColor(const QColor &color) { m_borderColor = color; invalidate(); }
void THemisphereButton::setGlyph(const QImage &strip) { m_glyph = strip; invalidate(); }

bool THemisphereButton::loadGlyph(const QString &path)
{
    setGlyph(controls::loadPicture(path));
    return !m_glyph.isNull();
}

void THemisphereButton::setNumGlyphs(int count)
{
    m_numGlyphs = std::max(1, count);
    m_glyphIndex = std::min(m_glyphIndex, m_numGlyphs);
    invalidate();
}

void THemisphereButton::setGlyphIndex(int index)
{
    m_glyphIndex = std::clamp(index, 1, m_numGlyphs);
    invalidate();
}

void THemisphereButton::setGlyphShaded(bool on) { m_glyphShaded = on; invalidate(); }
void THemisphereButton::setGlyphMapped(bool on) { m_glyphMapped = on; invalidate(); }
void THemisphereButton::setGlyphTransparent(bool on) { m_glyphTransparent = on; invalidate(); }

void THemisphereButton::setDown(bool on)
{
    // Outside a group a button springs back up: only grouped buttons stay down.
    if (m_groupIndex == 0)
        on = false;
    if (on == m_down)
        return;
    // Without allowAllUp a down button cannot be raised directly; it goes up only when a group
    // member is pressed and releaseGroup clears it.
    if (m_down && !m_allowAllUp)
        return; // one of the group is always down
    m_down = on;
    // Going down raises every other down member of the group.
    if (m_down)
        releaseGroup();
    update();
}

void THemisphereButton::setGroupIndex(int index)
{
    m_groupIndex = index;
    // Leaving a group pops the button up, since ungrouped buttons cannot stay down.
    if (m_groupIndex == 0 && m_down) {
        m_down = false;
        update();
    }
}

void THemisphereButton::setAllowAllUp(bool on)
{
    m_allowAllUp = on;
    // The setting holds for the whole group.
    if (m_groupIndex != 0 && parentWidget())
        for (auto *other : parentWidget()->findChildren<THemisphereButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (other->m_groupIndex == m_groupIndex)
                other->m_allowAllUp = on;
}

void THemisphereButton::releaseGroup()
{
    if (m_groupIndex == 0 || !parentWidget())
        return;
    // Only direct children of the same parent count as the group. Siblings are changed directly
    // rather than through setDown, so no allowAllUp check blocks them.
    for (auto *other : parentWidget()->findChildren<THemisphereButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != this && other->m_groupIndex == m_groupIndex && other->m_down) {
            other->m_down = false;
            other->update();
        }
}

const QImage &THemisphereButton::imageOut() const
{
    // Re-renders when invalidated, resized, or when the pressed look from drawnPressed or the
    // enabled state differs from what was last drawn.
    if (!m_glyphValid || m_imageOut.size() != size() || m_renderedPressed != drawnPressed()
        || m_renderedEnabled != isEnabled())
        render();
    return m_imageOut;
}

const QImage &THemisphereButton::imageMask() const
{
    // The mask is produced by the same render, so imageOut is called first to refresh it.
    imageOut();
    return m_imageMask;
}

void THemisphereButton::render() const
{
    const int w = std::max(1, width());
    const int h = std::max(1, height());
    const bool pressed = drawnPressed();
    m_imageOut = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    m_imageOut.fill(Qt::transparent);
    m_imageMask = QImage(w, h, QImage::Format_Alpha8);
    m_imageMask.fill(0);
    // Per-pixel brightness of the shaded face, 1.0 elsewhere; the glyph is later lit with the same
    // values.
    std::vector<float> light(static_cast<size_t>(w) * h, 1.0f);

    const double rx = w / 2.0, ry = h / 2.0;
    // Pixel centres, so a 60-wide button is centred at 29.5.
    const double cx = rx - 0.5, cy = ry - 0.5;
    const double minR = std::min(rx, ry);
    const int border = m_borderStyle == bsSingle ? 1 : 0;
    const int outerW = m_bevelOuter != hbNone ? m_bevelWidth : 0;
    const int innerW = m_bevelInner != hbNone ? m_bevelWidth : 0;
    const double faceEdge = border + outerW + innerW; // pixels in from the rim
    // The face's share of the radius: a 60x60 button with a border and two 3-pixel bevels has
    // faceEdge 7 and faceR = 23/30, about 0.77.
    const double faceR = std::max(1.0, minR - faceEdge) / minR;
    // Light from the upper left; a pressed dome looks hollow, lit from the lower right.
    const Vec lightDir = normalised(pressed ? Vec{0.45, 0.55, 0.7} : Vec{-0.45, -0.55, 0.7});
    // The halfway vector between the light and the viewer along +z gives the specular highlight.
    const Vec halfway = normalised({lightDir.x, lightDir.y, lightDir.z + 1.0});
    const QRgb hi = scaled(m_faceColor, 1.0, 0.55);
    const QRgb lo = scaled(m_faceColor, 0.35);

    auto ringColour = [&](THemisphereBevel bevel, double nx, double ny) {
        const double len = std::hypot(nx, ny);
        // t is 1 towards the upper left and -1 towards the lower right. A raised ring is bright at
        // the upper left, and pressing swaps raised and sunk.
        const double t = len > 0 ? (-nx - ny) / (len * std::sqrt(2.0)) : 0; // 1 at upper left
        bool raised = bevel == hbRaised;
        if (pressed)
            raised = !raised;
        return blend(lo, hi, ((raised ? t : -t) + 1) / 2);
    };

    for (int y = 0; y < h; ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_imageOut.scanLine(y));
        uchar *mask = m_imageMask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Normalised to the ellipse, so r = 1 exactly on the rim.
            const double nx = (x - cx) / rx, ny = (y - cy) / ry;
            const double r = std::sqrt(nx * nx + ny * ny);
            const double fromRim = (1 - r) * minR; // pixels in from the rim
            // A one-pixel antialiased edge: fromRim = -0.2 gives coverage 0.3 and a mask value of
            // 77, and pixels half a pixel outside get none.
            const double coverage = std::clamp(fromRim + 0.5, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            mask[x] = static_cast<uchar>(std::lround(coverage * 255));
            QRgb c;
            bool drawn = true;
            // Bands are taken from the rim inwards in pixels of the shorter radius: border, outer
            // bevel, inner bevel, then the face.
            if (fromRim < border) {
                c = m_borderColor.rgb();
            } else if (fromRim < border + outerW) {
                c = ringColour(m_bevelOuter, nx, ny);
            } else if (fromRim < faceEdge) {
                c = ringColour(m_bevelInner, nx, ny);
            } else if (m_faceTransparent) {
                drawn = false;
                c = 0;
            } else if (!m_faceShaded) {
                c = m_faceColor.rgb();
            } else {
                // Dividing by faceR makes the face a full hemisphere inside the rings rather than
                // part of the whole dome.
                const double fx = nx / faceR, fy = ny / faceR;
                // The max keeps a slightly negative value at the face's edge from reaching sqrt.
                const double nz = std::sqrt(std::max(0.0, 1 - fx * fx - fy * fy));
                const double lambert = std::max(0.0, fx * lightDir.x + fy * lightDir.y + nz * lightDir.z);
                // AttenControl steepens or softens the fall-off of the light towards the rim.
                const double diffuse = std::pow(lambert, m_attenControl);
                const double specular = pressed ? 0.0
                                            : 0.45 * std::pow(std::max(0.0, fx * halfway.x + fy * halfway.y + nz * halfway.z), 30);
                // Ambient 0.3 plus up to 0.75 of diffuse light, so the shade runs from 0.3 to
                // 1.05.
                const double shade = 0.3 + 0.75 * diffuse;
                light[static_cast<size_t>(y) * w + x] = static_cast<float>(shade + specular);
                c = scaled(m_faceColor, shade, specular);
            }
            if (!drawn)
                continue;
            // Alpha follows edge coverage, and the colour is premultiplied as the image format
            // needs.
            const int a = static_cast<int>(std::lround(coverage * 255));
            out[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), a));
        }
    }

    QPainter p(&m_imageOut);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Content moves one pixel down-right while pressed.
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    QImage picture = controls::stripCell(m_glyph, m_numGlyphs, m_glyphIndex - 1);
    const QFontMetrics fm(font());
    const int textH = m_caption.isEmpty() ? 0 : fm.height();
    const int gap = (!picture.isNull() && textH) ? 2 : 0;
    const int blockH = (picture.isNull() ? 0 : picture.height()) + gap + textH;
    // The glyph and caption are stacked and centred vertically: h = 60, a 16-pixel glyph, gap 2
    // and text 15 high give top = (60 - 33) / 2 = 13.
    int top = (h - blockH) / 2;
    if (!picture.isNull()) {
        QImage g = picture.convertToFormat(QImage::Format_ARGB32);
        // The bottom-left pixel's RGB is the see-through key, as in the label control.
        const QRgb key = g.pixel(0, g.height() - 1) & 0xffffff;
        const QPoint at((w - g.width()) / 2 + shift.x(), top + shift.y());
        for (int y = 0; y < g.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(g.scanLine(y));
            for (int x = 0; x < g.width(); ++x) {
                QRgb px = line[x];
                if (m_glyphTransparent && (px & 0xffffff) == key) {
                    line[x] = 0;
                    continue;
                }
                if (m_glyphMapped) {
                    // The picture's light and dark mapped onto the face colour.
                    const double lum = qGray(px) / 255.0;
                    // Pixel brightness is mapped onto the face colour: lum 1 gives a factor of
                    // 1.35 plus 0.2 white, and lum 0 gives 0.25.
                    px = scaled(m_faceColor, 0.25 + 1.1 * lum, std::max(0.0, lum - 0.8));
                }
                if (m_glyphShaded) {
                    const int sx = at.x() + x, sy = at.y() + y;
                    // Glyph pixels that fall outside the button have no light value and stay
                    // unshaded.
                    if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                        px = scaled(QColor(px), light[static_cast<size_t>(sy) * w + sx]);
                }
                // Any pixel that was not keyed out becomes fully opaque, whatever its alpha was.
                line[x] = (px & 0xffffff) | 0xff000000;
            }
        }
        p.drawImage(at, g);
        top += g.height() + gap;
    }
    if (!m_caption.isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? m_fontColor : QColor(0x80, 0x80, 0x80));
        p.drawText(QRect(0, top, w, textH).translated(shift), Qt::AlignCenter, m_caption);
    }
    p.end();
    if (!isEnabled()) {
        // A disabled button: the colours washed out towards grey.
        for (int y = 0; y < h; ++y) {
            auto *out = reinterpret_cast<QRgb *>(m_imageOut.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb px = qUnpremultiply(out[x]);
                // Grey is pulled two-thirds towards 150: black becomes 100 and white 185. Alpha is
                // kept.
                const int g = (qGray(px) + 2 * 150) / 3;
                out[x] = qPremultiply(qRgba(g, g, g, qAlpha(px)));
            }
        }
    }
    m_glyphValid = true;
    // Recorded so imageOut can tell when the pressed or enabled look has changed.
    m_renderedPressed = pressed;
    m_renderedEnabled = isEnabled();
}

void THemisphereButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, imageOut());
}

void THemisphereButton::changeEvent(QEvent *event)
{
    // Both the caption font and the disabled greying are baked into the cached image.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        invalidate();
    GraphicControl::changeEvent(event);
}

bool THemisphereButton::hitTest(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return false;
    const double rx = width() / 2.0, ry = height() / 2.0;
    // Tests the pixel centre against the ellipse, so the square's corners do not count.
    const double nx = (pos.x() + 0.5 - rx) / rx, ny = (pos.y() + 0.5 - ry) / ry;
    return nx * nx + ny * ny <= 1.0;
}

void THemisphereButton::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on the dome of an enabled button starts a press; m_held then tracks
    // whether the pointer is still over it.
    if (event->button() == Qt::LeftButton && isEnabled() && hitTest(event->position().toPoint())) {
        m_pressInside = true;
        m_held = true;
        update();
    }
    GraphicControl::mousePressEvent(event);
}

void THemisphereButton::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressInside) {
        const bool over = hitTest(event->position().toPoint());
        // Dragging off or back onto the dome updates m_held and repaints.
        if (over != m_held) {
            m_held = over;
            update();
        }
    }
    GraphicControl::mouseMoveEvent(event);
}

void THemisphereButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressInside) {
        const bool clicked = m_held;
        m_pressInside = false;
        m_held = false;
        // Only a release still over the dome counts. For grouped buttons it presses down an up
        // button, or raises a down one if allowAllUp allows it; ungrouped buttons only repaint.
        if (clicked && m_groupIndex != 0) {
            if (!m_down)
                setDown(true);
            else if (m_allowAllUp)
                setDown(false);
        }
        update();
    }
    // The base class still emits mouseUp and click using its own press tracking.
    GraphicControl::mouseReleaseEvent(event);
}
