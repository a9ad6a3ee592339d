/*
 * Draws and judges the tasks of the mental-arithmetic rooms. The room id picks a HeadKind, and
 * HeadTasks draws one task at a time (sums, estimates, percentages or equations) with operands
 * bounded by the setup's limits from the game's one random generator. It formats the question with
 * blank padding, sets the kind's two layout nudges, and drawAll gathers taskCount tasks, keeping
 * answers distinct where the kind asks for it. The free functions judge what was typed against the
 * stored answer and build the mark shown after it. answerFromQuestion works the answer out again
 * from the question text alone. Every redraw loop stops after maxTries.
 */
#include "rooms/number/head/HeadTasks.h"

#include <QRegularExpression>

#include "platform/Random.h"

#include <QSet>
#include <cstdlib>

namespace rooms {

namespace {

// Uniform 1..n from the game's generator.
int uniform(int n) { return platform::Random::instance().between(1, std::max(1, n)); }

// A drawing rule that cannot be met (odd numbers in a room table) must not hang the
// room: after this many tries the last draw stands.
constexpr int maxTries = 10000;

// Counts the decimal digits of the magnitude, so 0 and -7 both give 1 and -250 gives 3.
int digits(int value)
{
    int n = 1;
    for (int v = std::abs(value); v >= 10; v /= 10)
        ++n;
    return n;
}

// The equations write a one-digit number with two blanks before it.
QString two(int value) { return (value >= 0 && value < 10 ? QStringLiteral("  ") : QString()) + QString::number(value); }

} // namespace

// A linear search through a fixed table; any id not in it gives HeadKind::None, which draw() turns
// into an empty task.
HeadKind headKind(const QString &id)
{
    static const QList<QPair<QString, HeadKind>> ids = {
        {QStringLiteral("RTadd"), HeadKind::Add},       {QStringLiteral("RTsub"), HeadKind::Sub},
        {QStringLiteral("RTmult"), HeadKind::Mult},     {QStringLiteral("RTdiv"), HeadKind::Div},
        {QStringLiteral("RTover"), HeadKind::Over},     {QStringLiteral("RTprocav"), HeadKind::ProcAv},
        {QStringLiteral("RTproc"), HeadKind::Proc},     {QStringLiteral("RTekva"), HeadKind::Ekva},
    };
    for (const auto &p : ids)
        if (p.first == id)
            return p.second;
    return HeadKind::None;
}

HeadTasks::HeadTasks(const HeadSetup &setup) : m_setup(setup), m_kind(headKind(setup.id)) {}

// Never yields 1: a draw of 1 becomes 2, so the result lies in 2..n, and it is always 2 when n is
// 1 or less. Estimation rooms shift it by ten, for example n = 50 gives 12..60.
int HeadTasks::DrawOperand(int n) const
{
    int v = uniform(n);
    if (v == 1)
        v = 2;
    if (m_kind == HeadKind::Over)
        v += 10;
    return v;
}

// Only these kinds make drawAll redraw a task whose answer is already in the set. Div, Over and
// Ekva may repeat answers.
bool HeadTasks::answersDiffer(HeadKind kind)
{
    return kind == HeadKind::Add || kind == HeadKind::Sub || kind == HeadKind::Mult || kind == HeadKind::ProcAv
        || kind == HeadKind::Proc;
}

bool HeadTasks::negativeAnswers(HeadKind kind) { return kind == HeadKind::Ekva; }

// Left-pads with blanks by digit count so that the numbers line up in columns. With range 50 and
// first set, 7 gets 4 + 4 = 8 blanks and 12 gets 2. With range 200, 7 gets 5 and 123 gets 2.
// Numbers with more digits than the branch expects get none.
QString HeadTasks::padded(int value, int range, bool first)
{
    const int d = digits(value);
    int blanks = 0;
    if (range >= 101) {
        blanks = d == 3 ? 2 : d == 2 ? 4 : d == 1 ? 5 : 0;
    } else {
        blanks = d == 2 ? 2 : d == 1 ? 4 : 0;
        if (first)
            blanks += 4;
    }
    return QString(blanks, QLatin1Char(' ')) + QString::number(value);
}

namespace {
// The words of the two percent kinds; a language not listed takes the Swedish ones.
struct PercentWords {
    const char *language;
    const char *percentOf;  // "RTprocav"
    const char *proportion; // "RTproc"
};
constexpr PercentWords percentWords[] = {
    {"swe", "% av ", " av "}, {"dan", "% af ", " af "}, {"isl", "% af ", " av "},
    {"eng", "% of ", " of "}, {"ger", "% von ", "von "}, {"fre", "% de ", " de "},
};

// Any language code not in the table falls back to the first entry.
const PercentWords &wordsOf(const QString &language)
{
    for (const PercentWords &w : percentWords)
        if (language == QLatin1String(w.language))
            return w;
    return percentWords[0];
}
} // namespace

QString HeadTasks::percentOfWord(const QString &language) { return QString::fromLatin1(wordsOf(language).percentOf); }

QString HeadTasks::proportionWord(const QString &language) { return QString::fromLatin1(wordsOf(language).proportion); }

// Rounds a / b to the nearest whole number, a half going to the even neighbour, for a non-negative
// a and a positive b; b must not be zero. For example 7/2 gives q = 3, r = 1, and q is odd, so 4;
// 5/2 stays 2; 8/3 has 2r = 4 > 3, so 3.
int HeadTasks::roundedQuotient(int a, int b)
{
    const int q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        return q + 1;
    return q;
}

// Used only to choose the padding width. The kinds whose first operand is drawn from limit1/10 are
// padded by that smaller range.
int HeadTasks::range() const
{
    switch (m_kind) {
    case HeadKind::Div:
    case HeadKind::ProcAv:
    case HeadKind::Proc:
        return m_setup.limit1 / 10;
    default:
        return m_setup.limit1;
    }
}

// Example for Add with limit1 = 50: first 7 and second 12 give "        7 +  12 =" with the answer
// "19". The operator string carries its own blanks for Mult.
HeadTask HeadTasks::arithmetic() const
{
    const int l1 = m_setup.limit1, l2 = m_setup.limit2;
    int first = 0, second = 0, answer = 0;
    QString op;
    switch (m_kind) {
    case HeadKind::Add:
        first = DrawOperand(l1);
        second = DrawOperand(l2);
        answer = first + second;
        op = QStringLiteral("+");
        break;
    case HeadKind::Sub:
        // The +5 keeps the minuend at 7 or more, so after the loop and its fallback the difference
        // is always at least 1.
        first = DrawOperand(l1) + 5;
        second = DrawOperand(l2);
        for (int i = 0; second >= first && i < maxTries; ++i)
            second = DrawOperand(l2);
        if (second >= first) // a second range far above the first: take the largest smaller one
            second = first - 1;
        answer = first - second;
        op = QStringLiteral("-");
        break;
    case HeadKind::Mult:
        first = DrawOperand(l1);
        second = DrawOperand(l2);
        answer = first * second;
        op = QStringLiteral("  x");
        break;
    default: { // division: the dividend is made from the quotient, so it always comes out whole
        // The quotient is drawn from limit1/10 and the dividend is built from it. The German rooms
        // write ":" for division, the others "/".
        const int q = DrawOperand(l1 / 10);
        second = DrawOperand(l2);
        first = q * second;
        answer = q;
        op = m_setup.language == QLatin1String("ger") ? QStringLiteral(":") : QStringLiteral("/");
        break;
    }
    }
    HeadTask t;
    t.question = padded(first, range(), true) + QLatin1Char(' ') + op + padded(second, range(), false)
        + QStringLiteral(" =");
    t.answer = QString::number(answer);
    return t;
}

// Each task picks one of the four operators with equal chance. The operands come from DrawOperand,
// which adds ten in this kind, so both start at 12. The question ends in " ^" instead of " =", and
// estimate holds the operator.
HeadTask HeadTasks::estimation() const
{
    static const QChar ops[] = {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('x'), QLatin1Char('/')};
    const QChar op = ops[uniform(4) - 1];
    int a = DrawOperand(m_setup.limit1), b = DrawOperand(m_setup.limit2);
    int answer = 0;
    switch (op.toLatin1()) {
    case '+':
        answer = a + b;
        break;
    case '-':
        if (b > a)
            std::swap(a, b);
        answer = a - b;
        break;
    case 'x':
        // The second factor is shrunk to b/10 + 5: for example 37 becomes 8, so the product stays
        // estimable.
        b = b / 10 + 5;
        answer = a * b;
        break;
    default:
        // Redraws both operands until a is more than ten times b, so the rounded quotient is at
        // least 10.
        for (int i = 0; 10 * b >= a && i < maxTries; ++i) {
            a = DrawOperand(m_setup.limit1);
            b = DrawOperand(m_setup.limit2);
        }
        answer = roundedQuotient(a, b);
        break;
    }
    HeadTask t;
    t.estimate = op;
    t.question = padded(a, range(), true) + QStringLiteral("  ") + op + padded(b, range(), false) + QStringLiteral(" ^");
    t.answer = QString::number(answer);
    return t;
}

// p is a multiple of 10 in 10..100 and b a multiple of 10 in 10..10*(limit1/10).
HeadTask HeadTasks::percent() const
{
    const int n = m_setup.limit1 / 10;
    int p = 10 * uniform(10), b = 10 * uniform(n);
    int answer = 0;
    QString op;
    if (m_kind == HeadKind::ProcAv) {
        answer = p * b / 100; // both are tens, so this is exact
        op = percentOfWord(m_setup.language);
    } else {
        // A whole percentage needs a base that divides 1000; in the smaller rooms the
        // part stays below the whole.
        for (int i = 0; (1000 % b != 0 || (n <= 100 && b <= p)) && i < maxTries; ++i) {
            p = 10 * uniform(10);
            b = 10 * uniform(n);
        }
        // Exact because b divides 1000 and p is a multiple of 10. For example p = 30 and b = 40
        // give 3000/40 = 75.
        answer = 100 * p / b;
        op = proportionWord(m_setup.language);
    }
    HeadTask t;
    t.question = padded(p, range(), true) + QLatin1Char(' ') + op + padded(b, range(), false) + QStringLiteral(" =");
    t.answer = QString::number(answer);
    return t;
}

// limit1 is the level here and sets which forms can come. Level 1 gives only form 1, 2 gives 1 or
// 2, 3 gives 3, and 4 gives 3 or 4. Level 5 gives form 4 one time in five, else 5. Level 6 gives
// 4, 5 or 6, each with chance 1/3. Level 7 and up gives 4 with chance 1/7 and 5, 6, 7 with 2/7
// each. Levels below 1 keep form 1.
int HeadTasks::drawEquationForm() const
{
    const int level = m_setup.limit1;
    int k = 1;
    switch (level) {
    case 1:
        k = 1;
        break;
    case 2:
        k = uniform(2);
        break;
    case 3:
        k = 3;
        break;
    case 4:
        k = 2 + uniform(2);
        break;
    case 5:
        k = uniform(5);
        if (k < 4)
            k = 5;
        break;
    case 6:
        k = uniform(6);
        if (k < 4)
            k += 3;
        break;
    default:
        if (level < 1)
            break;
        k = uniform(7);
        if (k < 5)
            k += 3;
        break;
    }
    return std::min(k, 7);
}

// limit2 bounds the operands. Forms are 1: x + a = c, 2: x - a = c, 3: ax = c, 4: x/a = b, 5: ax +
// b = c, 6: x/a + b = c, 7: a/x = b. Any other k is made form 7.
HeadTask HeadTasks::equation(int k) const
{
    const int r = m_setup.limit2;
    int a = 0, b = 0, c = 0, x = 0;
    HeadTask t;
    t.form = k;
    switch (k) {
    case 1:
        a = DrawOperand(r);
        c = DrawOperand(2 * r);
        // Redraws until c >= a, so x = c - a is never negative.
        for (int i = 0; c < a && i < maxTries; ++i) {
            a = DrawOperand(r);
            c = DrawOperand(2 * r);
        }
        x = c - a;
        t.question = QStringLiteral("  x + ") + two(a) + QStringLiteral(" = ") + two(c);
        break;
    case 2:
        a = DrawOperand(r);
        c = DrawOperand(2 * r);
        // The c >= a redraw applies only in rooms numbered below 50; elsewhere c may be smaller
        // than a.
        for (int i = 0; m_setup.roomNumber < 50 && c < a && i < maxTries; ++i) {
            a = DrawOperand(r);
            c = DrawOperand(2 * r);
        }
        x = c + a;
        t.question = QStringLiteral("  x - ") + two(a) + QStringLiteral(" = ") + two(c);
        break;
    case 3:
        a = DrawOperand(r);
        c = DrawOperand(3 * r);
        for (int i = 0; c % a != 0 && i < maxTries; ++i) {
            a = DrawOperand(r);
            c = DrawOperand(3 * r);
        }
        // If no divisible pair came up, c = a forces the answer 1.
        if (c % a != 0)
            c = a;
        x = c / a;
        t.question = QStringLiteral("    ") + two(a) + QStringLiteral("x = ") + two(c);
        break;
    case 4:
        a = DrawOperand(r);
        b = DrawOperand(r);
        x = a * b;
        t.question = QStringLiteral("    x /") + two(a) + QStringLiteral(" = ") + two(b);
        break;
    case 5:
        a = DrawOperand(16);
        b = DrawOperand(20);
        c = DrawOperand(60);
        // Redraws until a divides c - b, but c may be below b. For example a = 2, b = 10, c = 4
        // gives x = -3, which is why negativeAnswers allows a minus for Ekva.
        for (int i = 0; (c - b) % a != 0 && i < maxTries; ++i) {
            a = DrawOperand(16);
            b = DrawOperand(20);
            c = DrawOperand(60);
        }
        x = (c - b) / a;
        t.question = two(a) + QStringLiteral("x +") + two(b) + QStringLiteral(" = ") + QString::number(c);
        break;
    case 6:
        a = DrawOperand(r);
        b = DrawOperand(3 * r);
        c = DrawOperand(3 * r);
        // No redraw here: x is always whole, and it is negative whenever c < b.
        x = (c - b) * a;
        t.question = QStringLiteral("x/") + QString::number(a) + QStringLiteral(" + ") + two(b) + QStringLiteral(" =")
            + QString::number(c);
        break;
    default:
        t.form = 7;
        a = DrawOperand(r) + 1;
        b = DrawOperand(r);
        for (int i = 0; a % b != 0 && i < maxTries; ++i) {
            a = DrawOperand(r) + 1;
            b = DrawOperand(r);
        }
        // As in form 3, a failed search forces b = a and so x = 1.
        if (a % b != 0)
            b = a;
        x = a / b;
        t.question = QStringLiteral("    ") + two(a) + QStringLiteral("/x = ") + two(b);
        break;
    }
    t.answer = QString::number(x);
    return t;
}

// Sets the two layout offsets per kind: timed rooms, German percent questions and some equation
// forms take other values. For Ekva the base of 8 becomes -6 for form 1 at level 6 and up, 10 for
// forms 4 and 7, and 18 for form 6.
void HeadTasks::nudge(HeadTask &t) const
{
    const bool timed = m_setup.timed, ger = m_setup.language == QLatin1String("ger");
    switch (m_kind) {
    case HeadKind::Add:
        t.questionNudge = timed ? -10 : 5;
        t.answerNudge = 11;
        break;
    case HeadKind::Sub:
        t.questionNudge = timed ? -21 : -1;
        t.answerNudge = timed ? -19 : 1;
        break;
    case HeadKind::Mult:
        t.questionNudge = timed ? -30 : -10;
        t.answerNudge = timed ? -3 : 1;
        break;
    case HeadKind::Div:
        t.questionNudge = timed ? -21 : -1;
        t.answerNudge = timed ? -18 : 2;
        break;
    case HeadKind::Over:
        t.questionNudge = -5;
        t.answerNudge = -4;
        break;
    case HeadKind::ProcAv:
        t.questionNudge = ger ? -35 : -30;
        t.answerNudge = ger ? -14 : -9;
        break;
    case HeadKind::Proc:
        t.questionNudge = -30;
        t.answerNudge = 0;
        break;
    case HeadKind::Ekva:
        t.questionNudge = 8;
        if (t.form == 1 && m_setup.limit1 >= 6)
            t.questionNudge -= 14;
        else if (t.form == 4 || t.form == 7)
            t.questionNudge += 2;
        else if (t.form == 6)
            t.questionNudge += 10;
        t.answerNudge = 7;
        break;
    case HeadKind::None:
        break;
    }
}

HeadTask HeadTasks::draw() const
{
    HeadTask t;
    switch (m_kind) {
    case HeadKind::Over:
        t = estimation();
        break;
    case HeadKind::ProcAv:
    case HeadKind::Proc:
        t = percent();
        break;
    case HeadKind::Ekva:
        t = equation(drawEquationForm());
        break;
    // An unknown kind returns the default task without nudging.
    case HeadKind::None:
        return t;
    default:
        t = arithmetic();
        break;
    }
    nudge(t);
    return t;
}

// Always returns exactly taskCount tasks; a task whose answer could not be made distinct within
// maxTries is kept anyway.
QList<HeadTask> HeadTasks::drawAll() const
{
    QList<HeadTask> tasks;
    QSet<QString> answers;
    const bool differ = answersDiffer(m_kind);
    while (tasks.size() < taskCount) {
        HeadTask t = draw();
        for (int i = 0; differ && answers.contains(t.answer) && i < maxTries; ++i)
            t = draw();
        answers.insert(t.answer);
        tasks.append(t);
    }
    return tasks;
}

// --- judging -------------------------------------------------------------------

int readWhole(const QString &text, bool *hasDigits)
{
    // Reads an optional run of leading blanks, one sign, then digits up to the first non-digit, so
    // " -42x" gives -42. Text with no digits gives 0 and sets hasDigits false.
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    bool any = false;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        any = true;
        // Once the value reaches 1000000000, any further digits are read but no longer added.
        if (value < 1000000000LL)
            value = value * 10 + (text.at(i).unicode() - '0');
    }
    if (hasDigits)
        *hasDigits = any;
    return int(negative ? -value : value);
}

