/*
 * Declares a label that draws its caption with a highlight and a shadow copy, plus presets that
 * fill several of those properties at once. The setters here feed fields that TLabelEffect turns
 * into a controls::Lettering. The picture is cached until a field, the font or the size changes.
 * m_presetDepth lets a preset change many fields while painting only once.
 */
#pragma once
#include "controls/GraphicControl.h"
#include "controls/Lettering.h"

// The drawing style of a copy. eoReal maps to the blurred soft copy, eoExtrude to a solid
// extrusion, and eoGraduated to an extrusion shaded towards the face colour.
enum TEffectOption { eoNormal, eoReal, eoExtrude, eoGraduated };
// The face runs from GraduateFrom at the top or left to FontColor at the bottom or right.
enum TGraduateOption { goNone, goVertical, goHorizontal };
// esCustom keeps the current directions and depths. The other styles set them to fixed values.
enum TEffectStyle { esNone, esCustom, esRaised, esSunken, esShadow, esFlying };
// csCustom uses the colours held in m_custom. Every other value is a fixed set of three colours.
enum TColourScheme { csCustom, csText, csWindows, csEmbossed, csGold, csSteel };

// A label whose caption carries a highlight and a shadow, each set off from the
// letters in a direction by a depth, with an optionally graduated face and a
// rotation. Presets (EffectStyle, ColourScheme) set several properties at once.
class TLabelEffect : public GraphicControl {
    Q_OBJECT
public:
    // The depth setters clamp to 0..maxDepth. The presets set depths directly, at most 5.
    static constexpr int maxDepth = 20;

    explicit TLabelEffect(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);

    int depthHighlight() const { return m_depthHighlight; }
    void setDepthHighlight(int depth);
    int depthShadow() const { return m_depthShadow; }
    void setDepthShadow(int depth);
    TEffectDirection directionHighlight() const { return m_directionHighlight; }
    void setDirectionHighlight(TEffectDirection direction);
    TEffectDirection directionShadow() const { return m_directionShadow; }
    void setDirectionShadow(TEffectDirection direction);
    QColor colourHighlight() const { return m_colourHighlight; }
    void setColourHighlight(const QColor &color);
    QColor colourShadow() const { return m_colourShadow; }
    void setColourShadow(const QColor &color);
    TEffectOption styleHighlight() const { return m_styleHighlight; }
    void setStyleHighlight(TEffectOption style);
    TEffectOption styleShadow() const { return m_styleShadow; }
    void setStyleShadow(TEffectOption style);
    TGraduateOption graduateFace() const { return m_graduateFace; }
    void setGraduateFace(TGraduateOption option);
    QColor graduateFrom() const { return m_graduateFrom; }
    void setGraduateFrom(const QColor &color);
    TEffectStyle effectStyle() const { return m_effectStyle; }
    // Resets ColourHighlight from the scheme and, except for esRaised and esSunken, turns AsButton
    // off.
    void setEffectStyle(TEffectStyle style);
    TColourScheme colourScheme() const { return m_colourScheme; }
    void setColourScheme(TColourScheme scheme);
    bool asButton() const { return m_asButton; }
    // Turning it on also applies esRaised.
    void setAsButton(bool on);
    int angle() const { return m_angle; }
    // The value is stored normalised into 0..359.
    void setAngle(int degrees);
    bool keepLettersVertical() const { return m_keepLettersVertical; }
    void setKeepLettersVertical(bool on);

    // How often the lettering has been drawn anew (a preset draws it once).
    int renderCount() const { return m_renderCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool passMouseOn() const override { return !m_asButton; }

private:
    // One scheme's colours, in the order the brace initialisers use: highlight, shadow, font.
    struct SchemeColours {
        QColor highlight, shadow, font;
    };
    void changed();
    SchemeColours schemeColours() const;
    controls::Lettering lettering() const;

    QString m_caption;
    // Has no initialiser. The constructor's setColourScheme sets it.
    QColor m_fontColor;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_transparent = true;
    int m_depthHighlight = 1;
    int m_depthShadow = 1;
    TEffectDirection m_directionHighlight = edUpLeft;
    TEffectDirection m_directionShadow = edDownRight;
    QColor m_colourHighlight = Qt::white;
    QColor m_colourShadow = Qt::black;
    TEffectOption m_styleHighlight = eoNormal;
    TEffectOption m_styleShadow = eoNormal;
    TGraduateOption m_graduateFace = goNone;
    QColor m_graduateFrom = QColor(0x80, 0x80, 0x80);
    TEffectStyle m_effectStyle = esRaised;
    TColourScheme m_colourScheme = csWindows;
    // What csCustom returns. Each non-custom scheme choice overwrites it, and the colour setters
    // update it only while csCustom is active.
    SchemeColours m_custom;
    bool m_asButton = false;
    // Set by a left press in button mode. Cleared on the left release or by setAsButton.
    bool m_buttonHeld = false;
    int m_angle = 0;
    bool m_keepLettersVertical = false;
    int m_presetDepth = 0; // > 0 while a preset sets several properties
    // The cached lettering. paintEvent reuses it until m_dirty is set or the widget size differs
    // from it.
    QImage m_rendered;
    bool m_dirty = true;
    int m_renderCount = 0;
};
