#include "app/RoomWiring.h"

#include "app/RoomOpeners.h"
#include "rooms/geometry/wind/Unwind.h"
#include "rooms/geometry/area/Unarea.h"
#include "rooms/number/head/unHead.h"

namespace app {

using namespace core;

// One line per room kind: the room table's screen, the numbers its entry operation takes,
// and the entry operation itself.
void registerRoomScreens()
{
    RoomOpeners::set<HeadParams>(RoomScreen::Head, [](const QString &id, const HeadParams &p) {
        rooms::OpenHeadRoom(id, p.limit1, p.limit2, p.freeOrder, p.timed);
    });
    RoomOpeners::set<NoParams>(RoomScreen::Wind, [](const QString &id, const NoParams &) { rooms::OpenWindRoom(id); });
    RoomOpeners::set<NoParams>(RoomScreen::Area, [](const QString &id, const NoParams &) { rooms::OpenAreaRoom(id); });
}

} // namespace app
