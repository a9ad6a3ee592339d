/*
 * Converts between the game state and a player record, and checks a typed room number.
 * recordOfJourney clamps each value into the range that PlayerRecord::check accepts, so a saved
 * record always reads back. takeOverJourney moves the start of the clock so that the play time
 * goes on from the saved amount.
 */
#include "files/PlayerJourney.h"

#include "core/GameState.h"

#include <algorithm>

namespace files {

PlayerRecord recordOfJourney(const core::GameState &state, const QString &code, double now)
{
    PlayerRecord r;
    r.code = PlayerRecord::storedCode(code);
    // Keeps the room within 1..64: room 10 stores 9, room 1 stores 1 (not 0), and room 70 stores
    // 64.
    r.resumeRoom = quint8(std::clamp(state.roomNumber - 1, 1, PlayerRecord::lastRoom));
    r.startTime = state.startTime;
    // A clock set back while playing must not make the file unreadable.
    r.savedAt = std::max(now, state.startTime);
    // The report count is clamped to 0..5 for the same reason.
    r.repCount = qint8(std::clamp<int>(state.repCount, 0, PlayerRecord::maxReports));
    return r;
}

void takeOverJourney(core::GameState &state, const PlayerRecord &record, double now)
{
    state.repCount = record.repCount;
    state.elapsedTime = record.elapsed();
    state.roomNumber = record.resumeRoom;
    // Example: saved after 0.5 days of play and fetched at day 100, the clock restarts at 99.5, so
    // elapsed time reads 0.5.
    state.startTime = now - state.elapsedTime;
}

std::optional<int> roomToGoBackTo(const QString &text, int currentRoom)
{
    bool ok = false;
    // Text that is no whole number, such as "3.5" or "", gives nothing.
    const int number = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A negative number is wrapped like a byte: -1 gives 255, 257 gives 1, and 256 gives 0, which
    // is refused.
    const int room = ((number % 256) + 256) % 256;
    if (room == 0 || room >= currentRoom)
        return std::nullopt;
    return room;
}

} // namespace files
