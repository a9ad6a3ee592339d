/*
 * Keeps the state of one game of three in a row with moving pieces and plays the computer's side.
 * The pupil acts only through click, which lifts, sets down or places a piece, counts the move
 * with countAndJudge and hands the turn to the computer; computerMove or applyReply then plays one
 * reply. The computer's choice rests on scan, which reads line sums to find a cell to win or block
 * on and the pieces it must keep, and replies lists the same choices with their chances. The
 * Weigher searches every line of play against those chances to answer bestMove and odds, caching
 * results for the life of the program.
 */
#include "rooms/number/tic/TicRules.h"

#include "platform/Random.h"

#include <QMap>
#include <unordered_map>

namespace rooms {

namespace {

// The sums a line adds up to when it holds two of the computer's pieces and a gap (it
// can win there), two of the pupil's and a gap (it must block there), and two of the
// pupil's held off by one of its own (that piece must stay).
constexpr int winningGap = 2 * TicRules::Computer;
// With Empty 0, Computer 1 and Player 10, a line's sum tells its contents apart: two computer
// pieces and a gap give 2, two pupil pieces and a gap 20, two pupil pieces and a computer piece
// 21. A lifted piece (99) makes a line match none of them.
constexpr int blockingGap = 2 * TicRules::Player;
constexpr int heldOff = 2 * TicRules::Player + TicRules::Computer;

int sumOf(const std::array<int, 10> &board, const std::array<int, 3> &line)
{
    return board[std::size_t(line[0])] + board[std::size_t(line[1])] + board[std::size_t(line[2])];
}

} // namespace

// Any level other than 2 is played as level 1.
TicRules::TicRules(int level) : m_level(level == 2 ? 2 : 1) {}

void TicRules::newGame()
{
    m_board.fill(Empty);
    m_pieces = 0;
    m_moves = 0;
    m_previous = 0;
    m_current = 0;
    m_computerToMove = false;
    m_outcome = TicOutcome::Playing;
}

// newGame clears the board first, so cells not named stay empty; only pieces present are counted,
// and m_moves is taken as given rather than from the board. Characters after the ninth counted
// cell are ignored.
void TicRules::setPosition(const QString &cells, int moves)
{
    newGame();
    int c = 1;
    for (QChar ch : cells) {
        if (ch == QLatin1Char('|') || ch == QLatin1Char(' '))
            continue;
        if (c > cellCount)
            break;
        const int v = ch == QLatin1Char('P') ? Player : ch == QLatin1Char('C') ? Computer : Empty;
        m_board[std::size_t(c++)] = v;
        if (v != Empty)
            ++m_pieces;
    }
    m_moves = moves;
}

const std::array<std::array<int, 3>, 8> &TicRules::lines()
{
    static const std::array<std::array<int, 3>, 8> all = {{
        {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, // rows
        {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, // columns
        {1, 5, 9}, {3, 5, 7},            // diagonals
    }};
    return all;
}

// Lines are checked in the order of lines(), so with two full lines the first one's owner is
// returned; a lifted piece never forms a line.
int TicRules::lineOwner(const std::array<int, 10> &board)
{
    for (const auto &line : lines()) {
        const int v = board[std::size_t(line[0])];
        if ((v == Computer || v == Player) && board[std::size_t(line[1])] == v && board[std::size_t(line[2])] == v)
            return v;
    }
    return 0;
}

int TicRules::liftedCell() const
{
    for (int c = 1; c <= cellCount; ++c)
        if (m_board[std::size_t(c)] == Lifted)
            return c;
    return 0;
}

TicClick TicRules::click(int c)
{
    if (c < 1 || c > cellCount || over() || m_computerToMove)
        return TicClick::Nothing;
    // The clicked cell is recorded even when the click then does nothing.
    m_previous = m_current;
    m_current = c;
    const int lifted = liftedCell();
    int &here = m_board[std::size_t(c)];
    switch (here) {
    case Player:
        // One piece at a time: with one lifted, another of one's own stays put.
        if (!lifted && !placing()) {
            here = Lifted;
            return TicClick::Lifted;
        }
        return TicClick::Nothing;
    case Lifted:
        // Setting a lifted piece down where it was counts no move and keeps the pupil's turn.
        here = Player;
        return TicClick::SetDown;
    case Empty:
        if (!placing() && !lifted)
            return TicClick::Nothing; // every piece is out: one must be lifted first
        // Moving empties the lifted piece's old cell, and the move counts once, like a placement.
        if (lifted)
            m_board[std::size_t(lifted)] = Empty;
        here = Player;
        if (placing())
            ++m_pieces;
        countAndJudge(false);
        m_computerToMove = !over();
        return TicClick::Placed;
    default:
        return TicClick::Nothing; // the computer's piece
    }
}

void TicRules::countAndJudge(bool computersMove)
{
    // The count stops at maxMoves, and a game already over is neither counted nor judged again.
    if (m_moves >= maxMoves || over())
        return;
    ++m_moves;
    // A full line is credited to whoever just moved. Example: if the twelfth move completes no
    // line, m_moves reaches 12 and the game is a draw.
    if (lineOwner(m_board) != 0)
        m_outcome = computersMove ? TicOutcome::ComputerWon : TicOutcome::PlayerWon;
    else if (m_moves >= maxMoves)
        m_outcome = TicOutcome::Draw;
}

void TicRules::examine(const std::array<int, 3> &line, int wanted, bool diagonal, Scan &s) const
{
    int occupied = 0;
    for (int c : line) {
        const int v = m_board[std::size_t(c)];
        if (v == Empty) {
            s.found = c; // a later line's gap wins over an earlier one's
        } else if (wanted == winningGap) {
            // The two pieces of the line it completes must both stay, on a diagonal too.
            (occupied++ == 0 ? s.protect1 : s.protect2) = c;
        } else if (wanted == heldOff && v == Computer) {
            // In a 21-sum line the computer's piece fills protect1 first; on a diagonal, or once
            // protect1 is taken, it goes to protect2.
            if (diagonal || s.protect1 != 0)
                s.protect2 = c;
            else
                s.protect1 = c;
        }
    }
}

void TicRules::scanLines(int wanted, Scan &s) const
{
    const auto &all = lines();
    // Every row and column is examined, but only one diagonal: 1-5-9 when it matches, and 3-5-7
    // only when it does not. Diagonals come last, so their gap overrides a row's or column's in
    // found.
    for (int i = 0; i < 6; ++i)
        if (sumOf(m_board, all[std::size_t(i)]) == wanted)
            examine(all[std::size_t(i)], wanted, false, s);
    if (sumOf(m_board, all[6]) == wanted)
        examine(all[6], wanted, true, s);
    else if (sumOf(m_board, all[7]) == wanted)
        examine(all[7], wanted, true, s);
}

TicRules::Scan TicRules::scan() const
{
    Scan s;
    scanLines(winningGap, s);
    // A winning cell makes blocking pointless, so the other scans run only when none was found;
    // the held-off scan sets only protections, because its lines have no gap.
    if (s.found == 0) {
        scanLines(blockingGap, s);
        scanLines(heldOff, s);
    }
    return s;
}

int TicRules::randomTarget() const
{
    bool any = false;
    for (int c = 1; c <= cellCount; ++c)
        any = any || m_board[std::size_t(c)] == Empty;
    // A full board gives 0, which computerMove treats as no move.
    if (!any)
        return 0;
    int c = 0;
    // Draws cells until an empty one comes up; the check above ensures one exists, so the loop
    // ends.
    do {
        c = platform::random(cellCount) + 1;
    } while (m_board[std::size_t(c)] != Empty);
    return c;
}

int TicRules::nextEdge(int target) const
{
    // Looks at the eight cells after target, wrapping from 9 to 1; the even cells are the edges.
    // Example: target 9 tries 1, then 2, which is returned if empty.
    for (int i = 1; i < cellCount; ++i) {
        const int c = (target - 1 + i) % cellCount + 1;
        if (c % 2 == 0 && m_board[std::size_t(c)] == Empty)
            return c;
    }
    // Without an empty edge cell, the target stays.
    return target;
}

QList<int> TicRules::removable(int target, const Scan &s) const
{
    QList<int> cells;
    // A piece on the target cell or on a cell the scan protects is never taken away.
    for (int c = 1; c <= cellCount; ++c)
        if (m_board[std::size_t(c)] == Computer && c != target && c != s.protect1 && c != s.protect2)
            cells << c;
    return cells;
}

QList<TicReply> TicRules::replies() const
{
    const Scan s = scan();
    QMap<int, double> targets;
    // The chances mirror computerMove: a scanned cell is certain; on level 2 an empty centre is
    // certain; otherwise every empty cell is equally likely, e.g. 1/8 each with eight empty.
    if (s.found) {
        targets[s.found] = 1;
    } else if (m_level == 2 && m_board[centre] == Empty) {
        targets[centre] = 1;
    } else {
        QList<int> empty;
        for (int c = 1; c <= cellCount; ++c)
            if (m_board[std::size_t(c)] == Empty)
                empty << c;
        for (int c : empty)
            targets[c] += 1.0 / double(empty.size());
    }
    // Only the reply to the pupil's first move carries opening preferences: level 1 shifts 0.3 of
    // an odd-numbered target's chance to the next edge, and level 2 shifts 0.6 to the centre or,
    // when the pupil holds it, to cell 3.
    if (m_moves == 1) {
        QMap<int, double> first;
        for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
            int other = it.key();
            double share = 0;
            if (m_level == 1 && it.key() % 2 == 1) {
                other = nextEdge(it.key());
                share = 0.3;
            } else if (m_level == 2 && m_board[centre] == Empty) {
                other = centre;
                share = 0.6;
            } else if (m_level == 2 && m_board[centre] == Player && m_board[3] == Empty) {
                other = 3;
                share = 0.6;
            }
            // With share 0, other equals the key and the whole chance stays on that cell.
            first[it.key()] += it.value() * (1 - share);
            first[other] += it.value() * share;
        }
        targets = first;
    }
    QList<TicReply> out;
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        if (placing()) {
            out << TicReply{it.key(), 0, it.value()};
            continue;
        }
        // In the moving phase each target's chance is split evenly over the pieces that may be
        // taken away; a target with none gives no reply.
        const QList<int> cells = removable(it.key(), s);
        for (int r : cells)
            out << TicReply{it.key(), r, it.value() / double(cells.size())};
    }
    return out;
}

TicReply TicRules::computerMove()
{
    // The turn passes back to the pupil even when the game is already over.
    m_computerToMove = false;
    if (over())
        return {};
    const Scan s = scan();
    // Precedence rises in this order: a random empty cell, then on level 2 an empty centre, then
    // the scanned win or block cell.
    int target = randomTarget();
    if (m_level == 2 && m_board[centre] == Empty)
        target = centre;
    if (s.found)
        target = s.found;
    if (m_moves == 1) {
        if (m_level == 1) {
            // These thresholds correspond to the 0.3 and 0.6 shares that replies assigns for the
            // first reply.
            if (target % 2 == 1 && platform::random(100) < 30)
                target = nextEdge(target);
        } else if (platform::random(100) < 60) {
            if (m_board[centre] == Empty)
                target = centre;
            else if (m_board[centre] == Player && m_board[3] == Empty)
                target = 3;
        }
    }
    if (target == 0)
        return {};
    int removed = 0;
    if (!placing()) {
        const QList<int> cells = removable(target, s);
        if (!cells.isEmpty()) {
            // The taken piece is drawn until it is one of the removable cells, which gives each
            // the even share that replies assumes.
            do {
                removed = platform::random(cellCount) + 1;
            } while (!cells.contains(removed));
        }
    }
    play(target, removed);
    // Judging with true credits a full line to the computer.
    countAndJudge(true);
    return {target, removed, 1.0};
}

void TicRules::applyReply(const TicReply &reply)
{
    m_computerToMove = false;
    // A reply outside the board is ignored, but the turn still passes.
    if (over() || reply.target < 1 || reply.target > cellCount)
        return;
    play(reply.target, reply.removed);
    countAndJudge(true);
}

void TicRules::play(int target, int removed)
{
    // placing() is read before the count rises, so the sixth piece placed is still counted and
    // later moves only shift pieces.
    m_board[std::size_t(target)] = Computer;
    if (removed)
        m_board[std::size_t(removed)] = Empty;
    else if (placing())
        ++m_pieces;
}

// The pupil's moves are weighed against the computer's replies with their chances,
// down to the end of the game: the positions are few enough to weigh them all.
namespace {

struct Weigher {
    bool solve;
    // Results for positions already weighed, by key(); each cache lives as long as the program, so
    // a position is weighed once per aim.
    std::unordered_map<quint64, TicRules::Odds> seen;

