/*
 * Keeps the lottery's tickets as one flag per question and does the arithmetic the screen needs:
 * the chance in whole percent, the judging of a typed chance, and a wheel that steps with a
 * growing wait until it stops. startSpin must come before step. stopsOn replays a spin on a copy
 * and leaves this one as it is.
 */
#include "rooms/number/term/LottRules.h"

namespace rooms {

// At least one slot, so count() is never zero for the division in expectedPercent or the wrap in
// step.
LottRules::LottRules(int count) : m_tickets(qMax(1, count), false) {}

void LottRules::setTicket(int question, bool held)
{
    if (question >= 1 && question <= count())
        m_tickets[question - 1] = held;
}

// A number out of range is no ticket, so a wheel still on 0 never counts as won.
bool LottRules::hasTicket(int number) const { return number >= 1 && number <= count() && m_tickets[number - 1]; }

int LottRules::ticketCount() const { return int(m_tickets.count(true)); }

QString LottRules::ticketList() const
{
    QString list;
    for (int i = 1; i <= count(); ++i)
        if (hasTicket(i))
            list += QString::number(i) + QStringLiteral("  ");
    return list;
}

// Adding half the count rounds halves up: 2 tickets of 7 give (200 + 3) / 7 = 29.
QString LottRules::expectedPercent() const
{
    // Ten questions make ten percent a ticket; rounded to whole percent for other counts.
    return QString::number((ticketCount() * 100 + count() / 2) / count());
}

QString LottRules::answerOf(const QString &typed)
{
    QString s = typed;
    s.remove(QLatin1Char(' '));
    if (s.endsWith(QLatin1Char('%')))
        s.chop(1);
    return s;
}

ChanceVerdict LottRules::judgeChance(const QString &typed) const
{
    QString s = answerOf(typed);
    if (s.isEmpty())
        return ChanceVerdict::NoAnswer;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return ChanceVerdict::Wrong;
    // "030" reads as "30"; a lone "0" is kept.
    while (s.size() > 1 && s.startsWith(QLatin1Char('0')))
        s.remove(0, 1);
    return s == expectedPercent() ? ChanceVerdict::Right : ChanceVerdict::Wrong;
}

void LottRules::startSpin(int start)
{
    m_position = qBound(1, start, count());
    m_interval = firstStepMs;
    m_shown = 0;
    m_spinning = true;
}

int LottRules::step()
{
    if (!m_spinning)
        return m_shown;
    m_shown = m_position;
    // Show the number, then move on, with count wrapping to 1. The wait becomes 45, 70, and so on,
    // so the 20th step reaches 520 and stops. With ten numbers, a spin from start ends on the
    // number before it: start 1 ends on 10.
    m_position = m_position % count() + 1;
    m_interval += stepGrowthMs;
    if (m_interval >= stopAtMs)
        m_spinning = false;
    return m_shown;
}

int LottRules::stopsOn(int start) const
{
    LottRules probe(count());
    probe.startSpin(start);
    while (probe.spinning())
        probe.step();
    return probe.shown();
}

} // namespace rooms
