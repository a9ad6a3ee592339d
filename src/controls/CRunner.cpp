/*
 * Builds the running-caption control from three parts. TEffects holds the lettering settings; each
 * setter clamps its input and emits changed only when the value really changes. TRunner owns a
 * timer whose ticks call step. step moves m_position along runLength, and drawingOrigin turns that
 * position into the point where the drawing is painted. TRunLabel renders the caption, effects and
 * glyph into a cached image in drawing(). The cache is rebuilt only after changed() marks it
 * dirty, and paintEvent draws it at drawingOrigin while a second timer can blink it on and off.
 */
#include "controls/CRunner.h"

#include "platform/Time.h"

#include <QEvent>
#include <QPainter>
#include <QTransform>
#include <QtMath>
#include <algorithm>

// ---- TEffects ----

template <typename T> void TEffects::set(T &field, const T &value)
{
    // Equal values return early so setting a value that is already held emits no changed, and the
    // owner skips a redundant rebuild of its drawing.
    if (field == value)
        return;
    field = value;
    emit changed();
}

// Wraps any angle, negative ones included, into 0..359: -90 gives (-90 + 360) % 360 = 270, and 725
// gives (5 + 360) % 360 = 5.
void TEffects::setAngle(int degrees) { set(m_angle, ((degrees % 360) + 360) % 360); }
void TEffects::setBlinking(bool on) { set(m_blinking, on); }
void TEffects::setBlinkRate(int milliseconds) { set(m_blinkRate, std::clamp(milliseconds, 10, 60000)); }
void TEffects::setColorHighlight(const QColor &color) { set(m_colorHighlight, color); }
void TEffects::setColorShadow(const QColor &color) { set(m_colorShadow, color); }
void TEffects::setColorGraduate(const QColor &color) { set(m_colorGraduate, color); }
void TEffects::setGraduateStyle(TGraduateStyle style) { set(m_graduateStyle, style); }
void TEffects::setGraduateSteps(int steps) { set(m_graduateSteps, std::clamp(steps, 1, 255)); }
void TEffects::setHighlightDepth(int depth) { set(m_highlightDepth, std::clamp(depth, 0, 20)); }
void TEffects::setShadowDepth(int depth) { set(m_shadowDepth, std::clamp(depth, 0, 20)); }
void TEffects::setHighlightEffect(TRunEffect effect) { set(m_highlightEffect, effect); }
void TEffects::setShadowEffect(TRunEffect effect) { set(m_shadowEffect, effect); }
void TEffects::setDirectionHighlight(TEffectDirection direction) { set(m_directionHighlight, direction); }
void TEffects::setDirectionShadow(TEffectDirection direction) { set(m_directionShadow, direction); }
void TEffects::setLabelStyle(TLabelStyle style) { set(m_labelStyle, style); }
void TEffects::setStretchMode(TStretchMode mode) { set(m_stretchMode, mode); }
void TEffects::setStretchRatioX(int percent) { set(m_stretchRatioX, std::clamp(percent, 10, 1000)); }
void TEffects::setStretchRatioY(int percent) { set(m_stretchRatioY, std::clamp(percent, 10, 1000)); }

namespace {
// Maps a run effect to the lettering copy style; esNormal, and any value not listed, falls through
// to CopyStyle::Normal.
controls::CopyStyle copyStyle(TRunEffect effect)
{
    switch (effect) {
    case esExtrude: return controls::CopyStyle::Extrude;
    case esGraduate: return controls::CopyStyle::Graduated;
    case esEveryOther: return controls::CopyStyle::EveryOther;
    case esNormal: break;
    }
    return controls::CopyStyle::Normal;
}
} // namespace

