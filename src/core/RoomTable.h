#pragma once
#include <QList>
#include <QString>
#include <variant>

namespace core {

// The screens a room can open.
enum class RoomScreen {
    None, Head, Torn, Area, Wind, Nim, Procen, Mast, KKD, Rymd, Bio, Vink, Tic, Gis, Prefix,
    Diag, Minnas, Mag, Mem, Chiff, Term, Final,
};

// The numbers each room screen's entry operation takes, by name.
struct NoParams {};
struct HeadParams {
    int limit1 = 0;
    int limit2 = 0;
    bool freeOrder = true;
    bool timed = false;
};
struct TornParams {
    int discs = 3;
    bool tableMode = false; // no room switches it on
};
// Nim, three-in-a-row, cipher and units: the room's level.
struct LevelParams {
    int level = 1;
};
struct DigitsParams { // code-breaking: digits of the secret
    int digits = 2;
};
struct TilesParams { // percent: tiles of the grid
    int tiles = 10;
};
struct AngleParams { // angles: the largest angle drawn
    int maxAngle = 90;
};
struct RangeParams { // number guessing: the numbers 0 .. range - 1
    int range = 1000;
};
struct TriesParams { // maths memory: how many tries
    int tries = 32;
};
using DoorParams = std::variant<NoParams, HeadParams, TornParams, LevelParams, DigitsParams, TilesParams,
                                AngleParams, RangeParams, TriesParams>;

// What one door of a room opens: the screen, its rules-text id and its numbers.
struct RoomDoor {
    RoomScreen screen = RoomScreen::None;
    QString ruleTextId;
    DoorParams params;

    // The numbers as the entry operation lists them, for logs and tests.
    QList<int> numbers() const;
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
    static constexpr int finalRoom = 65;
    // The row of a room 0..65; nullptr outside.
    static const RoomRow *row(int room);
    // The door that opens for a room and a chosen variant (1 or 2; 0 counts as 1).
    static const RoomDoor *door(int room, int variant);
    static QString corridorId(int room);
    // The room a corridor follows; 0 for an unknown id.
    static int roomOfCorridor(const QString &corridorId);
    static bool hasTwoDoors(int room);
    static const char *screenName(RoomScreen screen);
};

} // namespace core
