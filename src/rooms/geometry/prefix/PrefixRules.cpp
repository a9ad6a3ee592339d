/*
 * Implements the rules of the prefix and sequence rooms apart from their screen. It maps rule-text
 * ids to rooms and back, steps a question counter from 0 up to 6, and picks which entries of the
 * text block each label shows. It fetches the accepted answers from the answer-word table in the
 * prefix rooms, or from the fixed arrays in the sequence rooms, and judges typed text against the
 * answer slots. The display helpers read the bracketed solution out of a line and put either a gap
 * or the solution in its place.
 */
#include "rooms/geometry/prefix/PrefixRules.h"

#include "core/AnswerWords.h"

#include <algorithm>

namespace rooms {

namespace {
const QString namesId = QStringLiteral("RTprefix1");
const QString valuesId = QStringLiteral("RTprefix2");
const QString sequence1Id = QStringLiteral("RTfoljd1");
const QString sequence2Id = QStringLiteral("RTfoljd2");

// The next number of each sequence; the room's text block shows the sequences that
// lead to them (the same numbers in every language).
const char *const sequence1Answers[PrefixRules::questionCount] = {"20", "18", "1000", "12", "9", "5"};
const char *const sequence2Answers[PrefixRules::questionCount] = {"125", "15", "25", "8", "120", "64"};

// The letters without their accents: some tables hold a word unaccented ("MILLIEME")
// that a pupil types with its accent.
QString withoutAccents(const QString &text)
{
    // Form D splits an accented letter into its base letter plus non-spacing marks, so dropping
    // the marks leaves the bare letter ("É" becomes "E" and an acute mark, then "E"); recomposing
    // to form C restores the usual form of every other character.
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}

QString withoutLeadingBlanks(const QString &typed)
{
    qsizetype start = 0;
    // Only space characters are stripped, and only at the front; trailing blanks are left for
    // cutAnswer's last-space cut to deal with.
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    return typed.mid(start);
}

// replace works on the by-value copy, so the caller's string is not changed.
QString commasToPoints(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }
} // namespace

PrefixRules::PrefixRules(PrefixRoom room) : m_room(room) {}

std::optional<PrefixRoom> PrefixRules::roomOf(const QString &ruleTextId)
{
    // The comparison is exact and case-sensitive; any other id gives nullopt, which OpenPrefixRoom
    // takes to mean there is no room to open.
    if (ruleTextId == namesId)
        return PrefixRoom::Names;
    if (ruleTextId == valuesId)
        return PrefixRoom::Values;
    if (ruleTextId == sequence1Id)
        return PrefixRoom::Sequence1;
    if (ruleTextId == sequence2Id)
        return PrefixRoom::Sequence2;
    return std::nullopt;
}

QString PrefixRules::ruleTextId() const
{
    switch (m_room) {
    case PrefixRoom::Names: return namesId;
    case PrefixRoom::Values: return valuesId;
    case PrefixRoom::Sequence1: return sequence1Id;
    case PrefixRoom::Sequence2: return sequence2Id;
    }
    return {};
}

int PrefixRules::answerCode() const
{
    switch (m_room) {
    case PrefixRoom::Names: return 506;
    case PrefixRoom::Values: return 507;
    // The sequence rooms have no table: a 0 makes accepted() and poseQuestion use the fixed arrays
    // instead.
    default: return 0;
    }
}

int PrefixRules::requiredCount(const QString &language) const
{
    if (m_room == PrefixRoom::Values && language == QLatin1String("nor"))
        return questionCount - 1;
    return questionCount;
}

void PrefixRules::advance()
{
    // Stops at 6, so a call after the last question leaves the counter where it is.
    if (m_question < questionCount)
        ++m_question;
}

PrefixLines PrefixRules::lines() const
{
    // The clamp reads the pre-question state 0 as question 1. For example, question 3 of a prefix
    // room gives quest3 = 6 and visa = 7, while question 3 of a sequence room gives visa = 3.
    const int q = std::clamp(m_question, 1, questionCount);
    PrefixLines l;
    if (prefixRoom()) {
        // The first question brings the two lines that say what to do; they stay up.
        if (q == 1) {
            l.quest1 = 0;
            l.quest2 = 1;
        }
        l.quest3 = 2 * q;
        l.visa = 2 * q + 1;
    } else {
        if (q == 1)
            l.quest1 = 0;
        l.visa = q;
    }
    return l;
}

// Prefix blocks hold entries 0 and 1 for the instructions and then pairs 2q and 2q+1, up to 13, so
// the press-key line is 14 and the block has 15 entries. Sequence blocks hold entry 0 and then
// displays 1..6, so the press-key line is 7 and the block has 8.
int PrefixRules::pressKeyLine() const { return prefixRoom() ? 2 * questionCount + 2 : questionCount + 1; }

int PrefixRules::blockLength() const { return pressKeyLine() + 1; }

QString PrefixRules::sequenceAnswer(PrefixRoom room, int question)
{
    // A question outside 1..6, including the 0 before the first question, gives an empty string.
    if (question < 1 || question > questionCount)
        return {};
    if (room == PrefixRoom::Sequence1)
        return QString::fromLatin1(sequence1Answers[question - 1]);
    if (room == PrefixRoom::Sequence2)
        return QString::fromLatin1(sequence2Answers[question - 1]);
    return {};
}

QStringList PrefixRules::accepted(const QString &language) const { return accepted(language, m_question); }

QStringList PrefixRules::accepted(const QString &language, int question) const
{
    if (const int code = answerCode())
        return core::AnswerWords::answers(language, code, question);
    // Without a table code, the single fixed next number is the only answer; an empty string gives
    // an empty list, not a list holding "".
    const QString next = sequenceAnswer(m_room, question);
    return next.isEmpty() ? QStringList() : QStringList{next};
}

QString PrefixRules::cutAnswer(const QString &typed)
{
    // For example "  12,5 cm" loses its leading blanks, is cut before its last space to "12,5",
    // and becomes "12.5"; "12 " becomes "12"; text with no space is kept whole.
    const QString text = withoutLeadingBlanks(typed);
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    return commasToPoints(space < 0 ? text : text.left(space));
}

PrefixVerdict PrefixRules::judge(const QString &typed, const QStringList &answerSlots, const QString &masterAnswer)
{
    const auto matches = [&](const QString &text) {
        // Empty text never matches, so an empty answer slot can never accept anything.
        if (text.isEmpty())
            return false;
        if (!masterAnswer.isEmpty() && text.compare(masterAnswer, Qt::CaseInsensitive) == 0)
            return true;
        const QString upper = text.toUpper();
        // The slots are matched only against the capitalised text, with and without its accents;
        // only the master answer is compared without regard to case.
        return answerSlots.contains(upper) || answerSlots.contains(withoutAccents(upper));
    };
    // An answer of two words ("DES MILLIEMES") is accepted whole; its cut would leave
    // only the first word.
    const QString whole = commasToPoints(withoutLeadingBlanks(typed));
    // The whole text is tried first and is reported as judged when it matches; otherwise the cut
    // is reported whether it is right or not.
    if (matches(whole))
        return {true, whole};
    const QString cut = cutAnswer(typed);
    return {matches(cut), cut};
}

QString PrefixRules::fireworkPicture(int rightSoFar) const
{
    if (!prefixRoom())
        return QStringLiteral("zar409");
    return rightSoFar >= 3 ? QStringLiteral("zar408h") : QStringLiteral("zar408v");
}

QString PrefixRules::answerFor(const QString &language, bool right) const
{
    const QStringList answers = accepted(language);
    if (right)
        return answers.value(0);
    // The wrong answer is the first of "7" and "77" that is not accepted, and "777" when both are;
    // a right answer is empty if the list is.
    for (const QString &wrong : {QStringLiteral("7"), QStringLiteral("77")})
        if (!answers.contains(wrong))
            return wrong;
    return QStringLiteral("777");
}

namespace display {

namespace {
struct Gap {
    qsizetype open = -1;
    qsizetype close = -1;
};
Gap findGap(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    // Only the first '[' and the first ']' after it count; a '[' with no closing bracket means the
    // line has no gap.
    const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char(']'), open);
    return close < 0 ? Gap{} : Gap{open, close};
}
QString lineBreaks(QString text) { return text.replace(QLatin1Char('|'), QLatin1Char('\n')); }
} // namespace

QString solution(const QString &line)
{
    const Gap g = findGap(line);
    // For "1 km = [1000] m", open is 7 and close is 12, so mid(8, 4) gives "1000".
    return g.open < 0 ? QString() : line.mid(g.open + 1, g.close - g.open - 1);
}

QString shown(const QString &line)
{
    const Gap g = findGap(line);
    if (g.open < 0)
        return lineBreaks(line);
    const QString inside = solution(line);
    // A single letter inside the brackets makes the gap a word gap: "[milli]" shows "___", while
    // "[20]" shows "?".
    const bool word = std::any_of(inside.begin(), inside.end(), [](QChar c) { return c.isLetter(); });
    QString out = line;
    // The length close - open + 1 takes the brackets out along with the solution.
    out.replace(g.open, g.close - g.open + 1, word ? QStringLiteral("___") : QStringLiteral("?"));
    return lineBreaks(out);
}

QString filled(const QString &line)
{
    const Gap g = findGap(line);
    if (g.open < 0)
        return lineBreaks(line);
    QString out = line;
    out.replace(g.open, g.close - g.open + 1, solution(line));
    return lineBreaks(out);
}

} // namespace display

} // namespace rooms
