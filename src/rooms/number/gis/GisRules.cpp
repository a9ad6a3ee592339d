#include "rooms/number/gis/GisRules.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rooms {

namespace {

// 1..n, uniform.
int rnd(int n) { return platform::Random::instance().next(n) + 1; }

// The known quantities 1..7: the speed of sound in air (m/s), water's boiling point in
// degrees Celsius and in degrees Fahrenheit, the Great Pyramid's height when new (whole
// metres), metres in a kilometre, centimetres in a metre, one radian in whole degrees.
constexpr std::array<int, GisRules::knownQuantities> quantityValues{340, 100, 212, 146, 1000, 100, 57};

} // namespace

GisRules::GisRules(int upper) : m_startUpper(std::max(1, upper)), m_upper(m_startUpper) {}

void GisRules::start() { start(platform::Random::instance().next(m_startUpper)); }

void GisRules::start(int secret)
{
    m_lower = 0;
    m_upper = m_startUpper;
    m_guesses = 0;
    m_won = false;
    m_secret = std::clamp(secret, 0, m_startUpper - 1);
}

int GisRules::knownQuantity(int j)
{
    return j >= 1 && j <= knownQuantities ? quantityValues[std::size_t(j - 1)] : 0;
}

int GisRules::roundHalfEven(double x)
{
    // nearbyint follows the rounding mode, which is to nearest with ties to even.
    return int(std::nearbyint(x));
}

bool GisRules::drawOnce(const GisWords &words, GisClue &clue) const
{
    const int r = platform::Random::instance().next(15);
    const int U = m_upper;
    const int D = m_lower;
    const QString sp = QStringLiteral(" ");
    clue.kind = r;
    switch (r) {
    case 0:
        if (U - D < 1)
            return false;
        clue.value = D + rnd(U - D);
        clue.expression = QString::number(clue.value);
        return true;
    case 1:
    case 2: {
        const int a = rnd(U), b = rnd(U);
        clue.value = a + b;
        clue.expression = QStringLiteral("%1 + %2").arg(a).arg(b);
        return true;
    }
    case 3: {
        const int a = rnd(U), b = rnd(U), c = rnd(U);
        clue.value = a + b - c;
        clue.expression = QStringLiteral("%1 + %2 - %3").arg(a).arg(b).arg(c);
        return true;
    }
    case 4:
    case 5: {
        const int a = rnd(12), b = rnd(100);
        clue.value = a * b;
        clue.expression = QStringLiteral("%1 x %2").arg(a).arg(b);
        return true;
    }
    case 6:
    case 7: {
        // A low upper limit leaves no number to square: another kind is drawn.
        if (U / 30 < 1)
            return false;
        const int c = rnd(U / 30);
        clue.value = c * c;
        clue.expression = words.square + sp + QString::number(c);
        return true;
    }
    case 8: {
        const int c = rnd(11);
        clue.value = c * c * c;
        clue.expression = words.cube + sp + QString::number(c);
        return true;
    }
    case 9: {
        const int b = rnd(200);
        clue.value = b;
        clue.expression = words.root + sp + QString::number(b * b);
        return true;
    }
    case 10:
    case 11: {
        if (U / 3 < 1)
            return false;
        const int c = rnd(U / 3);
        clue.value = roundHalfEven(std::numbers::pi * c);
        clue.expression = QStringLiteral("pi x %1").arg(c);
        return true;
    }
    case 12:
    case 13: {
        const int j = rnd(knownQuantities);
        clue.value = knownQuantity(j);
        clue.expression = words.quantities.value(j - 1);
        // A quantity without its words would be a clue no one can read.
        return !clue.expression.isEmpty();
    }
    default:
        return false;
    }
}

GisClue GisRules::nextClue(const GisWords &words)
{
    GisClue clue;
    // Only the secret left between the limits (the secret 0 after a guess of 1): no
    // value can lie strictly between them, and drawing would never end.
    if (m_upper - m_lower < 2) {
        clue.text = QStringLiteral("?");
        return clue;
    }
    // Kind 0 alone succeeds at least every other time, so this ends soon.
    while (!drawOnce(words, clue) || clue.value <= m_lower || clue.value >= m_upper) {
    }
    if (clue.value < m_secret) {
        clue.relation = GisClue::Relation::Below;
        clue.text = words.below + QStringLiteral(" ") + clue.expression;
        m_lower = clue.value;
    } else if (clue.value > m_secret) {
        clue.relation = GisClue::Relation::Above;
        clue.text = words.above + QStringLiteral(" ") + clue.expression;
        m_upper = clue.value;
    } else {
        // Written out it would give the secret away.
        clue.relation = GisClue::Relation::Same;
        clue.text = QStringLiteral("?");
    }
    return clue;
}

GisVerdict GisRules::guess(int value)
{
    ++m_guesses;
    if (value < m_secret) {
        m_lower = std::max(m_lower, value);
        return GisVerdict::Smaller;
    }
    if (value > m_secret) {
        m_upper = std::min(m_upper, value);
        return GisVerdict::Larger;
    }
    m_won = true;
    return GisVerdict::Right;
}

bool GisRules::readGuess(const QString &typed, const QString &masterAnswer, int secret, int *value)
{
    if (!masterAnswer.isEmpty() && typed.compare(masterAnswer, Qt::CaseInsensitive) == 0) {
        *value = secret;
        return true;
    }
    qsizetype i = 0;
    while (i < typed.size() && typed.at(i) == QLatin1Char(' '))
        ++i;
    long long n = 0;
    const qsizetype first = i;
    for (; i < typed.size() && typed.at(i) >= QLatin1Char('0') && typed.at(i) <= QLatin1Char('9'); ++i)
        n = std::min<long long>(n * 10 + typed.at(i).digitValue(), 1000000000LL);
    if (i == first)
        return false;
    *value = int(n);
    return true;
}

QString GisRules::signText(GisVerdict verdict)
{
    switch (verdict) {
    case GisVerdict::Smaller:
        return QStringLiteral("< X");
    case GisVerdict::Larger:
        return QStringLiteral("> X");
    case GisVerdict::Right:
        break;
    }
    return QStringLiteral("= X");
}

} // namespace rooms
