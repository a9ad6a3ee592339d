#pragma once
#include "platform/VirtualKeys.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

// The key and mouse events of one widget in the shape the screens' handlers expect:
// Windows key codes that a handler may change or swallow (set to 0), the typed
// character that a handler may change or swallow (set to QChar()), and mouse
// events with button, shift state and position.
class InputEvents : public QObject {
    Q_OBJECT
public:
    // The events of widget (created on first use, owned by the widget).
    static InputEvents *of(QWidget *widget);

    QWidget *widget() const { return m_widget; }

signals:
    void keyDown(int &key, platform::ShiftState shift);
    void keyPress(QChar &key);
    void keyUp(int &key, platform::ShiftState shift);
    void mouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void mouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void mouseMove(platform::ShiftState shift, int x, int y);
    void click();
    void dblClick();
    void enter(); // focus came in
    void exit();  // focus went out

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit InputEvents(QWidget *widget);
    bool handleKeyPress(class QKeyEvent *event);

    QPointer<QWidget> m_widget;
    bool m_pressedInside = false;
    bool m_resending = false;
};

} // namespace platform
