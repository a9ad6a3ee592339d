#pragma once
#include "app/RoomTable.h"

#include <functional>

namespace app {

// How each room screen is opened: its entry operation, given the door's rule-text id
// and numbers. The app registers the real screens; tests register stand-ins.
class RoomOpeners {
public:
    using Opener = std::function<void(const RoomDoor &door)>;
    static void set(RoomScreen screen, Opener opener);
    // False when no screen is registered for the door (nothing opens).
    static bool open(const RoomDoor &door);
    static bool has(RoomScreen screen);
    static void clear();
};

} // namespace app