    static quint64 key(const TicRules &r)
    {
        // Nine base-3 digits hold the board (computer 1, pupil 2, empty or lifted 0), then 16
        // slots for moves (at most 12) and 4 for the level. Example: an empty board with 0 moves
        // on level 1 gives key 1.
        quint64 k = 0;
        for (int c = 1; c <= TicRules::cellCount; ++c)
            k = k * 3 + (r.cell(c) == TicRules::Computer ? 1 : r.cell(c) == TicRules::Player ? 2 : 0);
        return (k * 16 + quint64(r.moves())) * 4 + quint64(r.level());
    }
    // The first of two chances is better for the pupil's aim.
    bool better(const TicRules::Odds &a, const TicRules::Odds &b) const
    {
        constexpr double eps = 1e-9;
        // Aiming to solve, the smaller chance of losing decides first and the larger chance of
        // winning breaks ties; aiming to fail, both are reversed. eps keeps rounding noise from
        // counting as a difference.
        if (solve) {
            if (a.lose < b.lose - eps || a.lose > b.lose + eps)
                return a.lose < b.lose;
            return a.win > b.win + eps;
        }
        if (a.lose < b.lose - eps || a.lose > b.lose + eps)
            return a.lose > b.lose;
        return a.win < b.win - eps;
    }
    static QList<TicMove> movesOf(const TicRules &r)
    {
        QList<TicMove> moves;
        for (int to = 1; to <= TicRules::cellCount; ++to) {
            if (r.cell(to) != TicRules::Empty)
                continue;
            // While placing, each empty cell is a move; afterwards, each pupil piece paired with
            // each empty cell.
            if (r.placing()) {
                moves << TicMove{0, to};
                continue;
            }
            for (int from = 1; from <= TicRules::cellCount; ++from)
                if (r.cell(from) == TicRules::Player)
                    moves << TicMove{from, to};
        }
        return moves;
    }
    static void apply(TicRules &r, TicMove m)
    {
        // A move is made with the clicks a pupil would make: lift from, then set on to.
        if (m.from)
            r.click(m.from);
        r.click(m.to);
    }
    TicRules::Odds afterMove(TicRules r, TicMove m);
    TicRules::Odds best(const TicRules &r, TicMove *choice = nullptr);
};

TicRules::Odds Weigher::afterMove(TicRules r, TicMove m)
{
    // r is a copy, so weighing never changes the caller's position. A pupil's win counts {1, 0},
    // and a draw on the pupil's move {0, 0}.
    apply(r, m);
    if (r.outcome() == TicOutcome::PlayerWon)
        return {1, 0};
    if (r.over())
        return {0, 0};
    TicRules::Odds sum;
    for (const TicReply &reply : r.replies()) {
        TicRules played = r;
        played.applyReply(reply);
        // Each reply adds its chance times what follows: a computer's win adds to lose, a draw
        // adds nothing, and a running game adds the best odds from there.
        if (played.outcome() == TicOutcome::ComputerWon) {
            sum.lose += reply.chance;
        } else if (!played.over()) {
            const TicRules::Odds o = best(played);
            sum.win += reply.chance * o.win;
            sum.lose += reply.chance * o.lose;
        }
    }
    return sum;
}

TicRules::Odds Weigher::best(const TicRules &r, TicMove *choice)
{
    const quint64 k = key(r);
    // The root call, which must report its choice, skips the cache so the move is found again;
    // every call stores its result.
    if (!choice) {
        const auto it = seen.find(k);
        if (it != seen.end())
            return it->second;
    }
    bool any = false;
    TicRules::Odds top;
    for (const TicMove &m : movesOf(r)) {
        const TicRules::Odds o = afterMove(r, m);
        // Only a strictly better result replaces the first one seen, so among equal moves the
        // earliest in movesOf order is chosen.
        if (!any || better(o, top)) {
            any = true;
            top = o;
            if (choice)
                *choice = m;
        }
    }
    // With no moves at all, top stays {0, 0}, and that is cached too.
    seen[k] = top;
    return top;
}

Weigher &weigher(bool solve)
{
    // There are two caches, one per aim, because better ranks the same odds differently for each.
    static Weigher toSolve{true, {}};
    static Weigher toFail{false, {}};
    return solve ? toSolve : toFail;
}

} // namespace

TicMove TicRules::bestMove(bool solve) const
{
    // The copy has a lifted piece put back and the computer's turn cleared, so the Weigher's
    // clicks are accepted.
    TicRules r = *this;
    // A piece the pupil holds is weighed as set down again.
    if (const int lifted = r.liftedCell())
        r.m_board[std::size_t(lifted)] = Player;
    r.m_computerToMove = false;
    TicMove m;
    // For a finished game the move stays {0, 0}; nextSteps reads a to below 1 as no move.
    if (!r.over())
        weigher(solve).best(r, &m);
    return m;
}

TicRules::Odds TicRules::odds(bool solve) const
{
    TicRules r = *this;
    if (const int lifted = r.liftedCell())
        r.m_board[std::size_t(lifted)] = Player;
    r.m_computerToMove = false;
    return r.over() ? Odds{} : weigher(solve).best(r);
}

} // namespace rooms
