#include "rooms/number/nim/NimRules.h"

#include "platform/Random.h"

#include <algorithm>

namespace rooms {

namespace {

int uniform(int lo, int hi) { return platform::Random::instance().between(lo, hi); }

// The largest heap; among equal ones the first or the last in A, B, C.
int largest(const NimHeaps &heaps, bool lastOnTie)
{
    int best = 0;
    for (int i = 1; i < NimRules::heapCount; ++i) {
        const int size = heaps[std::size_t(i)];
        const int bestSize = heaps[std::size_t(best)];
        if (size > bestSize || (lastOnTie && size == bestSize))
            best = i;
    }
    return best;
}

} // namespace

NimRules::NimRules(int level) : m_level(std::clamp(level, 1, 3)) {}

void NimRules::deal()
{
    m_heaps[0] = fewestDealt + uniform(0, 3);
    m_heaps[1] = fewestDealt + uniform(0, 3);
    m_heaps[2] = stonesOfC;
}

int NimRules::nonEmpty(const NimHeaps &heaps)
{
    return int(std::count_if(heaps.begin(), heaps.end(), [](int size) { return size > 0; }));
}

int NimRules::heapOfLetter(QChar c)
{
    const QChar upper = c.toUpper();
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char('C'))
        return upper.unicode() - 'A';
    return -1;
}

bool NimRules::valid(NimMove move) const
{
    return move.heap >= 0 && move.heap < heapCount && move.count >= 1 && move.count <= heap(move.heap);
}

bool NimRules::take(NimMove move)
{
    if (!valid(move))
        return false;
    m_heaps[std::size_t(move.heap)] -= move.count;
    return true;
}

void NimRules::removeStone(int i)
{
    if (i >= 0 && i < heapCount && m_heaps[std::size_t(i)] > 0)
        --m_heaps[std::size_t(i)];
}

NimMove NimRules::randomDraw() const
{
    NimMove move;
    move.heap = uniform(0, heapCount - 1);
    const int size = heap(move.heap);
    move.count = size > 0 ? uniform(1, size) : 0;
    return move;
}

NimMove NimRules::computerMove() const
{
    const int left = nonEmptyHeaps();
    if (left == 0)
        return {};
    if (m_level >= 3)
        return perfectMove(m_heaps);

    // A random move, corrected once only one or two heaps are left; drawn again until
    // it can be made. Every draw of a non-empty heap can, so this ends quickly.
    for (;;) {
        NimMove move = randomDraw();
        if (left == 1) {
            move.count = heap(move.heap); // an empty heap drawn gives 0 and is drawn again
        } else if (left == 2) {
            if (m_level == 1) {
                const int top = *std::max_element(m_heaps.begin(), m_heaps.end());
                if (heap(move.heap) != top)
                    move.heap = largest(m_heaps, false);
                move.count = 1;
            } else {
                move.heap = largest(m_heaps, true);
                move.count = std::max(1, heap(move.heap) - 1);
            }
        }
        if (valid(move))
            return move;
    }
}

NimMove NimRules::perfectMove(const NimHeaps &heaps)
{
    if (nonEmpty(heaps) == 0)
        return {};
    if (nonEmpty(heaps) == 1)
        return {largest(heaps, false), *std::max_element(heaps.begin(), heaps.end())};

    // Bit by bit from the highest: while a bit is set in an odd number of heaps, one
    // more stone comes off the chosen heap (the largest that has the first such bit,
    // the last on a tie). Taking stones one by one clears that bit and sets every
    // lower one, so each lower bit can still be put right the same way.
    NimHeaps work = heaps;
    NimMove move{-1, 0};
    auto oddAt = [&work](int bit) {
        int n = 0;
        for (int size : work)
            n += (size & bit) ? 1 : 0;
        return n % 2 == 1;
    };
    int top = 8; // the highest bit of the room's heaps; larger heaps start higher
    while (top * 2 <= *std::max_element(heaps.begin(), heaps.end()))
        top *= 2;
    for (int bit = top; bit > 0; bit /= 2) {
        while (oddAt(bit)) {
            if (move.heap < 0) {
                for (int i = 0; i < heapCount; ++i)
                    if ((work[std::size_t(i)] & bit) && (move.heap < 0 || work[std::size_t(i)] >= work[std::size_t(move.heap)]))
                        move.heap = i;
            }
            if (work[std::size_t(move.heap)] == 0)
                break;
            --work[std::size_t(move.heap)];
            ++move.count;
        }
    }
    if (move.count == 0)
        return {largest(heaps, false), 1};
    return move;
}

NimMove NimRules::losingMove(const NimHeaps &heaps)
{
    if (nonEmpty(heaps) == 1) {
        // Take one stone and leave the rest; from a heap of one the last stone is forced.
        const int h = largest(heaps, false);
        return {h, 1};
    }
    NimMove fallback;
    for (int h = 0; h < heapCount; ++h) {
        const int size = heaps[std::size_t(h)];
        if (size == 0)
            continue;
        NimHeaps after = heaps;
        after[std::size_t(h)] = 0;
        const bool twoSingles = nonEmpty(after) == 2 && after[0] + after[1] + after[2] == 2;
        if (!twoSingles)
            return {h, size};
        fallback = {h, size};
    }
    return fallback;
}

} // namespace rooms
