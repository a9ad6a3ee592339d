#pragma once
#include <QPoint>
#include <QString>
#include <optional>

namespace shell {

// The two pyramid pictures that carry the player's "X": the result screen's
// ("zar211a" and the corridor pictures) and the map's ("zar211"). Each places
// the rooms a little differently.
enum class PyramidPicture { Result, Map };

// The top-left corner of the "X" label (DomCasual BT 48 px) that marks room
// 1..65 on the picture; nothing for a room the pyramid does not have.
std::optional<QPoint> roomMark(PyramidPicture picture, int room);

// The length of a game in hours: timeLimitHours, or the default five hours when
// the setting is not one of 1..9 (a game of 0 hours would be over at once).
int gameHours();

// The play time left, in days: the limit less the time since the clock started.
double remainingDays();

// The time left as the clock shows times ("4.59.58 "), never below zero: in room
// 1, where the time never runs out, it stays at "0.00.00 ".
QString remainingTimeText();

} // namespace shell
