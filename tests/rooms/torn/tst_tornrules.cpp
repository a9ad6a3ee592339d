#include "rooms/number/torn/TornRules.h"

#include <QSet>
#include <QTest>

#include <random>

using namespace rooms;

namespace {
// Presses the pegs of a move: lift on from, drop on to.
TornAct move(TornRules &r, int from, int to)
{
    if (r.act(from) != TornAct::Lifted)
        return TornAct::Nothing;
    return r.act(to);
}

// The discs of a peg from the bottom up, as text: "123", "" for none.
QString stack(const TornRules &r, int peg)
{
    QString s;
    for (int pos = 1; pos <= r.height(peg); ++pos)
        s += QString::number(r.at(peg, pos));
    return s;
}

// Plays the solver's moves until the tower stands; the number of moves it took,
// or -1 when a move was refused or it did not finish within limit moves.
int solve(TornRules &r, int limit)
{
    // A disc in the air goes home first: that is no move.
    if (r.lifted() && r.act(r.source()) != TornAct::Dropped)
        return -1;
    int made = 0;
    while (auto m = r.nextMove()) {
        if (made++ >= limit || m->from == m->to)
            return -1;
        if (move(r, m->from, m->to) != TornAct::Dropped)
            return -1;
    }
    return r.complete() ? made : -1;
}
} // namespace

