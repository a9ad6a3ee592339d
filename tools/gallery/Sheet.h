#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

namespace gallery {

// The palette of the pyramid.
namespace palette {
inline const QColor black(0x0b, 0x08, 0x05);
inline const QColor sand(0xd8, 0xc0, 0x8a);
inline const QColor darkSand(0x9c, 0x7c, 0x48);
inline const QColor lapis(0x1f, 0x3a, 0x93);
inline const QColor deepLapis(0x10, 0x1c, 0x4c);
inline const QColor gold(0xd4, 0xaf, 0x37);
inline const QColor deepRed(0x8b, 0x1a, 0x1a);
inline const QColor turquoise(0x30, 0xa0, 0x98);
} // namespace palette

// A black page with a title on which controls are placed, each with a caption
// below it; saved as one PNG.
class Sheet : public QWidget {
public:
    Sheet(const QString &title, QSize size);
    // Places w with its top-left corner at pos and a caption under it.
    template <typename W> W *add(W *w, QPoint pos, const QString &caption = QString())
    {
        w->setParent(this);
        w->move(pos);
        w->show();
        if (!caption.isEmpty())
            addCaption(caption, QRect(pos.x() - 20, pos.y() + w->height() + 4, w->width() + 40, 18));
        return w;
    }
    void addCaption(const QString &text, const QRect &where, const QColor &colour = palette::sand);
    void addHeading(const QString &text, int y);
    bool save(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gallery
