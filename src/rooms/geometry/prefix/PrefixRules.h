#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rooms {

// The four rooms of the kind: two ask about unit prefixes, two continue number sequences.
enum class PrefixRoom { Names, Values, Sequence1, Sequence2 };

// How one typed answer was judged.
struct PrefixVerdict {
    bool right = false;
    QString judged; // the text that was compared, as the room keeps it in answerText
};

// Which entry of the room's block of lines each label shows for a question; -1 leaves
// the label as the question before left it.
struct PrefixLines {
    int quest1 = -1;
    int quest2 = -1;
    int quest3 = -1;
    int visa = -1;
};

// The rules of the prefix and sequence room without its screen: the six questions of a
// visit, which lines of the room's text block pose each, the accepted answers, how a
// typed answer is read, and the firework a right answer lights.
class PrefixRules {
public:
    static constexpr int questionCount = 6;
    // The longest answer the box takes: every accepted answer of every language fits.
    static constexpr int answerLength = 20;

    explicit PrefixRules(PrefixRoom room);
    // The room a rule-text id names; nothing for another id.
    static std::optional<PrefixRoom> roomOf(const QString &ruleTextId);

    PrefixRoom room() const { return m_room; }
    QString ruleTextId() const;
    bool prefixRoom() const { return m_room == PrefixRoom::Names || m_room == PrefixRoom::Values; }
    // The code of the answer-word table the questions read; 0 in the sequence rooms.
    int answerCode() const;
    // Right answers needed to leave up. The Norwegian prefix values are asked five times.
    int requiredCount(const QString &language) const;

    // 0 before the first question, then 1..6.
    int question() const { return m_question; }
    bool lastQuestion() const { return m_question >= questionCount; }
    void advance();

    // The entries of the block each label shows for the current question.
    PrefixLines lines() const;
    // The entry of the block that asks a pupil to press a key for the next question.
    int pressKeyLine() const;
    // How many entries the room's block holds.
    int blockLength() const;

    // The accepted answers of the current question in a language, in slot order.
    QStringList accepted(const QString &language) const;
    QStringList accepted(const QString &language, int question) const;
    // The fixed next numbers of the sequence rooms (question 1..6).
    static QString sequenceAnswer(PrefixRoom room, int question);

    // The answer as it is compared: leading blanks off, cut before its last space (a unit
    // typed after the number is left out), every comma a point.
    static QString cutAnswer(const QString &typed);
    // Right when the whole text (an answer of two words) or its cut equals one of the
    // answerSlots or the master answer; letters count in capitals, and a word typed with
    // accents also matches a slot that holds it without them.
    static PrefixVerdict judge(const QString &typed, const QStringList &answerSlots, const QString &masterAnswer);


    // The firework picture that a right answer lights, given the right answers so far
    // (before this one). The prefix rooms change colour from the fourth on.
    QString fireworkPicture(int rightSoFar) const;

    // What a pupil types for the aim: a right answer, or one that is surely wrong.
    QString answerFor(const QString &language, bool right) const;

private:
    PrefixRoom m_room;
    int m_question = 0;
};

// The display lines of the room's text block hold their task with its solution in
// brackets, as the language writes it: "1 [milli]metre = 0,001 metre", "1 km = [1000] m",
// "4   8   12   16   [20]". "|" breaks the line.
namespace display {
// What the pupil sees while answering: the solution is a gap, "___" in a word and "?"
// for a number.
QString shown(const QString &line);
// What the pupil sees after answering: the task completed with its solution.
QString filled(const QString &line);
// The solution in the brackets; empty when the line has none.
QString solution(const QString &line);
} // namespace display

} // namespace rooms
