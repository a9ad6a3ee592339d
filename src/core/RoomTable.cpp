/*
 * Holds a fixed table of rooms 0..65, each with one or two doors (screen, rule-text id and
 * parameters) and an optional corridor id, and answers lookups on it. row() checks the room number
 * and indexes the table; door(), corridorId() and hasTwoDoors() all go through row(), and
 * roomOfCorridor() scans every row. numbers() flattens a door's parameters for logs and tests, and
 * screenName() maps a screen to its name.
 */
#include "core/RoomTable.h"

#include <array>

namespace core {

namespace {
using S = RoomScreen;
using H = HeadParams;

// The corridor comes before the second door in the argument list, so one-door rows can stop after
// the corridor; an omitted second door has screen None, which hasTwoDoors() reads as a single
// door.
RoomRow r(int room, RoomDoor d1, QString corridor = QString(), RoomDoor d2 = RoomDoor())
{
    return RoomRow{room, std::move(d1), std::move(d2), std::move(corridor)};
}

const std::array<RoomRow, 66> &rows()
{
    // Built once on the first call; row() indexes the array by room number, so entry n must be
    // room n and the rows must stay in this order. Room 0 has no door and room 65 opens the final
    // screen.
    static const std::array<RoomRow, 66> table = {
        r(0, {}),
        r(1, {S::Head, "RTadd", H{12, 12, true, false}}),
        r(2, {S::Head, "RTsub", H{12, 12, true, false}}),
        r(3, {S::Torn, "RTtorn", TornParams{3, false}}),
        r(4, {S::Head, "RTmult", H{8, 10, true, false}}, "RTland"),
        r(5, {S::Area, "RTfyrkant", NoParams{}}),
        r(6, {S::Wind, "RTmark", NoParams{}}),
        r(7, {S::Head, "RTadd", H{100, 12, true, false}}),
        r(8, {S::Nim, "RTnim", LevelParams{1}}, "RTmum"),
        r(9, {S::Head, "RTdiv", H{100, 11, true, false}}),
        r(10, {S::Procen, "", TilesParams{10}}),
        r(11, {S::Head, "RTover", H{200, 10, true, false}}, "RTpyrams"),
        r(12, {S::Mast, "RTmast", DigitsParams{2}}),
        r(13, {S::KKD, "RTkoord1", NoParams{}}),
        r(14, {S::Head, "RTsub", H{100, 20, false, false}}, "", {S::Rymd, "RTtwodim", NoParams{}}),
        r(15, {S::Bio, "RTkamelbio", NoParams{}}),
        r(16, {S::Head, "RTmult", H{11, 11, true, true}}),
        r(17, {S::Vink, "RTvink", AngleParams{90}}, "RTstone"),
        r(18, {S::Tic, "", LevelParams{1}}),
        r(19, {S::Gis, "RTgis", RangeParams{1000}}, "RTyear"),
        r(20, {S::Area, "RTtrekant", NoParams{}}),
        r(21, {S::Prefix, "RTprefix1", NoParams{}}),
        r(22, {S::Head, "RTadd", H{100, 100, true, false}}, "", {S::Head, "RTover", H{200, 20, true, true}}),
        r(23, {S::Diag, "RTdiastapel", NoParams{}}),
        r(24, {S::Head, "RTdiv", H{80, 20, true, false}}),
        r(25, {S::Head, "RTprocav", H{100, 140, true, false}}, "RTzr"),
        r(26, {S::Torn, "RTtorn", TornParams{4, false}}),
        r(27, {S::Minnas, "RTminnas2", NoParams{}}),
        r(28, {S::KKD, "RTkoord2", NoParams{}}),
        r(29, {S::Head, "RTekva", H{1, 8, true, false}}, "RTriver"),
        r(30, {S::Procen, "", TilesParams{20}}),
        r(31, {S::Prefix, "RTfoljd1", NoParams{}}, "RTrom"),
        r(32, {S::Head, "RTadd", H{200, 100, false, false}}),
        r(33, {S::Mag, "RTmag1", NoParams{}}),
        r(34, {S::Minnas, "RTklockan", NoParams{}}),
        r(35, {S::Area, "RTpusselbit", NoParams{}}, "RTsquare"),
        r(36, {S::Head, "RTprocav", H{200, 100, true, false}}),
        r(37, {S::Head, "RTekva", H{2, 30, true, false}}),
        r(38, {S::Rymd, "RTkub", NoParams{}}, "RTstars"),
        r(39, {S::Nim, "RTnim", LevelParams{2}}),
        r(40, {S::Head, "RTover", H{200, 200, true, true}}, "", {S::Head, "RTsub", H{200, 50, true, false}}),
        r(41, {S::Minnas, "RTminnas3", NoParams{}}),
        r(42, {S::Rymd, "RTthreedim", NoParams{}}, "RTstatue"),
        r(43, {S::Head, "RTmult", H{50, 10, false, false}}),
        r(44, {S::Mem, "", TriesParams{32}}),
        r(45, {S::Head, "RTekva", H{3, 40, true, false}}),
        r(46, {S::Chiff, "RTchiffer", LevelParams{1}}),
        r(47, {S::Vink, "RTvink", AngleParams{180}}, "RTelise"),
        r(48, {S::Diag, "RTdiacirkel", NoParams{}}),
        r(49, {S::Prefix, "RTprefix2", NoParams{}}, "", {S::Head, "RTproc", H{200, 10, true, false}}),
        r(50, {S::Head, "RTekva", H{4, 10, true, false}}),
        r(51, {S::Term, "RTenhet1", LevelParams{1}}, "RTtower"),
        r(52, {S::Tic, "", LevelParams{2}}),
        r(53, {S::Diag, "RTdialinje", NoParams{}}),
        r(54, {S::Head, "RTdiv", H{500, 15, true, false}}, "", {S::Chiff, "RTchiffer", LevelParams{2}}),
        r(55, {S::Head, "RTproc", H{500, 10, true, false}}),
        r(56, {S::Mast, "RTmast", DigitsParams{3}}, "RTchest"),
        r(57, {S::Head, "RTsub", H{200, 100, false, true}}),
        r(58, {S::Wind, "RTwindows", NoParams{}}),
        r(59, {S::Head, "RTekva", H{5, 10, true, false}}),
        r(60, {S::Mem, "", TriesParams{26}}),
        r(61, {S::Head, "RTmult", H{100, 12, true, false}}, "RTpil45"),
        r(62, {S::Area, "RTcirk", NoParams{}}),
        r(63, {S::Prefix, "RTfoljd2", NoParams{}}),
        r(64, {S::Rymd, "RTguld", NoParams{}}, "RTzare"),
        r(65, {S::Final, "", NoParams{}}),
    };
    return table;
}
} // namespace

const RoomRow *RoomTable::row(int room)
{
    // Numbers outside 0..65 give nullptr, which every caller below checks.
    if (room < 0 || room > 65)
        return nullptr;
    return &rows()[static_cast<std::size_t>(room)];
}

const RoomDoor *RoomTable::door(int room, int variant)
{
    const RoomRow *rr = row(room);
    // Room 0, whose first door has screen None, and rooms outside the table both give no door.
    if (!rr || rr->door1.screen == RoomScreen::None)
        return nullptr;
    // Variant 2 in a one-door room and any other variant, 0 included, give the first door: room 14
    // with variant 2 opens its second door, room 1 with variant 2 its first.
    if (variant == 2 && rr->hasTwoDoors())
        return &rr->door2;
    return &rr->door1;
}

QString RoomTable::corridorId(int room)
{
    const RoomRow *rr = row(room);
    // Empty both for a room without a corridor and for a number outside the table.
    return rr ? rr->corridorId : QString();
}

int RoomTable::roomOfCorridor(const QString &corridorId)
{
    // Scans in room order, so the first room with that id wins; an empty id never matches and
    // gives 0.
    for (const RoomRow &rr : rows())
        if (!rr.corridorId.isEmpty() && rr.corridorId == corridorId)
            return rr.room;
    return 0;
}

bool RoomTable::hasTwoDoors(int room)
{
    const RoomRow *rr = row(room);
    return rr && rr->hasTwoDoors();
}

QList<int> RoomDoor::numbers() const
{
    struct Lister {
        QList<int> operator()(const NoParams &) const { return {}; }
        // Booleans enter the list as 0 or 1: room 1's door gives {12, 12, 1, 0}.
        QList<int> operator()(const HeadParams &p) const { return {p.limit1, p.limit2, p.freeOrder, p.timed}; }
        QList<int> operator()(const TornParams &p) const { return {p.discs, p.tableMode}; }
        QList<int> operator()(const LevelParams &p) const { return {p.level}; }
        QList<int> operator()(const DigitsParams &p) const { return {p.digits}; }
        QList<int> operator()(const TilesParams &p) const { return {p.tiles}; }
        QList<int> operator()(const AngleParams &p) const { return {p.maxAngle}; }
        QList<int> operator()(const RangeParams &p) const { return {p.range}; }
        QList<int> operator()(const TriesParams &p) const { return {p.tries}; }
    };
    // std::visit calls the overload for the alternative params holds; a default-constructed door
    // holds NoParams and lists nothing.
    return std::visit(Lister{}, params);
}

const char *RoomTable::screenName(RoomScreen screen)
{
    // Every enumerator has a case; the final return covers a value outside the enumeration.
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
    return "";
}

} // namespace core
