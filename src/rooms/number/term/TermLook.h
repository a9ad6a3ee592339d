#pragma once
#include <QRect>
#include <QSize>

// Where the units room and the lottery put their controls: the pictures are drawn to fit
// them, so both sides read the places from here.
namespace rooms::termlook {

// The ten rows of the units room: question, answer box, unit; the verdict mark beside each.
constexpr int rowTop(int i) { return 55 + 40 * (i - 1); }
constexpr int rowHeight = 32;
constexpr int questionLeft = 166;
constexpr int questionWidth = 116;
constexpr int answerLeft = 286;
constexpr int answerWidth = 132;
constexpr int unitLeft = 422;
constexpr int unitWidth = 64;
// The unit label takes the answer's place once it is given, up to the mark.
constexpr int givenWidth = 200;
constexpr QRect markRect(int i) { return QRect(490, 40 * i + 20, 77, 27); }
constexpr QSize markSize(77, 27);
// The measuring scribe beside the rows.
constexpr QRect scribeRect(8, 136, 150, 260);
constexpr int scribeFrames = 8;
// The lottery invitation over the middle rows.
constexpr QRect invitationRect(190, 222, 270, 62);

// The lottery: the wheel's number in its frame at the top right, the button at the bottom
// left, the message lines in the middle, the typed chance under them.
constexpr QRect frameRect(508, 48, 93, 73);
constexpr QRect numberRect(534, 56, 41, 51);
constexpr QRect buttonRect(48, 402, 47, 45);
constexpr QRect messageArea(52, 128, 536, 224);
constexpr QRect chanceRect(262, 361, 102, 45);

} // namespace rooms::termlook
