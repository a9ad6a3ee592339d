#pragma once

// Where a disc lies in the tower and ring pictures. The room glides a lifted ring from
// its place on a peg to above the peg and down onto another, so it and the pictures
// must agree on these numbers.
namespace rooms::tornlook {

// A tower picture: a peg standing on a stone step, the discs threaded on it.
inline constexpr int towerWidth = 190;
inline constexpr int towerHeight = 160;
// The top of the step, where the lowest disc stands.
inline constexpr int stepTop = 134;
// The height of one disc (its painted side and the rim of its top face).
inline constexpr int discHeight = 20;
// The peg's centre line and its top.
inline constexpr int pegX = 95;
inline constexpr int pegTop = 16;

// A ring picture: one disc in the air, on black (black is left out when it is drawn).
inline constexpr int ringWidth = 190;
inline constexpr int ringHeight = 60;
// The top of the disc's band in the ring picture.
inline constexpr int ringDiscTop = 24;
// The lifted ring stands this far above its peg's picture.
inline constexpr int liftAbove = 45;

// The width of disc d (1 the largest, 5 the smallest).
constexpr int discWidth(int disc) { return 172 - (disc - 1) * 26; }

// The top of the band of the disc at position (1 = bottom) in a tower picture.
constexpr int discTop(int position) { return stepTop - position * discHeight; }

} // namespace rooms::tornlook
