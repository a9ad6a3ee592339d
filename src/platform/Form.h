#pragma once
#include "platform/InputEvents.h"

#include <QColor>
#include <QWidget>

class QEventLoop;

namespace platform {

enum class CloseAction { None, Hide, Free };

// A screen of the game: a child of the stage with a place, a size, a colour and a
// caption, shown normally or modally, optionally staying on top of the others.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString &name = QString());
    ~Form() override;

    void setBounds(int left, int top, int width, int height);
    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }
    // Centre the form on the stage (the screen).
    void centre();

    void setCaption(const QString &caption) { m_caption = caption; }
    QString caption() const { return m_caption; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    void setStayOnTop(bool on) { m_stayOnTop = on; }
    bool stayOnTop() const { return m_stayOnTop; }
    // What close() does with the form; Free deletes it once every handler on it returned.
    void setCloseAction(CloseAction action) { m_closeAction = action; }

    void show();
    void hide();
    // Closes the form (FormClose may change what happens); returns false if it stayed.
    bool close();
    // Shows the form modally: input to every other form is blocked until it closes.
    int showModal();
    void setModalResult(int result);
    int modalResult() const { return m_modalResult; }
    bool isModal() const { return m_modal; }
    // Bring to the front and take the keyboard focus. Only showing a hidden form and
    // the stage's cue that the main form is in front again count as an activation.
    void activate();

    InputEvents *events() { return InputEvents::of(this); }

    // Waits game time with events processed (timers tick, keys and clicks are handled).
    // False when the form was closed or freed meanwhile (the time ran out, a test-mode
    // key, a fetched player): the caller then returns at once and touches neither the
    // form nor the game state again.
    bool wait(double seconds);
    bool waitMs(qint64 milliseconds);
    // True from the moment close() runs FormClose until the form is shown again.
    bool isClosing() const { return m_closing || m_closed; }

signals:
    void shown();
    void closed();

protected:
    // Hooks named after the events the screens handle.
    virtual void formShow() {}
    virtual void formClose(CloseAction &action) { Q_UNUSED(action); }
    virtual void formActivate() {}

    void paintEvent(QPaintEvent *event) override;

private:
    friend class Stage;
    void runActivate();

    QString m_caption;
    QColor m_color = Qt::black;
    bool m_stayOnTop = false;
    bool m_modal = false;
    bool m_closing = false;
    bool m_closed = false;
    int m_closeCount = 0; // closes so far: a wait compares it before and after
    int m_modalResult = 0;
    CloseAction m_closeAction = CloseAction::Hide;
    QEventLoop *m_modalLoop = nullptr;
};

} // namespace platform
