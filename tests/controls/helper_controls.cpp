#include "helper_controls.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace helper {

QImage frameStrip(int count, int w, int h, bool vertical)
{
    QImage strip(vertical ? w : w * count, vertical ? h * count : h, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < count; ++i) {
        const QRect cell = vertical ? QRect(0, i * h, w, h) : QRect(i * w, 0, w, h);
        p.fillRect(cell, QColor((i * 40) % 256, 10, (255 - i * 40 + 512) % 256));
        p.fillRect(QRect(cell.topLeft() + QPoint(i, 0), QSize(1, 1)), Qt::white);
    }
    return strip;
}

QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString saveBmp(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    return path;
}

void expectMissing(const QString &what)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: ") + QRegularExpression::escape(what)));
}

} // namespace helper
