#pragma once
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>

namespace datagen {

// The map (`TFKarta`, picture "zar211") and the result screen (`TFResult`,
// "zar211a", "zar352a", "zar353", "zar354") put the "X" label of the current room
// at positions of their own; the pyramid pictures are drawn from the same tables.
enum class PyramidView { Map, Result };

constexpr int firstRoom = 1;
constexpr int lastRoom = 65;

// Top-left corner of the "X" label for a room, as the screen places it.
QPoint xLabelPosition(PyramidView view, int room);
// The font of the "X" label: DomCasual BT, 48 px.
QFont xLabelFont();
// Where the "X" shows: the middle of the glyph drawn from that label position.
QPointF roomCentre(PyramidView view, int room);
// The chamber drawn for a room, centred on roomCentre.
QRectF roomCell(PyramidView view, int room);
// Whether a corridor riddle follows the room (drawn as a passage after it).
bool roomHasCorridor(int room);

struct PyramidStyle {
    enum Sky { Night, Dusk, Dawn } sky = Night;
    int litFrom = 0;  // rooms litFrom..litTo are lit by torches
    int litTo = -1;
    bool border = false;
    bool numbers = true;
    unsigned seed = 1;
};
QImage pyramidPicture(PyramidView view, const PyramidStyle &style);

} // namespace datagen
