/*
 * Builds gallery pages as plain widgets: the constructor sizes the page and adds a gold title,
 * addCaption and addHeading add further child labels, paintEvent paints the black ground and a
 * rule under the title, and save renders the page with its children to a PNG. Every label is a
 * child of the sheet, so it is removed with the sheet.
 */
#include "Sheet.h"

#include <QLabel>
#include <QPainter>

namespace gallery {

Sheet::Sheet(const QString &title, QSize size)
{
    // Resizing first lets addHeading, which reads width(), size later headings to the page.
    resize(size);
    auto *t = new QLabel(title, this);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(22);
    f.setBold(true);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: %1").arg(palette::gold.name()));
    // The title occupies y 8 to 38, just above the rule paintEvent draws at y 42.
    t->setGeometry(16, 8, size.width() - 32, 30);
}

void Sheet::addCaption(const QString &text, const QRect &where, const QColor &colour)
{
    auto *l = new QLabel(text, this);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    l->setFont(f);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    // The rect grows 14 pixels downwards, so with add's 18 pixel rect a caption has 32 pixels,
    // room for a wrapped second line.
    l->setGeometry(where.adjusted(0, 0, 0, 14));
}

void Sheet::addHeading(const QString &text, int y)
{
    auto *l = new QLabel(text, this);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1").arg(palette::turquoise.name()));
    l->setGeometry(16, y, width() - 32, 18);
}

bool Sheet::save(const QString &path)
{
    // grab() renders the widget and its children to a pixmap, so this works with the offscreen
    // platform too; it returns false when writing fails.
    return grab().save(path, "PNG");
}

void Sheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette::black);
    p.setPen(QPen(palette::darkSand, 1));
    // Rule under the title, 16 pixels in from each side like the title and headings.
    p.drawLine(16, 42, width() - 16, 42);
}

} // namespace gallery
