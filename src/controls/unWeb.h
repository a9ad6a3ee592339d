#pragma once
#include "platform/Controls.h"

// The web address of the game's maker, shown on the information screen.
extern const char *const makerUrl;

// A label that opens a web address in the user's browser when clicked.
class TURLLabel : public platform::Label {
    Q_OBJECT
public:
    explicit TURLLabel(QWidget *parent = nullptr);

    QString url() const { return m_url; }
    void setURL(const QString &url);
    bool urlAsHint() const { return m_urlAsHint; }
    void setURLAsHint(bool on);

    // An empty caption shows the address itself.
    void setCaption(const QString &caption);
    void setText(const QString &text) { setCaption(text); }

signals:
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_url;
    bool m_urlAsHint = false;
    bool m_pressed = false;
};

// Puts the shared link label (the maker's address) on `parent` at left, top with
// the given caption, and shows it.
TURLLabel *ShowLink(const QString &caption, int left, int top, QWidget *parent);

// Media command strings, answered by the media devices (controls/MediaDevices.h).
QString SendMediaCommand(const QString &command);
// "play <alias> from <start> to <end> notify"
void PlayRange(const QString &alias, qint64 start, qint64 end);
// "status <alias> length wait", as a number (0 when the device does not answer).
qint64 MediaLength(const QString &alias);
// "status <alias> mode": "playing", "paused", "stopped" ...
QString MediaMode(const QString &alias);