// Raised and lowered styles force a depth of at least 1 so the effect shows even when the depth is
// 0. They also ignore m_directionHighlight and pick the direction from the style. Only lsCustom
// uses the stored direction and depth as set, so a custom depth of 0 is passed through. Normal and
// flying labels get a default-constructed copy.
controls::TextCopy TEffects::highlightCopy() const
{
    const controls::CopyStyle style = copyStyle(m_highlightEffect);
    switch (m_labelStyle) {
    case lsNormal:
    case lsFlying: return {};
    case lsRaised: return {edUpLeft, std::max(1, m_highlightDepth), m_colorHighlight, style};
    case lsLowered: return {edDownRight, std::max(1, m_highlightDepth), m_colorHighlight, style};
    case lsCustom: break;
    }
    return {m_directionHighlight, m_highlightDepth, m_colorHighlight, style};
}

// Mirrors highlightCopy with the directions swapped: a raised label casts its shadow down-right
// and a lowered one up-left. Flying is the only style that returns a shadow but no highlight. Its
// depth is at least 4, so the text seems to float.
controls::TextCopy TEffects::shadowCopy() const
{
    const controls::CopyStyle style = copyStyle(m_shadowEffect);
    switch (m_labelStyle) {
    case lsNormal: return {};
    case lsRaised: return {edDownRight, std::max(1, m_shadowDepth), m_colorShadow, style};
    case lsLowered: return {edUpLeft, std::max(1, m_shadowDepth), m_colorShadow, style};
    case lsFlying: return {edDownRight, std::max(4, m_shadowDepth), m_colorShadow, style};
    case lsCustom: break;
    }
    return {m_directionShadow, m_shadowDepth, m_colorShadow, style};
}

// ---- TRunner ----

TRunner::TRunner(QWidget *parent) : GraphicControl(parent), m_timer(new platform::Timer(this, 50, false))
{
    // Each tick advances the run by one step; the tick interval follows setSpeed.
    connect(m_timer, &platform::Timer::timeout, this, &TRunner::step);
}

// Running means exactly that the timer is enabled, so it is true only while updateTimer's
// conditions hold.
bool TRunner::isRunning() const { return m_timer->enabled(); }

void TRunner::updateTimer()
{
    // The timer ticks only when all four hold. A static direction or label mode has nothing to
    // move, and a hidden or inactive runner does not tick.
    const bool run = m_active && isVisible() && m_direction != rdStatic && m_runMode != rmLabel;
    m_timer->setEnabled(run);
}

void TRunner::setDirection(TRDirection direction)
{
    // Direction can only change while stopped, so a run never switches axis halfway. Changing it
    // does not start the timer either; that waits for setActive, restart, show or hide.
    if (isRunning() || direction == m_direction)
        return;
    m_direction = direction;
    // Resetting to position 0 going forwards makes the drawing enter again from the edge of the
    // new direction.
    m_position = 0;
    m_backwards = false;
    update();
}

void TRunner::setRunMode(TRMode mode)
{
    // Like setDirection, ignored while running, and it does not call updateTimer itself.
    if (isRunning() || mode == m_runMode)
        return;
    m_runMode = mode;
    m_position = 0;
    m_backwards = false;
    update();
}

void TRunner::setSpeed(int milliseconds)
{
    // The interval is clamped to 1..1000 ms and, unlike direction and mode, is applied to the
    // timer at once, even mid-run.
    m_speed = std::clamp(milliseconds, 1, 1000);
    m_timer->setInterval(m_speed);
}

// At least one pixel, so every step moves the drawing.
void TRunner::setPixelsPerStep(int pixels) { m_pixelsPerStep = std::max(1, pixels); }

void TRunner::setActive(bool on)
{
    m_active = on;
    // Activating does not start ticking on its own: the control must also be visible, moving and
    // not in label mode.
    updateTimer();
}

void TRunner::restart()
{
    m_position = 0;
    m_backwards = false;
    // Restart also sets the runner active, so it works on a runner that was stopped with
    // setActive(false).
    m_active = true;
    updateTimer();
    update();
}

