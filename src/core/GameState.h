#pragma once
#include "core/ShortString.h"
#include "core/SystemSettings.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace core {

// The game-wide variables through which the screens talk to each other. A room
// reads its parameters and the language here, writes its outcome here and
// closes; the main form and the result screen read the outcome and move the
// player on. The field widths are the ones the screens count on (signed bytes
// for counters that a room may drive below zero, and so on).
struct GameState {
    // Navigation.
    qint32 roomNumber = 0;            // -1 start screen, 0 intro, 1..64 rooms, 65 final chamber
    ShortString<50> exitDirection;    // "up", "left", "down", "hemtat", "bytt", "x"
    quint8 corridorPending = 0;
    quint8 fromCorridor = 0;
    quint8 roomVariant = 0;           // 0 no door chosen yet, 1 or 2
    QPointer<QWidget> currentScreen;  // the screen in front
    ShortString<50> ruleTextId;
    ShortString<50> roomTitle;

    // Room progress.
    qint8 correctCount = 0;
    qint8 requiredCount = 0;
    quint8 roomFinished = 0;
    quint8 lettersAllowed = 0;        // 0 = answer boxes take digits only
    qint16 riddleNumber = 0;
    ShortString<50> answerText;
    ShortString<50> acceptedAnswer1;
    ShortString<50> acceptedAnswer2;
    ShortString<50> acceptedAnswer3;
    ShortString<50> acceptedAnswer4;
    ShortString<50> acceptedAnswer5;
    ShortString<50> acceptedAnswer6;
    ShortString<50> acceptedAnswer7;
    ShortString<6> masterAnswer;

    // Text cursors of the two text loaders.
    qint32 textCursor = 0;
    qint32 textCursor2 = 0;

    // Reports (jokers), 0..5.
    qint8 repCount = 0;
    quint8 reportOpened = 0;

    // Game clock, in days (the time source's unit).
    double startTime = 0;
    double elapsedTime = 0;
    quint8 clockRunning = 0;

    // Display and paths.
    QString dataPath;                 // the data folder, ending in a separator
    quint8 highColour = 0;

    // Scratch of the room screens; no meaning from one screen to the next.
    qint32 loopIndex = 0;
    qint32 scratchNumber = 0;
    ShortString<50> scratchText;
    qint32 scratchLow = 0;
    qint32 scratchHigh = 0;

    static constexpr int acceptedAnswerCount = 7;
    // Slot n of acceptedAnswer1..acceptedAnswer7 (n counts from 1).
    ShortString<50> &acceptedAnswer(int n);
    const ShortString<50> &acceptedAnswer(int n) const;
    // Empties the seven slots before a riddle's answers load.
    void clearAcceptedAnswers();
    // True when text equals the master answer or one of the seven slots. A slot
    // that holds the empty mark is no answer: typing a lone "x" must not solve
    // a riddle that has fewer than seven answers.
    bool isAcceptedAnswer(const QString &text) const;
};

// What an empty accepted-answer slot holds. Lower case, so that no answer of
// the answer-word tables (all upper case) can be mistaken for it.
inline constexpr char kEmptyAnswer[] = "x";
// The master answer of normal play.
inline constexpr char kMasterAnswer[] = "ravun4";
// The one-letter master answer of test mode. Upper case, because the corridor's
// answer box turns letters into capitals; "J" because no global key (Alt+H R P
// K S M B I A Z W Q) and no room uses it as a command, so typing it in test mode
// never also opens a screen.
inline constexpr char kTestMasterAnswer[] = "J";

// The one instance of each, alive for the whole run.
GameState &gameState();
SystemSettings &systemSettings();

// Start-of-game initialisation, run after the settings have been read: seeds
// the random generator from the clock, takes the colour depth of the screen and
// puts the player before the start screen.
void initialiseGameState(bool highColour);

// Tests: every field back to zero/empty, the settings back to their defaults.
void resetGameState();

} // namespace core
