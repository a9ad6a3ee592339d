/*
 * Holds the angle room's rules: the constructor clamps the largest angle into 10..180, advance
 * draws a new angle for each of the six questions, judge reads a typed estimate through readNumber
 * and checks it against the angle or the master answer, and answerFor builds an estimate for a
 * scripted pupil.
 */
#include "rooms/geometry/vink/VinkRules.h"

#include "platform/Random.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rooms {

VinkRules::VinkRules(int maxAngle) : m_maxAngle(std::clamp(maxAngle, 10, 180)) {}

// Integer division truncates: r = 21 with maxAngle 90 gives 1890 / 360 = 5, and r = 360 gives
// maxAngle itself.
int VinkRules::angleOfDraw(int maxAngle, int r) { return r * maxAngle / 360; }

int VinkRules::drawAngle(int maxAngle)
{
    return angleOfDraw(maxAngle, lowestDraw + platform::random(highestDraw - lowestDraw + 1));
}

void VinkRules::advance()
{
    if (m_question >= questionCount)
        return;
    ++m_question;
    m_angle = drawAngle(m_maxAngle);
}

std::optional<double> VinkRules::readNumber(const QString &typed)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*$"));
    const QRegularExpressionMatch m = number.match(typed);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(1);
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

VinkVerdict VinkRules::judge(const QString &typed, int angle, const QString &masterAnswer)
{
    VinkVerdict verdict;
    verdict.value = readNumber(typed);
    if (verdict.value)
        verdict.right = *verdict.value >= angle - tolerance && *verdict.value <= angle + tolerance;
    // The master answer is compared as exact text only after the numeric check failed, so a text
    // that is no number can still be right.
    if (!verdict.right && !masterAnswer.isEmpty())
        verdict.right = typed == masterAnswer;
    return verdict;
}

QString VinkRules::answerFor(bool right) const
{
    if (right)
        return QString::number(int(std::lround(m_angle / 5.0)) * 5);
    // Well outside the tolerance on the side that stays a sensible angle.
    const int off = m_angle + 3 * tolerance <= 180 ? m_angle + 3 * tolerance : m_angle - 3 * tolerance;
    return QString::number(off);
}

} // namespace rooms
