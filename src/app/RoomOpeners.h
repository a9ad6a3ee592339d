#pragma once
#include "core/RoomTable.h"

#include <functional>

namespace app {

using core::RoomDoor;
using core::RoomScreen;
using core::RoomTable;

// How each room screen is opened: its entry operation, given the door's rule-text id
// and its numbers. The app registers the real screens; tests register stand-ins.
class RoomOpeners {
public:
    using Opener = std::function<void(const RoomDoor &door)>;
    static void set(RoomScreen screen, Opener opener);
    // A screen whose entry operation takes the door's numbers of type P.
    template <class P> static void set(RoomScreen screen, std::function<void(const QString &id, const P &params)> open)
    {
        set(screen, Opener([open](const RoomDoor &door) {
                if (const P *p = std::get_if<P>(&door.params))
                    open(door.ruleTextId, *p);
            }));
    }
    // False when no screen is registered for the door (nothing opens).
    static bool open(const RoomDoor &door);
    static bool has(RoomScreen screen);
    static void clear();
};

} // namespace app
