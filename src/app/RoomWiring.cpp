#include "app/RoomWiring.h"

#include "app/RoomOpeners.h"
#include "rooms/number/head/unHead.h"

namespace app {

void registerRoomScreens()
{
    RoomOpeners::set(RoomScreen::Head, [](const RoomDoor &d) {
        rooms::OpenHeadRoom(d.ruleTextId, d.params.value(0), d.params.value(1), d.params.value(2),
                            d.params.value(3));
    });
}

} // namespace app
