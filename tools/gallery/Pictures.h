#pragma once
#include <QImage>

namespace gallery {

// Pictures drawn for the gallery, in the game's colours.
QImage sunDiscStrip(int frames, int cell);      // a winged sun disc whose rays turn, side by side
QImage scarabStrip(int frames, QSize cell);      // a scarab walking from left to right
QImage pyramidByDay(QSize size);
QImage pyramidByNight(QSize size);
QImage buttonFace(QSize size, bool pressed);     // a hover box face: a gold tablet, raised or pressed
QImage eyeGlyph(int size);                       // an eye of Horus on a black see-through ground
QImage ankhGlyphStrip(int size);                 // two pictures: an ankh in gold and in lapis

} // namespace gallery
