/*
 * Keeps the tower as three pegs, each an array of disc numbers from the bottom, plus one lifted
 * disc held off every peg with the peg it came from. act() alternates between lifting and
 * dropping, and a refused drop puts the disc back on its source. nextMove() plans a shortest way
 * by recursing over the discs from the largest down. TornTable judges typed answers against
 * 2^(row+1) - 1 and counts right rows and faults.
 */
#include "rooms/number/torn/TornRules.h"

#include <algorithm>

namespace rooms {

TornRules::TornRules(int discs) { reset(discs); }

void TornRules::reset(int discs)
{
    // Every slot of every peg is cleared, then discs 1..n are stacked bottom-up on peg 1: for 3
    // discs, peg 1 holds 1,2,3,0,0.
    m_discs = std::clamp(discs, 1, maxDiscs);
    for (auto &peg : m_pegs)
        peg.fill(0);
    for (int d = 1; d <= m_discs; ++d)
        m_pegs[0][std::size_t(d - 1)] = d;
    m_moves = 0;
    m_lifted = 0;
    m_source = 0;
    m_destination = 0;
}

// The clamp keeps the shift inside an int: 3 discs give 7, and 0 or fewer discs give 0.
int TornRules::minimalMoves(int discs) { return (1 << std::clamp(discs, 0, 30)) - 1; }

int TornRules::at(int peg, int position) const
{
    if (!validPeg(peg) || position < 1 || position > m_discs)
        return 0;
    return m_pegs[std::size_t(peg - 1)][std::size_t(position - 1)];
}

int TornRules::height(int peg) const
{
    int h = 0;
    // Counting stops at the first empty slot, so stacks must have no gaps; act() keeps this by
    // always writing at index height().
    while (h < m_discs && at(peg, h + 1) != 0)
        ++h;
    return h;
}

int TornRules::top(int peg) const
{
    const int h = height(peg);
    return h > 0 ? at(peg, h) : 0;
}

unsigned TornRules::setOf(int peg) const
{
    unsigned set = 0;
    // Disc d sets bit d-1: a peg holding discs 1 and 3 gives 0b101 = 5.
    for (int pos = 1; pos <= height(peg); ++pos)
        set |= 1u << (at(peg, pos) - 1);
    return set;
}

bool TornRules::dropAllowed(int peg) const
{
    if (!lifted() || !validPeg(peg))
        return false;
    const int below = top(peg);
    // A larger number is a smaller disc, so below < m_lifted means the disc underneath is the
    // larger one.
    return below == 0 || below < m_lifted;
}

TornAct TornRules::act(int peg)
{
    if (!validPeg(peg))
        return TornAct::Nothing;
    if (!lifted()) {
        // The source is recorded even when the peg is empty and nothing is lifted.
        m_source = peg;
        const int h = height(peg);
        if (h == 0)
            return TornAct::Nothing;
        m_lifted = at(peg, h);
        m_pegs[std::size_t(peg - 1)][std::size_t(h - 1)] = 0;
        return TornAct::Lifted;
    }
    m_destination = peg;
    const bool allowed = dropAllowed(peg);
    const int onto = allowed ? peg : m_source;
    // A refused disc goes back onto the top of its source, the slot it was taken from.
    m_pegs[std::size_t(onto - 1)][std::size_t(height(onto))] = m_lifted;
    m_lifted = 0;
    if (!allowed)
        return TornAct::PutBack;
    // Lifting a disc and setting it down where it was is no move.
    if (peg != m_source)
        ++m_moves;
    return TornAct::Dropped;
}

bool TornRules::complete() const { return at(3, m_discs) == m_discs; }

int TornRules::pegOf(int disc) const
{
    // The lifted disc counts as standing on its source peg, as nextMove() expects.
    if (disc == m_lifted)
        return m_source;
    for (int peg = 1; peg <= pegCount; ++peg)
        for (int pos = 1; pos <= m_discs; ++pos)
            if (at(peg, pos) == disc)
                return peg;
    return 0;
}

// Brings discs disc..n (the largest of them first) onto target: when the largest is
// not there yet, the smaller ones must first stand together on the third peg, and
// then it moves. This is the shortest way from any legal position.
std::optional<TornMove> TornRules::stepTowards(int disc, int target) const
{
    for (; disc <= m_discs; ++disc) {
        const int from = pegOf(disc);
        if (from == target)
            continue;
        // The pegs sum to 6, so this is the third peg: from 1 to target 3 gives 2.
        const int spare = 6 - from - target;
        // Two discs on peg 1, target 3: disc 1 needs spare 2, disc 2 on peg 1 needs spare 3, disc
        // 3 does not exist, so the first move is 1 to 2.
        if (auto first = stepTowards(disc + 1, spare))
            return first;
        return TornMove{from, target};
    }
    return std::nullopt;
}

std::optional<TornMove> TornRules::nextMove() const { return stepTowards(1, 3); }

QString TornRules::towerPicture(unsigned set)
{
    if (set == 0)
        return QStringLiteral("t_0");
    QString name = QStringLiteral("t_");
    for (int d = 1; d <= maxDiscs; ++d)
        if (set & (1u << (d - 1)))
            name += QString::number(d);
    return name;
}

QString TornRules::ringPicture(int disc) { return QStringLiteral("r_") + QString::number(disc); }

TornTable::Mark TornTable::judge(int row, const QString &cell, const QString &masterAnswer)
{
    // A row already right keeps its mark and counts nothing again; an out-of-range row gets None
    // from mark().
    if (row < 0 || row >= rowCount || m_marks[std::size_t(row)] == Mark::Right)
        return mark(row);
    const QString typed = cell.trimmed();
    if (typed.isEmpty())
        return mark(row);
    bool number = false;
    const int value = typed.toInt(&number);
    // The master answer counts only when it is non-empty, and it is compared without regard to
    // case.
    const bool master = !masterAnswer.isEmpty() && typed.compare(masterAnswer, Qt::CaseInsensitive) == 0;
    const bool right = (number && value == expected(row)) || master;
    m_marks[std::size_t(row)] = right ? Mark::Right : Mark::Wrong;
    if (right)
        ++m_right;
    else
        ++m_faults;
    return m_marks[std::size_t(row)];
}

TornTable::Mark TornTable::mark(int row) const
{
    return row >= 0 && row < rowCount ? m_marks[std::size_t(row)] : Mark::None;
}

// Row 0 is one disc and expects 1; row 9 expects 1023.
int TornTable::expected(int row) { return TornRules::minimalMoves(row + 1); }

} // namespace rooms
