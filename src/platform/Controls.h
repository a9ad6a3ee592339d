#pragma once
#include "platform/InputEvents.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace platform {

struct FontStyle {
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    bool bold = false;
    bool italic = false;
};
QFont makeFont(const FontStyle &look);
// A colour given as a Windows colour value (0x00BBGGRR), as the screens' tables write them.
QColor windowsColor(unsigned bgr);

// Text on a transparent background, in the font and colour it is given.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    void setCaption(const QString &text) { setText(text); }
    QString caption() const { return text(); }
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setColor(const QColor &color);      // text colour
    void setBackground(const QColor &color); // an opaque background
    void setTransparent(bool on);
    InputEvents *events() { return InputEvents::of(this); }
};

// A one-line answer box.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setColors(const QColor &text, const QColor &background);
    InputEvents *events() { return InputEvents::of(this); }
};

// Lines of text; the screens often keep an invisible one as a line store.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setColors(const QColor &text, const QColor &background);
    InputEvents *events() { return InputEvents::of(this); }
};

// A picture from a bitmap file, drawn at its size, stretched, or centred.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);
    // Loads the picture; a file that cannot be read is reported with its name and
    // leaves the image empty.
    bool loadPicture(const QString &path);
    void setPicture(const QPixmap &pixmap);
    const QPixmap &picture() const { return m_pixmap; }
    void clearPicture();
    void setStretch(bool on);
    void setCenter(bool on);
    // The colour of the bottom-left pixel is left out when the picture is drawn.
    void setTransparent(bool on);
    void setAutoSize(bool on);
    InputEvents *events() { return InputEvents::of(this); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();
    QPixmap m_pixmap;
    QPixmap m_drawn;
    bool m_stretch = false;
    bool m_center = false;
    bool m_transparent = false;
    bool m_autoSize = false;
};

enum class Bevel { None, Raised, Lowered };

// A coloured area with an optional bevel and a centred caption.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);
    void setColor(const QColor &color);
    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setCaptionColor(const QColor &color);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setBevel(Bevel outer);
    InputEvents *events() { return InputEvents::of(this); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::black;
    QColor m_captionColor = Qt::white;
    QString m_caption;
    Bevel m_bevel = Bevel::None;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setColor(const QColor &color);
    InputEvents *events() { return InputEvents::of(this); }
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    InputEvents *events() { return InputEvents::of(this); }
};

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
    void setFontStyle(const FontStyle &look) { setFont(makeFont(look)); }
    void setColors(const QColor &text, const QColor &background);
    InputEvents *events() { return InputEvents::of(this); }
};

} // namespace platform
