/*
 * Holds the percent room's six questions as plain state and turns it into answers. nextQuestion
 * advances the counter: on questions 1 and 4 it sets a fresh grid with its first k tiles red, and
 * on 3 and 6 it draws a target count other than k. toggle changes tiles only in a colouring
 * question. expected and given reduce the state and the typed text to whole-number strings, and
 * judge compares them, so nextQuestion must have run before anything is judged.
 */
#include "rooms/geometry/procen/ProcenRules.h"

#include "platform/Random.h"

#include <algorithm>

namespace rooms {

// Out-of-range counts are clamped, so 25 becomes 20 and 0 becomes 2; m_tiles starts equal to the
// first grid, so tiles() is usable before the first question.
ProcenRules::ProcenRules(int tiles)
    : m_firstTiles(std::clamp(tiles, 2, maxTiles)), m_tiles(m_firstTiles)
{
}

int ProcenRules::smallGrid(int firstTiles) { return firstTiles <= 10 ? 4 : 5; }

bool ProcenRules::nextQuestion()
{
    if (m_question >= questionCount)
        return false;
    ++m_question;
    platform::Random &random = platform::Random::instance();
    if (newGrid()) {
        // Question 1 uses the first grid and question 4 the small one: a first grid of 10 gives 4
        // tiles, and one of 20 gives 5.
        setGrid(m_question == 1 ? m_firstTiles : smallGrid(m_firstTiles));
        // Never none and never all: both questions about the grid have an answer above 0.
        m_drawnRed = 1 + random.next(m_tiles - 1);
        colourFirst(m_drawnRed);
        m_askedRed = 0;
    }
    if (colouring()) {
        // The loop ends only on a draw other than k, so the grid as set is never the answer to
        // question 3 or 6.
        do {
            m_askedRed = random.between(1, m_tiles);
        } while (m_askedRed == m_drawnRed);
    }
    return true;
}

void ProcenRules::setGrid(int tiles)
{
    m_tiles = tiles;
    m_red.fill(false);
}

void ProcenRules::colourFirst(int count)
{
    for (int t = 1; t <= count && t <= m_tiles; ++t)
        m_red[std::size_t(t - 1)] = true;
}

bool ProcenRules::isRed(int tile) const
{
    return tile >= 1 && tile <= m_tiles && m_red[std::size_t(tile - 1)];
}

int ProcenRules::redOnGrid() const
{
    return int(std::count(m_red.begin(), m_red.begin() + m_tiles, true));
}

bool ProcenRules::toggle(int tile)
{
    if (!colouring() || tile < 1 || tile > m_tiles)
        return false;
    bool &red = m_red[std::size_t(tile - 1)];
    red = !red;
    return true;
}

// Integer division truncates: 7 of 20 gives 35 and 1 of 3 gives 33; a whole of 0 gives 0 instead
// of dividing by zero.
int ProcenRules::percentOf(int part, int whole) { return whole > 0 ? 100 * part / whole : 0; }

QString ProcenRules::expected() const
{
    switch (m_question) {
    case 1:
    case 4: return QString::number(percentOf(m_drawnRed, m_tiles));
    case 2:
    // With 20 tiles and 7 red, question 1 expects "35" and question 2 expects "65".
    case 5: return QString::number(percentOf(m_tiles - m_drawnRed, m_tiles));
    case 3:
    case 6: return QString::number(askedPercent());
    }
    return QString();
}

QString ProcenRules::numberPart(const QString &typed)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    qsizetype end = start;
    // For "  30 %", start stops at 2 and end at 4, giving "30"; blank input gives an empty string,
    // which never equals a number.
    while (end < typed.size() && typed.at(end) != QLatin1Char(' ') && typed.at(end) != QLatin1Char('%'))
        ++end;
    return typed.mid(start, end - start);
}

QString ProcenRules::given(const QString &typed) const
{
    // The typed text is ignored here: 4 red tiles of 5 read as "80".
    if (colouring())
        return QString::number(percentOf(redOnGrid(), m_tiles));
    return numberPart(typed);
}

bool ProcenRules::judge(const QString &typed, const QString &masterAnswer) const
{
    // Before the first question expected() is empty, so an empty given() would otherwise count as
    // right.
    if (m_question < 1)
        return false;
    if (!masterAnswer.isEmpty() && typed.compare(masterAnswer, Qt::CaseInsensitive) == 0)
        return true;
    return given(typed) == expected();
}

} // namespace rooms
