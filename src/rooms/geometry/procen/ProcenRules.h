#pragma once
#include <QString>

#include <array>

namespace rooms {

// The percent room's grid and its six questions, without widgets. The room shows
// a grid of tiles, some red, and asks in turn: the percent of red tiles, the
// percent of tiles that are not red, and a percent to colour by clicking tiles;
// then the same three on a small grid of four or five tiles.
//
// Tiles are numbered 1..20; tiles 1..N are on the grid, the rest are hidden. Every
// number comes from the game's one random generator, so a seeded generator gives
// the same questions again.
class ProcenRules {
public:
    static constexpr int questionCount = 6;
    static constexpr int maxTiles = 20;

    // tiles: the grid of the first three questions (10 or 20 in the room table).
    // A count the grid cannot show is brought into 2..20.
    explicit ProcenRules(int tiles);

    // The next question (1..6): the grid, the red tiles and what is asked are set.
    // Returns false once all six have been asked.
    bool nextQuestion();

    int question() const { return m_question; }
    // Tiles on the grid now (N).
    int tiles() const { return m_tiles; }
    // The grid of questions 4..6 for a first grid of n tiles.
    static int smallGrid(int firstTiles);
    // Whether the current question is answered by colouring tiles (3 and 6).
    bool colouring() const { return m_question == 3 || m_question == 6; }
    // Whether this question starts on a new grid (1 and 4): the screen rebuilds it.
    bool newGrid() const { return m_question == 1 || m_question == 4; }

    // Red tiles drawn for the question (k), and the tiles to be red in a colouring
    // question (j, never equal to k, so that the grid as it stands is never the answer).
    int drawnRed() const { return m_drawnRed; }
    int askedRed() const { return m_askedRed; }
    // The percent a colouring question asks for.
    int askedPercent() const { return percentOf(m_askedRed, m_tiles); }

    bool isRed(int tile) const;
    // Red tiles on the grid now (tiles off the grid never count).
    int redOnGrid() const;
    // A click on a tile: in a colouring question a tile on the grid turns red or back
    // to black. Returns whether anything changed.
    bool toggle(int tile);

    // The right answer as the room compares it: a whole number written out.
    QString expected() const;
    // The answer the player gave: the typed text, or in a colouring question the
    // percent of the tiles the player made red.
    QString given(const QString &typed) const;
    // Whether that answer is right (masterAnswer also counts, typed in full).
    bool judge(const QString &typed, const QString &masterAnswer) const;

    // 100 * part / whole, toward zero.
    static int percentOf(int part, int whole);
    // The number in a typed answer: leading blanks dropped, then what stands before the
    // first blank or percent sign, so that "30%", "30 %" and "30 PROCENT" all read 30.
    static QString numberPart(const QString &typed);

private:
    void setGrid(int tiles);
    void colourFirst(int count);

    int m_firstTiles;
    int m_tiles;
    int m_question = 0;
    int m_drawnRed = 0;
    int m_askedRed = 0;
    std::array<bool, maxTiles> m_red{};
};

} // namespace rooms
