#pragma once
#include <QFlags>
#include <QString>

class QKeyEvent;
class QMouseEvent;
class QInputEvent;

namespace platform {

// Windows virtual-key codes: the screens' key handlers are written against these.
namespace vk {
enum : int {
    Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
    Pause = 0x13, Capital = 0x14, Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23,
    Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E,
    Key0 = 0x30, Key9 = 0x39, KeyA = 0x41, KeyZ = 0x5A,
    Numpad0 = 0x60, Numpad9 = 0x69, Multiply = 0x6A, Add = 0x6B, Separator = 0x6C, Subtract = 0x6D,
    Decimal = 0x6E, Divide = 0x6F,
    F1 = 0x70, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
} // namespace vk

enum class Shift : unsigned {
    None = 0, Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32, Double = 64,
};
Q_DECLARE_FLAGS(ShiftState, Shift)
Q_DECLARE_OPERATORS_FOR_FLAGS(ShiftState)

enum class MouseButton { Left, Right, Middle };

// The Windows virtual-key code of a Qt key event (0 when it has none). Digits and
// arithmetic keys of the numeric keypad give the keypad codes.
int virtualKey(const QKeyEvent *event);
// The shift state of an input event (keys held, and mouse buttons for mouse events).
ShiftState shiftState(const QInputEvent *event);
MouseButton mouseButton(const QMouseEvent *event);
// The character a key press types, in the Windows-1252 range (QChar() when none).
QChar keyChar(const QKeyEvent *event);

} // namespace platform
