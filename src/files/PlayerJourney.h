#pragma once
#include "files/PlayerRecord.h"

#include <QString>
#include <optional>

namespace core {
struct GameState;
}

namespace files {

// The journey as a player file keeps it: the code typed, one room below the
// room in front (never below room 1), the start of the play clock, the moment of
// saving and the reports held.
PlayerRecord recordOfJourney(const core::GameState &state, const QString &code, double now);

// Takes a fetched journey over: the room, the reports, and a play clock that goes
// on with the time already used (the time between saving and fetching is not
// counted).
void takeOverJourney(core::GameState &state, const PlayerRecord &record, double now);

// The room the room box names, when the player may go back to it: a whole number
// (modulo 256, as a byte holds it) from 1 to the room below the current one.
std::optional<int> roomToGoBackTo(const QString &text, int currentRoom);

} // namespace files
