#pragma once
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace rooms {

// Where the arrow keys move the selection.
enum class MagMove { Left, Right, Up, Down };

// What a press on a cell did.
struct MagPress {
    bool selected = false; // false: the press was ignored (the fixed cell)
    int cleared = 0;       // the digit the cell held and gave back to the pool, 0 for none
};

// What placing a digit did.
struct MagPlace {
    bool placed = false;
    int returned = 0;  // the digit that stood in the selected cell before, 0 for none
    int movedFrom = 0; // the cell the digit was taken from, 0 when it came from the pool
};

// One step towards a finished square: put digit into cell.
struct MagStep {
    int cell = 0;
    int digit = 0;
    bool operator==(const MagStep &) const = default;
};

// The magic square without its screen: nine cells numbered 1 2 3 / 4 5 6 / 7 8 9, the
// digits 1 to 9 each standing at most once, a selected cell, and the check that every
// row, column and diagonal adds up to the target. The first variant ("RTmag1") asks for
// 15; the second ("RTmag2") for 18, with 10 set in the top middle cell for good.
class MagRules {
public:
    static constexpr int cellCount = 9;
    static constexpr int startCell = 5;
    using Cells = std::array<int, cellCount>;

    explicit MagRules(bool secondVariant = false);
    // Whether a rule-text id names the second variant.
    static bool isSecondVariant(const QString &ruleTextId);

    bool secondVariant() const { return m_second; }
    int target() const { return m_second ? 18 : 15; }
    // The cell that holds a value from the start and cannot be changed (0: none).
    int fixedCell() const { return m_second ? 2 : 0; }
    int fixedValue() const { return m_second ? 10 : 0; }

    // The value of cell 1..9, 0 when it is empty.
    int value(int cell) const;
    const Cells &cells() const { return m_cells; }
    int selected() const { return m_selected; }
    // Whether digit 1..9 is free: it stands in no cell.
    bool inPool(int digit) const;

    // A press on cell n selects it and gives its digit back to the pool; a press on the
    // fixed cell, or outside 1..9, is ignored.
    MagPress press(int cell);
    // An arrow key: left and right wrap round the nine cells, up and down stay in the
    // square; a move onto the fixed cell goes to the centre instead. The cell keeps its digit.
    void move(MagMove direction);
    // Puts digit 1..9 into the selected cell; a digit that stood there goes back to the
    // pool, and one standing in another cell moves here.
    MagPlace place(int digit);

    // Right when every cell holds a value, no value stands twice and all three rows,
    // all three columns and both diagonals add up to target.
    static bool isMagic(const Cells &cells, int target);
    // The room's check: a magic square, or, in the developer test mode, a 6 in the centre.
    bool solved(bool testMode = false) const;

    // The finished squares of this variant (the eight turns and mirror pictures of the
    // one square of 1..9, or of 2..10 for the second variant with 10 in the top middle).
    QList<Cells> solutions() const;
    // The next digit to place towards the finished square nearest to the present one;
    // nothing once the square is solved.
    std::optional<MagStep> nextStep() const;

private:
    bool m_second;
    Cells m_cells{};
    int m_selected = startCell;
};

} // namespace rooms
