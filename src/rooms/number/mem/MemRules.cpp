#include "rooms/number/mem/MemRules.h"

#include "platform/Random.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace rooms {

namespace {

using platform::random;

enum class Form { Product, Quotient, Sum, Difference };

// Whether value can be written in form with operands a pupil knows from the tables:
// factors and divisors 2..10, dividends up to 100 and minuends up to 99.
bool fits(Form form, int v)
{
    switch (form) {
    case Form::Product:
        for (int a = 2; a <= 10; ++a)
            if (v % a == 0 && v / a >= 2 && v / a <= 10)
                return true;
        return false;
    case Form::Quotient:
        return v >= 2 && v * 2 <= 100;
    case Form::Sum:
        return v >= 4 && v <= 100;
    case Form::Difference:
        return v >= 1 && v + 2 <= 99;
    }
    return false;
}

QString write(int a, const char *op, int b) { return QString::number(a) + QLatin1String(op) + QString::number(b); }

// One written form of value, with its operands drawn at random.
QString expression(Form form, int v)
{
    switch (form) {
    case Form::Product: {
        QList<int> factors;
        for (int a = 2; a <= 10; ++a)
            if (v % a == 0 && v / a >= 2 && v / a <= 10)
                factors << a;
        const int a = factors[random(int(factors.size()))];
        return write(a, "x", v / a);
    }
    case Form::Quotient: {
        int most = std::min(10, 100 / v);
        if (v * most == 100 && most == 10)
            most = 9; // "100/10" would not fit on a card
        const int b = 2 + random(most - 1);
        return write(v * b, "/", b);
    }
    case Form::Sum: {
        // Both parts at least 2, and neither longer than two digits.
        const int lo = std::max(2, v - 99);
        const int hi = std::min(v - 2, 99);
        const int a = lo + random(hi - lo + 1);
        return write(a, "+", v - a);
    }
    case Form::Difference: {
        // Up to 99, so that the card holds five characters at most.
        const int most = std::min(99 - v, 40);
        const int b = 2 + random(most - 1);
        return write(v + b, "-", b);
    }
    }
    return QString::number(v);
}

QList<Form> formsOf(int v)
{
    QList<Form> forms;
    for (Form f : {Form::Product, Form::Quotient, Form::Sum, Form::Difference})
        if (fits(f, v))
            forms << f;
    return forms;
}

// A value for a pair: half the time a product of the tables, else any from 5 to 60.
int drawValue()
{
    if (random(2) == 0)
        return (2 + random(9)) * (2 + random(9));
    return 5 + random(56);
}

} // namespace

MemRules::MemRules(int tries) : m_tries(tries), m_triesLeft(tries), m_triesBefore(tries) {}

void MemRules::deal()
{
    std::array<MemCard, places> cards{};
    QSet<int> values;
    for (int pair = 0; pair < pairs; ++pair) {
        int v = drawValue();
        while (values.contains(v))
            v = drawValue();
        values.insert(v);
        const QList<Form> forms = formsOf(v);
        const Form one = forms[random(int(forms.size()))];
        QString a = expression(one, v);
        QString b;
        if (random(2) == 0 || forms.size() < 2) {
            b = QString::number(v); // the plain number beside its sum
        } else {
            // Two ways of writing the same number, of different kinds.
            Form other = forms[random(int(forms.size()))];
            while (other == one)
                other = forms[random(int(forms.size()))];
            b = expression(other, v);
        }
        if (random(2) == 0)
            std::swap(a, b);
        cards[std::size_t(pair * 2)] = {a, v, pair};
        cards[std::size_t(pair * 2 + 1)] = {b, v, pair};
    }
    // Each card in turn goes to a free place drawn at random.
    std::array<MemCard, places> table{};
    std::array<bool, places> used{};
    for (const MemCard &c : cards) {
        int p = random(places);
        while (used[std::size_t(p)])
            p = random(places);
        used[std::size_t(p)] = true;
        table[std::size_t(p)] = c;
    }
    setCards(table);
}

void MemRules::setCards(const std::array<MemCard, places> &cards)
{
    m_cards = cards;
    m_gone.fill(false);
    m_triesLeft = m_tries;
    m_triesBefore = m_tries;
    m_cleared = 0;
    m_first = m_second = 0;
    m_judged = false;
    m_lastMatched = false;
}

const MemCard &MemRules::card(int p) const
{
    static const MemCard none;
    return p >= 1 && p <= places ? m_cards[std::size_t(p - 1)] : none;
}

bool MemRules::onTable(int p) const { return p >= 1 && p <= places && !m_gone[std::size_t(p - 1)]; }

bool MemRules::canTurn(int p) const { return !over() && onTable(p) && !turned(p) && m_second == 0; }

bool MemRules::turn(int p)
{
    if (!canTurn(p))
        return false;
    if (m_first == 0)
        m_first = p;
    else
        m_second = p;
    m_judged = false;
    return true;
}

bool MemRules::judge()
{
    if (m_first == 0 || m_second == 0 || m_judged || m_triesLeft <= 0)
        return false;
    m_judged = true;
    m_lastMatched = card(m_first).value == card(m_second).value;
    if (m_lastMatched) {
        m_gone[std::size_t(m_first - 1)] = true;
        m_gone[std::size_t(m_second - 1)] = true;
        m_cleared += 2;
    }
    m_triesBefore = m_triesLeft;
    --m_triesLeft;
    return true;
}

MemSettled MemRules::settle()
{
    if (m_first == 0 || m_second == 0)
        return {};
    // A pair whose release was never seen (a screen came in front) is judged now:
    // it cannot go face down without costing its try.
    judge();
    const MemSettled settled{true, m_lastMatched, m_first, m_second};
    m_first = m_second = 0;
    m_judged = false;
    return settled;
}

MemSettled MemRules::press(int p, bool *turnedNow)
{
    if (turnedNow)
        *turnedNow = false;
    // A card lying open takes no press: the second press of a double click on it
    // must not put the pair away before it has been seen.
    if (turned(p) || !onTable(p) || over())
        return {};
    const MemSettled settled = settle();
    const bool t = turn(p);
    if (turnedNow)
        *turnedNow = t;
    return settled;
}

std::optional<int> MemRules::valueOf(const QString &text)
{
    auto number = [](const QString &s) -> std::optional<int> {
        if (s.isEmpty() || s.size() > 3)
            return std::nullopt;
        for (QChar c : s)
            if (!c.isDigit())
                return std::nullopt;
        return s.toInt();
    };
    if (auto n = number(text))
        return n;
    for (QChar op : {QLatin1Char('x'), QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('-')}) {
        const qsizetype at = text.indexOf(op);
        if (at <= 0)
            continue;
        const auto a = number(text.left(at));
        const auto b = number(text.mid(at + 1));
        if (!a || !b)
            return std::nullopt;
        switch (op.toLatin1()) {
        case 'x': return *a * *b;
        case '+': return *a + *b;
        case '-': return *a - *b;
        default:
            if (*b == 0 || *a % *b != 0)
                return std::nullopt;
            return *a / *b;
        }
    }
    return std::nullopt;
}

} // namespace rooms
