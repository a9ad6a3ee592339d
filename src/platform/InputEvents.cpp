#include "platform/InputEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

InputEvents *InputEvents::of(QWidget *widget)
{
    if (auto *existing = widget->findChild<InputEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new InputEvents(widget);
}

InputEvents::InputEvents(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool InputEvents::handleKeyPress(QKeyEvent *event)
{
    QPointer<InputEvents> self(this);
    int key = virtualKey(event);
    const ShiftState shift = shiftState(event);
    if (key != 0)
        emit keyDown(key, shift);
    if (!self)
        return true; // a handler closed and freed the screen
    if (key == 0 && virtualKey(event) != 0)
        return true; // swallowed
    // Pasting would put into an answer box what its typing rules keep out.
    if (event->matches(QKeySequence::Paste) && qobject_cast<QLineEdit *>(m_widget))
        return true;
    QChar ch = keyChar(event);
    // Alt+letter is a command, never typing: the letter must not land in a box.
    if ((shift & Shift::Alt) && !(shift & Shift::Ctrl))
        return !ch.isNull() && ch.isPrint();
    if (ch.isNull() || (shift & Shift::Ctrl))
        return false;
    const QChar typed = ch;
    emit keyPress(ch);
    if (!self)
        return true;
    if (ch.isNull())
        return true; // swallowed
    if (ch != typed && m_widget) {
        // A handler changed the character (say, to a capital): type that one instead.
        QKeyEvent changed(QEvent::KeyPress, 0, event->modifiers(), QString(ch));
        m_resending = true;
        QCoreApplication::sendEvent(m_widget, &changed);
        m_resending = false;
        return true;
    }
    return false;
}

bool InputEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || m_resending)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->isAutoRepeat())
            return false;
        int key = virtualKey(ke);
        if (key == 0)
            return false;
        QPointer<InputEvents> self(this);
        emit keyUp(key, shiftState(ke));
        // A handler that waited may come back to a freed screen: Qt must not go on to
        // hand the event to the freed box's other filters or to the box itself.
        return !self || key == 0;
    }
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        QPointer<InputEvents> self(this);
        m_pressedInside = true;
        const QPoint p = me->position().toPoint();
        emit mouseDown(mouseButton(me), shiftState(me), p.x(), p.y());
        return !self;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        QPointer<InputEvents> self(this);
        const QPoint p = me->position().toPoint();
        const bool wasInside = m_pressedInside;
        m_pressedInside = false;
        emit mouseUp(mouseButton(me), shiftState(me), p.x(), p.y());
        if (self && wasInside && m_widget && m_widget->rect().contains(p) && me->button() == Qt::LeftButton)
            emit click();
        return !self;
    }
    case QEvent::MouseButtonDblClick: {
        QPointer<InputEvents> self(this);
        emit dblClick();
        return !self;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        QPointer<InputEvents> self(this);
        const QPoint p = me->position().toPoint();
        emit mouseMove(shiftState(me), p.x(), p.y());
        return !self;
    }
    case QEvent::FocusIn:
        emit enter();
        return false;
    case QEvent::FocusOut:
        emit exit();
        return false;
    default:
        return false;
    }
}

} // namespace platform
