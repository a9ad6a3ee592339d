/*
 * Declares the running-label controls and the enums that configure them. TRunner is an abstract
 * base: a subclass supplies drawingSize and may override the placement hooks. The base then
 * handles timing, position and origin. TRunLabel supplies a cached caption image and forwards its
 * alignment and layout as those placements. It owns a TEffects instance whose changed signal
 * drives that cache.
 */
#pragma once
#include "controls/GraphicControl.h"
#include "controls/Lettering.h"

#include <QPointer>

namespace platform {
class Timer;
}

enum TRDirection { rdStatic, rdRightToLeft, rdLeftToRight, rdTopToBottom, rdBottomToTop };
enum TRMode { rmNormal, rmBounce, rmLabel };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TGlyphLayout { glLeft, glRight, glTop, glBottom };
enum TRunEffect { esNormal, esExtrude, esGraduate, esEveryOther };
enum TGraduateStyle { gsNone, gsHorizontal, gsVertical };
enum TLabelStyle { lsNormal, lsRaised, lsLowered, lsCustom, lsFlying };
enum TStretchMode { smFixed, smVariable };

// The lettering settings of a running label. Every change tells the owner, which
// draws its text anew.
class TEffects : public QObject {
    Q_OBJECT
public:
    explicit TEffects(QObject *parent = nullptr) : QObject(parent) {}

    int angle() const { return m_angle; }
    void setAngle(int degrees);
    bool blinking() const { return m_blinking; }
    void setBlinking(bool on);
    int blinkRate() const { return m_blinkRate; }
    void setBlinkRate(int milliseconds);
    QColor colorHighlight() const { return m_colorHighlight; }
    void setColorHighlight(const QColor &color);
    QColor colorShadow() const { return m_colorShadow; }
    void setColorShadow(const QColor &color);
    QColor colorGraduate() const { return m_colorGraduate; }
    void setColorGraduate(const QColor &color);
    TGraduateStyle graduateStyle() const { return m_graduateStyle; }
    void setGraduateStyle(TGraduateStyle style);
    int graduateSteps() const { return m_graduateSteps; }
    void setGraduateSteps(int steps);
    int highlightDepth() const { return m_highlightDepth; }
    void setHighlightDepth(int depth);
    int shadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);
    TRunEffect highlightEffect() const { return m_highlightEffect; }
    void setHighlightEffect(TRunEffect effect);
    TRunEffect shadowEffect() const { return m_shadowEffect; }
    void setShadowEffect(TRunEffect effect);
    TEffectDirection directionHighlight() const { return m_directionHighlight; }
    void setDirectionHighlight(TEffectDirection direction);
    TEffectDirection directionShadow() const { return m_directionShadow; }
    void setDirectionShadow(TEffectDirection direction);
    TLabelStyle labelStyle() const { return m_labelStyle; }
    void setLabelStyle(TLabelStyle style);
    TStretchMode stretchMode() const { return m_stretchMode; }
    void setStretchMode(TStretchMode mode);
    int stretchRatioX() const { return m_stretchRatioX; }
    void setStretchRatioX(int percent);
    int stretchRatioY() const { return m_stretchRatioY; }
    void setStretchRatioY(int percent);

    // The highlight and shadow that the label style asks for.
    controls::TextCopy highlightCopy() const;
    controls::TextCopy shadowCopy() const;

signals:
    void changed();

private:
    // Shared by every setter: assigns only on a real change and then emits changed.
    template <typename T> void set(T &field, const T &value);

    // Angle in degrees, always kept in 0..359 by setAngle.
    int m_angle = 0;
    bool m_blinking = false;
    // Blink interval in milliseconds, kept in 10..60000.
    int m_blinkRate = 500;
    QColor m_colorHighlight = Qt::white;
    QColor m_colorShadow = QColor(0x80, 0x80, 0x80);
    QColor m_colorGraduate = Qt::blue;
    TGraduateStyle m_graduateStyle = gsNone;
    // Number of colour bands in a graduated face, kept in 1..255.
    int m_graduateSteps = 25;
    int m_highlightDepth = 0;
    int m_shadowDepth = 0;
    TRunEffect m_highlightEffect = esNormal;
    TRunEffect m_shadowEffect = esNormal;
    TEffectDirection m_directionHighlight = edUpLeft;
    TEffectDirection m_directionShadow = edDownRight;
    TLabelStyle m_labelStyle = lsNormal;
    TStretchMode m_stretchMode = smFixed;
    // Stretch ratios are percentages, kept in 10..1000, used only when the stretch mode is
    // smVariable.
    int m_stretchRatioX = 100;
    int m_stretchRatioY = 100;
};