// For 150, 134 is wrong since 10 * 16 = 160 > 150, and 166 is wrong likewise. When the expected
// value is 0, only an exact 0 passes.
bool estimateRight(const QString &typed, const QString &expected)
{
    bool digitsTyped = false;
    const long long guess = readWhole(typed, &digitsTyped);
    const long long want = readWhole(expected);
    // An answer without a number is no estimate, even of a difference of nothing.
    if (!digitsTyped)
        return false;
    // Within a tenth either way, counted in whole numbers so that 135 and 165 are
    // right for 150 without any rounding of a decimal tenth.
    return 10 * std::llabs(guess - want) <= std::llabs(want);
}

// Adds a trailing "%" unless the text is empty or already ends with one.
QString percentInput(const QString &typed)
{
    if (typed.isEmpty() || typed.endsWith(QLatin1Char('%')))
        return typed;
    return typed + QLatin1Char('%');
}

// Only the judged text loses a trailing "%" for Proc; the shown text keeps what was typed.
HeadJudgement judgeHeadAnswer(HeadKind kind, const QString &typed, const QString &answer, const QString &masterAnswer)
{
    QString text = typed;
    if (kind == HeadKind::Proc && text.endsWith(QLatin1Char('%')))
        text.chop(1);
    // The first typed character, upper-cased, is compared with the whole master answer.
    const bool master = !text.isEmpty() && QString(text.at(0).toUpper()) == masterAnswer;
    HeadJudgement j;
    QString mark;
    if (kind == HeadKind::Over) {
        j.right = estimateRight(text, answer) || master;
        mark = j.right ? QStringLiteral("R") : QStringLiteral("-");
    } else {
        // A plain string comparison, so "019" is not right for "19".
        j.right = text == answer || master;
        mark = j.right ? QStringLiteral("R") : QStringLiteral(" ");
    }
    if (typed.isEmpty()) {
        mark.clear();
    } else {
        // At least one blank goes before the mark, and more are added until typed and mark
        // together are six characters. For example "19" that is right shows as "19   R".
        do
            mark.prepend(QLatin1Char(' '));
        while (typed.size() + mark.size() < 6);
    }
    j.mark = mark;
    j.shown = typed + mark;
    return j;
}

