#pragma once
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace platform {

// Runs `then` once `widget` has been painted, on the next turn of the event loop so
// that the picture reaches the screen first; or after `boundMs` of game time when no
// paint comes (a screen that is covered or never shown; 0: no bound). Runs at most once, and not
// at all when `context` is gone by then. A screen uses it to show itself before it
// starts anything slow to load.
void whenPainted(QWidget *widget, QObject *context, std::function<void()> then, int boundMs = 500);

// Lets the event loop run (no keys or clicks are taken meanwhile) until `widget`
// has been painted, or `boundMs` real milliseconds have passed: a window just shown
// is painted only once the window system has put it up. True when it was painted.
// The game's start puts its black screen up this way before it reads its fonts and
// makes its screens.
bool waitUntilPainted(QWidget *widget, int boundMs);

// A developer's log of how long the game takes to come up, written to standard
// error when the environment variable ZP_TIMING is set (scripts/bench-game.sh reads
// it); nothing is watched or written otherwise. Times are real milliseconds, counted
// from ZP_BENCH_T0 (nanoseconds since the epoch, as the bench started the program)
// when it is given, else from the program's start.
namespace timing {
bool enabled();
// Watches the whole program for its first painted frame ("timing first-paint <ms>").
void watchFirstPaint();
// The dispatcher opens a room: "timing room <n> <kind> <ms>" follows when the room's
// own screen first paints (watchRoom), leaving out the time a screen waited for the
// pupil in between (Pause, around the rules screen).
void roomOpening(int room, const QString &kind);
void watchRoom(QWidget *roomScreen);
class Pause {
public:
    Pause();
    ~Pause();
    Pause(const Pause &) = delete;
    Pause &operator=(const Pause &) = delete;

private:
    qint64 m_from;
};
} // namespace timing

} // namespace platform
