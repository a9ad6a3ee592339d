/*
 * Implements the diagram room's rules with no screen: it maps rule-text ids to the three kinds and
 * each kind to its constants, draws four random values, derives their sum, largest, first position
 * of the largest, smallest and pie shares, builds each question from the room's text lines and
 * answer words, and judges a typed answer. Both drawValues and setValues end in derive, so m_data
 * always matches the values. questionAt only reads m_data, so values are set before questions are
 * built. judge, cutAnswer and leadingNumber are static and use only their arguments.
 */
#include "rooms/geometry/diag/DiagRules.h"

#include "platform/Random.h"

#include <algorithm>
#include <numeric>

namespace rooms {

DiagRules::DiagRules(DiagKind kind) : m_kind(kind)
{
    // Starting from four equal base values gives derived data before any draw: largestAt is 1 and
    // every share is 25.
    setValues({base(), base(), base(), base()});
}

std::optional<DiagKind> DiagRules::kindOf(const QString &ruleTextId)
{
    // Any other id yields no kind, and OpenDiagRoom then opens no room.
    if (ruleTextId == QLatin1String("RTdiastapel"))
        return DiagKind::Bars;
    if (ruleTextId == QLatin1String("RTdiacirkel"))
        return DiagKind::Pie;
    if (ruleTextId == QLatin1String("RTdialinje"))
        return DiagKind::Lines;
    return std::nullopt;
}

QString DiagRules::ruleTextId() const
{
    switch (m_kind) {
    case DiagKind::Bars: return QStringLiteral("RTdiastapel");
    case DiagKind::Pie: return QStringLiteral("RTdiacirkel");
    // Lines breaks out to the return after the switch, which also serves any value outside the
    // enum; the other switches below use the same shape.
    case DiagKind::Lines: break;
    }
    return QStringLiteral("RTdialinje");
}

int DiagRules::questionCount() const { return m_kind == DiagKind::Bars ? 5 : 4; }

int DiagRules::answerCode() const
{
    switch (m_kind) {
    case DiagKind::Bars: return 511;
    case DiagKind::Pie: return 512;
    case DiagKind::Lines: break;
    }
    return 513;
}

int DiagRules::base() const { return m_kind == DiagKind::Bars ? 4 : 100; }

int DiagRules::spread() const
{
    switch (m_kind) {
    case DiagKind::Bars: return 26;
    case DiagKind::Pie: return 250;
    case DiagKind::Lines: break;
    }
    return 600;
}

QString DiagRules::picture() const
{
    switch (m_kind) {
    case DiagKind::Bars: return QStringLiteral("zar602a");
    case DiagKind::Pie: return QStringLiteral("zar422");
    case DiagKind::Lines: break;
    }
    return QStringLiteral("zar212");
}

QString DiagRules::rightPicture() const
{
    switch (m_kind) {
    case DiagKind::Bars: return QStringLiteral("zar511");
    case DiagKind::Pie: return QStringLiteral("zar509");
    case DiagKind::Lines: break;
    }
    return QStringLiteral("zar512");
}

QString DiagRules::wrongPicture() const { return rightPicture() + QLatin1Char('g'); }

QString DiagRules::endSound(const QString &exitDirection) const
{
    if (m_kind == DiagKind::Lines)
        return QStringLiteral("pond");
    return exitDirection == QLatin1String("up") ? QStringLiteral("zarehaha") : QStringLiteral("haha");
}

// Each value is base plus a draw from 0..spread. The loop redraws while the first largest stands
// fourth. The raise is base / 5 in integer division: 100 / 5 = 20 for the pie and the line, which
// lifts the largest clear of every other value, but 4 / 5 = 0 for the bars, so equal tallest bars
// stay equal.
void DiagRules::drawValues()
{
    platform::Random &random = platform::Random::instance();
    std::array<int, 4> x{};
    int at = 0;
    do {
        for (int &v : x)
            v = base() + random.between(0, spread());
        at = int(std::max_element(x.begin(), x.end()) - x.begin()); // the first of equal ones
    } while (at == 3);
    x[std::size_t(at)] += base() / 5;
    setValues(x);
}

void DiagRules::setValues(const std::array<int, 4> &values)
{
    m_data.values = values;
    derive();
}

void DiagRules::derive()
{
    DiagData &d = m_data;
    d.sum = std::accumulate(d.values.begin(), d.values.end(), 0);
    const auto top = std::max_element(d.values.begin(), d.values.end());
    d.largest = *top;
    // largestAt counts from 1 and names the first of equal largest values. A value set through
    // setValues can still make it 4.
    d.largestAt = int(top - d.values.begin()) + 1;
    d.smallest = *std::min_element(d.values.begin(), d.values.end());
    d.percent = shares(d.values);
}

// Example: {1, 1, 1, 0} has sum 3, so the floors are 33, 33, 33, 0 with remainders 1, 1, 1, 0 and
// 99 given. The stable sort keeps equal remainders in index order, so the one point left goes to
// the first item: 34, 33, 33, 0. A sum of 0 or below returns even quarters.
std::array<int, 4> DiagRules::shares(const std::array<int, 4> &values)
{
    const long long sum = std::accumulate(values.begin(), values.end(), 0LL);
    std::array<int, 4> p{25, 25, 25, 25};
    if (sum <= 0)
        return p;
    std::array<long long, 4> rest{};
    int given = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        p[i] = int(100LL * values[i] / sum);
        rest[i] = 100LL * values[i] % sum;
        given += p[i];
    }
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&rest](std::size_t a, std::size_t b) { return rest[a] > rest[b]; });
    // The floors lose less than one point each, so at most 3 points are left; the k < 4 bound only
    // guards the index.
    for (int k = 0; k < 100 - given && k < 4; ++k)
        ++p[order[std::size_t(k)]];
    return p;
}

