/*
 * Provides a clickable link label, a single shared instance of it placed on demand, and thin
 * helpers that send text commands to the media devices. TURLLabel keeps its caption tied to its
 * address while the caption shows the address. It opens the address only when a left press is
 * followed by a left release inside the label. The media helpers build command strings and pass
 * the reply through SendMediaCommand, which cuts it to 40 characters.
 */
#include "controls/unWeb.h"

#include "controls/MediaDevices.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>

const char *const makerUrl = "https://www.zarethon-pyramid.org/";

TURLLabel::TURLLabel(QWidget *parent) : platform::Label(parent)
{
    setColor(Qt::blue);
    setCursor(Qt::UpArrowCursor);
}

void TURLLabel::setURL(const QString &url)
{
    if (url == m_url)
        return;
    // The caption follows the address while it shows the address (or nothing).
    if (caption().isEmpty() || caption() == m_url)
        platform::Label::setText(url);
    m_url = url;
    if (m_urlAsHint)
        setToolTip(m_url);
}

void TURLLabel::setURLAsHint(bool on)
{
    m_urlAsHint = on;
    setToolTip(on ? m_url : QString());
}

void TURLLabel::setCaption(const QString &caption)
{
    platform::Label::setText(caption.isEmpty() ? m_url : caption);
}

void TURLLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    platform::Label::mousePressEvent(event);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Press and release must both use the left button and the release must land inside the label,
    // so dragging off cancels the click.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    platform::Label::mouseReleaseEvent(event);
    if (!clicked)
        return;
    if (!m_url.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_url));
    emit click();
}

TURLLabel *ShowLink(const QString &caption, int left, int top, QWidget *parent)
{
    // One shared label; it goes with the screen it was put on and is made anew.
    static QPointer<TURLLabel> shared;
    // QPointer turns null when the screen that owns the label deletes it, so a fresh label is made
    // here.
    if (!shared) {
        shared = new TURLLabel(parent);
        QFont f = shared->font();
        f.setPixelSize(16); // 12 points
        shared->setFont(f);
        shared->setTransparent(true);
        shared->setURL(QString::fromLatin1(makerUrl));
        shared->setCaption(QStringLiteral("URL := ") + QString::fromLatin1(makerUrl));
        shared->hide();
    }
    // setParent hides a widget, so the label is shown again and raised above its siblings on the
    // new screen.
    shared->setParent(parent);
    shared->setCaption(caption);
    shared->adjustSize();
    shared->move(left, top);
    shared->show();
    shared->raise();
    return shared;
}

QString SendMediaCommand(const QString &command)
{
    // The replies came in a buffer of 41 characters.
    return controls::MediaDevices::instance().command(command).left(40);
}

void PlayRange(const QString &alias, qint64 start, qint64 end)
{
    SendMediaCommand(QStringLiteral("play %1 from %2 to %3 notify").arg(alias).arg(start).arg(end));
}

qint64 MediaLength(const QString &alias)
{
    // A reply that is not a number converts to 0.
    return SendMediaCommand(QStringLiteral("status %1 length wait").arg(alias)).toLongLong();
}

QString MediaMode(const QString &alias)
{
    return SendMediaCommand(QStringLiteral("status %1 mode").arg(alias));
}
