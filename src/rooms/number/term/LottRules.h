#pragma once
#include <QList>
#include <QString>

namespace rooms {

// How a typed chance of winning was taken.
enum class ChanceVerdict { NoAnswer, Right, Wrong };

// The lottery after the units room: each question answered right is a ticket with the
// question's number. The pupil first says the chance of winning in percent; then a wheel of
// the numbers 1..count spins, slowing down, and stops on one of them.
class LottRules {
public:
    // The wheel's first step and how much longer each step lasts than the one before;
    // it stops once a step would last this long.
    static constexpr int firstStepMs = 20;
    static constexpr int stepGrowthMs = 25;
    static constexpr int stopAtMs = 500;

    explicit LottRules(int count = 10);

    int count() const { return int(m_tickets.size()); }
    void setTicket(int question, bool held);
    bool hasTicket(int number) const;
    int ticketCount() const;
    // The ticket numbers in order, each followed by two blanks ("2  5  9  ").
    QString ticketList() const;

    // The chance of winning in whole percent, as the answer must read.
    QString expectedPercent() const;
    // The typed text without blanks and without a trailing "%": what is judged and shown.
    static QString answerOf(const QString &typed);
    // Right when the answer is the chance (leading zeros aside); no answer when nothing
    // but blanks and a percent sign was typed.
    ChanceVerdict judgeChance(const QString &typed) const;

    // The spin: it starts on start (1..count).
    void startSpin(int start);
    bool spinning() const { return m_spinning; }
    // One step of the wheel: the number it shows now. Afterwards interval() is the wait
    // until the next step, and spinning() false once the wheel has stopped on it.
    int step();
    int interval() const { return m_interval; }
    // The number the wheel stands on (0 before it started).
    int shown() const { return m_shown; }
    // The number the wheel stops on when it starts on start.
    int stopsOn(int start) const;
    bool won() const { return !m_spinning && m_shown > 0 && hasTicket(m_shown); }

private:
    QList<bool> m_tickets;
    int m_position = 1;
    int m_interval = firstStepMs;
    int m_shown = 0;
    bool m_spinning = false;
};

} // namespace rooms