int TRunner::runLength() const
{
    // The drawing starts just outside one edge and finishes just outside the other, so it travels
    // its own size plus the control's. A drawing 120 wide in a 200-wide control runs 320 pixels. A
    // static direction returns 1 rather than 0.
    const QSize d = drawingSize();
    switch (m_direction) {
    case rdRightToLeft:
    case rdLeftToRight: return d.width() + width();
    case rdTopToBottom:
    case rdBottomToTop: return d.height() + height();
    case rdStatic: break;
    }
    return 1;
}

QPoint TRunner::drawingOrigin() const
{
    const QSize d = drawingSize();
    const Qt::Alignment h = horizontalPlacement();
    // The resting position comes from the alignment: right-aligned gives width minus drawing
    // width, and centred in 200 with a 120-wide drawing gives x = 40.
    int x = h & Qt::AlignRight ? width() - d.width() : h & Qt::AlignHCenter ? (width() - d.width()) / 2 : 0;
    const TTextLayout v = verticalPlacement();
    int y = v == tlBottom ? height() - d.height() : v == tlCenter ? (height() - d.height()) / 2 : 0;
    // Label mode stays at the aligned position. Otherwise only the running axis is replaced by the
    // position, and the other axis keeps its alignment.
    if (m_runMode == rmLabel)
        return {x, y};
    switch (m_direction) {
    // Right-to-left at position 0 puts the drawing at x = 200, just off the right edge. At
    // position 320 it sits at x = -120, just off the left edge.
    case rdRightToLeft: x = width() - m_position; break;
    case rdLeftToRight: x = m_position - d.width(); break;
    case rdTopToBottom: y = m_position - d.height(); break;
    case rdBottomToTop: y = height() - m_position; break;
    case rdStatic: break;
    }
    return {x, y};
}

void TRunner::step()
{
    const int length = runLength();
    // Bounce moves back and forth between 0 and length. An overshoot is clamped to the end and
    // reverses direction: length 320 at 7 pixels per step goes 315 → 322, clamped to 320, then
    // backwards.
    if (m_runMode == rmBounce) {
        m_position += m_backwards ? -m_pixelsPerStep : m_pixelsPerStep;
        if (m_position >= length) {
            m_position = length;
            m_backwards = true;
        } else if (m_position <= 0) {
            m_position = 0;
            m_backwards = false;
        }
    } else {
        m_position += m_pixelsPerStep;
        // Normal mode uses > rather than >=, so the drawing reaches exactly length (fully off
        // screen) before wrapping; with length 320 and 7 per step, 315 → 322 → 0.
        if (m_position > length)
            m_position = 0;
    }
    update();
}

void TRunner::showEvent(QShowEvent *event)
{
    GraphicControl::showEvent(event);
    // The timer depends on isVisible, so it is re-evaluated each time the control is shown or
    // hidden.
    updateTimer();
}

void TRunner::hideEvent(QHideEvent *event)
{
    GraphicControl::hideEvent(event);
    updateTimer();
}

// ---- TRunLabel ----

TRunLabel::TRunLabel(QWidget *parent)
    : TRunner(parent), m_effects(this), m_blinkTimer(new platform::Timer(this, 500, false))
{
    // Default size for a new label; autoSize can replace it once the drawing exists.
    resize(200, 30);
    // Every effects change goes through changed(), so the cached drawing and the blink timer stay
    // in step with the settings.
    connect(&m_effects, &TEffects::changed, this, &TRunLabel::changed);
    connect(m_blinkTimer, &platform::Timer::timeout, this, &TRunLabel::blink);
}

void TRunLabel::changed()
{
    // Only marks the cache dirty; drawing() rebuilds it on next use.
    m_dirty = true;
    m_blinkTimer->setInterval(m_effects.blinkRate());
    m_blinkTimer->setEnabled(m_effects.blinking());
    // When blinking is switched off, the label is forced into its visible phase so it cannot stay
    // hidden from a blink that stopped in the off phase.
    if (!m_effects.blinking())
        m_blinkOn = true;
    if (m_autoSize)
        resize(drawing().size());
    update();
}

