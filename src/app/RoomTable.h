#pragma once
#include <QList>
#include <QString>

namespace app {

// The screens a room can open.
enum class RoomScreen {
    None, Head, Torn, Area, Wind, Nim, Procen, Mast, KKD, Rymd, Bio, Vink, Tic, Gis, Prefix,
    Diag, Minnas, Mag, Mem, Chiff, Term, Final,
};

// What one door of a room opens: the screen, its rules-text id and its numbers in
// the order of the screen's entry operation.
struct RoomDoor {
    RoomScreen screen = RoomScreen::None;
    QString ruleTextId;
    QList<int> params;
};

struct RoomRow {
    int room = 0;
    RoomDoor door1;
    RoomDoor door2;     // screen None: the room has one door
    QString corridorId; // empty: no corridor follows
    bool hasTwoDoors() const { return door2.screen != RoomScreen::None; }
};

class RoomTable {
public:
    // The row of a room 0..65; nullptr outside.
    static const RoomRow *row(int room);
    // The door that opens for a room and a chosen variant (1 or 2; 0 counts as 1).
    static const RoomDoor *door(int room, int variant);
    static QString corridorId(int room);
    static const char *screenName(RoomScreen screen);
};

} // namespace app
