/*
 * Translates Qt key and mouse events into the values the screens' handlers expect: Windows
 * virtual-key codes, a shift-state flag set, a mouse button and the typed character. Each function
 * reads only the event it is given and keeps no state, so they can be called in any order from any
 * handler. virtualKey checks the keypad modifier first so that keypad digits and arithmetic keys
 * get their own codes. It then falls back to the main-keyboard ranges and a list of named keys.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

int virtualKey(const QKeyEvent *event)
{
    const int k = event->key();
    // Qt reports keypad keys with the same key values as the main keyboard; only this modifier
    // tells them apart.
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    if (keypad) {
        // Both digit ranges are contiguous, so the code is an offset: keypad 7 gives Numpad0 + 7.
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return vk::Numpad0 + (k - Qt::Key_0);
        // Keypad keys not listed here, such as arrows sent without NumLock, fall through to the
        // main-keyboard mapping below.
        switch (k) {
        case Qt::Key_Asterisk: return vk::Multiply;
        case Qt::Key_Plus: return vk::Add;
        case Qt::Key_Minus: return vk::Subtract;
        case Qt::Key_Period:
        // Either separator the keypad may send gives the same Decimal code.
        case Qt::Key_Comma: return vk::Decimal;
        case Qt::Key_Slash: return vk::Divide;
        case Qt::Key_Enter: return vk::Return;
        case Qt::Key_Clear: return vk::Clear; // keypad 5 without NumLock
        default: break;
        }
    }
    // Offsets within contiguous ranges: Key_C gives KeyA + 2, and Key_F5 gives F1 + 4 because the
    // F-key codes count up from F1 by one.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return vk::Key0 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return vk::KeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab; it still maps to Tab, and the Shift shows up through
    // shiftState.
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Clear: return vk::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::Capital;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Asterisk: return vk::Multiply;
    // Main-keyboard punctuation gets codes from the OEM range, distinct from the keypad codes
    // returned above.
    case Qt::Key_Plus: return 0xBB;   // VK_OEM_PLUS
    case Qt::Key_Minus: return 0xBD;  // VK_OEM_MINUS
    case Qt::Key_Comma: return 0xBC;  // VK_OEM_COMMA
    case Qt::Key_Period: return 0xBE; // VK_OEM_PERIOD
    default: break;
    }
    // Letters outside A..Z (å, ä, ö, æ, ø, ð, þ ...) have no code of their own here;
    // the screens read them as characters from the key press.
    return 0;
}

// For mouse events, button() is ORed with buttons() because on a release buttons() no longer holds
// the released button, while button() still names it.
ShiftState shiftState(const QInputEvent *event)
{
    ShiftState s;
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m & Qt::ShiftModifier) s |= Shift::Shift;
    if (m & Qt::AltModifier) s |= Shift::Alt;
    if (m & Qt::ControlModifier) s |= Shift::Ctrl;
    if (const auto *me = dynamic_cast<const QMouseEvent *>(event)) {
        const Qt::MouseButtons b = me->buttons() | me->button();
        if (b & Qt::LeftButton) s |= Shift::Left;
        if (b & Qt::RightButton) s |= Shift::Right;
        if (b & Qt::MiddleButton) s |= Shift::Middle;
        if (me->type() == QEvent::MouseButtonDblClick) s |= Shift::Double;
    }
    return s;
}

// Any other button, including NoButton for a move, counts as Left.
MouseButton mouseButton(const QMouseEvent *event)
{
    switch (event->button()) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

QChar keyChar(const QKeyEvent *event)
{
    const QString t = event->text();
    // An empty text (modifier or function keys) and a multi-character composition both give
    // QChar().
    if (t.size() != 1)
        return QChar();
    const QChar c = t.at(0);
    if (c == QChar(0x7f)) // Delete types nothing
        return QChar();
    return c;
}

} // namespace platform
