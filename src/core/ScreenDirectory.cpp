/*
 * Supplies the default bodies of the directory's out-of-line operations, the shared event object,
 * the corridor mark and the current directory pointer, which starts at a do-nothing instance.
 */
#include "core/ScreenDirectory.h"

#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Outcome.h"

#include "platform/Stage.h"

#include <QVariant>
#include <QWidget>

namespace core {

namespace {
ScreenDirectory *&current()
{
    static ScreenDirectory none;
    static ScreenDirectory *c = &none;
    return c;
}
} // namespace

void ScreenDirectory::endProgram() { platform::Stage::endTheRun(); }

// The default only applies the outcome to the game state; no screen is shown.
void ScreenDirectory::showResult() { applyOutcome(gameState()); }

void ScreenDirectory::startClock()
{
    GameState &gs = gameState();
    gs.startTime = platform::TimeSource::instance().now();
    gs.clockRunning = 1;
}

GameEvents &GameEvents::instance()
{
    static GameEvents events;
    return events;
}

void markCorridor(QWidget *screen)
{
    // Kept as a dynamic property, so unmarked widgets and null read false.
    if (screen)
        screen->setProperty("zpCorridor", true);
}

bool isCorridor(const QWidget *screen) { return screen && screen->property("zpCorridor").toBool(); }

ScreenDirectory &screens() { return *current(); }

// Null puts a do-nothing directory back, so screens() always has one to return.
void setScreens(ScreenDirectory *directory)
{
    static ScreenDirectory none;
    current() = directory ? directory : &none;
}

} // namespace core
