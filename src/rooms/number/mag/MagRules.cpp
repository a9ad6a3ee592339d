/*
 * Holds the magic square's state without a screen: nine cells where 0 means empty, and a selected
 * cell. press, move and place all keep away from the second variant's fixed cell, which the
 * constructor fills with 10. isMagic checks that the cells are full and distinct and that all
 * eight lines sum to the target. solutions builds the eight turns and mirrors of one square,
 * raised by one for the second variant. nextStep aims the automated player at the solution closest
 * to the present cells.
 */
#include "rooms/number/mag/MagRules.h"

#include <algorithm>

namespace rooms {

namespace {
// The three rows, three columns and two diagonals, as cell numbers.
constexpr int lines[8][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7},
};

// The square of 1..9 every other one is a turn or mirror picture of.
constexpr MagRules::Cells loShu = {2, 7, 6, 9, 5, 1, 4, 3, 8};

// For example, loShu {2,7,6,9,5,1,4,3,8} turns to {4,9,2,3,5,7,8,1,6}.
MagRules::Cells turned(const MagRules::Cells &c)
{
    // A quarter turn clockwise: the left column becomes the top row.
    return {c[6], c[3], c[0], c[7], c[4], c[1], c[8], c[5], c[2]};
}

// Where the second variant's fixed 10 stands: cell 2, the top middle.
constexpr std::size_t secondFixedIndex = 1;
constexpr int secondFixedValue = 10;

// Swaps the left and right columns: loShu becomes {6,7,2,1,5,9,8,3,4}.
MagRules::Cells mirrored(const MagRules::Cells &c) { return {c[2], c[1], c[0], c[5], c[4], c[3], c[8], c[7], c[6]}; }
} // namespace

MagRules::MagRules(bool secondVariant) : m_second(secondVariant)
{
    // The first variant's fixed cell is 0, so nothing is set and every cell starts empty.
    if (const int f = fixedCell())
        m_cells[std::size_t(f - 1)] = fixedValue();
}

bool MagRules::isSecondVariant(const QString &ruleTextId) { return ruleTextId == QLatin1String("RTmag2"); }

int MagRules::value(int cell) const
{
    // An out-of-range cell reads as 0, the same as an empty one.
    if (cell < 1 || cell > cellCount)
        return 0;
    return m_cells[std::size_t(cell - 1)];
}

bool MagRules::inPool(int digit) const
{
    if (digit < 1 || digit > 9)
        return false;
    return std::find(m_cells.begin(), m_cells.end(), digit) == m_cells.end();
}

MagPress MagRules::press(int cell)
{
    MagPress result;
    if (cell < 1 || cell > cellCount || cell == fixedCell())
        return result;
    result.selected = true;
    m_selected = cell;
    // Pressing an empty cell still selects it and reports cleared as 0.
    int &v = m_cells[std::size_t(cell - 1)];
    result.cleared = v;
    v = 0;
    return result;
}

void MagRules::move(MagMove direction)
{
    int n = m_selected;
    switch (direction) {
    case MagMove::Left: n = n == 1 ? cellCount : n - 1; break;
    case MagMove::Right: n = n == cellCount ? 1 : n + 1; break;
    case MagMove::Up: n = n - 3 >= 1 ? n - 3 : n; break;
    case MagMove::Down: n = n + 3 <= cellCount ? n + 3 : n; break;
    }
    // For example, in the second variant Up from 5, or Left from 3, lands on cell 2 and is sent
    // back to 5. Up from row 1 and Down from row 3 stay put.
    if (n == fixedCell())
        n = startCell;
    m_selected = n;
}

MagPlace MagRules::place(int digit)
{
    MagPlace result;
    if (digit < 1 || digit > 9 || m_selected == fixedCell())
        return result;
    for (int c = 1; c <= cellCount; ++c) {
        // The same digit in another cell is taken out of it, so each digit stands at most once.
        if (c != m_selected && m_cells[std::size_t(c - 1)] == digit) {
            m_cells[std::size_t(c - 1)] = 0;
            result.movedFrom = c;
        }
    }
    int &v = m_cells[std::size_t(m_selected - 1)];
    // Placing the digit a cell already holds returns nothing to the pool.
    result.returned = v == digit ? 0 : v;
    v = digit;
    result.placed = true;
    return result;
}

bool MagRules::isMagic(const Cells &cells, int target)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An empty cell (0) fails at once, before any sum is taken.
        if (cells[i] <= 0)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (cells[j] == cells[i])
                return false;
    }
    for (const auto &line : lines) {
        int sum = 0;
        for (int c : line)
            sum += cells[std::size_t(c - 1)];
        if (sum != target)
            return false;
    }
    return true;
}

bool MagRules::solved(bool testMode) const
{
    // In test mode any square with 6 in the centre counts as solved.
    return isMagic(m_cells, target()) || (testMode && value(5) == 6);
}

QList<MagRules::Cells> MagRules::solutions() const
{
    QList<Cells> all;
    Cells c = loShu;
    for (int turn = 0; turn < 4; ++turn) {
        all << c << mirrored(c);
        c = turned(c);
    }
    if (!m_second)
        return all;
    // The second variant's squares are those of 1..9 raised by one that carry 10 where
    // the fixed cell stands.
    QList<Cells> kept;
    for (Cells s : all) {
        for (int &v : s)
            ++v;
        // Raising each value by one adds 3 to every line, so 15 becomes 18. The kept squares are
        // those where 9 stood top middle.
        if (s[secondFixedIndex] == secondFixedValue)
            kept << s;
    }
    return kept;
}

std::optional<MagStep> MagRules::nextStep() const
{
    if (isMagic(m_cells, target()))
        return std::nullopt;
    const QList<Cells> all = solutions();
    const Cells *best = nullptr;
    int bestAgree = -1;
    for (const Cells &s : all) {
        int agree = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            agree += s[i] == m_cells[i];
        // The strict comparison keeps the earliest solution among equally close ones.
        if (agree > bestAgree) {
            bestAgree = agree;
            best = &s;
        }
    }
    if (!best)
        return std::nullopt;
    // The step is the first differing cell in the order 1..9, holding the value the chosen
    // solution has there.
    for (int c = 1; c <= cellCount; ++c)
        if ((*best)[std::size_t(c - 1)] != m_cells[std::size_t(c - 1)])
            return MagStep{c, (*best)[std::size_t(c - 1)]};
    return std::nullopt;
}

} // namespace rooms
