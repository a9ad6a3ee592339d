#pragma once
#include <QString>

#include <array>
#include <optional>

namespace rooms {

// What a press on a peg did.
enum class TornAct {
    Nothing, // nothing to lift there (an empty peg, or no peg at all)
    Lifted,  // the top disc now hangs above its peg
    PutBack, // the lifted disc could not go there and went home again
    Dropped, // the lifted disc lies on the pressed peg
};

// One move of the tower: the top disc of peg `from` onto peg `to` (pegs 1..3).
struct TornMove {
    int from = 0;
    int to = 0;
    bool operator==(const TornMove &) const = default;
};

// The disc tower: n discs on three pegs, rebuilt from the first peg on the third,
// one disc at a time and never a larger disc on a smaller one. Disc numbers run
// 1..n and a larger number is a smaller disc, so a legal stack climbs in numbers
// from the bottom up. A press on a peg lifts its top disc, the next press drops it.
class TornRules {
public:
    static constexpr int pegCount = 3;
    static constexpr int maxDiscs = 5;

    explicit TornRules(int discs = 3);

    // A new tower of discs (1..5; other counts are brought into that range) on peg 1.
    void reset(int discs);

    int discs() const { return m_discs; }
    // Moves made: a disc dropped on another peg than it was lifted from.
    int moves() const { return m_moves; }
    // The fewest moves that rebuild a tower of n discs: 2^n - 1.
    static int minimalMoves(int discs);
    int minimalMoves() const { return minimalMoves(m_discs); }

    // The disc at a position (1..n from the bottom) of a peg, 0 for none; the lifted
    // disc is on no peg.
    int at(int peg, int position) const;
    int height(int peg) const;
    // The top disc of a peg, 0 when it is empty.
    int top(int peg) const;
    // The set of discs on a peg: bit 2^(d-1) for disc d.
    unsigned setOf(int peg) const;

    bool lifted() const { return m_lifted != 0; }
    int liftedDisc() const { return m_lifted; }
    // The peg of the last lift and of the last drop (0: none yet).
    int source() const { return m_source; }
    int destination() const { return m_destination; }

    // A press on peg p (a peg number outside 1..3 does nothing).
    TornAct act(int peg);
    // Whether the lifted disc may go on peg p: p is empty or its top disc is larger.
    bool dropAllowed(int peg) const;

    // The whole tower stands on the third peg.
    bool complete() const;
    // Complete in the fewest possible moves.
    bool minimal() const { return complete() && m_moves <= minimalMoves(); }

    // The next move of a shortest way from here to the tower on the third peg, the
    // lifted disc counted on the peg it came from; none once the tower is complete.
    std::optional<TornMove> nextMove() const;

    // Picture names: the tower picture of a set of discs ("t_0" for the empty peg,
    // "t_" and the disc numbers in increasing order) and the ring picture of a disc.
    static QString towerPicture(unsigned set);
    static QString ringPicture(int disc);

private:
    bool validPeg(int peg) const { return peg >= 1 && peg <= pegCount; }
    int pegOf(int disc) const;
    std::optional<TornMove> stepTowards(int disc, int target) const;

    int m_discs = 3;
    // Each peg's positions 1..n from the bottom (index 0..n-1), 0 for empty.
    std::array<std::array<int, maxDiscs>, pegCount> m_pegs{};
    int m_moves = 0;
    int m_lifted = 0;
    int m_source = 0;
    int m_destination = 0;
};

// The table of the fewest moves, rows 0..9 for 1..10 discs: a row is right when its
// cell holds 2^(row+1) - 1 (or the master answer). A right row is done; a wrong one
// counts a fault and may be written again, so that the table always ends: ten right
// end it won, the third fault ends it lost.
class TornTable {
public:
    static constexpr int rowCount = 10;
    static constexpr int faultLimit = 3;
    enum class Mark { None, Right, Wrong };

    // Judges row r (0..9) unless it is right already or its cell is empty; returns
    // the mark the row has afterwards.
    Mark judge(int row, const QString &cell, const QString &masterAnswer);
    Mark mark(int row) const;
    int right() const { return m_right; }
    int faults() const { return m_faults; }
    bool allRight() const { return m_right >= rowCount; }
    bool tooManyFaults() const { return m_faults >= faultLimit; }
    static int expected(int row);

private:
    std::array<Mark, rowCount> m_marks{};
    int m_right = 0;
    int m_faults = 0;
};

} // namespace rooms
