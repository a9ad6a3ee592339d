/*
 * Carries the rules of the memory and clock rooms with no screen attached. minnasRoomOf picks the
 * room from an id. drawTwo and drawThree build random memory tasks, and MemoryTask folds their
 * numbers into a result and a list of accepted answers. The clock questions are a fixed table
 * whose answers come from reading(). A MinnasRules object holds the task counter, the current
 * memory task and the stopwatch tries. advance() moves the counter and, in the memory rooms only,
 * draws a new task, which accepted() and answerFor() then read.
 */
#include "rooms/number/minnas/MinnasRules.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace rooms {

using platform::Random;

namespace {

// A moment of empty room before the first number, so that the pupil's eyes are on the
// room when it comes, and between two numbers of the room of two, so that two equal
// numbers are seen as two.
constexpr int firstPauseMs = 500;
constexpr int shortPauseMs = 400;

// x is left plus a draw of next(320) and y is 100 plus a draw of next(180), so each flash gets its
// own spot in a band whose left edge the caller chooses.
QPoint randomPlace(int left)
{
    Random &r = Random::instance();
    return {left + r.next(320), 100 + r.next(180)};
}

// The bounds are given in seconds and drawn in milliseconds, so randomMs(1, 3) draws between 1000
// and 3000.
int randomMs(int loSeconds, int hiSeconds) { return Random::instance().between(loSeconds * 1000, hiSeconds * 1000); }

} // namespace

// The comparison ignores case. Any other id, the empty one included, gives the room of two
// numbers.
MinnasRoom minnasRoomOf(const QString &id)
{
    if (id.compare(QLatin1String("RTklockan"), Qt::CaseInsensitive) == 0)
        return MinnasRoom::Clock;
    if (id.compare(QLatin1String("RTminnas3"), Qt::CaseInsensitive) == 0)
        return MinnasRoom::Three;
    return MinnasRoom::Two;
}

// Folds the numbers left to right from the first one, e.g. a Difference of 15 then 4 gives 11. A
// task with no flashes gives 0, because QList::value returns a default Flash.
int MemoryTask::result() const
{
    int r = value(0);
    for (int i = 1; i < flashes.size(); ++i) {
        const int v = value(i);
        switch (kind) {
        case MemoryKind::Sum: r += v; break;
        case MemoryKind::Difference: r -= v; break;
        case MemoryKind::Product: r *= v; break;
        // A divisor of 0 yields 0 instead of dividing. Otherwise this is integer division, which
        // drawTwo keeps exact.
        case MemoryKind::Quotient: r = v != 0 ? r / v : 0; break;
        }
    }
    return r;
}

QStringList MemoryTask::accepted() const
{
    QStringList answers{QString::number(result())};
    // Only a difference of two numbers gets the reversed answer, so 15 then 4 accepts "11" and
    // "-11".
    if (kind == MemoryKind::Difference && flashes.size() == 2)
        answers << QString::number(value(1) - value(0));
    return answers;
}

MinnasRules::MinnasRules(MinnasRoom room) : m_room(room) {}

void MinnasRules::advance()
{
    // Once the sixth task is reached, further calls change nothing and draw nothing.
    if (m_task >= taskCount)
        return;
    ++m_task;
    // The clock room keeps whatever memory task it holds, since accepted() never reads it there.
    if (m_room == MinnasRoom::Two)
        m_memory = drawTwo();
    else if (m_room == MinnasRoom::Three)
        m_memory = drawThree();
}

QStringList MinnasRules::accepted() const
{
    if (m_room != MinnasRoom::Clock)
        return m_memory.accepted();
    // Task 0 (before the first) and the stopwatch task accept no typed answer; tasks 1 to 5 accept
    // their clock question's answer.
    if (m_task >= 1 && m_task < stopwatchTask)
        return {QString::number(clockQuestion(m_task).answer)};
    return {};
}

MemoryTask MinnasRules::drawTwo()
{
    Random &r = Random::instance();
    MemoryTask t;
    // The cast relies on MemoryKind running 1 to 4 in the same order as the draw.
    t.kind = MemoryKind(r.between(1, 4));
    const int m = t.kind == MemoryKind::Product ? 12 : 20;
    int a = r.between(2, m);
    // For example, a drawn 7 becomes 14, and b is then drawn again until it is 2, 7 or 14.
    if (t.kind == MemoryKind::Quotient)
        a *= 2;
    int b = r.between(2, m);
    // 2 divides every doubled number, so the draw ends.
    while (t.kind == MemoryKind::Quotient && a % b != 0)
        b = r.between(2, m);
    // The first number waits firstPauseMs and shows for 1 to 3 seconds. The second waits
    // shortPauseMs and shows for 1 to 2 seconds.
    t.flashes << Flash{a, randomPlace(120), randomMs(1, 3), firstPauseMs};
    t.flashes << Flash{b, randomPlace(180), randomMs(1, 2), shortPauseMs};
    return t;
}

