#pragma once
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace core {

// What the end-to-end player aims at in a room or corridor.
enum class Aim { Solve, Fail };

// One thing a pupil does on a screen: types text into a control, presses a key on it,
// or clicks a point of it (in the control's own coordinates).
struct PlayStep {
    enum class Kind { Type, Key, Click };
    Kind kind = Kind::Type;
    QPointer<QWidget> target;
    QString text;
    int key = 0; // a Qt::Key
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPoint at;

    static PlayStep type(QWidget *target, const QString &text) { return {Kind::Type, target, text, 0, {}, {}}; }
    static PlayStep press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return {Kind::Key, target, QString(), key, modifiers, {}};
    }
    static PlayStep click(QWidget *target, QPoint at) { return {Kind::Click, target, QString(), 0, {}, at}; }
};

// A screen the end-to-end player can play: it says what a pupil would do next to reach
// the aim, reading only what the screen shows or the room's rules object. An empty list
// means there is nothing to do just now (an animation or a wait runs). Rooms that cannot
// be lost play to solve whatever the aim.
class Solvable {
public:
    virtual ~Solvable() = default;
    virtual QList<PlayStep> nextSteps(Aim aim) = 0;
};

} // namespace core
