/*
 * Holds a fixed table of rooms 0 to 65, built once on first use. Each row has one or two doors and
 * an optional corridor id. row bounds-checks a room number, and door, corridorId and the
 * dispatcher in TFMain all read through it. door gives the second door only for variant 2 of a
 * two-door room, otherwise the first. screenName maps a screen to a form name, with an empty name
 * for None.
 */
#include "app/RoomTable.h"

#include <array>

namespace app {

namespace {
using S = RoomScreen;

// The corridor id comes before the second door, so one-door rows need two arguments. The defaults
// give an empty corridor and a door2 of screen None, which hasTwoDoors reads as one door.
RoomRow r(int room, RoomDoor d1, QString corridor = QString(), RoomDoor d2 = RoomDoor())
{
    return RoomRow{room, std::move(d1), std::move(d2), std::move(corridor)};
}

const std::array<RoomRow, 66> &rows()
{
    // Built once, at the first call. row indexes the array by room number, so entry n must be r(n,
    // ...) and the array size must stay 66 to match row's range check.
    static const std::array<RoomRow, 66> table = {
        r(0, {}),
        r(1, {S::Head, "RTadd", {12, 12, 1, 0}}),
        r(2, {S::Head, "RTsub", {12, 12, 1, 0}}),
        r(3, {S::Torn, "RTtorn", {3, 0}}),
        r(4, {S::Head, "RTmult", {8, 10, 1, 0}}, "RTland"),
        r(5, {S::Area, "RTfyrkant", {}}),
        r(6, {S::Wind, "RTmark", {}}),
        r(7, {S::Head, "RTadd", {100, 12, 1, 0}}),
        r(8, {S::Nim, "RTnim", {1}}, "RTmum"),
        r(9, {S::Head, "RTdiv", {100, 11, 1, 0}}),
        r(10, {S::Procen, "", {10}}),
        r(11, {S::Head, "RTover", {200, 10, 1, 0}}, "RTpyrams"),
        r(12, {S::Mast, "RTmast", {2}}),
        r(13, {S::KKD, "RTkoord1", {}}),
        r(14, {S::Head, "RTsub", {100, 20, 0, 0}}, "", {S::Rymd, "RTtwodim", {}}),
        r(15, {S::Bio, "RTkamelbio", {}}),
        r(16, {S::Head, "RTmult", {11, 11, 1, 1}}),
        r(17, {S::Vink, "RTvink", {90}}, "RTstone"),
        r(18, {S::Tic, "", {1}}),
        r(19, {S::Gis, "RTgis", {1000}}, "RTyear"),
        r(20, {S::Area, "RTtrekant", {}}),
        r(21, {S::Prefix, "RTprefix1", {}}),
        r(22, {S::Head, "RTadd", {100, 100, 1, 0}}, "", {S::Head, "RTover", {200, 20, 1, 1}}),
        r(23, {S::Diag, "RTdiastapel", {}}),
        r(24, {S::Head, "RTdiv", {80, 20, 1, 0}}),
        r(25, {S::Head, "RTprocav", {100, 140, 1, 0}}, "RTzr"),
        r(26, {S::Torn, "RTtorn", {4, 0}}),
        r(27, {S::Minnas, "RTminnas2", {}}),
        r(28, {S::KKD, "RTkoord2", {}}),
        r(29, {S::Head, "RTekva", {1, 8, 1, 0}}, "RTriver"),
        r(30, {S::Procen, "", {20}}),
        r(31, {S::Prefix, "RTfoljd1", {}}, "RTrom"),
        r(32, {S::Head, "RTadd", {200, 100, 0, 0}}),
        r(33, {S::Mag, "RTmag1", {}}),
        r(34, {S::Minnas, "RTklockan", {}}),
        r(35, {S::Area, "RTpusselbit", {}}, "RTsquare"),
        r(36, {S::Head, "RTprocav", {200, 100, 1, 0}}),
        r(37, {S::Head, "RTekva", {2, 30, 1, 0}}),
        r(38, {S::Rymd, "RTkub", {}}, "RTstars"),
        r(39, {S::Nim, "RTnim", {2}}),
        r(40, {S::Head, "RTover", {200, 200, 1, 1}}, "", {S::Head, "RTsub", {200, 50, 1, 0}}),
        r(41, {S::Minnas, "RTminnas3", {}}),
        r(42, {S::Rymd, "RTthreedim", {}}, "RTstatue"),
        r(43, {S::Head, "RTmult", {50, 10, 0, 0}}),
        r(44, {S::Mem, "", {32}}),
        r(45, {S::Head, "RTekva", {3, 40, 1, 0}}),
        r(46, {S::Chiff, "RTchiffer", {1}}),
        r(47, {S::Vink, "RTvink", {180}}, "RTelise"),
        r(48, {S::Diag, "RTdiacirkel", {}}),
        r(49, {S::Prefix, "RTprefix2", {}}, "", {S::Head, "RTproc", {200, 10, 1, 0}}),
        r(50, {S::Head, "RTekva", {4, 10, 1, 0}}),
        r(51, {S::Term, "RTenhet1", {1}}, "RTtower"),
        r(52, {S::Tic, "", {2}}),
        r(53, {S::Diag, "RTdialinje", {}}),
        r(54, {S::Head, "RTdiv", {500, 15, 1, 0}}, "", {S::Chiff, "RTchiffer", {2}}),
        r(55, {S::Head, "RTproc", {500, 10, 1, 0}}),
        r(56, {S::Mast, "RTmast", {3}}, "RTchest"),
        r(57, {S::Head, "RTsub", {200, 100, 0, 1}}),
        r(58, {S::Wind, "RTwindows", {}}),
        r(59, {S::Head, "RTekva", {5, 10, 1, 0}}),
        r(60, {S::Mem, "", {26}}),
        r(61, {S::Head, "RTmult", {100, 12, 1, 0}}, "RTpil45"),
        r(62, {S::Area, "RTcirk", {}}),
        r(63, {S::Prefix, "RTfoljd2", {}}),
        r(64, {S::Rymd, "RTguld", {}}, "RTzare"),
        r(65, {S::Final, "", {}}),
    };
    return table;
}
} // namespace

const RoomRow *RoomTable::row(int room)
{
    // Negative values such as -1, and numbers past the last row, give nullptr instead of indexing
    // out of the array.
    if (room < 0 || room > 65)
        return nullptr;
    return &rows()[static_cast<std::size_t>(room)];
}

const RoomDoor *RoomTable::door(int room, int variant)
{
    const RoomRow *rr = row(room);
    // A missing row or a None first door means the room opens no screen.
    if (!rr || rr->door1.screen == RoomScreen::None)
        return nullptr;
    // Worked cases: door(14, 2) gives the Rymd door, while door(14, 0) and door(14, 1) give Head.
    // door(13, 2) gives room 13's only door, because that room has no second door.
    if (variant == 2 && rr->hasTwoDoors())
        return &rr->door2;
    return &rr->door1;
}

QString RoomTable::corridorId(int room)
{
    const RoomRow *rr = row(room);
    // An out-of-range room reads as an empty id, the same as a room with no corridor.
    return rr ? rr->corridorId : QString();
}

const char *RoomTable::screenName(RoomScreen screen)
{
    switch (screen) {
    case S::None: return "";
    case S::Head: return "TFHead";
    case S::Torn: return "TFTorn";
    case S::Area: return "TFArea";
    case S::Wind: return "TFWind";
    case S::Nim: return "TFNim";
    case S::Procen: return "TFProcen";
    case S::Mast: return "TFMast";
    case S::KKD: return "TFKKD";
    case S::Rymd: return "TFRymd";
    case S::Bio: return "TFBio";
    case S::Vink: return "TFVink";
    case S::Tic: return "TFTic";
    case S::Gis: return "TFGis";
    case S::Prefix: return "TFPrefix";
    case S::Diag: return "TFDiag";
    case S::Minnas: return "TFMinnas";
    case S::Mag: return "TFMag";
    case S::Mem: return "TFMem";
    case S::Chiff: return "TFChiff";
    case S::Term: return "TFTerm";
    case S::Final: return "TFFinal";
    }
    // Reached only for a value outside the named enumerators, since the switch covers every one
    // listed.
    return "";
}

} // namespace app
