/*
 * Turns the exit direction a room left in the game state into the room change and the line,
 * picture and sound the result screen shows. Only "up" and a "down" not from a corridor move
 * roomNumber by one; "left", "hemtat" and "bytt" leave it, and an unknown direction returns the
 * default OutcomeShown with no line, picture or sound.
 */
#include "core/Outcome.h"

#include "core/GameState.h"

namespace core {

namespace {
// Over the pyramid the line stands in the sky above the capstone.
constexpr int skyLineTop = 4;
} // namespace

OutcomeShown applyOutcome(GameState &gs)
{
    OutcomeShown shown;
    const QString dir = gs.exitDirection;
    if (dir == QLatin1String("up")) {
        // From a corridor the room goes up and the corridor flag is cleared; reaching 65 leaves
        // shown at its defaults so the final chamber can follow.
        if (gs.fromCorridor == 1) {
            gs.roomNumber = gs.roomNumber + 1;
            gs.fromCorridor = 0;
            if (gs.roomNumber < 65) {
                shown.sound = QStringLiteral("zare5b");
                shown.music = true;
                // The picture follows the new room number: 19 up to 20 is not below 20 but below
                // 40, so the second picture is chosen.
                shown.picture = gs.roomNumber < 20   ? QStringLiteral("zar352a")
                                : gs.roomNumber < 40 ? QStringLiteral("zar353")
                                                     : QStringLiteral("zar354");
                shown.line = 1;
                shown.top = 355;
            }
        } else {
            shown.sound = QStringLiteral("mysko1");
            shown.music = true;
            shown.picture = QStringLiteral("zar211a");
            shown.line = 0;
            shown.top = skyLineTop;
            gs.roomNumber = gs.roomNumber + 1;
            shown.showPosition = true;
        }
    } else if (dir == QLatin1String("down")) {
        if (gs.fromCorridor == 1) {
            shown.sound = QStringLiteral("femman");
            shown.music = true;
            shown.picture = QStringLiteral("zar353");
            shown.line = 2;
            shown.top = 410;
            gs.fromCorridor = 0;
        } else {
            shown.sound = QStringLiteral("zare1a");
            shown.picture = QStringLiteral("zar211a");
            shown.line = 2;
            shown.top = skyLineTop;
            gs.roomNumber = gs.roomNumber - 1;
            shown.showPosition = true;
        }
        // Any down move drops the chosen door, and the room never goes below 1: room 1 moved down
        // gives 0, which is set back to 1.
        gs.roomVariant = 0;
        if (gs.roomNumber <= 0)
            gs.roomNumber = 1;
    } else if (dir == QLatin1String("left")) {
        shown.sound = QStringLiteral("footstep");
        shown.line = 3;
        shown.top = 190;
    } else if (dir == QLatin1String("hemtat")) {
        shown.picture = QStringLiteral("zar211a");
        shown.line = 4;
        shown.top = skyLineTop;
        shown.sound = QStringLiteral("git");
        shown.music = true;
        shown.showPosition = true;
    } else if (dir == QLatin1String("bytt")) {
        shown.line = 5;
        shown.top = 200;
        shown.sound = QStringLiteral("ojojoj");
    }
    return shown;
}

// Unknown language codes fall back to the English word; the Swedish and Danish word is padded with
// a space on both sides.
QString roomWord(const QString &language)
{
    if (language == QLatin1String("swe") || language == QLatin1String("dan"))
        return QStringLiteral(" Rum ");
    if (language == QLatin1String("nor"))
        return QStringLiteral(" Rom ");
    if (language == QLatin1String("eng"))
        return QStringLiteral("Room ");
    if (language == QLatin1String("ger"))
        return QStringLiteral("Raum ");
    if (language == QLatin1String("fre"))
        return QStringLiteral("Salle ");
    if (language == QLatin1String("isl"))
        return QStringLiteral("Salur ");
    return QStringLiteral("Room ");
}

} // namespace core
