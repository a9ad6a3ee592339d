#pragma once
#include <QString>

namespace rooms {

// A decimal number held exactly: digits / 10^decimals. Conversions between metric units
// are powers of ten, so a right answer must match digit for digit, not nearly.
struct Decimal {
    qint64 digits = 0;
    int decimals = 0;

    // The shortest decimal text: no leading zeros before the point, no trailing zeros after
    // it, the given decimal sign ("0,045", "2500").
    QString text(QChar point = QLatin1Char('.')) const;
    // A typed number: blanks around it allowed, a comma reads as a point, digits on at
    // least one side of the sign. Returns its shortest text, or an empty string when the
    // text is no number (letters, two signs, a minus, nothing).
    static QString normalised(const QString &typed);
};

// One conversion: the number, the unit it is given in and the unit asked for, and the
// value the pupil must find.
struct TermTask {
    int number = 0;
    QString from; // as shown after the number; some carry leading blanks so that they line up
    QString to;
    Decimal expected;
};

// The rules of the units room without its screen: ten conversions one after the other
// (lengths on level 1, areas on 2, volumes on 3, temperatures on 4); each answer is right
// when it denotes the same decimal value as the conversion, whatever the decimal sign.
class TermRules {
public:
    static constexpr int taskCount = 10;
    // Room 51's answers are at most a number of 200 km in metres or 10 µm in metres: the
    // box takes a few more characters than the longest right answer, and no more.
    static constexpr int answerLength = 12;

    // level 1..4; language decides the units of tasks 6 and 7 on level 1 (a Swedish or
    // Norwegian mil is ten kilometres; the other languages convert to decimetres).
    TermRules(int level, const QString &language);

    // Whether the rule-text id starts the conversions at all.
    static bool startsTasks(const QString &ruleTextId);

    int level() const { return m_level; }
    // 0 before the first task, then 1..10.
    int index() const { return m_index; }
    bool lastTask() const { return m_index >= taskCount; }
    // The next task with a number drawn from the game's random generator.
    void advance();
    const TermTask &task() const { return m_task; }

    // Task i of a level for the number n (a temperature task takes n as the degrees shown).
    static TermTask taskFor(int level, int i, int n, const QString &language);
    // A number for task i of a level from the game's random generator.
    static int drawNumber(int level, int i);

    // The question line: the number right-aligned by blanks, the unit and " =".
    static QString questionText(const TermTask &task);
    QString questionText() const { return questionText(m_task); }

    // Right when the typed number is the expected value, or the upper-cased text is the
    // master answer.
    static bool judge(const QString &typed, const TermTask &task, const QString &masterAnswer);
    bool judge(const QString &typed, const QString &masterAnswer) const { return judge(typed, m_task, masterAnswer); }

    // What a pupil types: the value in the decimal sign of the language, or one surely wrong.
    QString answerFor(bool right, const QString &language) const;

    // Tests set a task of their own.
    void setTask(int index, const TermTask &task);

private:
    int m_level;
    QString m_language;
    int m_index = 0;
    TermTask m_task;
};

} // namespace rooms
