#include "rooms/number/mag/MagRules.h"

#include <QTest>
#include <random>

using namespace rooms;
using Cells = MagRules::Cells;

Q_DECLARE_METATYPE(Cells)

namespace {
// Places digit into cell as a pupil does: press the cell, then the digit.
void put(MagRules &rules, int cell, int digit)
{
    rules.press(cell);
    rules.place(digit);
}

// Every digit stands at most once, the fixed cell keeps its value, and nothing else
// stands in a cell.
bool consistent(const MagRules &rules)
{
    for (int d = 1; d <= 9; ++d) {
        int count = 0;
        for (int c = 1; c <= 9; ++c)
            count += rules.value(c) == d;
        if (count > 1 || rules.inPool(d) != (count == 0))
            return false;
    }
    for (int c = 1; c <= 9; ++c) {
        const int v = rules.value(c);
        if (c == rules.fixedCell() ? v != rules.fixedValue() : (v < 0 || v > 9))
            return false;
    }
    return rules.selected() >= 1 && rules.selected() <= 9 && rules.selected() != rules.fixedCell();
}
} // namespace

class TestMagRules : public QObject {
    Q_OBJECT
private slots:
    void squaresJudged_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("magic");
        QTest::newRow("2 7 6 / 9 5 1 / 4 3 8") << Cells{2, 7, 6, 9, 5, 1, 4, 3, 8} << 15 << true;
        QTest::newRow("mirrored") << Cells{6, 7, 2, 1, 5, 9, 8, 3, 4} << 15 << true;
        QTest::newRow("turned") << Cells{4, 9, 2, 3, 5, 7, 8, 1, 6} << 15 << true;
        QTest::newRow("two digits swapped") << Cells{7, 2, 6, 9, 5, 1, 4, 3, 8} << 15 << false;
        // Rows and columns right, one diagonal wrong.
        QTest::newRow("a diagonal off") << Cells{1, 5, 9, 6, 7, 2, 8, 3, 4} << 15 << false;
        QTest::newRow("a cell empty") << Cells{2, 7, 6, 9, 0, 1, 4, 3, 8} << 15 << false;
        // Every line adds up to 15, but that is no square of the digits 1 to 9.
        QTest::newRow("one digit nine times") << Cells{5, 5, 5, 5, 5, 5, 5, 5, 5} << 15 << false;
        QTest::newRow("digits repeated, every line 15") << Cells{4, 5, 6, 7, 5, 3, 4, 5, 6} << 15 << false;
        QTest::newRow("second variant") << Cells{5, 10, 3, 4, 6, 8, 9, 2, 7} << 18 << true;
        QTest::newRow("second variant mirrored") << Cells{3, 10, 5, 8, 6, 4, 7, 2, 9} << 18 << true;
        QTest::newRow("second variant against 15") << Cells{5, 10, 3, 4, 6, 8, 9, 2, 7} << 15 << false;
    }
    void squaresJudged()
    {
        QFETCH(Cells, cells);
        QFETCH(int, target);
        QFETCH(bool, magic);
        QCOMPARE(MagRules::isMagic(cells, target), magic);
    }

    void solutionsOfBothVariants()
    {
        const MagRules first(false);
        QCOMPARE(first.solutions().size(), 8);
        for (const Cells &s : first.solutions())
            QVERIFY(MagRules::isMagic(s, 15));
        const MagRules second(true);
        QCOMPARE(second.solutions().size(), 2);
        for (const Cells &s : second.solutions()) {
            QVERIFY(MagRules::isMagic(s, 18));
            QCOMPARE(s[1], 10);
        }
    }

    void playedToTheSquareByHand()
    {
        MagRules rules;
        QCOMPARE(rules.target(), 15);
        QCOMPARE(rules.selected(), 5);
        const Cells square{2, 7, 6, 9, 5, 1, 4, 3, 8};
        for (int c = 1; c <= 9; ++c) {
            QVERIFY(!rules.solved());
            put(rules, c, square[std::size_t(c - 1)]);
        }
        QVERIFY(rules.solved());
        QVERIFY(!rules.nextStep());
        for (int d = 1; d <= 9; ++d)
            QVERIFY(!rules.inPool(d));
    }

    void placingMovesAndReturnsDigits()
    {
        MagRules rules;
        put(rules, 1, 4);
        // The 4 goes to cell 9: cell 1 is empty again and the 4 still stands once.
        rules.press(9);
        MagPlace placed = rules.place(4);
        QVERIFY(placed.placed);
        QCOMPARE(placed.movedFrom, 1);
        QCOMPARE(placed.returned, 0);
        QCOMPARE(rules.value(1), 0);
        QCOMPARE(rules.value(9), 4);
        // Another digit on cell 9 sends the 4 back to the pool.
        placed = rules.place(6);
        QCOMPARE(placed.returned, 4);
        QVERIFY(rules.inPool(4));
        QVERIFY(!rules.inPool(6));
        // Placing what already stands there changes nothing.
        placed = rules.place(6);
        QCOMPARE(placed.returned, 0);
        QCOMPARE(placed.movedFrom, 0);
        // A press on the cell gives its digit back; the cell stays selected.
        const MagPress pressed = rules.press(9);
        QCOMPARE(pressed.cleared, 6);
        QVERIFY(rules.inPool(6));
        QCOMPARE(rules.selected(), 9);
        // Only the digits 1 to 9 can be placed, only cells 1 to 9 pressed.
        for (int d : {0, 10, -1})
            QVERIFY(!rules.place(d).placed);
        for (int c : {0, 10})
            QVERIFY(!rules.press(c).selected);
        QCOMPARE(rules.selected(), 9);
    }

    void arrowsMoveTheSelection_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("to");
        const int left = int(MagMove::Left), right = int(MagMove::Right), up = int(MagMove::Up), down = int(MagMove::Down);
        QTest::newRow("left from 1 wraps to 9") << false << 1 << left << 9;
        QTest::newRow("right from 9 wraps to 1") << false << 9 << right << 1;
        QTest::newRow("left from 4 goes to 3") << false << 4 << left << 3;
        QTest::newRow("up from 5") << false << 5 << up << 2;
        QTest::newRow("up from the top row stays") << false << 2 << up << 2;
        QTest::newRow("down from 5") << false << 5 << down << 8;
        QTest::newRow("down from the bottom row stays") << false << 7 << down << 7;
        // The second variant never selects its fixed cell: moves onto it go to the centre.
        QTest::newRow("second: right from 1") << true << 1 << right << 5;
        QTest::newRow("second: left from 3") << true << 3 << left << 5;
        QTest::newRow("second: up from 5") << true << 5 << up << 5;
        QTest::newRow("second: up from 4") << true << 4 << up << 1;
        QTest::newRow("second: up from 1 stays") << true << 1 << up << 1;
    }
    void arrowsMoveTheSelection()
    {
        QFETCH(bool, second);
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, to);
        MagRules rules(second);
        put(rules, from, 3);
        QCOMPARE(rules.selected(), from);
        rules.move(MagMove(direction));
        QCOMPARE(rules.selected(), to);
        QCOMPARE(rules.value(from), 3); // moving never clears a cell
    }

    void secondVariantKeepsItsFixedCell()
    {
        MagRules rules(true);
        QCOMPARE(rules.target(), 18);
        QCOMPARE(rules.value(2), 10);
        QVERIFY(!rules.press(2).selected);
        QCOMPARE(rules.selected(), 5);
        QCOMPARE(rules.value(2), 10);
        QVERIFY(MagRules::isSecondVariant("RTmag2"));
        QVERIFY(!MagRules::isSecondVariant("RTmag1"));
        const Cells square{5, 10, 3, 4, 6, 8, 9, 2, 7};
        for (int c = 1; c <= 9; ++c)
            if (c != 2)
                put(rules, c, square[std::size_t(c - 1)]);
        QVERIFY(rules.solved());
        QVERIFY(rules.inPool(1)); // the 1 is left over
    }

    void testModeTakesASixInTheCentre()
    {
        MagRules rules;
        put(rules, 5, 6);
        QVERIFY(!rules.solved(false));
        QVERIFY(rules.solved(true));
    }

    // Whatever a pupil has done to the square, it stays a square of distinct digits and the
    // solver finishes it in at most nine placements.
    void anyPlayCanBeFinished()
    {
        for (bool second : {false, true}) {
            for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
                std::mt19937 gen(seed);
                MagRules rules(second);
                const int actions = int(gen() % 40);
                for (int i = 0; i < actions; ++i) {
                    switch (gen() % 3) {
                    case 0: rules.press(int(gen() % 11)); break;
                    case 1: rules.move(MagMove(gen() % 4)); break;
                    default: rules.place(int(gen() % 11)); break;
                    }
                    if (!consistent(rules))
                        QFAIL(qPrintable(QString("seed %1: the square broke after action %2").arg(seed).arg(i)));
                }
                int steps = 0;
                while (const std::optional<MagStep> step = rules.nextStep()) {
                    if (++steps > 9 || step->cell == rules.fixedCell())
                        QFAIL(qPrintable(QString("seed %1: the solver does not finish").arg(seed)));
                    put(rules, step->cell, step->digit);
                }
                if (!rules.solved() || !consistent(rules))
                    QFAIL(qPrintable(QString("seed %1: not solved").arg(seed)));
            }
        }
    }
};

QTEST_MAIN(TestMagRules)
#include "tst_magrules.moc"
