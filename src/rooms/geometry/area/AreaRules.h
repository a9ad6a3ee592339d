#pragma once
#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

namespace rooms {

// The figure of each of the four area rooms, named by the room's rule-text id.
enum class AreaFigure { None, Rectangle, Triangle, Steps, Circle };

AreaFigure areaFigure(const QString &ruleTextId);

// A length, letter or name written beside the figure. It sits on the outer side of the
// edge it names: `at` is a point of that edge, `outward` the unit direction away from it
// (zero: centred on `at`). The screen measures the text and keeps it clear of the edge.
struct AreaLabel {
    QString text;
    QPoint at;
    QPointF outward;
};

// What the figure picture shows: an outline, a circle, a centre dot and extra lines (a
// height with its right-angle mark, a diameter, a radius), all in one colour, in picture
// pixels. Nothing drawn means the picture shows its background alone.
struct AreaDrawing {
    QColor colour;
    QPolygon outline;  // corners of a closed figure; empty for a circle
    QRect circle;      // the circle's bounding square; null when there is none
    bool centreDot = false;
    QList<QLine> lines;

    bool isEmpty() const { return outline.isEmpty() && circle.isNull() && lines.isEmpty(); }
    // Every pixel that the pen of width 2 may touch.
    QRect bounds() const;
};

// One question of a visit as the room shows it and judges it.
struct AreaQuestion {
    int number = 0;
    // The offsets of the room's text lines shown in the three question lines; -1 leaves
    // a line empty.
    std::array<int, 3> lines{-1, -1, -1};
    // Appended to the second question line (the circle's last question writes a number
    // there: " 153 m²?").
    QString suffix2;
    // A name question's entry in the answer-word table; 0 when the room sets the answer.
    int answerCode = 0;
    int answerQuestion = 0;
    // The right answer as the box holds it: a whole number in decimal without leading
    // zeros, or a capital letter. Empty for a name question (the table's words count).
    QString answer;
    // The unit a pupil's number is in (" m", " cm²"); empty for names and letters.
    QString unit;
    // Whether the box takes letters (names and letters) or digits only.
    bool letters = false;
    AreaDrawing drawing;
    QList<AreaLabel> labels;
    QColor labelColour;
};

// The lengths of one visit, whole numbers in the room's unit. Which fields a figure
// uses: the rectangle a, b and the square s; the triangle base, height, its two sides
// and the foot of the height (the part of the base left of it); the two stepped pieces
// a, b, c, e and a2, b2, c2, e2; the circle r and the area of the last question.
struct AreaLengths {
    int a = 0, b = 0, s = 0;
    int base = 0, height = 0, left = 0, right = 0, foot = 0;
    int c = 0, e = 0;
    int a2 = 0, b2 = 0, c2 = 0, e2 = 0;
    int r = 0, circleArea = 0;
};

// A triangle whose base, sides and height are all whole numbers: two right triangles
// with whole sides standing back to back on the height.
struct WholeTriangle {
    int base, height, foot, left, right;
};

// The series of questions of one visit to an area room: the lengths are drawn once,
// then each question says what the picture shows, which lines ask, and what is right.
// The figure is drawn to scale: every length shown is the same number of pixels per
// unit, and the figure stays inside the part of the picture kept for it.
class AreaRules {
public:
    // The picture the figure is drawn on (IBild) and the part of it the figure keeps to:
    // below the room's title, above the question lines, with room for labels round it.
    static constexpr int pictureWidth = 440;
    static constexpr int pictureHeight = 360;
    static QRect drawArea() { return QRect(40, 62, 360, 268); }

    // Draws the lengths of a visit from the game's random generator.
    explicit AreaRules(AreaFigure figure);
    // A visit with given lengths (tests).
    AreaRules(AreaFigure figure, const AreaLengths &lengths);

    AreaFigure figure() const { return m_figure; }
    const AreaLengths &lengths() const { return m_lengths; }
    // How many questions the room asks: all must be right to go up.
    int questionCount() const { return questionCount(m_figure); }
    static int questionCount(AreaFigure figure);
    // Pixels per unit of length of the room's drawings.
    static int scale(AreaFigure figure);
    // The unit of the room's lengths (" m" or " cm").
    static QString unit(AreaFigure figure);
    // The background picture of the room.
    static QString backgroundPicture(AreaFigure figure);

    // Question n (1..questionCount()).
    AreaQuestion question(int n) const;

    // A random whole number hi div 2 + 1 .. hi, drawn the room's way.
    static int drawUpper(int hi);
    // The triangles the triangle room chooses from.
    static const QList<WholeTriangle> &triangles();

    // The answer a pupil works out from what the screen shows: the figure, the question
    // number, the texts of the figure's labels and the three question lines. Names come
    // from the answer-word table of the language. Empty when it cannot be worked out.
    static QString answerFromScreen(AreaFigure figure, int question, const QStringList &labels,
                                    const QStringList &questionLines, const QString &language);

private:
    AreaQuestion rectangle(int n) const;
    AreaQuestion triangle(int n) const;
    AreaQuestion steps(int n) const;
    AreaQuestion circle(int n) const;

    AreaFigure m_figure;
    AreaLengths m_lengths;
};

// What the room reads from a typed answer: the text up to its last blank, so that a unit
// written after the number ("84 CM") is left out.
QString areaAnswerText(const QString &typed);

// The leading whole number of a label or line ("12 cm", "D = 16 cm" give 12 and 16);
// -1 when there is none.
int firstNumber(const QString &text);

} // namespace rooms
