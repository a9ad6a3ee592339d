/*
 * Builds the question tables of the four space rooms and judges typed answers against them. The
 * constructor picks one table by room. Each RymdQuestion either names an answer code, whose
 * accepted words come from the game's answer lists for a language, or carries fixed answers
 * computed from the puzzle facts. judge folds case, accents and digit grouping before comparing.
 * answerFor uses judge to pick an answer a pupil can type, right or wrong, and exitDirection and
 * fallbackRoom derive where the room leads from the count of right answers.
 */
#include "rooms/geometry/rymd/RymdRules.h"

#include "core/AnswerWords.h"
#include "rooms/kit/RoomForm.h"

#include <QRegularExpression>

namespace rooms {

using namespace rymd;

namespace {

QString number(int n) { return QString::number(n); }

QList<RymdQuestion> figureQuestions()
{
    QList<RymdQuestion> out;
    // One question per plane question, keeping its number; all use code 504, and only questions 3
    // and 5 take other text lines.
    for (const PlaneQuestion &q : planeQuestions()) {
        RymdQuestion r;
        r.number = q.question;
        r.answerCode = 504;
        r.lines = {0, 1};
        if (q.question == 3)
            r.lines = {2, 1};
        else if (q.question == 5)
            r.lines = {4, 3};
        out << r;
    }
    return out;
}

QList<RymdQuestion> solidQuestions()
{
    const QStringList pictures{QStringLiteral("zar206"), QStringLiteral("zar201"), QStringLiteral("zar205"),
                               pyramidPicture, QStringLiteral("zar202"), QStringLiteral("zar203")};
    QList<RymdQuestion> out;
    // The question number is the picture's index plus one; only question 6 shows a second line.
    for (int i = 0; i < pictures.size(); ++i) {
        RymdQuestion r;
        r.number = i + 1;
        r.picture = pictures[i];
        r.answerCode = 524;
        r.lines = {0, RymdLines::hidden};
        if (r.number == 6)
            r.lines = {1, 2};
        out << r;
    }
    return out;
}

QList<RymdQuestion> cubeQuestions()
{
    const CubePuzzle &c = cubePuzzle();
    const QString picture = QStringLiteral("zar200");
    QList<RymdQuestion> out;
    // q is reused, so each question keeps whatever the previous one set: the code 0 from question
    // 2 holds through question 5, and question 6 must clear fixed and lengthLabels itself.
    RymdQuestion q;
    q.picture = picture;

    q.number = 1;
    q.lines = {0, RymdLines::hidden};
    q.answerCode = 520;
    out << q;

    q.number = 2;
    q.lines = {1, RymdLines::hidden};
    // A zero code makes accepted() return the fixed answers instead of a word list.
    q.answerCode = 0;
    q.fixed = {number(c.faces())};
    out << q;

    q.number = 3;
    q.lines = {3, 2};
    q.fixed = {number(c.smallCubes())};
    out << q;

    q.number = 4;
    q.lines = {5, 4};
    q.fixed = {number(c.squares())};
    out << q;

    // The line above still tells of the small squares; the edges are measured.
    q.number = 5;
    q.lines = {6, RymdLines::keep};
    q.fixed = {number(c.volumeCm3())};
    q.lengthLabels = true;
    out << q;

    q.number = 6;
    q.lines = {7, RymdLines::hidden};
    q.fixed.clear();
    q.answerCode = 520;
    q.lengthLabels = false;
    q.clickForHelp = true;
    out << q;
    return out;
}

QList<RymdQuestion> goldQuestions()
{
    const GoldFacts &g = goldFacts();
    const QString picture = QStringLiteral("zar421");
    QList<RymdQuestion> out;
    RymdQuestion q;
    q.picture = picture;
    // digitsOnly carries through questions 1 to 5 because q is reused; question 6 sets it back.
    q.digitsOnly = true;

    q.number = 1;
    q.lines = {1, 0};
    q.fixed = {number(g.barsKg())};
    out << q;

    q.number = 2;
    q.lines = {2, RymdLines::hidden};
    q.fixed = {number(g.totalKg())};
    out << q;

    // About as many donkeys as whole loads, or enough of them for every kilogram.
    q.number = 3;
    q.lines = {3, RymdLines::hidden};
    q.fixed = {number(g.donkeysNeeded()), number(g.wholeLoads())};
    out << q;

    q.number = 4;
    q.lines = {4, RymdLines::hidden};
    q.fixed.clear();
    q.answerCode = 525;
    out << q;

    q.number = 5;
    q.lines = {5, RymdLines::hidden};
    // Question 5 inherits code 525 and its empty fixed list from question 4.
    out << q;

    // The pupil's own wish: whatever it is, it counts.
    q.number = 6;
    q.lines = {7, 6};
    q.answerCode = 0;
    q.fixed = {QStringLiteral("AH")};
    q.digitsOnly = false;
    q.anyAnswer = true;
    out << q;
    return out;
}

// The letters without their accents: a word typed with its accent matches a stored word
// without one ("SPHÈRE", "SPHERE"), and one typed without matches a stored accented one.
QString withoutAccents(const QString &text)
{
    // Decomposition splits an accented letter into the base letter and a combining mark; dropping
    // non-spacing marks keeps the base letter, and recomposition rebuilds what remains.
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}

// A number written in groups of three with spaces between ("1 600 000") as one number.
QString ungrouped(const QString &text)
{
    // Only a full match loses its spaces: "1 600 000" and "12 345" match, while "1600 000", "1 60"
    // and "10 KG" stay as typed.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}( \\d{3})+$"));
    if (grouped.match(text).hasMatch())
        return QString(text).remove(QLatin1Char(' '));
    return text;
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

bool typeable(const QString &answer, bool digitsOnly)
{
    // A lower-case letter makes the text differ from its upper-case form, so such an answer counts
    // as not typeable.
    if (answer.isEmpty() || answer.size() > RymdRules::answerLength || answer != answer.toUpper())
        return false;
    // The texts of the game are Windows-1252: a letter outside it cannot be stored, and
    // no pupil's keyboard of the seven languages needs one.
    static const QString beyondLatin1 = QStringLiteral("\u0152\u0153\u0160\u0161\u017D\u017E\u0178");
    for (QChar c : answer) {
        // With digitsOnly, a grouped number such as "1 600" fails on its space.
        if (digitsOnly && !c.isDigit())
            return false;
        if (c.unicode() > 0xFF && !beyondLatin1.contains(c))
            return false;
    }
    return true;
}

} // namespace

RymdRules::RymdRules(RymdRoom room) : m_room(room)
{
    switch (room) {
    case RymdRoom::Figures: m_questions = figureQuestions(); break;
    case RymdRoom::Solids: m_questions = solidQuestions(); break;
    case RymdRoom::Cube: m_questions = cubeQuestions(); break;
    case RymdRoom::Gold: m_questions = goldQuestions(); break;
    }
}

// The inverse of ruleTextId; an unknown id gives no room.
std::optional<RymdRoom> RymdRules::roomOf(const QString &ruleTextId)
{
    if (ruleTextId == figuresId)
        return RymdRoom::Figures;
    if (ruleTextId == solidsId)
        return RymdRoom::Solids;
    if (ruleTextId == cubeId)
        return RymdRoom::Cube;
    if (ruleTextId == goldId)
        return RymdRoom::Gold;
    return std::nullopt;
}

QString RymdRules::ruleTextId() const
{
    switch (m_room) {
    case RymdRoom::Figures: return figuresId;
    case RymdRoom::Solids: return solidsId;
    case RymdRoom::Cube: return cubeId;
    case RymdRoom::Gold: return goldId;
    }
    return QString();
}

int RymdRules::questionCount() const { return int(m_questions.size()); }

// The room's own code, the same one its tables use for word-list questions.
int RymdRules::answerCode() const
{
    switch (m_room) {
    case RymdRoom::Figures: return 504;
    case RymdRoom::Solids: return 524;
    case RymdRoom::Cube: return 520;
    case RymdRoom::Gold: return 525;
    }
    return 0;
}

const RymdQuestion &RymdRules::question(int number) const
{
    // A number out of range lands on the first or last question: 0 gives question 1, and 9 gives
    // the last.
    return m_questions[std::clamp(number, 1, questionCount()) - 1];
}

QString RymdRules::rightPicture() const
{
    switch (m_room) {
    case RymdRoom::Figures:
    case RymdRoom::Solids: return QStringLiteral("zar513");
    case RymdRoom::Cube: return QStringLiteral("zar510");
    case RymdRoom::Gold: return QStringLiteral("zar508");
    }
    return QString();
}

// "zar513" becomes "zar513g".
QString RymdRules::wrongPicture() const { return rightPicture() + QLatin1Char('g'); }

QStringList RymdRules::accepted(int number, const QString &language) const
{
    const RymdQuestion &q = question(number);
    if (q.answerCode != 0)
        return core::AnswerWords::answers(language, q.answerCode, q.number);
    return q.fixed;
}

QString RymdRules::cutAnswer(const QString &typed)
{
    const QString text = withoutLeadingBlanks(typed);
    // Drops the last blank and what follows it: "12 KG" becomes "12", "1 600 000" becomes "1 600",
    // and "12 " becomes "12".
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

RymdVerdict RymdRules::judge(const QString &typed, const QStringList &accepted, const QString &masterAnswer,
                             bool anyAnswer)
{
    const QString whole = withoutLeadingBlanks(typed);
    // Anything other than blanks counts, and the verdict keeps the text without its leading
    // blanks.
    if (anyAnswer)
        return {!whole.trimmed().isEmpty(), whole};
    // The accepted answers are folded once, in the same way as the typed text; empty entries are
    // dropped.
    QStringList folded;
    for (const QString &a : accepted)
        if (!a.isEmpty())
            folded << withoutAccents(a.toUpper());
    const auto matches = [&](const QString &text) {
        if (text.isEmpty())
            return false;
        // The master answer is compared as typed, without case, before any folding.
        if (!masterAnswer.isEmpty() && text.compare(masterAnswer, Qt::CaseInsensitive) == 0)
            return true;
        const QString upper = withoutAccents(ungrouped(text.toUpper()));
        return folded.contains(upper);
    };
    // A name of two words is accepted whole; cutting it would leave only its first word.
    if (matches(whole))
        return {true, whole};
    // A failed whole is retried without its last word: "1 600 000 KG" fails, then "1 600 000"
    // ungroups to "1600000".
    const QString cut = cutAnswer(typed);
    return {matches(cut), cut};
}

QString RymdRules::exitDirection(int correct) const { return kit::exitByCount(correct, questionCount()); }

int RymdRules::fallbackRoom(int correct) const
{
    // Only a room with no right answers has a fallback, 2 for Figures and 14 for Solids; otherwise
    // the result is 0.
    if (correct > 0)
        return 0;
    if (m_room == RymdRoom::Figures)
        return 2;
    if (m_room == RymdRoom::Solids)
        return 14;
    return 0;
}

QString RymdRules::answerFor(int number, const QString &language, bool right) const
{
    const RymdQuestion &q = question(number);
    const QStringList answers = accepted(number, language);
    // The first accepted answer that is typeable and passes judge; empty when there is none.
    if (right || q.anyAnswer) {
        for (const QString &a : answers)
            if (typeable(a, q.digitsOnly) && judge(a, answers, QString(), q.anyAnswer).right)
                return a;
        return QString();
    }
    // The first of three numbers that judge rejects; empty if all three are accepted.
    for (const QString &wrong : {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("99")})
        if (!judge(wrong, answers, QString()).right)
            return wrong;
    return QString();
}

} // namespace rooms