void TRunLabel::blink()
{
    // Only flips the phase; paintEvent decides what is drawn in each phase.
    m_blinkOn = !m_blinkOn;
    update();
}

void TRunLabel::setCaption(const QString &caption)
{
    // An unchanged caption skips the rebuild.
    if (caption == m_caption)
        return;
    m_caption = caption;
    changed();
}

void TRunLabel::setFontColor(const QColor &color)
{
    m_fontColor = color;
    changed();
}

void TRunLabel::setTransparent(bool on)
{
    // The background fill is painted outside the cached drawing, so only a repaint is needed.
    m_transparent = on;
    update();
}

void TRunLabel::setShowAccelChar(bool on)
{
    m_showAccelChar = on;
    changed();
}

void TRunLabel::setAlignment(Qt::Alignment alignment)
{
    // Alignment and layout affect only drawingOrigin, not the cached image, so they repaint
    // without a rebuild.
    m_alignment = alignment;
    update();
}

void TRunLabel::setLayout(TTextLayout layout)
{
    m_layout = layout;
    update();
}

void TRunLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    changed();
}

void TRunLabel::setGlyph(const QImage &strip)
{
    m_glyph = strip;
    changed();
}

bool TRunLabel::loadGlyph(const QString &path)
{
    setGlyph(controls::loadPicture(path));
    // An empty or unreadable path leaves no glyph, and the result reports that.
    return !m_glyph.isNull();
}

void TRunLabel::setGlyphNumber(int count)
{
    // At least one cell. The 1-based index is pulled down so it stays within the new count.
    m_glyphNumber = std::max(1, count);
    m_glyphIndex = std::min(m_glyphIndex, m_glyphNumber);
    changed();
}

void TRunLabel::setGlyphIndex(int index)
{
    // The index is 1-based and clamped to 1..m_glyphNumber; drawing() converts it to the 0-based
    // cell.
    m_glyphIndex = std::clamp(index, 1, m_glyphNumber);
    changed();
}

void TRunLabel::setGlyphLayout(TGlyphLayout layout)
{
    m_glyphLayout = layout;
    changed();
}

void TRunLabel::setGlyphShow(bool on)
{
    m_glyphShow = on;
    changed();
}

