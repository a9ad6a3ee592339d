/*
 * Keeps the label's effect properties and redraws it from them. Each setter stores its value and
 * calls changed(), which marks the cached picture stale and repaints unless a preset is running.
 * The presets (ColourScheme, EffectStyle) set several fields inside a PresetScope and repaint
 * once, at the outermost level. paintEvent builds a controls::Lettering from the fields, renders
 * it only when it is stale or the size changed, and draws the cached picture. When AsButton is on,
 * the mouse handlers switch EffectStyle between esSunken and esRaised.
 */
#include "controls/LblEffct.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Applies a preset: its property changes draw the label once, at the end.
class PresetScope {
public:
    // m_depth counts nested presets. The destructor lowers it on every way out of the scope, early
    // returns included.
    explicit PresetScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~PresetScope() { --m_depth; }

private:
    int &m_depth;
};

// eoNormal, and any value not listed, gives a single plain copy.
controls::CopyStyle copyStyle(TEffectOption option)
{
    switch (option) {
    case eoReal: return controls::CopyStyle::Soft;
    case eoExtrude: return controls::CopyStyle::Extrude;
    case eoGraduated: return controls::CopyStyle::Graduated;
    case eoNormal: break;
    }
    return controls::CopyStyle::Normal;
}
} // namespace

TLabelEffect::TLabelEffect(QWidget *parent) : GraphicControl(parent)
{
    resize(142, 33);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(27); // 20 points on a 96-dpi screen
    setFont(f);
    m_custom = {Qt::white, Qt::black, QColor(0x80, 0x80, 0x80)};
    // The two presets below run nested at depth 2, so neither calls update(). m_dirty stays true,
    // so the first paint renders.
    PresetScope preset(m_presetDepth);
    setColourScheme(csWindows);
    setEffectStyle(esRaised);
}

void TLabelEffect::changed()
{
    // The image is marked stale even inside a preset, so the single repaint at the end still
    // renders it anew.
    m_dirty = true;
    if (m_presetDepth == 0)
        update();
}

void TLabelEffect::setCaption(const QString &caption)
{
    // Only the caption skips an unchanged value. The other setters redraw even when nothing
    // changed.
    if (caption == m_caption)
        return;
    m_caption = caption;
    changed();
}

void TLabelEffect::setFontColor(const QColor &color)
{
    m_fontColor = color;
    // m_custom follows only while csCustom is active. Under a preset scheme the new colour lives
    // only in m_fontColor, and the next scheme change (csCustom included) replaces it.
    if (m_colourScheme == csCustom)
        m_custom.font = color;
    changed();
}

void TLabelEffect::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    changed();
}

void TLabelEffect::setWordWrap(bool on)
{
    m_wordWrap = on;
    changed();
}

void TLabelEffect::setTransparent(bool on)
{
    m_transparent = on;
    changed();
}

void TLabelEffect::setDepthHighlight(int depth)
{
    // The depth is clamped, e.g. 25 gives 20 and -3 gives 0.
    m_depthHighlight = std::clamp(depth, 0, maxDepth);
    changed();
}

void TLabelEffect::setDepthShadow(int depth)
{
    m_depthShadow = std::clamp(depth, 0, maxDepth);
    changed();
}

void TLabelEffect::setDirectionHighlight(TEffectDirection direction)
{
    m_directionHighlight = direction;
    changed();
}

void TLabelEffect::setDirectionShadow(TEffectDirection direction)
{
    m_directionShadow = direction;
    changed();
}

void TLabelEffect::setColourHighlight(const QColor &color)
{
    m_colourHighlight = color;
    if (m_colourScheme == csCustom)
        m_custom.highlight = color;
    changed();
}

void TLabelEffect::setColourShadow(const QColor &color)
{
    m_colourShadow = color;
    if (m_colourScheme == csCustom)
        m_custom.shadow = color;
    changed();
}

void TLabelEffect::setStyleHighlight(TEffectOption style)
{
    m_styleHighlight = style;
    changed();
}

void TLabelEffect::setStyleShadow(TEffectOption style)
{
    m_styleShadow = style;
    changed();
}

void TLabelEffect::setGraduateFace(TGraduateOption option)
{
    m_graduateFace = option;
    changed();
}

void TLabelEffect::setGraduateFrom(const QColor &color)
{
    m_graduateFrom = color;
    changed();
}

// Each preset yields highlight, shadow and font colours. csCustom yields whatever m_custom holds.
TLabelEffect::SchemeColours TLabelEffect::schemeColours() const
{
    switch (m_colourScheme) {
    case csText: return {Qt::white, QColor(0x80, 0x80, 0x80), Qt::black};
    case csWindows: return {Qt::white, Qt::black, QColor(0x80, 0x80, 0x80)};
    case csEmbossed: return {Qt::white, Qt::black, QColor(0xC0, 0xC0, 0xC0)};
    case csGold: return {QColor(0xFF, 0xFF, 0x00), Qt::black, QColor(0x80, 0x80, 0x00)};
    case csSteel: return {QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80), QColor(0x00, 0x80, 0x80)};
    case csCustom: break;
    }
    return m_custom;
}

void TLabelEffect::setColourScheme(TColourScheme scheme)
{
    PresetScope preset(m_presetDepth);
    m_colourScheme = scheme;
    const SchemeColours colours = schemeColours();
    // Keeping the preset's colours means a later switch to csCustom starts from them, not from
    // older custom colours.
    if (scheme != csCustom)
        m_custom = colours;
    m_colourHighlight = colours.highlight;
    m_colourShadow = colours.shadow;
    m_fontColor = colours.font;
    changed();
    // The depth is 1 only when no other preset encloses this call. Inside the constructor it is 2,
    // so no update is queued.
    if (m_presetDepth == 1)
        update();
}

