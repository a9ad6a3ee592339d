/*
 * Builds the ten conversion tasks of the units room and judges typed answers exactly. Each task
 * comes from a table row with two unit names and a power-of-ten shift, or from a temperature
 * formula on level 4. scaled turns the number into a Decimal, so answers are compared as text:
 * Decimal::normalised on the typed side and Decimal::text on the expected side, both with a point.
 * advance draws the next number and builds its task. answerFor writes a right or a wrong answer to
 * that task.
 */
#include "rooms/number/term/TermRules.h"

#include "platform/Random.h"

#include <cmath>

namespace rooms {

namespace {
// A unit conversion by a power of ten: 10^shift.
struct Conversion {
    const char *from;
    const char *to;
    int shift;
};

// Lengths. A Swedish or Norwegian mil is ten kilometres; elsewhere tasks 6 and 7 use the
// decimetre with the same factors.
constexpr Conversion lengths[TermRules::taskCount] = {
    {"   m", "cm", 2},   {" cm", "mm", 1},   {"mm", "  m", -3}, {" km", "  m", 3}, {" dm", "  m", -1},
    {"mil", "  m", 4},   {" km", "mil", -1}, {" cm", "  m", -2}, {"mm", "\u00b5m", 3}, {" \u00b5m", "  m", -6},
};
constexpr Conversion lengthsWithoutMil[2] = {{" km", " dm", 4}, {" cm", " dm", -1}};

constexpr Conversion areas[TermRules::taskCount] = {
    {"  m\u00b2", "cm\u00b2", 4},  {" cm\u00b2", "mm\u00b2", 2},  {"mm\u00b2", "cm\u00b2", -2},
    {" km\u00b2", "  m\u00b2", 6}, {" dm\u00b2", "  m\u00b2", -2}, {"  m\u00b2", "dm\u00b2", 2},
    {" cm\u00b2", "  m\u00b2", -4}, {" ha", "  m\u00b2", 4},       {" km\u00b2", " ha", 2},
    {" dm\u00b2", "cm\u00b2", 2},
};

constexpr Conversion volumes[TermRules::taskCount] = {
    {"  m\u00b3", "dm\u00b3", 3}, {" cm\u00b3", "dm\u00b3", -3}, {"  m\u00b3", "cm\u00b3", 6}, {" dm\u00b3", "   l", 0},
    {"   l", " dl", 1},           {" dl", "   l", -1},           {" cl", "   l", -2},          {" ml", "   l", -3},
    {"   l", " ml", 3},           {" cm\u00b3", " ml", 0},
};

// Every language but the five listed keeps the mil.
bool usesMil(const QString &language)
{
    return language != QLatin1String("eng") && language != QLatin1String("dan") && language != QLatin1String("ger")
        && language != QLatin1String("fre") && language != QLatin1String("isl");
}

// Exact, without floating point: 150 mm to m (shift -3) gives {150, 3}, that is 0.15; 200 km to m
// (shift 3) gives {200000, 0}.
Decimal scaled(int n, int shift)
{
    Decimal d{n, 0};
    if (shift >= 0) {
        for (int k = 0; k < shift; ++k)
            d.digits *= 10;
    } else {
        d.decimals = -shift;
    }
    return d;
}
} // namespace

QString Decimal::text(QChar point) const
{
    QString s = QString::number(digits < 0 ? -digits : digits);
    if (decimals > 0) {
        // The zeros let a point go in: 45 with 3 decimals becomes "0045", then "0.045". 150 with 3
        // becomes "0.150", then "0.15". 100 with 1 becomes "10.", then "10". Zeros are cut only
        // after a point, so "2500" keeps its own.
        if (s.size() <= decimals)
            s = QString(decimals - s.size() + 1, QLatin1Char('0')) + s;
        s.insert(s.size() - decimals, point);
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(point))
            s.chop(1);
    }
    return digits < 0 ? QLatin1Char('-') + s : s;
}

QString Decimal::normalised(const QString &typed)
{
    QString s = typed.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    // A lone point or two points is no number; a minus or a letter fails the loop below.
    if (s.isEmpty() || s.count(QLatin1Char('.')) > 1 || s == QLatin1String("."))
        return {};
    for (QChar c : s)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return {};
    QString whole = point < 0 ? s : s.left(point);
    QString part = point < 0 ? QString() : s.mid(point + 1);
    // ".5", "0.5" and "00,50" all read "0.5", since an empty whole part becomes "0"; "5." reads
    // "5".
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (part.endsWith(QLatin1Char('0')))
        part.chop(1);
    return part.isEmpty() ? whole : whole + QLatin1Char('.') + part;
}

