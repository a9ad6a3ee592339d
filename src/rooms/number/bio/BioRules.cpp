#include "rooms/number/bio/BioRules.h"

#include "platform/Random.h"
#include "rooms/number/bio/BioFilm.h"

#include <QRegularExpression>
#include <QtEndian>

namespace rooms {

using bio::facts;

void BioRules::advance()
{
    if (lastQuestion())
        return;
    ++m_question;
    if (m_question == questionCount)
        m_days = platform::Random::instance().between(fewestDays, mostDays);
}

QStringList BioRules::accepted(int question, int days)
{
    switch (question) {
    case 1:
        return {QString::number(facts.camels)};
    case 2:
        return {QString::number(facts.palms)};
    case 3:
        return {QString::number(facts.fallen)};
    case 4: {
        // The signpost reads kilometres; the question asks for metres.
        const int metres = facts.signKm * 1000;
        return {QString::number(metres), QStringLiteral("%1.%2").arg(metres / 1000).arg(metres % 1000, 3, 10, QLatin1Char('0'))};
    }
    case 5:
        return {QString::number(facts.dayKm * days)};
    default:
        return {};
    }
}

QString BioRules::picture(int question)
{
    switch (question) {
    case 1:
    case 5:
        return QStringLiteral("zar216");
    case 2:
        return QStringLiteral("zar115a");
    case 3:
        return QStringLiteral("zar215");
    case 4:
        return QStringLiteral("zar213");
    default:
        return QString();
    }
}

QString BioRules::judgedText(const QString &typed)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    QString text = typed.mid(start);
    // Many pupils are taught to write large numbers in groups of three with a blank
    // between them: that is one number, not a number and something after it.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}( \\d{3})+$"));
    if (grouped.match(text).hasMatch())
        return text.remove(QLatin1Char(' '));
    const qsizetype cut = std::max(text.lastIndexOf(QLatin1Char(' ')), text.lastIndexOf(QLatin1Char('P')));
    return cut >= 0 ? text.left(cut) : text;
}

bool BioRules::judge(const QString &typed, const QStringList &accepted, const QString &masterAnswer)
{
    const QString judged = judgedText(typed);
    if (judged.isEmpty())
        return false;
    if (!masterAnswer.isEmpty() && judged == masterAnswer)
        return true;
    return accepted.contains(judged);
}

bool BioRules::filmHeaderSound(const QByteArray &head)
{
    if (head.size() < filmHeaderLength)
        return false;
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "AVI " || head.mid(12, 4) != "LIST" || head.mid(20, 4) != "hdrl"
        || head.mid(24, 4) != "avih")
        return false;
    // The main header: total frames, then (after four more words) width and height.
    const auto word = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    return word(48) > 0 && word(64) > 0 && word(68) > 0;
}

QString BioRules::answerFor(bool right) const
{
    const QStringList answers = accepted();
    if (answers.isEmpty())
        return QString();
    if (right)
        return answers.first();
    // One more than the answer is never right.
    return QString::number(answers.first().toLongLong() + 1);
}

} // namespace rooms
