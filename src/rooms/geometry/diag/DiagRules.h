#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace rooms {

// The three diagrams the room draws.
enum class DiagKind { Bars, Pie, Lines };

// The four values of one visit and what follows from them.
struct DiagData {
    std::array<int, 4> values{};  // x1..x4, whole numbers
    int sum = 0;                  // S
    int largest = 0;              // M
    int largestAt = 1;            // m: the first position that holds M (never 4)
    int smallest = 0;
    std::array<int, 4> percent{}; // the pie's shares as labelled; they add up to 100
};

// One question as the room poses it: the lines of the fact box, whether the box takes
// letters, and what counts as right.
struct DiagQuestion {
    int number = 0;
    QStringList lines;           // the fact box, top to bottom
    bool letters = false;        // lettersAllowed while it is asked
    int answerCode = 0;          // riddleNumber of a word question (0: none)
    QStringList accepted;        // acceptedAnswer1.. in slot order (upper case)
    int rangeLow = 2;            // a typed number in rangeLow..rangeHigh is right;
    int rangeHigh = 1;           // low > high: no range
    bool hasRange() const { return rangeLow <= rangeHigh; }
};

// How one typed answer was judged.
struct DiagVerdict {
    bool right = false;
    QString judged; // the text that was compared, as the room echoes it
};

// The rules of the diagram room without its screen: drawing the four values, the
// shares of the pie, each question with its lines and accepted answers, and how a
// typed answer is read. The values come from the game's one random generator.
class DiagRules {
public:
    // The longest answer the box takes: every accepted word of every language fits.
    static constexpr int answerLength = 26;

    explicit DiagRules(DiagKind kind);
    // The kind a rule-text id names; nothing for another id.
    static std::optional<DiagKind> kindOf(const QString &ruleTextId);

    DiagKind kind() const { return m_kind; }
    QString ruleTextId() const;
    // requiredCount: 5 for the bars, 4 for the pie and the line.
    int questionCount() const;
    // The answer-word code of the room (riddleNumber).
    int answerCode() const;
    // Base and spread of the values: each is base + 0..spread before the largest is
    // raised by base div 5.
    int base() const;
    int spread() const;
    // The picture beside the fact box, and the verdict pictures.
    QString picture() const;
    QString rightPicture() const;
    QString wrongPicture() const;
    // The room's own sound at the end for an exit word.
    QString endSound(const QString &exitDirection) const;

    // Draws the four values: again while the first largest stands fourth; then the
    // largest is raised by base div 5 (so that in the pie and the line it stands alone).
    void drawValues();
    // The values as given (tests, and the pictures of a fixed example).
    void setValues(const std::array<int, 4> &values);
    const DiagData &data() const { return m_data; }
    // The shares of values in whole percent, adding up to exactly 100: each is the
    // share rounded down, and the points left over go to the largest remainders
    // (the first of equal ones first). No share is then off by a whole point.
    static std::array<int, 4> shares(const std::array<int, 4> &values);
    // Rounding to the nearest whole number, ties to the even one, of num / den (den > 0).
    static int roundHalfEven(long long num, long long den);

    // The names of the four items as the diagram shows them (under the bars and the
    // points, beside the pie's colours).
    QStringList itemNames() const;
    // The round whole the pie's third question names: S rounded down to hundreds.
    int pieWhole() const { return m_data.sum / 100 * 100; }

    // 0 before the first question, then 1..questionCount().
    int question() const { return m_question; }
    bool lastQuestion() const { return m_question >= questionCount(); }
    void advance() { ++m_question; }
    // Question n (1..questionCount()) with the lines of the room's block, where line(k)
    // is entry k of the block; words: the answer-word entry of (code, question) in the
    // current language (the colour words of the pie, the names of the diagram).
    DiagQuestion questionAt(int n, const std::function<QString(int)> &line,
                            const std::function<QStringList(int, int)> &words) const;
    // The entry of the block with the graph's header, and those after the questions:
    // the hint while the room waits for a key, the titles of the two axes.
    static constexpr int headerLine = 0;
    int pressKeyLine() const;
    int itemAxisLine() const { return pressKeyLine() + 1; }
    int valueAxisLine() const { return pressKeyLine() + 2; }

    // The answer as it is compared: leading blanks off, then cut before its last space,
    // so that a unit or a word after the number ("100 %", "BAR CHART") is left out.
    static QString cutAnswer(const QString &typed);
    // The leading whole number of a text, if it starts with a digit.
    static std::optional<int> leadingNumber(const QString &text);
    // Right when the whole text or its cut equals an accepted answer or the master answer
    // (letters in capitals; a word typed with accents also matches one stored without),
    // or when the number the cut text starts with lies in the question's range.
    static DiagVerdict judge(const QString &typed, const DiagQuestion &question, const QString &masterAnswer);

    // What a pupil types for the aim: a right answer read from the diagram, or one that
    // is surely wrong.
    static QString answerFor(const DiagQuestion &question, bool right);

private:
    void derive();

    DiagKind m_kind;
    DiagData m_data;
    int m_question = 0;
};

} // namespace rooms
