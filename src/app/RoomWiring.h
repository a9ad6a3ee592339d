#pragma once

namespace app {

// Registers the entry operation of every room screen that exists with the room table.
void registerRoomScreens();

} // namespace app
