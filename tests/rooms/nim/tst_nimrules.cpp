#include "platform/Random.h"
#include "rooms/number/nim/NimRules.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace rooms;

Q_DECLARE_METATYPE(NimHeaps)
Q_DECLARE_METATYPE(NimMove)

namespace {

NimHeaps after(NimHeaps heaps, NimMove m)
{
    heaps[std::size_t(m.heap)] -= m.count;
    return heaps;
}

// Every move from a position.
QList<NimMove> allMoves(const NimHeaps &heaps)
{
    QList<NimMove> moves;
    for (int h = 0; h < 3; ++h)
        for (int k = 1; k <= heaps[std::size_t(h)]; ++k)
            moves.append({h, k});
    return moves;
}

int key(const NimHeaps &h) { return h[0] * 100 + h[1] * 10 + h[2]; }

// Whether the level-3 computer, about to move, wins against every possible reply.
bool perfectAlwaysWins(const NimHeaps &heaps, QHash<int, bool> &memo)
{
    if (memo.contains(key(heaps)))
        return memo[key(heaps)];
    NimRules rules(3);
    rules.setHeaps(heaps);
    const NimMove m = rules.computerMove();
    bool wins = rules.take(m);
    if (wins && !rules.over()) {
        for (const NimMove &reply : allMoves(rules.heaps())) {
            const NimHeaps next = after(rules.heaps(), reply);
            if (NimRules::nonEmpty(next) == 0 || !perfectAlwaysWins(next, memo)) {
                wins = false; // the reply took the last stone, or led to a loss
                break;
            }
        }
    }
    memo[key(heaps)] = wins;
    return wins;
}

// Plays one game from the dealt heaps: the pupil (first) against the computer.
// Returns true when the pupil took the last stone.
bool pupilWins(NimRules &rules, bool solve)
{
    for (int turn = 0; turn < 100; ++turn) {
        const NimMove pupil = solve ? NimRules::perfectMove(rules.heaps()) : NimRules::losingMove(rules.heaps());
        if (!rules.take(pupil))
            return false;
        if (rules.over())
            return true;
        if (!rules.take(rules.computerMove()))
            return true; // a computer without a move would be a fault; counted against the test
        if (rules.over())
            return false;
    }
    return false;
}

} // namespace

class TestNimRules : public QObject {
    Q_OBJECT
private slots:
    void perfectMove_data()
    {
        QTest::addColumn<NimHeaps>("heaps");
        QTest::addColumn<NimMove>("move");
        QTest::newRow("7 4 5: six from A") << NimHeaps{7, 4, 5} << NimMove{0, 6};
        QTest::newRow("4 4 0: lost, one from A") << NimHeaps{4, 4, 0} << NimMove{0, 1};
        QTest::newRow("1 2 3: lost, one from C, the largest") << NimHeaps{1, 2, 3} << NimMove{2, 1};
        QTest::newRow("one heap: all of it") << NimHeaps{0, 0, 5} << NimMove{2, 5};
        QTest::newRow("two heaps: even them") << NimHeaps{6, 0, 2} << NimMove{0, 4};
        QTest::newRow("5 4 4: all of A") << NimHeaps{5, 4, 4} << NimMove{0, 5};
        QTest::newRow("tie on the deciding bit: the last") << NimHeaps{6, 6, 2} << NimMove{1, 2};
        QTest::newRow("6 6 5: three from B") << NimHeaps{6, 6, 5} << NimMove{1, 3};
        QTest::newRow("1 1 1: the last single") << NimHeaps{1, 1, 1} << NimMove{2, 1};
    }
    void perfectMove()
    {
        QFETCH(NimHeaps, heaps);
        QFETCH(NimMove, move);
        const NimMove got = NimRules::perfectMove(heaps);
        QCOMPARE(got.heap, move.heap);
        QCOMPARE(got.count, move.count);
        NimRules rules(3);
        rules.setHeaps(heaps);
        QVERIFY(rules.computerMove() == move);
    }

    // Level 3 from every position of the room's heaps (and a little beyond): a winning
    // position always leaves an exclusive-or of 0 and is won whatever the pupil does.
    void levelThreeWinsEveryWinningPosition()
    {
        QHash<int, bool> memo;
        int winning = 0;
        for (int a = 0; a <= 7; ++a)
            for (int b = 0; b <= 7; ++b)
                for (int c = 0; c <= 7; ++c) {
                    const NimHeaps heaps{a, b, c};
                    if (NimRules::nonEmpty(heaps) == 0)
                        continue;
                    NimRules rules(3);
                    rules.setHeaps(heaps);
                    const NimMove m = rules.computerMove();
                    QVERIFY2(rules.valid(m), qPrintable(QString("%1 %2 %3").arg(a).arg(b).arg(c)));
                    if (!NimRules::winningForMover(heaps))
                        continue;
                    ++winning;
                    QCOMPARE(NimRules::nimSum(after(heaps, m)), 0);
                    QVERIFY2(perfectAlwaysWins(heaps, memo), qPrintable(QString("%1 %2 %3").arg(a).arg(b).arg(c)));
                }
        QVERIFY(winning > 400);
    }

