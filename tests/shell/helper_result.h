#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace platform {
class Form;
class SoundRecorder;
} // namespace platform

namespace resulttest {

// Where the "X" of a room belongs, written out row by row apart from the game's own table:
// the result screen's table and the map's.
QPoint resultTable(int r);
QPoint mapTable(int r);

// Runs action once the modal screen named name is up (nothing when it never
// comes up), and closes it if the action left it open, so that a fault fails the
// test instead of hanging it. Nothing runs once context is gone.
void whileModal(QObject *context, const QString &name, const std::function<void(platform::Form *)> &action);

// A press and release at pos of form, delivered through the stage's window as
// the mouse would, so that the widget under the pointer gets it.
void pressAt(platform::Form *form, QPoint pos);
void releaseAt(platform::Form *form, QPoint pos);
void clickAt(platform::Form *form, QPoint pos);
// A key typed into the stage's window; it goes to the widget with the focus.
void typeKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The seconds of a time text "h.mm.ss " (-1 when it is none).
int secondsOf(const QString &time);

// The sounds played, as names below sound/ without ".wav" ("eng/veljveg").
QStringList soundNames(const platform::SoundRecorder &recorder, const QString &dataPath);

} // namespace resulttest