// Without letters, any character below ':' passes, which takes in digits, control keys and signs
// such as '+' and '%', except comma and point. The minus passes only when minusAllowed is set.
bool answerCharAllowed(QChar ch, bool lettersAllowed, bool minusAllowed)
{
    if (lettersAllowed)
        return true;
    if (ch == QLatin1Char('-'))
        return minusAllowed;
    return ch.unicode() < ':' && ch != QLatin1Char(',') && ch != QLatin1Char('.');
}

} // namespace rooms

namespace rooms {

// Works the answer out from the question text only. simplified() folds the padding to single
// blanks, and an empty string means the text could not be read.
QString answerFromQuestion(HeadKind kind, const QString &question)
{
    const QString q = question.simplified();
    const auto numbers = [](const QString &pattern, const QString &text) {
        QList<long long> n;
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
        if (m.hasMatch())
            for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                n << m.captured(i).toLongLong();
        return n;
    };
    if (kind == HeadKind::Ekva) {
        // Read without its blanks: a number of one digit stands after two of them.
        const QString bare = QString(q).remove(QLatin1Char(' '));
        struct Form {
            const char *pattern;
            long long (*solve)(long long, long long, long long);
        };
        static const Form forms[] = {
            {"^x\\+(\\d+)=(\\d+)$", [](long long a, long long c, long long) { return c - a; }},
            {"^x-(\\d+)=(\\d+)$", [](long long a, long long c, long long) { return c + a; }},
            {"^(\\d+)x=(\\d+)$", [](long long a, long long c, long long) { return a ? c / a : 0; }},
            {"^x/(\\d+)=(\\d+)$", [](long long a, long long b, long long) { return a * b; }},
            {"^(\\d+)x\\+(\\d+)=(-?\\d+)$", [](long long a, long long b, long long c) { return a ? (c - b) / a : 0; }},
            {"^x/(\\d+)\\+(\\d+)=(-?\\d+)$", [](long long a, long long b, long long c) { return (c - b) * a; }},
            {"^(\\d+)/x=(\\d+)$", [](long long a, long long b, long long) { return b ? a / b : 0; }},
        };
        // The patterns are tried in order and the first match decides. Integer division truncates,
        // and a zero divisor gives 0.
        for (const Form &f : forms) {
            const QList<long long> n = numbers(QString::fromLatin1(f.pattern), bare);
            if (!n.isEmpty())
                return QString::number(f.solve(n.value(0), n.value(1), n.value(2)));
        }
        return QString();
    }
    // Expects the two numbers with non-digits between them and a closing " =" or " ^".
    const QList<long long> n = numbers(QStringLiteral("^(\\d+)\\D+?(\\d+) [=^]$"), q);
    if (n.size() != 2)
        return QString();
    const long long a = n[0], b = n[1];
    // Skips the first number and takes the word after the next blank: "12 + 15 ^" gives "+".
    const QString op = q.mid(QString::number(a).size()).section(QLatin1Char(' '), 1, 1);
    switch (kind) {
    case HeadKind::Add:
        return QString::number(a + b);
    case HeadKind::Sub:
        return QString::number(a - b);
    case HeadKind::Mult:
        return QString::number(a * b);
    case HeadKind::Div:
        return b ? QString::number(a / b) : QString();
    case HeadKind::ProcAv:
        return QString::number(a * b / 100);
    case HeadKind::Proc:
        return b ? QString::number(100 * a / b) : QString();
    case HeadKind::Over:
        if (op == QLatin1String("+"))
            return QString::number(a + b);
        if (op == QLatin1String("-"))
            return QString::number(a - b);
        if (op == QLatin1String("x"))
            return QString::number(a * b);
        // Any operator other than "+", "-" or "x" is read as division and rounded as estimation()
        // rounds it.
        return b ? QString::number(HeadTasks::roundedQuotient(int(a), int(b))) : QString();
    default:
        return QString();
    }
}

} // namespace rooms
