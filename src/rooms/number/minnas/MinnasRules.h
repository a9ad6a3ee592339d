#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QTime>

namespace rooms {

// The three rooms the memory room runs, by their rule-text ids.
enum class MinnasRoom {
    Two,   // "RTminnas2": two numbers flashed, their sum, difference, product or quotient
    Three, // "RTminnas3": three numbers flashed, their sum or product
    Clock, // "RTklockan": five questions about the clock, then the stopwatch
};

// The room an id names; an unknown id runs the room of two numbers.
MinnasRoom minnasRoomOf(const QString &id);

// What is asked about the flashed numbers (the line of the room's block that asks it is
// the kind less one).
enum class MemoryKind { Sum = 1, Difference = 2, Product = 3, Quotient = 4 };

// One number shown for a moment: where its label stands (top-left, on the 640x480
// room), how long it stays and how long the room is empty before it appears.
struct Flash {
    int value = 0;
    QPoint place;
    int showMs = 0;
    int pauseMs = 0;
};

// One memory task: the numbers in the order they are shown and what is asked of them.
struct MemoryTask {
    MemoryKind kind = MemoryKind::Sum;
    QList<Flash> flashes;

    int value(int i) const { return flashes.value(i).value; }
    // The one right result (a - b for a difference).
    int result() const;
    // The accepted answers: the result and, for a difference, also b - a, so that the
    // pupil need not know which number came first.
    QStringList accepted() const;
};

// What a clock question reads from the clock face.
enum class ClockReading {
    SecondHandRound,   // seconds the second hand takes to go once round
    MinuteHandRound,   // seconds the minute hand takes to go once round
    MinutesUntilOne,   // minutes from the time shown until one o'clock comes round
    AngleBetweenHands, // degrees between the hour and the minute hand (the smaller angle)
    MinutesSinceTwelve // minutes since the hands last stood at twelve
};

// One of the five clock questions: the lines of the room's block it shows (the second
// one, or -1, stands above the first), the time the stopped clock shows (a null time:
// the clock runs) and the reading whose value is the answer.
struct ClockQuestion {
    int line = 0;
    int upperLine = -1;
    QTime shown;
    ClockReading reading = ClockReading::SecondHandRound;
    int answer = 0;
};

// The rules of the memory and clock room without its screen: six tasks, drawn from the
// game's random generator; the stopwatch of the clock room's last task.
class MinnasRules {
public:
    static constexpr int taskCount = 6;
    static constexpr int stopwatchTask = 6;
    static constexpr int stopwatchTries = 5;
    static constexpr int stopwatchTarget = 10;
    // The longest answer the box takes. No answer has more than four digits (10 * 10 * 10
    // is 1000, an hour 3600 seconds); the rest leaves room for a sign or a short unit.
    static constexpr int answerLength = 8;

    explicit MinnasRules(MinnasRoom room);

    MinnasRoom room() const { return m_room; }
    // 0 before the first task, then 1..6.
    int task() const { return m_task; }
    bool lastTask() const { return m_task >= taskCount; }
    // The next task: in the memory rooms a new task is drawn.
    void advance();
    const MemoryTask &memory() const { return m_memory; }
    void setMemory(const MemoryTask &task) { m_memory = task; }

    // The answers the current task accepts (what the accepted-answer slots hold).
    QStringList accepted() const;

    // A task of the room of two numbers: the kind 1..4; a number of 2..12 for products,
    // 2..20 otherwise; for a quotient the first is doubled and the second drawn again
    // until it divides the first. Places and times as the room shows them.
    static MemoryTask drawTwo();
    // A task of the room of three numbers: a sum or a product of three numbers 2..10.
    static MemoryTask drawThree();

    // The clock questions 1..5.
    static const QList<ClockQuestion> &clockQuestions();
    static const ClockQuestion &clockQuestion(int task);
    // The value of a reading of the clock at time (a 12-hour dial).
    static int reading(ClockReading what, const QTime &time);

    // What the box makes of a typed answer: cut before its last blank ("12 cm" is 12),
    // leading blanks gone.
    static QString answerText(const QString &typed);

    // The stopwatch: whole seconds elapsed between START and STOP (milliseconds of game
    // time); right only at exactly the target.
    static int elapsedSeconds(qint64 startMs, qint64 stopMs);
    static bool stopwatchRight(int seconds) { return seconds == stopwatchTarget; }
    int triesLeft() const { return m_tries; }
    // A stop that missed costs a try; returns the tries left.
    int missStopwatch();

    // What a pupil types for the aim: the answer, or one surely wrong.
    QString answerFor(bool right) const;

private:
    MinnasRoom m_room;
    int m_task = 0;
    int m_tries = stopwatchTries;
    MemoryTask m_memory;
};

} // namespace rooms
