/*
 * Keeps one process-wide map from room screen to its opener. open looks up the door's screen and
 * calls that opener, returning false when nothing is registered for the screen or the stored
 * opener is empty.
 */
#include "app/RoomOpeners.h"

#include <QHash>

namespace app {

namespace {
QHash<int, RoomOpeners::Opener> &openers()
{
    static QHash<int, RoomOpeners::Opener> o;
    return o;
}
} // namespace

void RoomOpeners::set(RoomScreen screen, Opener opener) { openers().insert(static_cast<int>(screen), std::move(opener)); }

bool RoomOpeners::open(const RoomDoor &door)
{
    auto it = openers().constFind(static_cast<int>(door.screen));
    if (it == openers().constEnd() || !*it)
        return false;
    (*it)(door);
    return true;
}

bool RoomOpeners::has(RoomScreen screen) { return openers().contains(static_cast<int>(screen)); }

void RoomOpeners::clear() { openers().clear(); }

} // namespace app