    void levelsOneAndTwoEndgame_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<NimHeaps>("heaps");
        QTest::addColumn<QList<NimMove>>("allowed"); // the moves the level may make here
        QTest::newRow("1: one heap, all") << 1 << NimHeaps{0, 4, 0} << QList<NimMove>{{1, 4}};
        QTest::newRow("2: one heap, all") << 2 << NimHeaps{0, 0, 1} << QList<NimMove>{{2, 1}};
        QTest::newRow("1: two heaps, one from the largest") << 1 << NimHeaps{5, 2, 0} << QList<NimMove>{{0, 1}};
        QTest::newRow("1: tie, either of the largest") << 1 << NimHeaps{3, 3, 0} << QList<NimMove>{{0, 1}, {1, 1}};
        QTest::newRow("1: tie with the empty heap drawn") << 1 << NimHeaps{0, 3, 3} << QList<NimMove>{{1, 1}, {2, 1}};
        QTest::newRow("2: two heaps, all but one of the largest") << 2 << NimHeaps{5, 2, 0} << QList<NimMove>{{0, 4}};
        QTest::newRow("2: tie, the last of the largest") << 2 << NimHeaps{3, 0, 3} << QList<NimMove>{{2, 2}};
        QTest::newRow("2: two single stones, one") << 2 << NimHeaps{1, 1, 0} << QList<NimMove>{{1, 1}};
    }
    void levelsOneAndTwoEndgame()
    {
        QFETCH(int, level);
        QFETCH(NimHeaps, heaps);
        QFETCH(QList<NimMove>, allowed);
        NimRules rules(level);
        rules.setHeaps(heaps);
        QSet<int> seen;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            const NimMove m = rules.computerMove();
            QVERIFY2(allowed.contains(m), qPrintable(QString("heap %1 count %2").arg(m.heap).arg(m.count)));
            seen << m.heap * 10 + m.count;
        }
        QCOMPARE(seen.size(), int(allowed.size())); // every allowed choice comes up
    }

    // With three heaps the first two levels draw: every heap and count can come, none
    // that cannot be made.
    void levelsOneAndTwoDrawWithThreeHeaps()
    {
        for (int level : {1, 2}) {
            NimRules rules(level);
            rules.setHeaps({7, 1, 5});
            QSet<int> seen;
            for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
                platform::Random::instance().seed(seed);
                const NimMove m = rules.computerMove();
                QVERIFY(rules.valid(m));
                seen << m.heap * 10 + m.count;
            }
            QCOMPARE(seen.size(), 7 + 1 + 5);
        }
    }

    void movesAndLetters()
    {
        NimRules rules(1);
        rules.setHeaps({4, 0, 5});
        QVERIFY(!rules.take({1, 1}));  // an empty heap
        QVERIFY(!rules.take({0, 0}));  // nothing
        QVERIFY(!rules.take({2, 6}));  // more than the heap
        QVERIFY(!rules.take({3, 1}));  // no such heap
        QVERIFY(rules.heaps() == (NimHeaps{4, 0, 5}));
        QVERIFY(rules.take({2, 5}));
        rules.removeStone(0);
        rules.removeStone(1); // an empty heap stays empty
        QVERIFY(rules.heaps() == (NimHeaps{3, 0, 0}));
        QVERIFY(!rules.over());
        QVERIFY(rules.take({0, 3}));
        QVERIFY(rules.over());
        QVERIFY(rules.computerMove() == NimMove{});
        QCOMPARE(NimRules::heapOfLetter(QChar('a')), 0);
        QCOMPARE(NimRules::heapOfLetter(QChar('C')), 2);
        QCOMPARE(NimRules::heapOfLetter(QChar('D')), -1);
        QCOMPARE(NimRules::heapOfLetter(QChar('1')), -1);
        QCOMPARE(NimRules::letter(1), QChar('B'));
    }

    // Over many deals: the heaps are as the room promises, the pupil, who begins, can
    // always win, a pupil who plays well does win against both levels, and one who
    // means to lose does lose.
    void everyDealCanBeWonAndLost()
    {
        QSet<int> deals;
        for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(seed);
            NimRules dealt(1);
            dealt.deal();
            const NimHeaps h = dealt.heaps();
            QVERIFY(h[0] >= 4 && h[0] <= 7 && h[1] >= 4 && h[1] <= 7 && h[2] == 5);
            QVERIFY(NimRules::winningForMover(h));
            deals << key(h);
            for (int level : {1, 2}) {
                NimRules good(level);
                good.setHeaps(h);
                QVERIFY2(pupilWins(good, true), qPrintable(QString("seed %1 level %2").arg(seed).arg(level)));
                NimRules bad(level);
                bad.setHeaps(h);
                QVERIFY2(!pupilWins(bad, false), qPrintable(QString("seed %1 level %2").arg(seed).arg(level)));
            }
        }
        QCOMPARE(deals.size(), 16);
    }
};

QTEST_APPLESS_MAIN(TestNimRules)
#include "tst_nimrules.moc"
