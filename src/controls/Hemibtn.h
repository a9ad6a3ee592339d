#pragma once
#include "controls/GraphicControl.h"

#include <vector>

enum THemisphereBevel { hbNone, hbLowered, hbRaised };

// A round push button: a shaded dome in elliptical bevel rings, with a caption
// and a picture. Like a speed button it can stay down, and the buttons of one
// group (same parent, same GroupIndex) release each other.
class THemisphereButton : public GraphicControl {
    Q_OBJECT
public:
    explicit THemisphereButton(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    QColor faceColor() const { return m_faceColor; }
    void setFaceColor(const QColor &color);
    bool faceShaded() const { return m_faceShaded; }
    void setFaceShaded(bool on);
    bool faceTransparent() const { return m_faceTransparent; }
    void setFaceTransparent(bool on);
    double attenControl() const { return m_attenControl; }
    void setAttenControl(double strength);
    THemisphereBevel bevelInner() const { return m_bevelInner; }
    void setBevelInner(THemisphereBevel bevel);
    THemisphereBevel bevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(THemisphereBevel bevel);
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int pixels);
    TBorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(TBorderStyle style);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

    const QImage &glyph() const { return m_glyph; }
    void setGlyph(const QImage &strip);
    bool loadGlyph(const QString &path);
    int numGlyphs() const { return m_numGlyphs; }
    void setNumGlyphs(int count);
    // 1 .. NumGlyphs
    int glyphIndex() const { return m_glyphIndex; }
    void setGlyphIndex(int index);
    bool glyphShaded() const { return m_glyphShaded; }
    void setGlyphShaded(bool on);
    bool glyphMapped() const { return m_glyphMapped; }
    void setGlyphMapped(bool on);
    bool glyphTransparent() const { return m_glyphTransparent; }
    void setGlyphTransparent(bool on);

    bool down() const { return m_down; }
    void setDown(bool on);
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool on);

    // The rendered button for its present look, and the mask of the round area.
    // Both are drawn again only after a property that affects them has changed.
    const QImage &imageOut() const;
    const QImage &imageMask() const;
    bool glyphValid() const { return m_glyphValid; }
    // Whether the button is drawn pressed (held by the mouse, or Down).
    bool drawnPressed() const { return m_down || m_held; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool hitTest(const QPoint &pos) const override;

private:
    void invalidate();
    void render() const;
    void releaseGroup();

    QString m_caption;
    QColor m_fontColor = Qt::black;
    QColor m_faceColor = QColor(0xC0, 0xC0, 0xC0);
    bool m_faceShaded = true;
    bool m_faceTransparent = false;
    double m_attenControl = 1.0;
    THemisphereBevel m_bevelInner = hbNone;
    THemisphereBevel m_bevelOuter = hbRaised;
    int m_bevelWidth = 2;
    TBorderStyle m_borderStyle = bsSingle;
    QColor m_borderColor = Qt::black;
    QImage m_glyph;
    int m_numGlyphs = 1;
    int m_glyphIndex = 1;
    bool m_glyphShaded = false;
    bool m_glyphMapped = false;
    bool m_glyphTransparent = true;
    bool m_down = false;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_held = false;       // the left button is pressed on us
    bool m_pressInside = false; // and the pointer is still over the dome

    mutable QImage m_imageOut;
    mutable QImage m_imageMask;
    mutable bool m_glyphValid = false;
    mutable bool m_renderedPressed = false;
    mutable bool m_renderedEnabled = true;
};
