/*
 * Carries the picture-question rules of one visit: advance counts the questions 1..5 and, in the
 * market, draws the weight at the second, while every accessor reads the current question's row of
 * the scene table through scene. accepted derives the answers from that row, from the answer-word
 * table or, for the market's price and change, from the drawn grams; judge compares a typed text
 * with the answer slots after trimming it and, failing that, after cutting it.
 */
#include "rooms/geometry/wind/WindRules.h"

#include "core/AnswerWords.h"
#include "platform/Random.h"

#include <algorithm>

namespace rooms {

using namespace wind;

WindRules::WindRules(WindRoom room) : m_room(room) {}

std::optional<WindRoom> WindRules::roomOf(const QString &ruleTextId)
{
    if (ruleTextId == windowsId)
        return WindRoom::Windows;
    if (ruleTextId == marketId)
        return WindRoom::Market;
    return std::nullopt;
}

QString WindRules::ruleTextId() const { return m_room == WindRoom::Windows ? windowsId : marketId; }

void WindRules::advance()
{
    if (m_question >= questionCount)
        return;
    ++m_question;
    // Drawn once, at question 2, and kept for question 3's change.
    if (m_room == WindRoom::Market && m_question == 2)
        m_grams = drawGrams();
}

int WindRules::drawGrams()
{
    // 1 + random(15) gives 1..15 and anything below lowestGrams is drawn again, so the result lies
    // in 8..15.
    int k = 0;
    do
        k = 1 + platform::random(15);
    while (k < lowestGrams);
    return k;
}

const Scene &WindRules::scene() const
{
    // Clamping makes the row of question 1 serve before the first advance.
    const Scene *s = wind::scene(ruleTextId(), std::clamp(m_question, 1, questionCount));
    Q_ASSERT(s);
    return *s;
}

QStringList WindRules::questionLines(const std::function<QString(int)> &line) const
{
    const int q = std::clamp(m_question, 1, questionCount);
    if (m_room == WindRoom::Windows) {
        // Three entries per question: question 2 reads entries 3, 4 and 5.
        const int first = 3 * (q - 1);
        return {line(first), line(first + 1), line(first + 2)};
    }
    // The market asks in two lines: the lower two labels, the top one stays hidden.
    const int first = 2 * (q - 1);
    // The weight is appended to the second line only: with 12 grams it ends in "12 g?".
    QString last = line(first + 1);
    if (q == 2) {
        // The line ends where the number goes: "What do you pay for" 12 " g?".
        if (!last.endsWith(QLatin1Char(' ')))
            last += QLatin1Char(' ');
        last += QString::number(m_grams) + QStringLiteral(" g?");
    }
    return {QString(), line(first), last};
}

int WindRules::pressKeyLine() const { return m_room == WindRoom::Windows ? 15 : 10; }

bool WindRules::lettersAllowed() const { return answerCode() != 0; }

int WindRules::answerCode() const
{
    const int code = scene().fact(facts::answerCode);
    // fact gives -1 for a row without an answer code, and that becomes 0.
    return code > 0 ? code : 0;
}

QStringList WindRules::accepted(const QString &language) const
{
    const Scene &s = scene();
    if (const int code = answerCode())
        return core::AnswerWords::answers(language, code, s.question);
    // With price per gram 5 and 12 grams: the price is "60", and the change from the banknote of
    // 100 is "40".
    if (m_room == WindRoom::Market && s.question == 2)
        return {QString::number(s.fact(facts::pricePerGram) * m_grams)};
    if (m_room == WindRoom::Market && s.question == 3)
        return {QString::number(s.fact(facts::note) - s.fact(facts::pricePerGram) * m_grams)};
    return s.answers;
}

QString WindRules::rightPicture() const
{
    return m_room == WindRoom::Windows ? QStringLiteral("zar503") : QStringLiteral("zar516");
}

QString WindRules::wrongPicture() const
{
    return m_room == WindRoom::Windows ? QStringLiteral("zar503g") : QStringLiteral("zar516g");
}

QString WindRules::cutAnswer(const QString &typed)
{
    qsizetype start = 0;
    // Example: "  75 g" loses its blanks, giving "75 g", then its last space and what follows,
    // giving "75"; a text without a space stays whole.
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    const QString text = typed.mid(start);
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

namespace {
// The letters without their accents: some tables hold a word unaccented ("EGYPTIENNE")
// that a pupil types with its accent.
QString withoutAccents(const QString &text)
{
    // Decomposition splits each accented letter into its base and a non-spacing mark, which is
    // dropped before recomposing: "É" becomes "E".
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}
} // namespace

WindVerdict WindRules::judge(const QString &typed, const QStringList &answerSlots, const QString &masterAnswer)
{
    const auto matches = [&](const QString &text) {
        if (text.isEmpty())
            return false;
        // The master answer matches in any case; the slots are compared with the text in capitals
        // and with those capitals stripped of accents.
        if (!masterAnswer.isEmpty() && text.compare(masterAnswer, Qt::CaseInsensitive) == 0)
            return true;
        const QString upper = text.toUpper();
        return answerSlots.contains(upper) || answerSlots.contains(withoutAccents(upper));
    };
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    // A name of two words is accepted whole; cutting it would leave only its first word.
    const QString whole = typed.mid(start);
    // The whole trimmed text is tried first; the cut text is tried only when the whole fails, and
    // the verdict carries whichever was compared last.
    if (matches(whole))
        return {true, whole};
    const QString cut = cutAnswer(typed);
    return {matches(cut), cut};
}

QString WindRules::answerFor(const QString &language, bool right) const
{
    const QStringList answers = accepted(language);
    if (right)
        return answers.value(0);
    // The first of "1", "2" that is not accepted, else "3": for the windows' second question ("7",
    // "6") it is "1".
    for (const QString &wrong : {QStringLiteral("1"), QStringLiteral("2")})
        if (!answers.contains(wrong))
            return wrong;
    return QStringLiteral("3");
}

} // namespace rooms