class TestTornRules : public QObject {
    Q_OBJECT
private slots:
    void startTower_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("discs");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<QString>("picture");
        QTest::newRow("1") << 1 << 1 << 1 << "t_1";
        QTest::newRow("2") << 2 << 2 << 3 << "t_12";
        QTest::newRow("room 3") << 3 << 3 << 7 << "t_123";
        QTest::newRow("room 26") << 4 << 4 << 15 << "t_1234";
        QTest::newRow("5") << 5 << 5 << 31 << "t_12345";
        QTest::newRow("0 is one") << 0 << 1 << 1 << "t_1";
        QTest::newRow("9 is five") << 9 << 5 << 31 << "t_12345";
    }
    void startTower()
    {
        QFETCH(int, asked);
        QFETCH(int, discs);
        QFETCH(int, fewest);
        QFETCH(QString, picture);
        TornRules r(asked);
        QCOMPARE(r.discs(), discs);
        QCOMPARE(r.minimalMoves(), fewest);
        QCOMPARE(r.moves(), 0);
        QCOMPARE(r.height(1), discs);
        QCOMPARE(r.top(1), discs); // the smallest disc lies on top
        QCOMPARE(TornRules::towerPicture(r.setOf(1)), picture);
        QCOMPARE(TornRules::towerPicture(r.setOf(2)), QString("t_0"));
        QCOMPARE(TornRules::towerPicture(r.setOf(3)), QString("t_0"));
        QVERIFY(!r.lifted());
        QVERIFY(!r.complete());
        QCOMPARE(r.at(1, 0), 0);
        QCOMPARE(r.at(4, 1), 0);
    }

    // Presses on pegs, one after the other, with what each did and the state after them.
    void presses_data()
    {
        QTest::addColumn<QList<int>>("pegs");
        QTest::addColumn<QList<int>>("acts");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("stacks");
        using A = TornAct;
        const auto acts = [](std::initializer_list<A> l) {
            QList<int> out;
            for (A a : l)
                out << int(a);
            return out;
        };
        QTest::newRow("an empty peg lifts nothing")
            << QList<int>{2, 3} << acts({A::Nothing, A::Nothing}) << 0 << QStringList{"123", "", ""};
        QTest::newRow("no peg at all") << QList<int>{0, 4, -1} << acts({A::Nothing, A::Nothing, A::Nothing}) << 0
                                       << QStringList{"123", "", ""};
        QTest::newRow("lifted and set down where it was is free")
            << QList<int>{1, 1, 1, 1} << acts({A::Lifted, A::Dropped, A::Lifted, A::Dropped}) << 0
            << QStringList{"123", "", ""};
        QTest::newRow("a move counts") << QList<int>{1, 3} << acts({A::Lifted, A::Dropped}) << 1
                                       << QStringList{"12", "", "3"};
        QTest::newRow("a larger disc on a smaller goes home")
            << QList<int>{1, 3, 1, 3} << acts({A::Lifted, A::Dropped, A::Lifted, A::PutBack}) << 1
            << QStringList{"12", "", "3"};
        QTest::newRow("a smaller disc on a larger counts")
            << QList<int>{1, 3, 1, 2, 3, 2} << acts({A::Lifted, A::Dropped, A::Lifted, A::Dropped, A::Lifted, A::Dropped})
            << 3 << QStringList{"1", "23", ""};
        QTest::newRow("the press on an empty peg is remembered, the next one lifts")
            << QList<int>{2, 1, 2} << acts({A::Nothing, A::Lifted, A::Dropped}) << 1 << QStringList{"12", "3", ""};
        QTest::newRow("a drop not allowed counts nothing, and the disc can move again")
            << QList<int>{1, 2, 1, 2, 1, 3} << acts({A::Lifted, A::Dropped, A::Lifted, A::PutBack, A::Lifted, A::Dropped})
            << 2 << QStringList{"1", "3", "2"};
    }
    void presses()
    {
        QFETCH(QList<int>, pegs);
        QFETCH(QList<int>, acts);
        QFETCH(int, moves);
        QFETCH(QStringList, stacks);
        TornRules r(3);
        for (int i = 0; i < pegs.size(); ++i)
            QCOMPARE(int(r.act(pegs[i])), acts[i]);
        QCOMPARE(r.moves(), moves);
        QCOMPARE((QStringList{stack(r, 1), stack(r, 2), stack(r, 3)}), stacks);
        QVERIFY(!r.lifted());
    }

    void liftedDiscHangsOverItsPeg()
    {
        TornRules r(4);
        QCOMPARE(r.act(1), TornAct::Lifted);
        QVERIFY(r.lifted());
        QCOMPARE(r.liftedDisc(), 4);
        QCOMPARE(r.source(), 1);
        QCOMPARE(TornRules::towerPicture(r.setOf(1)), QString("t_123"));
        QVERIFY(r.dropAllowed(1) && r.dropAllowed(2) && r.dropAllowed(3));
        QCOMPARE(r.act(2), TornAct::Dropped);
        QCOMPARE(r.destination(), 2);
        QCOMPARE(r.act(1), TornAct::Lifted);
        QCOMPARE(r.liftedDisc(), 3);
        QVERIFY(!r.dropAllowed(2)); // disc 4 is smaller
        QVERIFY(r.dropAllowed(3));
        QVERIFY(!r.dropAllowed(0));
    }

    void fewestMovesCompleteTheTower()
    {
        for (int n = 1; n <= TornRules::maxDiscs; ++n) {
            TornRules r(n);
            QCOMPARE(solve(r, 1000), (1 << n) - 1);
            QVERIFY(r.complete());
            QVERIFY(r.minimal());
            QCOMPARE(r.moves(), r.minimalMoves());
            QCOMPARE(stack(r, 3), QString("12345").left(n));
            QVERIFY(!r.nextMove());
        }
    }

    void moreMovesCompleteWithoutPraise()
    {
        // Three discs in nine moves: the smallest goes to the middle and back first.
        TornRules r(3);
        QCOMPARE(move(r, 1, 2), TornAct::Dropped);
        QCOMPARE(move(r, 2, 1), TornAct::Dropped);
        QCOMPARE(solve(r, 1000), 7);
        QVERIFY(r.complete());
        QCOMPARE(r.moves(), 9);
        QVERIFY(!r.minimal());
    }

    void theCountDoesNotWrap()
    {
        // Far more moves than a small counter holds must not wrap round to a count that
        // looks minimal.
        TornRules r(3);
        for (int i = 0; i < 150; ++i) {
            QCOMPARE(move(r, 1, 2), TornAct::Dropped);
            QCOMPARE(move(r, 2, 1), TornAct::Dropped);
        }
        QCOMPARE(r.moves(), 300);
        QCOMPARE(solve(r, 100), 7);
        QCOMPARE(r.moves(), 307);
        QVERIFY(r.complete());
        QVERIFY(!r.minimal());
    }

    void theTowerIsCompleteOnlyWholeOnTheThirdPeg()
    {
        TornRules r(3);
        // The whole tower rebuilt on the middle peg is not done.
        const int toMiddle[][2] = {{1, 2}, {1, 3}, {2, 3}, {1, 2}, {3, 1}, {3, 2}, {1, 2}};
        for (const auto &m : toMiddle)
            QCOMPARE(move(r, m[0], m[1]), TornAct::Dropped);
        QCOMPARE(stack(r, 2), QString("123"));
        QVERIFY(!r.complete());
        // Two discs on the third peg are not done either.
        QCOMPARE(move(r, 2, 3), TornAct::Dropped);
        QCOMPARE(move(r, 2, 1), TornAct::Dropped);
        QCOMPARE(move(r, 1, 3), TornAct::PutBack);
        QCOMPARE(stack(r, 3), QString("3"));
        QVERIFY(!r.complete());
        QCOMPARE(solve(r, 100), 5);
        QVERIFY(r.complete());
        QCOMPARE(r.moves(), 7 + 2 + 5);
    }

    // From any position reached by legal play, with or without a disc in the air, the
    // solver's moves are all allowed and rebuild the tower in at most 2^n - 1 moves.
    void solverFinishesFromAnyPosition()
    {
        for (unsigned seed = 1; seed <= 10000; ++seed) {
            std::mt19937 dice(seed);
            const int n = int(dice() % 5) + 1;
            TornRules r(n);
            const int presses = int(dice() % 60);
            for (int i = 0; i < presses; ++i)
                r.act(int(dice() % 3) + 1);
            const int made = solve(r, r.minimalMoves());
            QVERIFY2(made >= 0, qPrintable(QString("seed %1").arg(seed)));
            QVERIFY(r.complete());
        }
    }

    void pictureNames()
    {
        QSet<QString> names;
        for (unsigned set = 0; set < 32; ++set)
            names << TornRules::towerPicture(set);
        QCOMPARE(names.size(), 32);
        QCOMPARE(TornRules::towerPicture(0b10101), QString("t_135"));
        QCOMPARE(TornRules::towerPicture(0b01000), QString("t_4"));
        QCOMPARE(TornRules::ringPicture(2), QString("r_2"));
    }

    void tableRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("mark");
        using M = TornTable::Mark;
        QTest::newRow("1 disc: 1") << 0 << "1" << int(M::Right);
        QTest::newRow("3 discs: 7") << 2 << "7" << int(M::Right);
        QTest::newRow("10 discs: 1023") << 9 << " 1023 " << int(M::Right);
        QTest::newRow("3 discs: 8") << 2 << "8" << int(M::Wrong);
        QTest::newRow("4 discs: 16") << 3 << "16" << int(M::Wrong);
        QTest::newRow("not a number") << 4 << "3l" << int(M::Wrong);
        QTest::newRow("empty: not judged") << 5 << "" << int(M::None);
        QTest::newRow("blanks: not judged") << 5 << "  " << int(M::None);
        QTest::newRow("master answer") << 6 << "j" << int(M::Right);
        QTest::newRow("no row") << 10 << "2047" << int(M::None);
    }
    void tableRows()
    {
        QFETCH(int, row);
        QFETCH(QString, cell);
        QFETCH(int, mark);
        TornTable t;
        QCOMPARE(int(t.judge(row, cell, "J")), mark);
        QCOMPARE(t.right(), mark == int(TornTable::Mark::Right) ? 1 : 0);
        QCOMPARE(t.faults(), mark == int(TornTable::Mark::Wrong) ? 1 : 0);
    }

    void tableEnds()
    {
        TornTable won;
        for (int row = 0; row < TornTable::rowCount; ++row) {
            QVERIFY(!won.allRight());
            won.judge(row, QString::number((1 << (row + 1)) - 1), "J");
            // A right row is done, whatever the cell says now.
            won.judge(row, "0", "J");
        }
        QVERIFY(won.allRight());
        QCOMPARE(won.faults(), 0);

        TornTable lost;
        lost.judge(0, "2", "J");
        QCOMPARE(lost.mark(0), TornTable::Mark::Wrong);
        // An emptied wrong row waits for the next try; the try may put it right.
        QCOMPARE(lost.judge(0, "", "J"), TornTable::Mark::Wrong);
        QCOMPARE(lost.faults(), 1);
        QCOMPARE(lost.judge(0, "1", "J"), TornTable::Mark::Right);
        lost.judge(1, "4", "J");
        QVERIFY(!lost.tooManyFaults());
        lost.judge(1, "5", "J"); // a second wrong try in the same row is a fault of its own
        QVERIFY(lost.tooManyFaults());
        QCOMPARE(lost.right(), 1);
    }
};

QTEST_APPLESS_MAIN(TestTornRules)
#include "tst_tornrules.moc"