// A level outside 1..4 takes the nearest one.
TermRules::TermRules(int level, const QString &language) : m_level(qBound(1, level, 4)), m_language(language) {}

bool TermRules::startsTasks(const QString &ruleTextId)
{
    return ruleTextId == QLatin1String("RTenhet1") || ruleTextId == QLatin1String("RTenhet2")
        || ruleTextId == QLatin1String("RTenhet3") || ruleTextId == QLatin1String("RTbast");
}

int TermRules::drawNumber(int level, int i)
{
    // The integer division followed by doubling makes the Fahrenheit numbers of tasks 1..5 even.
    if (level == 4)
        return i <= 5 ? platform::random(200) / 3 * 2 + 70 : platform::random(80) + 10;
    return platform::Random::instance().between(1, 200);
}

TermTask TermRules::taskFor(int level, int i, int n, const QString &language)
{
    i = qBound(1, i, taskCount);
    TermTask t;
    t.number = n;
    if (level == 4) {
        // Rounded to whole degrees, halves up.
        if (i <= 5) {
            t.from = QStringLiteral("\u00b0F");
            t.to = QStringLiteral("\u00b0C");
            // floor(x + 0.5) rounds halves up, below zero too: 100 °F gives 37.78, so 38; 37 °C
            // gives 99.1, so 99.
            t.expected = {qint64(std::floor((n - 32) * 5.0 / 9.0 + 0.5)), 0};
        } else {
            t.from = QStringLiteral("\u00b0C");
            t.to = QStringLiteral("\u00b0F");
            t.expected = {qint64(std::floor(n * 1.8 + 32 + 0.5)), 0};
        }
        return t;
    }
    // Any level other than 2, 3 or 4 uses lengths.
    const Conversion *table = level == 2 ? areas : level == 3 ? volumes : lengths;
    Conversion c = table[i - 1];
    // Task 6 takes the first of these rows, task 7 the second.
    if (level == 1 && (i == 6 || i == 7) && !usesMil(language))
        c = lengthsWithoutMil[i - 6];
    t.from = QString::fromUtf8(c.from);
    t.to = QString::fromUtf8(c.to);
    t.expected = scaled(n, c.shift);
    return t;
}

void TermRules::advance()
{
    if (lastTask())
        return;
    // Incremented first, so the first call yields task 1 and index() runs 1..10.
    ++m_index;
    m_task = taskFor(m_level, m_index, drawNumber(m_level, m_index), m_language);
}

void TermRules::setTask(int index, const TermTask &task)
{
    m_index = index;
    m_task = task;
}

QString TermRules::questionText(const TermTask &task)
{
    const QString n = QString::number(task.number);
    // 5 gets four blanks, 42 two, and 150 none.
    const int pad = n.size() == 1 ? 4 : n.size() == 2 ? 2 : 0;
    return QString(pad, QLatin1Char(' ')) + n + QLatin1Char(' ') + task.from + QStringLiteral(" =");
}

bool TermRules::judge(const QString &typed, const TermTask &task, const QString &masterAnswer)
{
    // An empty master answer never matches. Only the typed text is raised to upper case, so the
    // master answer must already be upper case.
    if (!masterAnswer.isEmpty() && typed.toUpper() == masterAnswer)
        return true;
    const QString value = Decimal::normalised(typed);
    // Both sides use a point: normalised has turned a typed comma into one, and text() defaults to
    // it.
    return !value.isEmpty() && value == task.expected.text();
}

QString TermRules::answerFor(bool right, const QString &language) const
{
    // Every language but eng gets a comma.
    const bool comma = language != QLatin1String("eng");
    const QString value = m_task.expected.text(comma ? QLatin1Char(',') : QLatin1Char('.'));
    if (right)
        return value;
    // Off by a factor of ten: the slip a pupil makes.
    Decimal wrong = m_task.expected;
    // The same decimals with ten times the digits: 0.15 becomes 1.5. A zero value would stay zero,
    // so it becomes 1 instead.
    wrong.digits *= 10;
    if (wrong.digits == 0)
        wrong.digits = 1;
    return wrong.text(comma ? QLatin1Char(',') : QLatin1Char('.'));
}

} // namespace rooms
