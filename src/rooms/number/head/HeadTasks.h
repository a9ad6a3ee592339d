#pragma once
#include <QList>
#include <QString>

namespace rooms {

// The eight kinds of written task of the mental-arithmetic room, named by the
// room's rule-text id.
enum class HeadKind { None, Add, Sub, Mult, Div, Over, ProcAv, Proc, Ekva };

HeadKind headKind(const QString &ruleTextId);

// What the room is asked to set: the kind by its id, the two numbers of the room
// table, and what changes the texts and places (timed room, language, room number).
struct HeadSetup {
    QString id;
    int limit1 = 0;
    int limit2 = 0;
    bool timed = false;
    QString language = QStringLiteral("swe");
    int roomNumber = 1;
};

// One task as the room shows it.
struct HeadTask {
    QString question;      // text of the question label
    QString answer;        // the right answer as decimal text ("-" before a negative value)
    int form = 0;          // equation form 1..7; 0 for the other kinds
    QChar estimate;        // estimation operator '+', '-', 'x' or '/'; null for the other kinds
    int questionNudge = 0; // pixels the question label moves sideways
    int answerNudge = 0;   // pixels the edit box and the answer label move sideways
};

// Draws the tasks of one visit. Every number comes from the game's one random
// generator, so a seeded generator gives the same tasks again.
class HeadTasks {
public:
    static constexpr int taskCount = 10;

    explicit HeadTasks(const HeadSetup &setup);

    HeadKind kind() const { return m_kind; }
    const HeadSetup &setup() const { return m_setup; }

    // A random whole number 2..n (a drawn 1 counts as 2), 10 more in the estimation room.
    int DrawOperand(int n) const;
    // One task of the room's kind, not compared with others.
    HeadTask draw() const;
    // The ten tasks of a visit; where the kind asks for it, no answer repeats.
    QList<HeadTask> drawAll() const;

    // The equation form for the room's level (limit1).
    int drawEquationForm() const;
    // One equation of form k with the room's number range (limit2).
    HeadTask equation(int k) const;

    // Whether the ten answers of a visit must all differ.
    static bool answersDiffer(HeadKind kind);
    // Whether an answer of this kind can be below zero (its box then takes a minus).
    static bool negativeAnswers(HeadKind kind);
    // A number right-aligned by leading blanks for a room whose range value is range.
    static QString padded(int value, int range, bool first);
    // The words of the two percent kinds in a language.
    static QString percentOfWord(const QString &language);
    static QString proportionWord(const QString &language);
    // a / b to the nearest whole number, halves to the even neighbour (b > 0).
    static int roundedQuotient(int a, int b);

private:
    HeadTask arithmetic() const;
    HeadTask estimation() const;
    HeadTask percent() const;
    void nudge(HeadTask &task) const;
    int range() const;

    HeadSetup m_setup;
    HeadKind m_kind;
};

// How a typed answer was judged.
struct HeadJudgement {
    bool right = false;
    QString mark;  // "R", blanks or "-", with the leading blanks that line it up
    QString shown; // what the answer label shows: the typed text and the mark
};

// Judges the text typed for a task (the percent kind's text as the box holds it,
// with or without its "%").
HeadJudgement judgeHeadAnswer(HeadKind kind, const QString &typed, const QString &answer,
                              const QString &masterAnswer);

// The percent kind writes the answer as a percentage: "25" becomes "25%".
QString percentInput(const QString &typed);

// An estimate is right within a tenth of the expected value, both bounds included.
bool estimateRight(const QString &typed, const QString &expected);

// Reads a whole number the classic way: leading blanks, an optional sign, then the
// digits up to the first other character. hasDigits tells whether there were any.
int readWhole(const QString &text, bool *hasDigits = nullptr);

// Whether an answer box takes a typed character: any character when letters are
// allowed, otherwise digits and the characters below ':' except comma, minus and
// full stop (and the minus after all where answers can be negative).
bool answerCharAllowed(QChar ch, bool lettersAllowed, bool minusAllowed);

// What a pupil works out from a question as the room shows it (the end-to-end
// player's reading of the screen): the answer as text, empty if it cannot be read.
QString answerFromQuestion(HeadKind kind, const QString &question);

} // namespace rooms