// A control whose drawing runs across its area on a timer: left, right, up or
// down, wrapping round or bouncing back at the ends.
class TRunner : public GraphicControl {
    Q_OBJECT
public:
    explicit TRunner(QWidget *parent = nullptr);

    TRDirection direction() const { return m_direction; }
    // Ignored while the runner is running.
    void setDirection(TRDirection direction);
    TRMode runMode() const { return m_runMode; }
    // Ignored while the runner is running.
    void setRunMode(TRMode mode);
    int speed() const { return m_speed; }
    // Milliseconds per tick, clamped to 1..1000.
    void setSpeed(int milliseconds);
    int pixelsPerStep() const { return m_pixelsPerStep; }
    void setPixelsPerStep(int pixels);

    // The label runs while it is active and visible (active from the start).
    bool active() const { return m_active; }
    void setActive(bool on);
    bool isRunning() const;
    // Runs again from the start: the drawing enters at its edge once more.
    void restart();

    // The distance the drawing travels before it starts again or turns back.
    int runLength() const;
    int position() const { return m_position; }
    // Where the drawing's top-left corner stands now.
    QPoint drawingOrigin() const;
    // One timer tick.
    void step();

protected:
    // The size of what runs; runLength and drawingOrigin both depend on it, so it must be cheap to
    // call repeatedly.
    virtual QSize drawingSize() const = 0;
    // Placement used on the axis that does not run, and on both axes in label mode.
    virtual Qt::Alignment horizontalPlacement() const { return Qt::AlignLeft; }
    virtual TTextLayout verticalPlacement() const { return tlCenter; }
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTimer();

    // Child of the runner, so it is destroyed with it.
    platform::Timer *m_timer;
    TRDirection m_direction = rdRightToLeft;
    TRMode m_runMode = rmNormal;
    int m_speed = 50;
    int m_pixelsPerStep = 1;
    bool m_active = true;
    // Distance travelled along the run, from 0 to runLength.
    int m_position = 0;
    // Used only in bounce mode, where it is true while the drawing travels back towards 0.
    bool m_backwards = false;
};

// A caption (with lettering effects and a small picture) that runs across its area.
class TRunLabel : public TRunner {
    Q_OBJECT
public:
    explicit TRunLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool on);
    QWidget *focusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control) { m_focusControl = control; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    TTextLayout layout() const { return m_layout; }
    void setLayout(TTextLayout layout);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    const QImage &glyph() const { return m_glyph; }
    void setGlyph(const QImage &strip);
    bool loadGlyph(const QString &path);
    int glyphNumber() const { return m_glyphNumber; }
    void setGlyphNumber(int count);
    int glyphIndex() const { return m_glyphIndex; }
    void setGlyphIndex(int index);
    TGlyphLayout glyphLayout() const { return m_glyphLayout; }
    void setGlyphLayout(TGlyphLayout layout);
    bool glyphShow() const { return m_glyphShow; }
    void setGlyphShow(bool on);

    TEffects *effects() { return &m_effects; }
    const TEffects *effects() const { return &m_effects; }

    // The caption as drawn, with its effects and picture, before it runs.
    const QImage &drawing() const;

protected:
    // Asking for the size may rebuild the cached drawing.
    QSize drawingSize() const override { return drawing().size(); }
    Qt::Alignment horizontalPlacement() const override { return m_alignment; }
    TTextLayout verticalPlacement() const override { return m_layout; }
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void changed();
    void blink();

    QString m_caption;
    QColor m_fontColor = Qt::black;
    bool m_transparent = true;
    bool m_showAccelChar = true;
    // QPointer clears itself when the widget is destroyed, so a stale control is seen as null.
    QPointer<QWidget> m_focusControl;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    TTextLayout m_layout = tlCenter;
    bool m_autoSize = false;
    QImage m_glyph;
    int m_glyphNumber = 1;
    // 1-based, kept within 1..m_glyphNumber.
    int m_glyphIndex = 1;
    TGlyphLayout m_glyphLayout = glLeft;
    bool m_glyphShow = false;
    TEffects m_effects;
    platform::Timer *m_blinkTimer;
    // False only during the off phase of blinking.
    bool m_blinkOn = true;
    // Mutable so the const drawing() can fill and refresh the cache.
    mutable QImage m_drawing;
    mutable bool m_dirty = true;
};