const QImage &TRunLabel::drawing() const
{
    // The cache is reused until changed() sets m_dirty. The flag is cleared before rebuilding, so
    // the rebuild finishes in one pass.
    if (!m_dirty)
        return m_drawing;
    m_dirty = false;
    controls::Lettering l;
    l.text = m_caption;
    l.font = font();
    l.face = m_fontColor;
    l.shadow = m_effects.shadowCopy();
    l.highlight = m_effects.highlightCopy();
    // The mnemonic flag makes an ampersand underline the next character instead of showing itself.
    l.flags = Qt::AlignCenter | (m_showAccelChar ? Qt::TextShowMnemonic : 0);
    if (m_effects.graduateStyle() != gsNone) {
        // The face runs from the graduate colour into the font colour in bands.
        l.gradient = m_effects.graduateStyle() == gsVertical ? controls::FaceGradient::Vertical
                                                             : controls::FaceGradient::Horizontal;
        l.gradientFrom = m_effects.colorGraduate();
        l.gradientSteps = m_effects.graduateSteps();
    }
    l.angle = m_effects.angle();

    QImage text;
    if (!m_caption.isEmpty()) {
        const QSize textSize = controls::letteringTextSize(l);
        // The margin is one pixel beyond the deeper of shadow and highlight, so neither copy is
        // clipped: a shadow depth of 4 gives a margin of 5.
        const int margin = std::max({l.shadow.depth, l.highlight.depth, 0}) + 1;
        // Room for the text turned through its angle.
        const QRectF turned = QTransform().rotate(-l.angle).mapRect(QRectF(QPointF(0, 0), QSizeF(textSize)));
        // The area is the bounding box of the rotated text plus the margin on every side. A 100x20
        // caption at 90 degrees becomes 20x100, so the area is 30x110 with margin 5.
        const QSize area(int(std::ceil(turned.width())) + 2 * margin, int(std::ceil(turned.height())) + 2 * margin);
        // The unrotated text box is centred in the area; for the 30x110 example it starts at (-35,
        // 45), so renderLettering receives a box that may extend past the area.
        const QRect textRect((area.width() - textSize.width()) / 2, (area.height() - textSize.height()) / 2,
                             textSize.width(), textSize.height());
        text = controls::renderLettering(l, area, textRect);
        if (m_effects.stretchMode() == smVariable) {
            // Ratios are percentages of the area, at least one pixel each: a 30-wide area at 150 %
            // becomes 45 wide.
            const QSize stretched(std::max(1, area.width() * m_effects.stretchRatioX() / 100),
                                  std::max(1, area.height() * m_effects.stretchRatioY() / 100));
            text = text.scaled(stretched, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    QImage picture;
    if (m_glyphShow && !m_glyph.isNull()) {
        // The glyph index is stored 1-based, and stripCell takes a 0-based cell.
        picture = controls::stripCell(m_glyph, m_glyphNumber, m_glyphIndex - 1);
        // As with button pictures, the colour of the bottom-left pixel is see-through.
        if (!picture.isNull())
            picture = controls::withTransparentColor(picture, QColor(picture.pixel(0, picture.height() - 1)));
    }

    // The 4-pixel gap appears only when both text and picture exist.
    const int gap = (!text.isNull() && !picture.isNull()) ? 4 : 0;
    const bool beside = m_glyphLayout == glLeft || m_glyphLayout == glRight;
    // Empty images add no size to the layout.
    const QSize t = text.size().expandedTo(QSize(0, 0));
    const QSize g = picture.size().expandedTo(QSize(0, 0));
    const QSize total = beside ? QSize(t.width() + gap + g.width(), std::max(t.height(), g.height()))
                               : QSize(std::max(t.width(), g.width()), t.height() + gap + g.height());
    // The result is at least 1x1, so even an empty caption with no glyph yields a valid image and
    // a non-zero drawingSize.
    m_drawing = QImage(total.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_drawing.fill(Qt::transparent);
    QPainter p(&m_drawing);
    QPoint textAt, glyphAt;
    switch (m_glyphLayout) {
    case glLeft:
        // Each item is centred on the cross axis: with glLeft, a 16x16 glyph and 110x30 text give
        // a total of 130x30, the glyph at (0, 7) and the text at (20, 0).
        glyphAt = {0, (total.height() - g.height()) / 2};
        textAt = {g.width() + gap, (total.height() - t.height()) / 2};
        break;
    case glRight:
        textAt = {0, (total.height() - t.height()) / 2};
        glyphAt = {t.width() + gap, (total.height() - g.height()) / 2};
        break;
    case glTop:
        glyphAt = {(total.width() - g.width()) / 2, 0};
        textAt = {(total.width() - t.width()) / 2, g.height() + gap};
        break;
    case glBottom:
        textAt = {(total.width() - t.width()) / 2, 0};
        glyphAt = {(total.width() - g.width()) / 2, t.height() + gap};
        break;
    }
    if (!picture.isNull())
        p.drawImage(glyphAt, picture);
    if (!text.isNull())
        p.drawImage(textAt, text);
    return m_drawing;
}

void TRunLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background is filled even in the blink-off phase, so blinking hides only the caption.
    if (!m_transparent)
        p.fillRect(rect(), color());
    if (!m_blinkOn)
        return;
    p.drawImage(drawingOrigin(), drawing());
}

void TRunLabel::changeEvent(QEvent *event)
{
    // drawing() uses font(), so a font change must rebuild it.
    if (event->type() == QEvent::FontChange)
        changed();
    TRunner::changeEvent(event);
}