MemoryTask MinnasRules::drawThree()
{
    Random &r = Random::instance();
    MemoryTask t;
    // Only values 1 and 3 are produced, so a room of three asks only a Sum or a Product.
    t.kind = MemoryKind(r.between(1, 2) == 1 ? 1 : 3);
    const int lefts[] = {120, 180, 150};
    for (int i = 0; i < 3; ++i) {
        const int v = r.between(2, 10);
        // Only the first pause is fixed; the pauses before the second and third numbers are drawn.
        const int pause = i == 0 ? firstPauseMs : randomMs(1, 3);
        t.flashes << Flash{v, randomPlace(lefts[i]), randomMs(1, 3), pause};
    }
    return t;
}

// The table is built once, on the first call, and shared by every later call.
const QList<ClockQuestion> &MinnasRules::clockQuestions()
{
    // The stopped clock shows the time each question reads; the answer is that reading.
    static const QList<ClockQuestion> questions = [] {
        QList<ClockQuestion> q{
            {0, -1, QTime(), ClockReading::SecondHandRound, 0},
            {1, -1, QTime(), ClockReading::MinuteHandRound, 0},
            {2, 3, QTime(10, 45), ClockReading::MinutesUntilOne, 0},
            {4, -1, QTime(3, 0), ClockReading::AngleBetweenHands, 0},
            {5, -1, QTime(1, 48), ClockReading::MinutesSinceTwelve, 0},
        };
        // A null time is read as 00:00; the two readings that use no time ignore it anyway. Traced
        // through reading(): 10:45 until one gives 135, 3:00 gives 90 degrees and 1:48 gives 108.
        for (ClockQuestion &c : q)
            c.answer = reading(c.reading, c.shown.isValid() ? c.shown : QTime(0, 0));
        return q;
    }();
    return questions;
}

const ClockQuestion &MinnasRules::clockQuestion(int task)
{
    const QList<ClockQuestion> &q = clockQuestions();
    // Clamps the task to 1..5 before indexing, so task 0 reads the first question and the
    // stopwatch task 6 reads the fifth.
    return q[std::clamp(task, 1, int(q.size())) - 1];
}

int MinnasRules::reading(ClockReading what, const QTime &time)
{
    // A 13:30 gives 1 * 60 + 30 = 90.
    const int minutes = (time.hour() % 12) * 60 + time.minute(); // since twelve on the dial
    switch (what) {
    case ClockReading::SecondHandRound: return 60;
    case ClockReading::MinuteHandRound: return 60 * 60;
    case ClockReading::MinutesUntilOne: {
        // Adding 720 keeps the remainder non-negative. At exactly 1:00 the result is 720, a full
        // round, not 0.
        const int until = (60 - minutes + 720) % 720;
        return until == 0 ? 720 : until;
    }
    case ClockReading::AngleBetweenHands: {
        // In half degrees: the hour hand turns one half degree a minute, the minute hand
        // twelve; whole minutes give a whole number of half degrees.
        const int hour = minutes;
        const int minute = time.minute() * 12;
        int diff = std::abs(hour - minute) % 720;
        // Takes the smaller of the two angles; 3:00 gives |180 - 0| = 180 half degrees, so 90
        // degrees.
        diff = std::min(diff, 720 - diff);
        return diff / 2;
    }
    case ClockReading::MinutesSinceTwelve: return minutes;
    }
    return 0;
}

// Leading blanks go, then everything from the last blank on, then trimming. "  12 cm" gives "12",
// "12 " gives "12", and an answer of blanks only gives an empty string.
QString MinnasRules::answerText(const QString &typed)
{
    QString text = typed;
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    if (space >= 0)
        text.truncate(space);
    return text.trimmed();
}

int MinnasRules::elapsedSeconds(qint64 startMs, qint64 stopMs)
{
    // A stop before the start counts as 0. The division truncates, so 10999 ms is 10 seconds.
    return int(std::max<qint64>(0, stopMs - startMs) / 1000);
}

int MinnasRules::missStopwatch()
{
    // The tries never drop below 0.
    if (m_tries > 0)
        --m_tries;
    return m_tries;
}

QString MinnasRules::answerFor(bool right) const
{
    const QStringList answers = accepted();
    if (answers.isEmpty())
        return QString();
    if (right)
        return answers.first();
    // One more than the largest accepted answer is never accepted.
    int largest = 0;
    for (const QString &a : answers)
        largest = std::max(largest, a.toInt());
    return QString::number(largest + 1);
}

} // namespace rooms
