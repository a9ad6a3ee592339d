/*
 * Runs the cipher game's rules. Static helpers write a word as numbers, count its tries and decide
 * which typed characters count as guesses. A ChiffRules object holds one game's word, level, tries
 * left and a found flag per place. start must come first. shown, hidden, solved and placeholders
 * all read the flags through shown(), which guess then updates.
 */
#include "rooms/number/chiff/ChiffRules.h"

#include "core/AnswerWords.h"
#include "platform/Cp1252.h"

namespace rooms {

namespace {
const QChar space(QLatin1Char(' '));
const QChar hiddenMark(QLatin1Char('X'));
} // namespace

int ChiffRules::triesFor(const QString &word)
{
    int letters = 0;
    for (QChar c : word)
        if (c != space)
            ++letters;
    // Spaces are skipped, so "LA PIE" has 5 letters and gets 11 tries.
    return 2 * letters + 1;
}

int ChiffRules::number(QChar letter, int level)
{
    const QByteArray code = platform::toCp1252(QString(letter));
    // An empty conversion counts as byte 0. 'A' is byte 65: level 1 gives 1, level 2 gives 101.
    const int byte = code.isEmpty() ? 0 : int(static_cast<unsigned char>(code.at(0)));
    return level >= 2 ? byte + 36 : byte - 64;
}

QString ChiffRules::numbersText(const QString &word, int level)
{
    QString line;
    for (QChar c : word) {
        if (c == space)
            line += QStringLiteral("  ");
        else
            line += QString::number(number(c, level)) + space;
    }
    return line;
}

QChar ChiffRules::guessOf(QChar typed) { return typed.toUpper(); }

bool ChiffRules::takes(QChar typed)
{
    if (!typed.isLetter() || !platform::cp1252CanHold(typed))
        return false;
    // Only letters with a capital the character set holds: the words are written in capitals.
    const QChar capital = guessOf(typed);
    return capital.isUpper() && platform::cp1252CanHold(capital);
}

int ChiffRules::variants(const QString &language, int level)
{
    int n = 0;
    // Counts variants from 1 upward and stops at the first empty one, so a gap hides any later
    // variants.
    while (n < maxVariants && !core::AnswerWords::answers(language, riddleFor(level), n + 1).isEmpty())
        ++n;
    return n;
}

void ChiffRules::start(const QString &word, int level)
{
    m_word = word;
    m_level = level;
    m_tries = triesFor(word);
    // Every place starts hidden. Spaces still count as found, because shown() checks them itself.
    m_shown = QList<bool>(word.size(), false);
}

bool ChiffRules::shown(int i) const
{
    if (i < 0 || i >= m_word.size())
        return false;
    return m_word.at(i) == space || m_shown.at(i);
}

int ChiffRules::hidden() const
{
    int n = 0;
    for (int i = 0; i < m_word.size(); ++i)
        if (!shown(i))
            ++n;
    return n;
}

// An empty word is never solved, so over() then depends on tries alone.
bool ChiffRules::solved() const { return !m_word.isEmpty() && hidden() == 0; }

QString ChiffRules::placeholders() const
{
    QString line;
    for (int i = 0; i < m_word.size(); ++i)
        line += QString(shown(i) ? m_word.at(i) : hiddenMark) + space;
    return line;
}

QString ChiffRules::wholeLine() const
{
    QString line;
    for (QChar c : m_word)
        line += QString(c) + space;
    return line;
}

ChiffGuess ChiffRules::guess(QChar letter, bool master)
{
    ChiffGuess result;
    if (over()) {
        result.solved = solved();
        result.over = true;
        return result;
    }
    const QChar g = guessOf(letter);
    for (int i = 0; i < m_word.size(); ++i) {
        if (m_word.at(i) == space)
            continue;
        // The master code uncovers every letter place at once and counts each one as a hit.
        if (master || m_word.at(i) == g) {
            m_shown[i] = true;
            ++result.hits;
        }
    }
    // A try is spent even when the letter was already found.
    --m_tries;
    result.solved = solved();
    result.over = over();
    return result;
}

} // namespace rooms
