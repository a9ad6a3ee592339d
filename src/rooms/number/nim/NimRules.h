#pragma once
#include <QChar>
#include <QString>
#include <array>

namespace rooms {

// One turn: a count of stones taken from one heap (0..2 for A..C).
struct NimMove {
    int heap = -1;
    int count = 0;
    bool operator==(const NimMove &other) const = default;
};

using NimHeaps = std::array<int, 3>;

// The take-away game of three heaps: a turn takes one or more stones from one heap,
// and whoever takes the last stone wins. The computer's strength is its level:
// 1 and 2 play at random until two heaps are left, 3 plays without a fault.
// Every random number comes from the game's one generator.
class NimRules {
public:
    static constexpr int heapCount = 3;
    // The most stones a heap can hold (the stones of A and B on the screen).
    static constexpr int maxStones = 7;
    // The stones of heap C, and the fewest A and B are dealt.
    static constexpr int stonesOfC = 5;
    static constexpr int fewestDealt = 4;

    explicit NimRules(int level = 1);

    int level() const { return m_level; }
    // A and B 4..7 stones each, C always 5.
    void deal();
    void setHeaps(const NimHeaps &heaps) { m_heaps = heaps; }
    const NimHeaps &heaps() const { return m_heaps; }
    int heap(int i) const { return i >= 0 && i < heapCount ? m_heaps[std::size_t(i)] : 0; }
    int nonEmptyHeaps() const { return nonEmpty(m_heaps); }
    bool over() const { return nonEmptyHeaps() == 0; }

    // A move is one to all of the stones of a heap that has any.
    bool valid(NimMove move) const;
    // Takes the move's stones; false (and nothing taken) for a move that is not valid.
    bool take(NimMove move);
    // The animation takes the stones one at a time.
    void removeStone(int heap);

    // The computer's move at its level (none when every heap is empty).
    NimMove computerMove() const;

    // The move of a player who never errs: one that leaves the three sizes with an
    // exclusive-or of 0; from a position where there is none, one stone of the largest
    // heap (the first on a tie).
    static NimMove perfectMove(const NimHeaps &heaps);
    // The move of a player who means to lose against the computer: leave it a single
    // heap (it takes it all), and never two heaps of one stone each (it would take one
    // and hand back the last).
    static NimMove losingMove(const NimHeaps &heaps);
    // Whether the side about to move can force a win.
    static bool winningForMover(const NimHeaps &heaps) { return nimSum(heaps) != 0; }
    static int nimSum(const NimHeaps &heaps) { return heaps[0] ^ heaps[1] ^ heaps[2]; }
    static int nonEmpty(const NimHeaps &heaps);

    // "A".."C" for heaps 0..2, and back (-1 for any other character).
    static QChar letter(int heap) { return QChar(char('A' + heap)); }
    static int heapOfLetter(QChar c);

private:
    NimMove randomDraw() const;

    int m_level;
    NimHeaps m_heaps{0, 0, 0};
};

} // namespace rooms
