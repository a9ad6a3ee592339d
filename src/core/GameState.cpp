/*
 * Holds the single game state and settings instances, the helpers that clear, fill and check the
 * seven accepted-answer slots, and the start-of-game values.
 */
#include "core/GameState.h"

#include "platform/Random.h"

namespace core {

namespace {
// One body serves both accessors: Self deduces the constness, so the returned reference is const
// exactly when gs is.
template <typename Self>
auto &slot(Self &gs, int n)
{
    switch (n) {
    case 1: return gs.acceptedAnswer1;
    case 2: return gs.acceptedAnswer2;
    case 3: return gs.acceptedAnswer3;
    case 4: return gs.acceptedAnswer4;
    case 5: return gs.acceptedAnswer5;
    case 6: return gs.acceptedAnswer6;
    case 7: return gs.acceptedAnswer7;
    }
    // A number outside 1..7 stops a debug build here; otherwise slot 7 is returned.
    Q_ASSERT_X(false, "GameState::acceptedAnswer", "slot outside 1..7");
    return gs.acceptedAnswer7;
}
} // namespace

ShortString<50> &GameState::acceptedAnswer(int n) { return slot(*this, n); }
const ShortString<50> &GameState::acceptedAnswer(int n) const { return slot(*this, n); }

void GameState::clearAcceptedAnswers()
{
    for (int n = 1; n <= acceptedAnswerCount; ++n)
        acceptedAnswer(n) = kEmptyAnswer;
}

bool GameState::isAcceptedAnswer(const QString &text) const
{
    // Before initialiseGameState the master answer is empty, and the empty check keeps an empty
    // text from matching it.
    if (!masterAnswer.isEmpty() && text == masterAnswer)
        return true;
    for (int n = 1; n <= acceptedAnswerCount; ++n) {
        const ShortString<50> &given = acceptedAnswer(n);
        if (given != kEmptyAnswer && text == given)
            return true;
    }
    return false;
}

GameState &gameState()
{
    static GameState state;
    return state;
}

SystemSettings &systemSettings()
{
    static SystemSettings settings;
    return settings;
}

void initialiseGameState(bool highColour)
{
    platform::Random::instance().randomize();
    GameState &gs = gameState();
    gs.highColour = highColour ? 1 : 0;
    gs.exitDirection = QStringLiteral("x");
    gs.repCount = 1;
    gs.roomVariant = 1;
    gs.clockRunning = 0;
    gs.corridorPending = 0;
    gs.fromCorridor = 0;
    gs.roomNumber = -1;
    // Test mode 1 picks the one-letter master answer; any other value gives the normal one.
    gs.masterAnswer = systemSettings().testMode == 1 ? kTestMasterAnswer : kMasterAnswer;
}

void resetGameState()
{
    gameState() = GameState();
    systemSettings() = SystemSettings();
}

} // namespace core
