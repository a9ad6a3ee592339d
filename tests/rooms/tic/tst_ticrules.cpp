#include "platform/Random.h"
#include "rooms/number/tic/TicRules.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <random>

using namespace rooms;

Q_DECLARE_METATYPE(TicClick)
Q_DECLARE_METATYPE(TicOutcome)

namespace {

// The board as nine characters, row by row: P the pupil, C the computer, L lifted.
QString boardText(const TicRules &r)
{
    QString s;
    for (int c = 1; c <= 9; ++c) {
        const int v = r.cell(c);
        s += v == TicRules::Player ? 'P' : v == TicRules::Computer ? 'C' : v == TicRules::Lifted ? 'L' : '.';
        if (c % 3 == 0 && c < 9)
            s += '|';
    }
    return s;
}

int count(const TicRules &r, int value)
{
    int n = 0;
    for (int c = 1; c <= 9; ++c)
        n += r.cell(c) == value ? 1 : 0;
    return n;
}

// A pupil who clicks at random: any cell, even where it changes nothing.
void randomClicks(TicRules &r, std::mt19937 &gen)
{
    for (int tries = 0; tries < 200 && !r.computerToMove() && !r.over(); ++tries)
        r.click(std::uniform_int_distribution<int>(0, 10)(gen));
}

} // namespace