void TLabelEffect::setEffectStyle(TEffectStyle style)
{
    PresetScope preset(m_presetDepth);
    m_effectStyle = style;
    // Every style resets the highlight colour from the scheme, dropping any colour set with
    // setColourHighlight.
    m_colourHighlight = schemeColours().highlight;
    switch (style) {
    case esNone:
        m_directionHighlight = m_directionShadow = edNone;
        m_depthHighlight = m_depthShadow = 0;
        m_asButton = false;
        break;
    // esCustom keeps the current directions and depths and only turns the button mode off.
    case esCustom:
        m_asButton = false;
        break;
    // esRaised and esSunken leave m_asButton alone, so the button handlers can switch between
    // them. Every other style turns button mode off.
    case esRaised:
        m_directionHighlight = edUpLeft;
        m_directionShadow = edDownRight;
        m_depthHighlight = m_depthShadow = 1;
        break;
    case esSunken:
        m_directionHighlight = edDownRight;
        m_directionShadow = edUpLeft;
        m_depthHighlight = m_depthShadow = 1;
        break;
    case esShadow:
        m_directionHighlight = edNone;
        m_directionShadow = edDownRight;
        m_depthHighlight = 0;
        m_depthShadow = 2;
        m_asButton = false;
        break;
    case esFlying:
        m_directionHighlight = m_directionShadow = edDownRight;
        m_depthHighlight = 1;
        m_depthShadow = 5;
        // The flying highlight uses the scheme's shadow colour, so both copies are dark: one close
        // at depth 1 and one far at depth 5.
        m_colourHighlight = schemeColours().shadow;
        m_asButton = false;
        break;
    }
    changed();
    if (m_presetDepth == 1)
        update();
}

void TLabelEffect::setAsButton(bool on)
{
    m_asButton = on;
    m_buttonHeld = false;
    // Turning button mode on starts it raised. Turning it off leaves the style as it is.
    if (on)
        setEffectStyle(esRaised);
}

void TLabelEffect::setAngle(int degrees)
{
    // The angle is normalised into 0..359 for negative values too: -90 gives 270, and 725 gives 5.
    m_angle = ((degrees % 360) + 360) % 360;
    changed();
}

void TLabelEffect::setKeepLettersVertical(bool on)
{
    m_keepLettersVertical = on;
    changed();
}

controls::Lettering TLabelEffect::lettering() const
{
    controls::Lettering l;
    l.text = m_caption;
    l.font = font();
    l.face = m_fontColor;
    l.gradient = m_graduateFace == goVertical     ? controls::FaceGradient::Vertical
                 : m_graduateFace == goHorizontal ? controls::FaceGradient::Horizontal
                                                  : controls::FaceGradient::None;
    l.gradientFrom = m_graduateFrom;
    l.shadow = {m_directionShadow, m_depthShadow, m_colourShadow, copyStyle(m_styleShadow)};
    l.highlight = {m_directionHighlight, m_depthHighlight, m_colourHighlight, copyStyle(m_styleHighlight)};
    // Alignment and word wrap travel to the renderer as one flag word.
    l.flags = int(m_alignment) | (m_wordWrap ? int(Qt::TextWordWrap) : 0);
    l.angle = m_angle;
    l.keepLettersVertical = m_keepLettersVertical;
    return l;
}

void TLabelEffect::paintEvent(QPaintEvent *)
{
    // The picture is also rendered anew when it no longer matches the widget's size.
    if (m_dirty || m_rendered.size() != size()) {
        m_rendered = controls::renderLettering(lettering(), size(), rect());
        m_dirty = false;
        ++m_renderCount;
    }
    QPainter p(this);
    // An opaque label fills its background first. The lettering picture is transparent around the
    // letters.
    if (!m_transparent)
        p.fillRect(rect(), color());
    p.drawImage(0, 0, m_rendered);
}

void TLabelEffect::changeEvent(QEvent *event)
{
    // A new font changes the layout, so the cached picture is stale.
    if (event->type() == QEvent::FontChange)
        changed();
    GraphicControl::changeEvent(event);
}

void TLabelEffect::resizeEvent(QResizeEvent *event)
{
    // The picture is only marked stale here. The next paint renders it.
    m_dirty = true;
    GraphicControl::resizeEvent(event);
}

void TLabelEffect::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on an enabled button-label sinks it, and m_buttonHeld tracks that press.
    if (m_asButton && event->button() == Qt::LeftButton && isEnabled()) {
        m_buttonHeld = true;
        setEffectStyle(esSunken);
    }
    GraphicControl::mousePressEvent(event);
}

void TLabelEffect::mouseMoveEvent(QMouseEvent *event)
{
    if (m_asButton && m_buttonHeld) {
        // Like a push button, the label shows raised while the pointer is outside and sunken once
        // it is back inside. Comparing first avoids a render on every move.
        const TEffectStyle wanted = rect().contains(event->position().toPoint()) ? esSunken : esRaised;
        if (wanted != m_effectStyle)
            setEffectStyle(wanted);
    }
    GraphicControl::mouseMoveEvent(event);
}

void TLabelEffect::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_asButton && m_buttonHeld && event->button() == Qt::LeftButton) {
        m_buttonHeld = false;
        // On release the label returns to raised, wherever the pointer is.
        if (m_effectStyle != esRaised)
            setEffectStyle(esRaised);
    }
    GraphicControl::mouseReleaseEvent(event);
}
