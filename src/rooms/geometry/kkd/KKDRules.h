#pragma once
#include <QPoint>
#include <QString>

namespace rooms {

// A point of the coordinate system with whole coordinates.
struct GridPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridPoint &, const GridPoint &) = default;
};

// The two directions of the coordinate room: a point named by its coordinates is
// found and marked with the sight ("RTkoord1"), or a marked point's coordinates
// are read and typed ("RTkoord2").
enum class KKDKind { Place, Read };

KKDKind kkdKind(const QString &ruleTextId);

// The coordinate system as the room draws it: x from -5 to 5 and y from -4 to 4, the
// whole plane filling the drawing area, so that one unit across is a tenth of its
// width and one unit up an eighth of its height (whole pixels).
class KKDPlane {
public:
    static constexpr int minX = -5;
    static constexpr int maxX = 5;
    static constexpr int minY = -4;
    static constexpr int maxY = 4;

    KKDPlane(int width, int height);

    int unitX() const { return m_sx; }
    int unitY() const { return m_sy; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The pixel of a grid point, and the origin's.
    QPoint pixelOf(GridPoint p) const;
    QPoint origin() const { return pixelOf({0, 0}); }
    // Whether a pixel lies on the drawing area (a click anywhere else does nothing).
    bool onPlane(QPoint pixel) const;
    // The grid point nearest to a pixel of the drawing area.
    GridPoint nearest(QPoint pixel) const;
    static bool onGrid(GridPoint p);
    static GridPoint clamped(GridPoint p);

private:
    int m_width;
    int m_height;
    int m_sx;
    int m_sy;
};

// The room's six questions and their judging, without widgets. The targets come
// from the game's one random generator, so a seeded generator gives them again.
class KKDRules {
public:
    static constexpr int questionCount = 6;

    explicit KKDRules(KKDKind kind);

    KKDKind kind() const { return m_kind; }
    int question() const { return m_question; }
    GridPoint target() const { return m_target; }

    // The next question (1..6) and its target point, anywhere on the grid (the same
    // point may come again). Returns false once all six have been asked.
    bool nextQuestion();
    // A uniform point of the grid.
    static GridPoint drawPoint();

    // The sight of the placing questions: it starts on the origin and keeps to the grid.
    GridPoint sight() const { return m_sight; }
    void moveSight(int dx, int dy);
    void setSight(GridPoint p);
    // Right when the sight is on the target (within a third of a unit either way).
    bool sightRight() const;

    // "(x,y)", as the questions and the corrections write a point.
    static QString pointText(GridPoint p);
    // Reads a typed point: "(", a whole number from -9 to 9, one character that parts
    // the numbers (a comma, a semicolon, a full stop ...), the second number, ")".
    // Blanks around the numbers and the parting character do not matter; anything
    // else (a missing parenthesis, a decimal, a number of two digits) reads as nothing.
    static bool readPoint(const QString &typed, GridPoint *point);
    // Whether the typed text names the target.
    bool readRight(const QString &typed) const;

private:
    KKDKind m_kind;
    int m_question = 0;
    GridPoint m_target;
    GridPoint m_sight;
};

} // namespace rooms