// C++ division truncates toward zero, so a negative remainder is moved up by den to floor the
// quotient first. Examples: 7/2 gives q 3, r 1, a tie on an odd q, so 4. 5/2 stays 2. -7/2 floors
// to -4 with r 1, a tie on an even q, so -4. A den of 0 would divide by zero.
int DiagRules::roundHalfEven(long long num, long long den)
{
    long long q = num / den;
    long long r = num % den;
    if (r < 0) {
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return int(q);
}

QStringList DiagRules::itemNames() const
{
    QStringList names;
    for (std::size_t i = 0; i < 4; ++i)
        names << (m_kind == DiagKind::Pie ? QString::number(m_data.percent[i]) + QLatin1Char('%') : QString::number(i + 1));
    return names;
}

// The hint follows the last question's lines: bars end at 22 so 23, the pie at 19 so 20, the line
// at 12 so 13. The two axis titles follow the hint.
int DiagRules::pressKeyLine() const
{
    switch (m_kind) {
    case DiagKind::Bars: return 23;
    case DiagKind::Pie: return 20;
    case DiagKind::Lines: break;
    }
    return 13;
}

namespace {
// Entries from..to inclusive; empty when from is past to.
QStringList linesOf(const std::function<QString(int)> &line, int from, int to)
{
    QStringList out;
    for (int k = from; k <= to; ++k)
        out << line(k);
    return out;
}

void setRange(DiagQuestion &q, int low, int high)
{
    q.rangeLow = low;
    q.rangeHigh = high;
}
} // namespace

// Any n outside the listed cases, 0 included, gets the kind's word question.
DiagQuestion DiagRules::questionAt(int n, const std::function<QString(int)> &line,
                                   const std::function<QStringList(int, int)> &words) const
{
    const DiagData &d = m_data;
    DiagQuestion q;
    q.number = n;
    const auto number = [](int v) { return QString::number(v); };
    switch (m_kind) {
    case DiagKind::Bars:
        switch (n) {
        case 1:
            q.lines = linesOf(line, 1, 6);
            q.accepted = {number(d.largest)};
            break;
        case 2:
            // Bars of equal height are all the tallest: any of their numbers is right.
            q.lines = linesOf(line, 8, 10);
            for (std::size_t i = 0; i < 4; ++i)
                if (d.values[i] == d.largest)
                    q.accepted << number(int(i) + 1);
            break;
        case 3:
            q.lines = linesOf(line, 12, 14);
            q.accepted = {number(d.smallest)};
            break;
        case 4:
            q.lines = linesOf(line, 16, 18);
            q.accepted = {number(d.sum)};
            break;
        default:
            q.lines = linesOf(line, 20, 22);
            q.letters = true;
            q.answerCode = answerCode();
            // words takes the room's code and the question number, here 5, and gives the accepted
            // words in slot order.
            q.accepted = words(answerCode(), 5);
            break;
        }
        break;
    case DiagKind::Pie:
        switch (n) {
        case 1:
            q.lines = linesOf(line, 1, 6);
            // The shares always add up to 100, so that is the answer; 99 and 101 are also taken.
            q.accepted = {QStringLiteral("100"), QStringLiteral("100%"), QStringLiteral("99"), QStringLiteral("101")};
            break;
        case 2: {
            q.lines = linesOf(line, 8, 10);
            q.letters = true;
            q.answerCode = answerCode();
            const QStringList colours = words(answerCode(), 2);
            // The colour word at the largest item's position comes first, when the list is long
            // enough, and the item's number is also taken. answerFor types the first one.
            if (d.largestAt <= colours.size())
                q.accepted << colours.at(d.largestAt - 1);
            q.accepted << number(d.largestAt);
            break;
        }
        case 3: {
            // The pupil works from the share the pie shows; the exact share of the
            // values gives nearly the same, and both are right within 5 percent.
            const int whole = pieWhole();
            q.lines << line(12) + QLatin1Char(' ') + number(whole) + QLatin1Char(' ');
            q.lines << linesOf(line, 13, 15);
            // Example: values {120, 200, 150, 130} give S 600 and whole 600; exact is 150 and the
            // labelled share 25 gives shown 150. 142.5 rounds to the even 142 and 157.5 to 158, so
            // any number from 142 to 158 is right.
            const int exact = roundHalfEven(1LL * d.values[2] * whole, d.sum);
            const int shown = d.percent[2] * whole / 100;
            q.accepted = {number(exact)};
            setRange(q, std::min(roundHalfEven(95LL * exact, 100), roundHalfEven(95LL * shown, 100)),
                     std::max(roundHalfEven(105LL * exact, 100), roundHalfEven(105LL * shown, 100)));
            break;
        }
        default:
            q.lines = linesOf(line, 17, 19);
            q.letters = true;
            q.answerCode = answerCode();
            q.accepted = words(answerCode(), 4);
            break;
        }
        break;
    case DiagKind::Lines:
        switch (n) {
        case 1:
            q.lines = linesOf(line, 1, 3);
            q.accepted = {number(d.largest)};
            // The point is read off the line's scale, so 25 either side of M counts.
            setRange(q, d.largest - 25, d.largest + 25);
            break;
        case 2:
            q.lines = linesOf(line, 5, 6);
            q.accepted = {number(d.largestAt)};
            break;
        case 3: {
            // The change is between the third and the second value, whichever is higher.
            const int change = std::abs(d.values[2] - d.values[1]);
            q.lines = linesOf(line, 8, 9);
            q.accepted = {number(change)};
            setRange(q, change - 30, change + 30);
            break;
        }
        default:
            q.lines = linesOf(line, 11, 12);
            q.letters = true;
            q.answerCode = answerCode();
            q.accepted = words(answerCode(), 4);
            break;
        }
        break;
    }
    return q;
}

// Examples: "  100 %" becomes "100"; "BAR CHART" becomes "BAR"; "100" has no space and stays
// whole. Only leading blanks are taken off first, so "100 " is cut to "100".
QString DiagRules::cutAnswer(const QString &typed)
{
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    const QString text = typed.mid(start);
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

std::optional<int> DiagRules::leadingNumber(const QString &text)
{
    qsizetype end = 0;
    // At most nine ASCII digits are read, so toInt always fits in an int. Other digits, such as
    // full-width ones, end the number. Example: "12AB" gives 12; "" gives nothing.
    while (end < text.size() && end < 9 && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    if (end == 0)
        return std::nullopt;
    return text.left(end).toInt();
}

namespace {
// The letters without their accents: some tables hold a word unaccented that a pupil
// types with its accent.
QString withoutAccents(const QString &text)
{
    // The decomposed form splits each accented letter into its base and non-spacing marks;
    // dropping the marks and composing again turns "É" into "E".
    const QString split = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(split.size());
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.normalized(QString::NormalizationForm_C);
}
} // namespace

DiagVerdict DiagRules::judge(const QString &typed, const DiagQuestion &question, const QString &masterAnswer)
{
    // Empty text never matches. The master answer counts only when set and is compared without
    // regard to case. Accepted answers are held in capitals, so the text is raised first.
    const auto matches = [&](const QString &text) {
        if (text.isEmpty())
            return false;
        if (!masterAnswer.isEmpty() && text.compare(masterAnswer, Qt::CaseInsensitive) == 0)
            return true;
        const QString upper = text.toUpper();
        return question.accepted.contains(upper) || question.accepted.contains(withoutAccents(upper));
    };
    qsizetype start = 0;
    while (start < typed.size() && typed.at(start) == QLatin1Char(' '))
        ++start;
    // A name of several words is accepted whole; cutting it would leave only its first ones.
    const QString whole = typed.mid(start);
    const QString cut = cutAnswer(typed);
    DiagVerdict v;
    const bool wholeRight = matches(whole);
    // The echo is the whole text when it matched, else the cut. Example: a line question with M
    // 500 takes 475..525; "490 M" matches nothing, its cut "490" lies in range, so it is right and
    // "490" is echoed.
    v.judged = wholeRight ? whole : cut;
    v.right = wholeRight || matches(cut);
    if (!v.right && question.hasRange()) {
        const std::optional<int> n = leadingNumber(cut);
        v.right = n && *n >= question.rangeLow && *n <= question.rangeHigh;
    }
    return v;
}

QString DiagRules::answerFor(const DiagQuestion &question, bool right)
{
    // A wrong answer and a question with nothing accepted both give "9999".
    if (!right || question.accepted.isEmpty())
        return QStringLiteral("9999");
    return question.accepted.first();
}

} // namespace rooms
