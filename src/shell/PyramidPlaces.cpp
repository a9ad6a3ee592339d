#include "shell/PyramidPlaces.h"

#include "platform/Time.h"
#include "shell/UnClock.h"
#include "core/GameState.h"

#include <array>
#include <iterator>

namespace shell {

namespace {
// One tier of the pyramid: its rooms stand `step` pixels apart from the tier's
// left end, with wider pillars after some rooms (`widenAfter` rooms further on,
// each `widenBy` pixels more).
struct Tier {
    int first;
    int last;
    int top;
    int step;
    int resultLeft; // left of the tier's first room, less one step, on each picture
    int mapLeft;
    std::array<std::pair<int, int>, 3> widen; // {room after which, pixels}; {0, 0} unused
};

// Rooms 43..50 all stand 25 pixels further right; rooms 64 and 65 are alone in their tiers.
constexpr Tier tiers[] = {
    {1, 12, 400, 36, -4, 14, {{{4, 40}, {8, 40}, {11, 40}}}},
    {13, 24, 355, 36, 16, 34, {{{17, 40}, {19, 40}, {0, 0}}}},
    {25, 34, 310, 36, 52, 70, {{{25, 35}, {29, 35}, {31, 25}}}},
    {35, 42, 265, 36, 88, 106, {{{35, 26}, {38, 30}, {0, 0}}}},
    {43, 50, 225, 34, 95 + 25, 112 + 25, {{{47, 25}, {0, 0}, {0, 0}}}},
    {51, 56, 185, 31, 164, 180, {{{51, 25}, {0, 0}, {0, 0}}}},
    {57, 61, 145, 26, 234, 247, {}},
    {62, 63, 105, 26, 266, 279, {}},
    {64, 64, 65, 0, 280, 290, {}},
    {65, 65, 35, 0, 290, 300, {}},
};
} // namespace

std::optional<QPoint> roomMark(PyramidPicture picture, int room)
{
    for (const Tier &t : tiers) {
        if (room < t.first || room > t.last)
            continue;
        int left = t.step * (room - t.first + 1) + (picture == PyramidPicture::Map ? t.mapLeft : t.resultLeft);
        for (const auto &[after, pixels] : t.widen)
            if (after > 0 && room > after)
                left += pixels;
        return QPoint(left, t.top);
    }
    return std::nullopt;
}

int gameHours()
{
    const int hours = core::systemSettings().timeLimitHours;
    return hours >= 1 && hours <= 9 ? hours : core::SystemSettings().timeLimitHours;
}

double remainingDays()
{
    const double elapsed = platform::TimeSource::instance().now() - core::gameState().startTime;
    return gameHours() / 24.0 - elapsed;
}

QString remainingTimeText() { return longTimeText(remainingDays()).left(8); }

} // namespace shell
