/*
 * Binds each room screen to its entry operation through the typed RoomOpeners::set. Each stored
 * opener unpacks the door's numbers as the named parameter type and calls the room with the
 * rule-text id and those fields. None and Final get no opener, and the dispatcher starts the final
 * itself. This must run before any door is opened; otherwise RoomOpeners::open finds no opener and
 * returns false.
 */
#include "app/RoomWiring.h"

#include "app/RoomOpeners.h"
#include "rooms/geometry/area/Unarea.h"
#include "rooms/geometry/diag/Undiag.h"
#include "rooms/geometry/kkd/Unkkd.h"
#include "rooms/geometry/prefix/Unprefix.h"
#include "rooms/geometry/procen/Unprocen.h"
#include "rooms/geometry/rymd/Unrymd.h"
#include "rooms/geometry/vink/Unvink.h"
#include "rooms/geometry/wind/Unwind.h"
#include "rooms/number/bio/Unbio.h"
#include "rooms/number/chiff/Unchiff.h"
#include "rooms/number/gis/Ungis.h"
#include "rooms/number/head/unHead.h"
#include "rooms/number/mag/Unmag.h"
#include "rooms/number/mast/unMast.h"
#include "rooms/number/mem/UnMem.h"
#include "rooms/number/minnas/Unminnas.h"
#include "rooms/number/nim/unNim.h"
#include "rooms/number/term/UnTerm.h"
#include "rooms/number/tic/Untic.h"
#include "rooms/number/torn/unTorn.h"

namespace app {

using namespace core;

// One line per room kind: the room table's screen, the numbers its entry operation takes,
// and the entry operation itself.
void registerRoomScreens()
{
    // The typed wrapper calls this lambda only when the door's params hold HeadParams. With any
    // other type nothing opens, yet open still returns true because the wrapper itself is
    // registered.
    RoomOpeners::set<HeadParams>(RoomScreen::Head, [](const QString &id, const HeadParams &p) {
        rooms::OpenHeadRoom(id, p.limit1, p.limit2, p.freeOrder, p.timed);
    });
    // Screens with NoParams pass only the rule-text id on; their table rows carry empty number
    // lists.
    RoomOpeners::set<NoParams>(RoomScreen::Wind, [](const QString &id, const NoParams &) { rooms::OpenWindRoom(id); });
    RoomOpeners::set<AngleParams>(RoomScreen::Vink, [](const QString &id, const AngleParams &p) {
        rooms::OpenVinkRoom(id, p.maxAngle);
    });
    RoomOpeners::set<NoParams>(RoomScreen::Mag, [](const QString &id, const NoParams &) { rooms::OpenMagRoom(id); });
    // tableMode is handed on as 1 or 0, and the disc count goes through unchanged.
    RoomOpeners::set<TornParams>(RoomScreen::Torn, [](const QString &id, const TornParams &p) {
        rooms::TFTorn::Rum(id, p.discs, p.tableMode ? 1 : 0);
    });
    // Nim, Tic, Term and Chiff all read a single level from LevelParams. Each table row gives that
    // level as its one number, for example 1 or 2 for Nim.
    RoomOpeners::set<LevelParams>(RoomScreen::Nim, [](const QString &id, const LevelParams &p) {
        rooms::TFNim::Rum(id, p.level);
    });
    // The id is ignored here. Tic rows in the table have empty rule-text ids.
    RoomOpeners::set<LevelParams>(RoomScreen::Tic, [](const QString &, const LevelParams &p) {
        rooms::TFTic::Rum(p.level);
    });
    RoomOpeners::set<DigitsParams>(RoomScreen::Mast, [](const QString &id, const DigitsParams &p) {
        rooms::TFMast::OpenMastRoom(id, p.digits);
    });
    // Mem also ignores the id, and takes only the number of tries.
    RoomOpeners::set<TriesParams>(RoomScreen::Mem, [](const QString &, const TriesParams &p) { rooms::TFMem::Rum(p.tries); });
    // Procen ignores the id and takes the tile count, for example 10 or 20 in its two table rows.
    RoomOpeners::set<TilesParams>(RoomScreen::Procen,
                                  [](const QString &, const TilesParams &p) { rooms::OpenProcenRoom(p.tiles); });
    RoomOpeners::set<NoParams>(RoomScreen::KKD, [](const QString &id, const NoParams &) { rooms::OpenKKDRoom(id); });
    // Gis receives its range, which is 1000 in its one table row.
    RoomOpeners::set<RangeParams>(RoomScreen::Gis, [](const QString &id, const RangeParams &p) {
        rooms::OpenGisRoom(id, p.range);
    });
    RoomOpeners::set<NoParams>(RoomScreen::Area, [](const QString &id, const NoParams &) { rooms::OpenAreaRoom(id); });
    RoomOpeners::set<NoParams>(RoomScreen::Rymd, [](const QString &id, const NoParams &) { rooms::OpenRymdRoom(id); });
    RoomOpeners::set<NoParams>(RoomScreen::Prefix,
                               [](const QString &id, const NoParams &) { rooms::OpenPrefixRoom(id); });
    RoomOpeners::set<LevelParams>(RoomScreen::Term, [](const QString &id, const LevelParams &p) {
        rooms::OpenTermRoom(id, p.level);
    });
    RoomOpeners::set<NoParams>(RoomScreen::Diag, [](const QString &id, const NoParams &) { rooms::OpenDiagRoom(id); });
    RoomOpeners::set<LevelParams>(RoomScreen::Chiff, [](const QString &id, const LevelParams &p) {
        rooms::TFChiff::Rum(id, p.level);
    });
    RoomOpeners::set<NoParams>(RoomScreen::Minnas,
                               [](const QString &id, const NoParams &) { rooms::OpenMinnasRoom(id); });
    RoomOpeners::set<NoParams>(RoomScreen::Bio, [](const QString &id, const NoParams &) { rooms::OpenBioRoom(id); });
}

} // namespace app
