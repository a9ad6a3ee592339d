/*
 * Implements the code-breaking rules. draw fills the secret from the shared random generator and
 * clears the history; guess scores a text against it and appends it to the history; over and
 * exitWord read only the last entry. score and consistentGuess are static, so a solver can test
 * candidates against shown guesses without a running game.
 */
#include "rooms/number/mast/MastRules.h"

#include "platform/Random.h"

#include <algorithm>

namespace rooms {

// A length outside 1..6 is clamped, so 9 becomes 6.
MastRules::MastRules(int length) : m_length(std::clamp(length, 1, 6)) {}

void MastRules::draw()
{
    m_code.clear();
    m_history.clear();
    for (int i = 0; i < m_length; ++i)
        m_code += QChar(char('0' + platform::Random::instance().between(0, 9)));
}

MastScore MastRules::score(const QString &code, const QString &guess)
{
    // Digits in common: each guess digit claims the first code digit like it that no
    // earlier guess digit has claimed, so a repeated digit counts only as often as the
    // code holds it.
    QList<bool> used(code.size(), false);
    int common = 0;
    for (QChar s : guess) {
        for (int j = 0; j < code.size(); ++j) {
            if (!used[j] && code[j] == s) {
                used[j] = true;
                ++common;
                break;
            }
        }
    }
    // A digit in the right place was also counted as common, so it comes off that count. Code "12"
    // and guess "13" give common 1 and full 1, so digitOnly is 0.
    MastScore result;
    for (int i = 0; i < std::min(code.size(), guess.size()); ++i) {
        if (guess[i] == code[i]) {
            ++result.full;
            if (common > 0)
                --common;
        }
    }
    result.digitOnly = common;
    return result;
}

MastScore MastRules::guess(const QString &text)
{
    const MastScore result = score(m_code, text);
    m_history.append({text, result});
    return result;
}

bool MastRules::over() const
{
    if (m_history.isEmpty())
        return false;
    return m_history.last().score.full == m_length || m_history.size() >= maxGuesses;
}

QString MastRules::exitWord() const
{
    // An empty history counts as zero digits in place.
    const int full = m_history.isEmpty() ? 0 : m_history.last().score.full;
    if (full == m_length)
        return QStringLiteral("up");
    if (full == m_length - 1)
        return QStringLiteral("left");
    return QStringLiteral("down");
}

bool MastRules::charAllowed(QChar c, bool lettersAllowed)
{
    if (lettersAllowed)
        return true;
    return c <= QLatin1Char('9') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('.');
}

QString MastRules::consistentGuess(int length, const QList<MastGuess> &shown)
{
    // count is 10^length: a length of 2 gives 100 candidates, tried in order from "00", because
    // rightJustified pads 7 to "07".
    int count = 1;
    for (int i = 0; i < length; ++i)
        count *= 10;
    for (int n = 0; n < count; ++n) {
        const QString candidate = QString::number(n).rightJustified(length, QLatin1Char('0'));
        const bool fits = std::all_of(shown.begin(), shown.end(), [&candidate](const MastGuess &g) {
            return score(candidate, g.guess) == g.score;
        });
        if (fits)
            return candidate;
    }
    return {};
}

} // namespace rooms
