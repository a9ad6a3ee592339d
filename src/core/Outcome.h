#pragma once
#include <QString>

namespace core {

struct GameState;

// What the result screen shows for the outcome it has just applied.
struct OutcomeShown {
    int line = -1;          // entry of "RTnyttrum"; -1: no line
    int top = 20;           // where the line stands
    QString picture;        // empty: no picture
    QString sound;          // empty: silence
    bool music = false;     // the sound is music (else an effect)
    bool showPosition = false; // the pyramid with the "X" and the time
};

// Moves the player by exitDirection: one room up, one down (never below room 1),
// or none. A room 65 reached after a corridor shows nothing: the final chamber follows.
OutcomeShown applyOutcome(GameState &state);

// The word before the number on the room-number panel, per language.
QString roomWord(const QString &language);

} // namespace core
