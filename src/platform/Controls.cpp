/*
 * Thin Qt widgets for the screens: labels, answer boxes, line stores, pictures, panels, check
 * boxes, buttons and list boxes, each set up in the fonts and colours the screens pass in. Most of
 * them call InputEvents::of in their constructor; events() then hands the same object to the
 * screens that connect to it. Image keeps the picture as loaded and a second copy for drawing.
 * prepare rebuilds that copy whenever the picture or the transparency changes. Panel paints its
 * own fill, bevel and caption, not the frame's.
 */
#include "platform/Controls.h"

#include "platform/DataFiles.h"
#include "platform/MessageBox.h"
#include "platform/PictureFile.h"

#include <QImage>
#include <QPainter>

namespace platform {

QFont makeFont(const FontStyle &look)
{
    QFont f(look.family);
    // The pixel size is raised to at least 1, so a zero or negative size in a table still gives a
    // usable font.
    f.setPixelSize(std::max(1, look.pixelSize));
    f.setBold(look.bold);
    f.setItalic(look.italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Example: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
QColor windowsColor(unsigned bgr) { return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

namespace {
void setTextColors(QWidget *w, const QColor &text, const QColor &background)
{
    // The text colour goes into all three text roles and the background into both Base and Window,
    // so the widget looks the same in whichever role it draws.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
}
} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    // A label starts transparent with white text; plain text format shows any markup in a caption
    // as typed.
    setTransparent(true);
    setColor(Qt::white);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void Label::setBackground(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
    setAttribute(Qt::WA_TranslucentBackground, on);
}

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    // Calls InputEvents::of at construction, so the box's events object is in place before any
    // screen connects to events().
    InputEvents::of(this);
    // What goes into a box is typed, key by key, through the screen's filters.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void Edit::setColors(const QColor &text, const QColor &background) { setTextColors(this, text, background); }

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) { InputEvents::of(this); }

QStringList Memo::lines() const
{
    // Example: "a\n" gives "a" and "". An empty memo would give one empty string; that case is
    // cleared, so an empty memo has no lines.
    QStringList l = toPlainText().split(QLatin1Char('\n'));
    if (l.size() == 1 && l.first().isEmpty())
        l.clear();
    return l;
}

void Memo::setLines(const QStringList &lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

void Memo::setColors(const QColor &text, const QColor &background) { setTextColors(this, text, background); }

Image::Image(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

bool Image::loadPicture(const QString &path)
{
    // The resolved path is the one loaded; the messages show the name as given, normalised.
    const PictureLoad loaded = loadPictureFile(DataFiles::resolve(path));
    if (!loaded) {
        DataFiles::reportMissing(QStringLiteral("picture"), path);
        const QString name = DataFiles::normalise(path);
        if (loaded.status == PictureLoad::Damaged)
            MessageBox::show(QStringLiteral("The picture \"%1\" is damaged: %2.").arg(name, loaded.error));
        else
            MessageBox::show(QStringLiteral("Cannot open file \"%1\".").arg(name));
        // On failure the old picture is cleared, so a stale picture is not left on screen.
        clearPicture();
        return false;
    }
    setPicture(QPixmap::fromImage(loaded.image));
    return true;
}

void Image::setPicture(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    // Auto size follows the picture; an empty pixmap keeps the widget's size.
    if (m_autoSize && !m_pixmap.isNull())
        resize(m_pixmap.size());
    prepare();
}

void Image::clearPicture()
{
    m_pixmap = QPixmap();
    m_drawn = QPixmap();
    update();
}

void Image::setStretch(bool on) { m_stretch = on; update(); }
void Image::setCenter(bool on) { m_center = on; update(); }
void Image::setTransparent(bool on) { m_transparent = on; prepare(); }
void Image::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && !m_pixmap.isNull())
        resize(m_pixmap.size());
}

void Image::prepare()
{
    // The drawn copy is rebuilt from the loaded picture each time, so turning transparency off
    // brings back the keyed pixels.
    m_drawn = m_pixmap;
    if (m_transparent && !m_pixmap.isNull()) {
        QImage img = m_pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        // The bottom-left pixel is the key. Pixels are matched on RGB only, ignoring alpha, and a
        // match becomes 0, fully transparent. The ARGB32 conversion is what lets each scan line be
        // read as QRgb.
        const QRgb key = img.pixel(0, img.height() - 1);
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xffffff) == (key & 0xffffff))
                    line[x] = 0;
        }
        m_drawn = QPixmap::fromImage(img);
    }
    update();
}

void Image::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_drawn.isNull())
        return;
    QPainter p(this);
    // Stretch wins over centre. When centred, a picture larger than the widget gets a negative
    // offset and is cropped evenly: a width of 100 and a picture of 120 give x = -10.
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_drawn);
    } else if (m_center) {
        p.drawPixmap((width() - m_drawn.width()) / 2, (height() - m_drawn.height()) / 2, m_drawn);
    } else {
        p.drawPixmap(0, 0, m_drawn);
    }
}

Panel::Panel(QWidget *parent) : QFrame(parent) {}

void Panel::setColor(const QColor &color) { m_color = color; update(); }
void Panel::setCaption(const QString &caption) { m_caption = caption; update(); }
void Panel::setCaptionColor(const QColor &color) { m_captionColor = color; update(); }
void Panel::setBevel(Bevel outer) { m_bevel = outer; update(); }

void Panel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (m_bevel != Bevel::None) {
        // Raised puts the lighter colour (lighter(160)) on the top and left edges and the darker
        // one (darker(200)) on the bottom and right; Lowered swaps them. Each line lies on the
        // outermost pixel.
        const QColor light = m_color.lighter(160), dark = m_color.darker(200);
        const QColor tl = m_bevel == Bevel::Raised ? light : dark;
        const QColor br = m_bevel == Bevel::Raised ? dark : light;
        p.setPen(tl);
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(br);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
    if (!m_caption.isEmpty()) {
        p.setPen(m_captionColor);
        p.setFont(font());
        // The caption is centred over the whole panel, bevel included, in the panel's own font.
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) { InputEvents::of(this); }

void CheckBox::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

Button::Button(QWidget *parent) : QPushButton(parent) { InputEvents::of(this); }

ListBox::ListBox(QWidget *parent) : QListWidget(parent) { InputEvents::of(this); }

void ListBox::setColors(const QColor &text, const QColor &background) { setTextColors(this, text, background); }

} // namespace platform
