/*
 * TFMain is the hidden main form, and on every activation it reads the shared game state to open
 * what comes next. FormCreate must succeed first: it stores the data path and then initialises the
 * game state. FormActivate sends room -1 to the start screen, 0 to the intro, and a pending
 * corridor to korridorer, otherwise to rummen. rummen lays out the panels and opens the room's
 * door through RoomTable and RoomOpeners.
 */
#include "app/unMain.h"

#include "app/RoomOpeners.h"
#include "core/RoomTable.h"
#include "platform/Painted.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/Outcome.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

namespace app {

using core::gameState;
using core::screens;

TFMain::TFMain() : Form(QStringLiteral("TFMain"))
{
    setColor(Qt::black);
    resize(104, 18);
    centre();
    platform::Stage::instance().setMainForm(this);
}

bool TFMain::FormCreate(const DataFolderSearch &search, bool highColour)
{
    const DataFolderSearch::Result found = search.run();
    if (!found.found)
        return false;
    core::GameState &gs = gameState();
    gs.dataPath = found.dataPath;
    core::systemSettings().savedDataPath = found.dataPath;
    core::initialiseGameState(highColour);
    return true;
}

void TFMain::FormActivate()
{
    core::GameState &gs = gameState();
    gs.currentScreen = this;
    if (gs.roomNumber == -1) {
        screens().showStart();
        return;
    }
    if (gs.roomNumber == 0) {
        screens().showIntro();
        return;
    }
    if (gs.roomNumber < 0)
        return;
    // Leaving downward cancels any pending corridor, so the room is dispatched directly.
    if (gs.exitDirection == QLatin1String("down"))
        gs.corridorPending = 0;
    // A corridor is shown instead of a room unless the player left to the left.
    if (gs.corridorPending == 1 && gs.exitDirection != QLatin1String("left")) {
        korridorer();
        return;
    }
    // The result screen appears only for variant 0, and rummen resets the variant to 0 after every
    // room.
    if (gs.roomVariant == 0)
        screens().showResult();
    rummen();
}

void TFMain::rummen()
{
    core::GameState &gs = gameState();
    core::TFUsual &usual = core::usual();
    const QPoint o = platform::Stage::instance().playOrigin();
    if (gs.clockRunning != 1)
        screens().startClock();
    if (platform::Form *clock = usual.clockPanel())
        clock->setBounds(o.x() + 6, o.y() + 7, 78, 28);
    if (platform::Form *number = usual.roomNumberPanel())
        number->setBounds(o.x() + 640 - 78 - 7, o.y() + 7, 78, 28);
    if (platform::Form *button = usual.sideButton())
        button->setBounds(o.x() + 579, o.y() + 408, 52, 65);
    screens().stopHourglass();
    gs.lettersAllowed = 1;
    const int room = gs.roomNumber;
    screens().setRoomNumberCaption(core::roomWord(core::systemSettings().language) + QString::number(room));
    // The final room bypasses the room table and RoomOpeners.
    if (room == 65) {
        screens().startFinal();
    } else if (const RoomDoor *door = RoomTable::door(room, gs.roomVariant)) {
        platform::timing::roomOpening(room, QString::fromLatin1(RoomTable::screenName(door->screen)));
        RoomOpeners::open(*door);
        // This is set after the room opens, so the next activation, when the room closes, leads
        // into its corridor.
        if (!RoomTable::corridorId(room).isEmpty())
            gs.corridorPending = 1;
    }
    gs.roomVariant = 0;
}

void TFMain::korridorer()
{
    const QString id = RoomTable::corridorId(gameState().roomNumber);
    if (!id.isEmpty())
        screens().openCorridor(id);
}

} // namespace app
