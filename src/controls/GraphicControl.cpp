/*
 * Implements the base widget and three picture helpers. Mouse handlers re-emit Qt events as
 * signals carrying button, shift state and position. A click is signalled only when the left
 * button is pressed and released on the hit area of an enabled control. loadPicture, stripCell and
 * withTransparentColor read a picture, cut one cell from a strip, and make a key colour
 * see-through.
 */
#include "controls/GraphicControl.h"

#include "platform/DataFiles.h"
#include "platform/PictureFile.h"

#include <QMouseEvent>
#include <QPointer>

GraphicControl::GraphicControl(QWidget *parent) : QWidget(parent)
{
    // Tracking lets mouseMove be emitted even with no button held.
    setMouseTracking(true);
}

void GraphicControl::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // colorChanged runs only on a real change; by default it repaints.
    colorChanged();
}

void GraphicControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Remembered so the release can tell whether the press began on the control.
    m_pressedInside = hitTest(p);
    if (passMouseOn())
        emit mouseDown(platform::mouseButton(event), platform::shiftState(event), p.x(), p.y());
}

void GraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    // QPointer becomes null if a mouseUp handler deletes this control, and the check before
    // emitting click relies on that.
    QPointer<GraphicControl> self(this);
    const QPoint p = event->position().toPoint();
    // The flag is read and cleared before emitting, so a later release without a press cannot
    // produce a click.
    const bool wasInside = m_pressedInside;
    m_pressedInside = false;
    if (passMouseOn())
        emit mouseUp(platform::mouseButton(event), platform::shiftState(event), p.x(), p.y());
    // A handler may have closed the screen and freed us.
    if (self && wasInside && event->button() == Qt::LeftButton && hitTest(p) && isEnabled())
        emit click();
}

void GraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (passMouseOn())
        emit mouseMove(platform::shiftState(event), p.x(), p.y());
}

void GraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt reports the second press of a double click as a double click only; the
    // screens still expect the press, as the Windows controls delivered it.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

namespace controls {

QImage loadPicture(const QString &path)
{
    // A blank path gives an empty image without reporting anything missing.
    if (path.trimmed().isEmpty())
        return QImage();
    const platform::PictureLoad loaded = platform::loadPictureFile(platform::DataFiles::resolve(path));
    if (!loaded) {
        // A damaged picture is as good as none; the message names why.
        platform::DataFiles::reportMissing(QStringLiteral("picture"), loaded.status == platform::PictureLoad::Damaged
                                               ? path + QStringLiteral(" (damaged: ") + loaded.error + QLatin1Char(')')
                                               : path);
        return QImage();
    }
    return loaded.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage stripCell(const QImage &strip, int count, int index)
{
    if (strip.isNull())
        return QImage();
    count = std::max(1, count);
    // Cells share the width by integer division: a strip 100 wide with 3 cells gives 33-pixel
    // cells, and the last column is never used.
    const int w = strip.width() / count;
    if (w <= 0)
        return QImage();
    // An out-of-range index is clamped to the first or last cell rather than failing.
    index = std::clamp(index, 0, count - 1);
    return strip.copy(index * w, 0, w, strip.height());
}

QImage withTransparentColor(const QImage &picture, const QColor &key)
{
    if (picture.isNull() || !key.isValid())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // Only RGB is compared, so alpha is ignored both in the key and in the pixels; each matching
    // pixel becomes fully transparent black.
    const QRgb k = key.rgb() & 0xffffff;
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xffffff) == k)
                line[x] = 0;
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace controls
