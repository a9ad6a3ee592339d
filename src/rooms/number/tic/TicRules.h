#pragma once
#include <QList>
#include <QString>

#include <array>

namespace rooms {

// How a game stands after a move.
enum class TicOutcome { Playing, PlayerWon, ComputerWon, Draw };

// What the pupil's click on a cell did.
enum class TicClick { Nothing, Lifted, SetDown, Placed };

// One reply the computer may make: where its piece goes, which of its pieces it takes
// away (0: none, while pieces are still being placed), and how likely that reply is.
struct TicReply {
    int target = 0;
    int removed = 0;
    double chance = 1.0;
};

// A move of the pupil: a piece set on `to`, after lifting the one on `from` (0 while
// pieces are still being placed).
struct TicMove {
    int from = 0;
    int to = 0;
    bool operator==(const TicMove &) const = default;
};

// Three in a row with moving pieces on a 3 x 3 board (cells 1 2 3 / 4 5 6 / 7 8 9).
// Each side places up to three pieces; then a move takes one of one's own pieces away
// and sets it on an empty cell. The pupil always begins; a game lasts at most twelve
// moves. The computer wins when it can, blocks the pupil's open two, and otherwise
// plays at random; on level 2 it likes the centre. Every random number comes from the
// game's one generator.
class TicRules {
public:
    static constexpr int Empty = 0;
    static constexpr int Computer = 1;
    static constexpr int Player = 10;
    static constexpr int Lifted = 99;
    static constexpr int cellCount = 9;
    static constexpr int maxMoves = 12;
    static constexpr int maxPieces = 6;
    static constexpr int centre = 5;

    explicit TicRules(int level = 1);

    int level() const { return m_level; }
    // A fresh, empty board.
    void newGame();
    // A position for tests: nine characters, row by row ('P' the pupil's piece, 'C' the
    // computer's, anything else empty; '|' and spaces are skipped), and the moves made.
    void setPosition(const QString &cells, int moves);

    int cell(int c) const { return c >= 1 && c <= cellCount ? m_board[std::size_t(c)] : Empty; }
    int pieces() const { return m_pieces; }
    int moves() const { return m_moves; }
    int movesLeft() const { return maxMoves - m_moves; }
    bool placing() const { return m_pieces < maxPieces; }
    // The pupil holds a piece lifted for moving (its cell, 0 for none).
    int liftedCell() const;
    int previousCell() const { return m_previous; }
    int currentCell() const { return m_current; }
    bool computerToMove() const { return m_computerToMove; }
    TicOutcome outcome() const { return m_outcome; }
    bool over() const { return m_outcome != TicOutcome::Playing; }

    // The pupil's click on cell c (1..9). Clicks outside the board, after the game and
    // while the computer is to move change nothing.
    TicClick click(int c);

    // What the computer sees before its move: the cell it would win or block on (0 for
    // none) and up to two of its pieces it must not take away.
    struct Scan {
        int found = 0;
        int protect1 = 0;
        int protect2 = 0;
    };
    Scan scan() const;
    // Every reply the computer may make now, with its chance (they add up to 1).
    QList<TicReply> replies() const;
    // The computer's move, drawn with the game's generator: placed, counted and judged.
    TicReply computerMove();
    // A given reply of the computer, placed, counted and judged (for weighing moves).
    void applyReply(const TicReply &reply);

    // The best move for a pupil who means to stay up (never lose, win when possible) or,
    // with solve false, to lose: weighed against every reply the computer may make.
    TicMove bestMove(bool solve) const;
    // The chances of the pupil's winning and losing this game from here when both
    // play as bestMove and the computer as it does (for tests and the player).
    struct Odds {
        double win = 0;
        double lose = 0;
    };
    Odds odds(bool solve) const;

    // The cells of the eight lines, rows first, then columns, then the two diagonals.
    static const std::array<std::array<int, 3>, 8> &lines();
    // The owner of a full line on board (Computer or Player), 0 for none.
    static int lineOwner(const std::array<int, 10> &board);

private:
    void scanLines(int wanted, Scan &s) const;
    void examine(const std::array<int, 3> &line, int wanted, bool diagonal, Scan &s) const;
    int randomTarget() const;
    // The first move's preference on level 1: the next empty edge cell after target.
    int nextEdge(int target) const;
    QList<int> removable(int target, const Scan &s) const;
    void play(int target, int removed);
    void countAndJudge(bool computersMove);

    int m_level;
    std::array<int, 10> m_board{}; // index 0 unused
    int m_pieces = 0;
    int m_moves = 0;
    int m_previous = 0;
    int m_current = 0;
    bool m_computerToMove = false;
    TicOutcome m_outcome = TicOutcome::Playing;
};

} // namespace rooms