class TestTicRules : public QObject {
    Q_OBJECT
private slots:
    // Clicks in turn on a position: what each did and the board afterwards.
    void clicks_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QList<TicClick>>("results");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("computerToMove");
        using C = TicClick;
        QTest::newRow("first piece") << "...|...|..." << 0 << QList<int>{5} << QList<C>{C::Placed} << "...|.P.|..."
                                     << true;
        QTest::newRow("on the computer's piece") << "P..|.C.|..." << 2 << QList<int>{5} << QList<C>{C::Nothing}
                                                 << "P..|.C.|..." << false;
        QTest::newRow("own piece while placing") << "P..|.C.|..." << 2 << QList<int>{1} << QList<C>{C::Nothing}
                                                 << "P..|.C.|..." << false;
        QTest::newRow("outside the board") << "P..|.C.|..." << 2 << QList<int>{0, 10, -1} << QList<C>(3, C::Nothing)
                                           << "P..|.C.|..." << false;
        QTest::newRow("empty cell, nothing lifted") << "PPC|.C.|PC." << 6 << QList<int>{4} << QList<C>{C::Nothing}
                                                    << "PPC|.C.|PC." << false;
        QTest::newRow("lift and move") << "PPC|.C.|PC." << 6 << QList<int>{7, 4} << QList<C>{C::Lifted, C::Placed}
                                       << "PPC|PC.|.C." << true;
        QTest::newRow("lift, set down, lift another")
            << "PPC|.C.|PC." << 6 << QList<int>{7, 7, 2} << QList<C>{C::Lifted, C::SetDown, C::Lifted} << "PLC|.C.|PC."
            << false;
        QTest::newRow("a second piece stays while one is lifted")
            << "PPC|.C.|PC." << 6 << QList<int>{1, 2, 3} << QList<C>{C::Lifted, C::Nothing, C::Nothing} << "LPC|.C.|PC."
            << false;
        QTest::newRow("after the move the computer is to move")
            << "...|...|..." << 0 << QList<int>{1, 2} << QList<C>{C::Placed, C::Nothing} << "P..|...|..." << true;
    }
    void clicks()
    {
        QFETCH(QString, board);
        QFETCH(int, moves);
        QFETCH(QList<int>, cells);
        QFETCH(QList<TicClick>, results);
        QFETCH(QString, after);
        QFETCH(bool, computerToMove);
        TicRules r(1);
        r.setPosition(board, moves);
        const int pieces = r.pieces();
        for (int i = 0; i < cells.size(); ++i)
            QCOMPARE(r.click(cells[i]), results[i]);
        QCOMPARE(boardText(r), after);
        QCOMPARE(r.computerToMove(), computerToMove);
        const bool placed = results.contains(TicClick::Placed);
        QCOMPARE(r.moves(), moves + (placed ? 1 : 0));
        QCOMPARE(r.pieces(), std::min(6, pieces + (placed && pieces < 6 ? 1 : 0)));
    }

    // Every line wins for the pupil who completes it, by placing or by moving a piece.
    void judging_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const auto &line : TicRules::lines()) {
            QString b = ".........";
            b[line[0] - 1] = 'P';
            b[line[1] - 1] = 'P';
            // two of the computer's pieces off the line
            for (int c = 1, k = 0; k < 2; ++c)
                if (c != line[0] && c != line[1] && c != line[2]) {
                    b[c - 1] = 'C';
                    ++k;
                }
            QTest::addRow("placing %d%d%d", line[0], line[1], line[2]) << b << 4 << 0 << line[2];
        }
        QTest::newRow("moving into the top row") << "PP.|CC.|C.P" << 6 << 9 << 3;
        QTest::newRow("moving into a diagonal on move 11") << ".PP|CP.|.CC" << 10 << 2 << 7;
    }
    void judging()
    {
        QFETCH(QString, board);
        QFETCH(int, moves);
        QFETCH(int, from);
        QFETCH(int, to);
        TicRules r(1);
        r.setPosition(board, moves);
        if (from)
            QCOMPARE(r.click(from), TicClick::Lifted);
        QCOMPARE(r.click(to), TicClick::Placed);
        QCOMPARE(r.outcome(), TicOutcome::PlayerWon);
        QVERIFY(!r.computerToMove());
        QCOMPARE(r.click(from ? to : 1), TicClick::Nothing); // the game is over
    }

    // The computer's replies for a table of boards at both levels: the cells its piece
    // may go to, the pieces it may take away, and what the game is afterwards.
    void replies_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<TicOutcome>("outcome");
        using O = TicOutcome;
        for (int level : {1, 2}) {
            auto row = [level](const char *name) -> QTestData & { return QTest::addRow("level %d: %s", level, name); };
            row("it wins rather than blocks") << level << "CC.|PP.|P.." << 5 << QList<int>{3} << QList<int>{0}
                                              << O::ComputerWon;
            row("it blocks an open two") << level << "P.P|.C.|..." << 3 << QList<int>{2} << QList<int>{0}
                                         << O::Playing;
            row("it blocks a column") << level << "P.C|...|P.." << 3 << QList<int>{4} << QList<int>{0} << O::Playing;
            row("it blocks a diagonal") << level << "P..|.P.|C.." << 3 << QList<int>{9} << QList<int>{0}
                                        << O::Playing;
            // Moving: its own diagonal is completed and neither of the diagonal's pieces
            // goes, so the line it made stands.
            row("moving: it completes its diagonal")
                << level << "CPP|PCC|..." << 6 << QList<int>{9} << QList<int>{6} << O::ComputerWon;
            row("moving: it wins in a row") << level << "CC.|PPC|P.." << 8 << QList<int>{3} << QList<int>{6}
                                            << O::ComputerWon;
            // Both of its pieces that hold off the pupil's twos stay; the third goes.
            row("moving: the blocking pieces stay") << level << "PPC|C..|PC." << 8
                                                    << (level == 1 ? QList<int>{5, 6, 9} : QList<int>{5})
                                                    << QList<int>{8} << O::Playing;
            row("moving: it blocks") << level << "P.P|.C.|CPC" << 10 << QList<int>{2} << QList<int>{5, 7, 9}
                                     << O::Playing;
            row("the twelfth move without a line") << level << "P.P|.C.|CPC" << 11 << QList<int>{2}
                                                   << QList<int>{5, 7, 9} << O::Draw;
        }
        QTest::newRow("level 2: the centre when it is free")
            << 2 << "P..|...|..." << 1 << QList<int>{5} << QList<int>{0} << O::Playing;
        QTest::newRow("level 2: moving, the centre when nothing presses")
            << 2 << "PPC|C..|PC." << 6 << QList<int>{5} << QList<int>{8} << O::Playing;
        QTest::newRow("level 2: the pupil holds the centre") << 2 << "...|.P.|..." << 1
                                                             << QList<int>{1, 2, 3, 4, 6, 7, 8, 9} << QList<int>{0}
                                                             << O::Playing;
        QTest::newRow("level 1: anywhere at first") << 1 << "...|.P.|..." << 1 << QList<int>{1, 2, 3, 4, 6, 7, 8, 9}
                                                    << QList<int>{0} << O::Playing;
    }
    void replies()
    {
        QFETCH(int, level);
        QFETCH(QString, board);
        QFETCH(int, moves);
        QFETCH(QList<int>, targets);
        QFETCH(QList<int>, removed);
        QFETCH(TicOutcome, outcome);
        TicRules r(level);
        r.setPosition(board, moves);
        const QList<TicReply> all = r.replies();
        QSet<int> seenTargets, seenRemoved;
        double sum = 0;
        for (const TicReply &reply : all) {
            seenTargets << reply.target;
            seenRemoved << reply.removed;
            sum += reply.chance;
        }
        QCOMPARE(seenTargets, QSet<int>(targets.cbegin(), targets.cend()));
        QCOMPARE(seenRemoved, QSet<int>(removed.cbegin(), removed.cend()));
        QVERIFY(std::abs(sum - 1) < 1e-9);
        // The moves the generator draws are among them, and judged as they should be.
        for (quint32 seed = 1; seed <= 50; ++seed) {
            platform::Random::instance().seed(seed);
            TicRules played(level);
            played.setPosition(board, moves);
            const TicReply made = played.computerMove();
            QVERIFY2(targets.contains(made.target) && removed.contains(made.removed), qPrintable(boardText(played)));
            if (targets.size() == 1)
                QCOMPARE(played.outcome(), outcome);
            QCOMPARE(played.moves(), moves + 1);
            QVERIFY(!played.computerToMove());
        }
    }

    // The first reply's preferences: on level 1 a corner or the centre gives way to an
    // edge three times in ten; on level 2 the pupil's centre sends it to cell 3 six
    // times in ten.
    void firstReplyChances()
    {
        TicRules one(1);
        one.setPosition("...|.P.|...", 1);
        QMap<int, double> chance;
        for (const TicReply &reply : one.replies())
            chance[reply.target] += reply.chance;
        QVERIFY(std::abs(chance[1] - 0.7 / 8) < 1e-9);
        // 1 and 9 (counting on past 9) give way to 2, 3 to 4, 7 to 8; 6 keeps its own.
        QVERIFY(std::abs(chance[2] - 1.6 / 8) < 1e-9);
        QVERIFY(std::abs(chance[4] - 1.3 / 8) < 1e-9);
        QVERIFY(std::abs(chance[6] - 1.0 / 8) < 1e-9);
        QVERIFY(std::abs(chance[8] - 1.3 / 8) < 1e-9);
        TicRules two(2);
        two.setPosition("...|.P.|...", 1);
        chance.clear();
        for (const TicReply &reply : two.replies())
            chance[reply.target] += reply.chance;
        QVERIFY(std::abs(chance[3] - (0.6 + 0.4 / 8)) < 1e-9);
        QVERIFY(std::abs(chance[1] - 0.4 / 8) < 1e-9);
    }

    // Random pupils against the computer over many seeds: the board stays sound, every
    // move drawn is one of the replies, the computer never misses a win, never takes
    // away a piece it must keep, and no game outlasts twelve moves.
    void manyGames()
    {
        std::mt19937 gen(7);
        for (quint32 seed = 0; seed < 10000; ++seed) {
            platform::Random::instance().seed(seed);
            TicRules r(seed % 2 ? 1 : 2);
            r.newGame();
            while (!r.over()) {
                randomClicks(r, gen);
                if (r.over())
                    break;
                QVERIFY2(r.computerToMove(), qPrintable(boardText(r)));
                const TicRules before = r;
                const TicRules::Scan s = before.scan();
                bool couldWin = false;
                for (const auto &line : TicRules::lines())
                    couldWin = couldWin || (before.cell(line[0]) + before.cell(line[1]) + before.cell(line[2]) == 2);
                const TicReply made = r.computerMove();
                bool listed = false;
                for (const TicReply &reply : before.replies())
                    listed = listed || (reply.target == made.target && reply.removed == made.removed);
                QVERIFY2(listed, qPrintable(boardText(before)));
                if (couldWin)
                    QVERIFY2(r.outcome() == TicOutcome::ComputerWon, qPrintable(boardText(before)));
                QVERIFY(made.removed == 0 || (made.removed != s.protect1 && made.removed != s.protect2));
                QVERIFY(count(r, TicRules::Player) <= 3 && count(r, TicRules::Computer) <= 3);
                QCOMPARE(count(r, TicRules::Player) + count(r, TicRules::Computer), r.pieces());
                QVERIFY(r.moves() <= TicRules::maxMoves);
            }
            QVERIFY(r.moves() == TicRules::maxMoves || r.outcome() != TicOutcome::Draw);
        }
    }

    // The weighed moves: a pupil who plays them to stay up never loses at either level,
    // and one who plays them to lose nearly always does.
    void weighedMoves()
    {
        for (int level : {1, 2}) {
            TicRules start(level);
            start.newGame();
            QCOMPARE(start.odds(true).lose, 0.0);
            QVERIFY2(start.odds(false).lose > 0.9, qPrintable(QString::number(start.odds(false).lose)));
            int lost[2] = {0, 0};
            for (quint32 seed = 0; seed < 300; ++seed) {
                platform::Random::instance().seed(seed);
                for (bool solve : {true, false}) {
                    TicRules r(level);
                    r.newGame();
                    while (!r.over()) {
                        const TicMove m = r.bestMove(solve);
                        if (m.from)
                            QCOMPARE(r.click(m.from), TicClick::Lifted);
                        QCOMPARE(r.click(m.to), TicClick::Placed);
                        if (!r.over())
                            r.computerMove();
                    }
                    lost[solve ? 0 : 1] += r.outcome() == TicOutcome::ComputerWon ? 1 : 0;
                }
            }
            QCOMPARE(lost[0], 0);
            QVERIFY2(lost[1] > 270, qPrintable(QString::number(lost[1])));
        }
    }
};

QTEST_APPLESS_MAIN(TestTicRules)
#include "tst_ticrules.moc"
