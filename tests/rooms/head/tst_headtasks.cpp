/*
 * Exercises the head-arithmetic task generator HeadTasks and the free functions that judge and
 * filter typed answers. Each test builds a HeadSetup with setupOf and, where a draw is random,
 * first seeds the shared platform::Random singleton so that a failing case can be replayed by its
 * seed. numbersIn reads the operands back out of the question text, and solves checks equation
 * answers against them. Data-driven slots cover operand ranges per room, padding, operator words
 * per language, equation levels and forms, nudges, rounding, estimate tolerance, judging and the
 * characters allowed in input.
 */
#include "TestSupport.h"
#include "platform/Random.h"
#include "rooms/number/head/HeadTasks.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace rooms;

namespace {

// Collects every run of decimal digits in the text, in order, as ints. A minus sign is not part of
// a match, so "-3" yields 3. Text without digits gives an empty list, and the callers index n[0]
// and onward without checking its size.
QList<int> numbersIn(const QString &text)
{
    QList<int> n;
    // Static, so the pattern is built once and shared by every call.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        n << it.next().captured().toInt();
    return n;
}

// Fields not set here keep HeadSetup's own defaults; a setup is untimed, in "swe" and for room 1
// unless told otherwise.
HeadSetup setupOf(const QString &id, int limit1, int limit2, bool timed = false, const QString &lang = "swe",
                  int room = 1)
{
    HeadSetup s;
    s.id = id;
    s.limit1 = limit1;
    s.limit2 = limit2;
    s.timed = timed;
    s.language = lang;
    s.roomNumber = room;
    return s;
}

// Checks that x solves equation form k as its question states it.
bool solves(int k, const QList<int> &n, int x)
{
    // The numbers are read in question order: a, b and, for forms 5 and 6, c. Forms 4 and 6 also
    // demand exact division, because truncating division alone would accept too much. For example,
    // with form 4 and n = {3, 5}, x = 16 gives 16 / 3 == 5 but fails on 16 % 3. Form 7 tests x
    // against zero before using it as a divisor.
    switch (k) {
    case 1: return x + n[0] == n[1];
    case 2: return x - n[0] == n[1];
    case 3: return n[0] * x == n[1];
    case 4: return x % n[0] == 0 && x / n[0] == n[1];
    case 5: return n[0] * x + n[1] == n[2];
    case 6: return x % n[0] == 0 && x / n[0] + n[1] == n[2];
    case 7: return x != 0 && n[0] % x == 0 && n[0] / x == n[1];
    }
    // A form outside 1 to 7 never counts as solved.
    return false;
}

} // namespace

// Qt runs each private slot as a test function; a slot named X_data feeds rows to X.
class TestHeadTasks : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so each test starts from testsupport's initial
    // state.
    void init() { testsupport::initTest(); }

    // Every room of the table that uses the room: the numbers stay in their ranges,
    // the stored answer is the answer of the question shown, and answers do not repeat
    // where the kind forbids it.
    void roomsOfTheTable_data()
    {
        // The columns are read back by QFETCH in roomsOfTheTable under the same names and types.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("limit1");
        QTest::addColumn<int>("limit2");
        QTest::addColumn<int>("room");
        // Each row holds a room, a task id and its two limits. Rooms 22 and 40 appear twice with
        // different ids, so the row name carries both.
        const struct { int room; const char *id; int l1, l2; } rows[] = {
            {1, "RTadd", 12, 12},     {2, "RTsub", 12, 12},    {4, "RTmult", 8, 10},     {7, "RTadd", 100, 12},
            {9, "RTdiv", 100, 11},    {11, "RTover", 200, 10}, {14, "RTsub", 100, 20},   {16, "RTmult", 11, 11},
            {22, "RTadd", 100, 100},  {22, "RTover", 200, 20}, {24, "RTdiv", 80, 20},    {25, "RTprocav", 100, 140},
            {29, "RTekva", 1, 8},     {32, "RTadd", 200, 100}, {36, "RTprocav", 200, 100}, {37, "RTekva", 2, 30},
            {40, "RTover", 200, 200}, {40, "RTsub", 200, 50},  {43, "RTmult", 50, 10},   {45, "RTekva", 3, 40},
            {49, "RTproc", 200, 10},  {50, "RTekva", 4, 10},   {54, "RTdiv", 500, 15},   {55, "RTproc", 500, 10},
            {57, "RTsub", 200, 100},  {59, "RTekva", 5, 10},   {61, "RTmult", 100, 12},
        };
        for (const auto &r : rows)
            QTest::addRow("room %d %s", r.room, r.id) << QString(r.id) << r.l1 << r.l2 << r.room;
    }
    void roomsOfTheTable()
    {
        QFETCH(QString, id);
        QFETCH(int, limit1);
        QFETCH(int, limit2);
        QFETCH(int, room);
        // The kind is derived from the id; no row may map to HeadKind::None.
        const HeadTasks tasks(setupOf(id, limit1, limit2, false, "swe", room));
        const HeadKind kind = tasks.kind();
        QVERIFY(kind != HeadKind::None);
        // Inclusive on both ends.
        const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        // Forty seeds per row, reseeding before each drawAll so the ten tasks of a seed are
        // reproducible.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            platform::Random::instance().seed(seed);
            const QList<HeadTask> list = tasks.drawAll();
            QCOMPARE(list.size(), 10);
            // Reset per seed: uniqueness is only asked of the ten tasks of one draw.
            QSet<QString> answers;
            for (const HeadTask &t : list) {
                const QList<int> n = numbersIn(t.question);
                const int x = t.answer.toInt();
                const QString where = t.question + " -> " + t.answer;
                // The answer must be the canonical text of its own int, so leading noughts, blanks
                // or a plus sign fail this check.
                QCOMPARE(QString::number(x), t.answer); // plain decimal text
                switch (kind) {
                case HeadKind::Add:
                    // Operands start at 2, never 1; drawOperandCountsOneAsTwo shows 1 being drawn
                    // as 2.
                    QVERIFY2(in(n[0], 2, limit1) && in(n[1], 2, limit2) && x == n[0] + n[1], qPrintable(where));
                    break;
                case HeadKind::Sub:
                    // The minuend may exceed limit1 by up to 5, and the subtrahend is always the
                    // smaller number, so answers stay positive.
                    QVERIFY2(in(n[0], 7, limit1 + 5) && in(n[1], 2, limit2) && n[1] < n[0] && x == n[0] - n[1],
                             qPrintable(where));
                    break;
                case HeadKind::Mult:
                    QVERIFY2(in(n[0], 2, limit1) && in(n[1], 2, limit2) && x == n[0] * n[1], qPrintable(where));
                    break;
                case HeadKind::Div:
                    // The question reads dividend then divisor, and the quotient lies from 2 to
                    // limit1 / 10. For example, room 9 (100, 11) gives quotients 2 to 10 and
                    // divisors 2 to 11, so dividends reach at most 110.
                    QVERIFY2(in(n[1], 2, limit2) && n[0] == x * n[1] && in(x, 2, limit1 / 10), qPrintable(where));
                    break;
                // The estimate character picks the operation. Every estimate question ends in " ^"
                // rather than " =".
                case HeadKind::Over: {
                    const int a = n[0], b = n[1];
                    // Sums use operands from 12 to limit + 10; differences only need a >= b.
                    // Products keep b from 6 to (limit2 + 10) / 10 + 5, which for room 11 (limit2
                    // 10) is 6 to 7.
                    if (t.estimate == '+')
                        QVERIFY2(x == a + b && in(a, 12, limit1 + 10) && in(b, 12, limit2 + 10), qPrintable(where));
                    else if (t.estimate == '-')
                        QVERIFY2(a >= b && x == a - b, qPrintable(where));
                    else if (t.estimate == 'x')
                        QVERIFY2(in(b, 6, (limit2 + 10) / 10 + 5) && x == a * b, qPrintable(where));
                    else
                        QVERIFY2(10 * b < a && qAbs(2 * (a - x * b)) <= b, qPrintable(where));
                    QVERIFY(t.question.endsWith(" ^"));
                    break;
                }
                // Percent of an amount: both numbers are multiples of 10, the percent is 10 to 100
                // and the amount 10 to limit1, and the answer is exact. For example, 30 % of 70
                // gives 100 * 21 == 30 * 70.
                case HeadKind::ProcAv:
                    QVERIFY2(n[0] % 10 == 0 && in(n[0], 10, 100) && n[1] % 10 == 0 && in(n[1], 10, limit1)
                                 && 100 * x == n[0] * n[1],
                             qPrintable(where));
                    break;
                case HeadKind::Proc:
                    // Asks what percent a is of b, where b divides 1000 and a is 10 to 100, so x *
                    // b == 100 * a. For example, 25 of 50 gives 50.
                    QVERIFY2(1000 % n[1] == 0 && in(n[0], 10, 100) && x * n[1] == 100 * n[0], qPrintable(where));
                    // While limit1 / 10 is at most 100, the whole b must exceed the part a, which
                    // keeps answers under 100 %.
                    if (limit1 / 10 <= 100)
                        QVERIFY2(n[1] > n[0], qPrintable(where));
                    break;
                case HeadKind::Ekva:
                    // Equations carry their form on the task, and solves picks the check by it.
                    QVERIFY2(solves(t.form, n, x), qPrintable(where));
                    break;
                case HeadKind::None:
                    break;
                }
                // Only kinds for which answersDiffer holds are checked for repeats, but every
                // answer is recorded either way.
                if (HeadTasks::answersDiffer(kind))
                    QVERIFY2(!answers.contains(t.answer), qPrintable("repeated " + where));
                answers.insert(t.answer);
            }
        }
    }

    // At a range of 12, 24000 draws spread over twelve outcomes, 1 to 12, are about 2000 each.
    // Because 1 is reported as 2, value 2 collects about 4000, and the bounds allow roughly 15 %
    // either way.
    void drawOperandCountsOneAsTwo()
    {
        platform::Random::instance().seed(7);
        const HeadTasks add(setupOf("RTadd", 12, 12));
        QMap<int, int> seen;
        for (int i = 0; i < 24000; ++i)
            ++seen[add.DrawOperand(12)];
        // The smallest key proves 1 is never returned, and the largest key proves the upper bound.
        QCOMPARE(seen.firstKey(), 2);
        QCOMPARE(seen.lastKey(), 12);
        // 2 stands for both 1 and 2: about twice as often as any other value.
        QVERIFY2(seen[2] > 3400 && seen[2] < 4600, qPrintable(QString::number(seen[2])));
        QVERIFY(seen[7] > 1600 && seen[7] < 2400);

        // For an estimate room the same call returns 12 to 20 for a range of 10, matching the 12
        // to limit + 10 bounds of estimate sums above.
        const HeadTasks over(setupOf("RTover", 200, 10));
        for (int i = 0; i < 2000; ++i) {
            const int v = over.DrawOperand(10);
            QVERIFY(v >= 12 && v <= 20);
        }
    }

    // The rows give two blanks per missing digit for ranges up to 100. A first operand gets 8, 6
    // or 4 blanks before one, two or three digits, and a second operand gets 4 or 2. From range
    // 101 on, first and second are padded alike, with 5, 4 and 2 blanks before one, two and three
    // digits.
    void padding_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("first");
        QTest::addColumn<QString>("expected");
        QTest::newRow("room 1, first one-digit: eight blanks") << 7 << 12 << true << "        7";
        QTest::newRow("room 1, second one-digit: four blanks") << 7 << 12 << false << "    7";
        QTest::newRow("two digits, first") << 12 << 12 << true << "      12";
        QTest::newRow("two digits, second") << 12 << 100 << false << "  12";
        QTest::newRow("three digits in a small range") << 105 << 100 << true << "    105";
        QTest::newRow("range 101+: three digits") << 150 << 200 << true << "  150";
        QTest::newRow("range 101+: two digits") << 50 << 200 << false << "    50";
        QTest::newRow("range 101+: one digit") << 5 << 200 << true << "     5";
    }
    void padding()
    {
        QFETCH(int, value);
        QFETCH(int, range);
        QFETCH(bool, first);
        QFETCH(QString, expected);
        // padded is static and needs no HeadSetup.
        QCOMPARE(HeadTasks::padded(value, range, first), expected);
    }

    // The operator text sits between the two operands and may depend on the language; division
    // uses ":" in "ger" only.
    void operatorWords_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("div swe") << "RTdiv" << "swe" << " / ";
        QTest::newRow("div eng") << "RTdiv" << "eng" << " / ";
        QTest::newRow("div ger") << "RTdiv" << "ger" << " : ";
        QTest::newRow("mult") << "RTmult" << "eng" << "   x ";
        QTest::newRow("procav swe") << "RTprocav" << "swe" << " % av ";
        QTest::newRow("procav dan") << "RTprocav" << "dan" << " % af ";
        QTest::newRow("procav isl") << "RTprocav" << "isl" << " % af ";
        QTest::newRow("procav nor") << "RTprocav" << "nor" << " % av ";
        QTest::newRow("procav eng") << "RTprocav" << "eng" << " % of ";
        QTest::newRow("procav ger") << "RTprocav" << "ger" << " % von ";
        QTest::newRow("procav fre") << "RTprocav" << "fre" << " % de ";
        QTest::newRow("proc swe") << "RTproc" << "swe" << "  av ";
        QTest::newRow("proc dan") << "RTproc" << "dan" << "  af ";
        QTest::newRow("proc isl") << "RTproc" << "isl" << "  av ";
        QTest::newRow("proc eng") << "RTproc" << "eng" << "  of ";
        QTest::newRow("proc ger") << "RTproc" << "ger" << " von ";
        QTest::newRow("proc fre") << "RTproc" << "fre" << "  de ";
    }
    void operatorWords()
    {
        QFETCH(QString, id);
        QFETCH(QString, language);
        QFETCH(QString, word);
        platform::Random::instance().seed(3);
        // One seeded draw with limits 200 and 10 is enough, since only the operator text is
        // checked.
        const HeadTask t = HeadTasks(setupOf(id, 200, 10, false, language)).draw();
        // The word must follow a digit, and any blanks of the second operand's padding may come
        // before its first digit.
        QVERIFY2(t.question.contains(QRegularExpression("\\d" + QRegularExpression::escape(word) + " *\\d")),
                 qPrintable(t.question));
        // Ordinary questions end in " =", unlike estimate questions, which end in " ^".
        QVERIFY(t.question.endsWith(" ="));
    }

    // Which forms each level gives, and that every one of them turns up.
    void equationLevels_data()
    {
        // For RTekva, limit1 is the level; forms are 1 to 7.
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("forms");
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("2") << 2 << QList<int>{1, 2};
        QTest::newRow("3") << 3 << QList<int>{3};
        QTest::newRow("4") << 4 << QList<int>{3, 4};
        QTest::newRow("5") << 5 << QList<int>{4, 5};
        QTest::newRow("6") << 6 << QList<int>{4, 5, 6};
        QTest::newRow("7") << 7 << QList<int>{4, 5, 6, 7};
        // Levels above 7 give the same forms as level 7.
        QTest::newRow("9 counts as 7") << 9 << QList<int>{4, 5, 6, 7};
    }
    void equationLevels()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, forms);
        platform::Random::instance().seed(11);
        const HeadTasks tasks(setupOf("RTekva", level, 10));
        QSet<int> seen;
        // Comparing sets after 600 draws fails on a form that should not appear and on one that
        // never turned up.
        for (int i = 0; i < 600; ++i)
            seen.insert(tasks.drawEquationForm());
        QCOMPARE(seen, QSet<int>(forms.begin(), forms.end()));
    }

    // Each of the seven forms: the text as it stands and an answer that solves it.
    // N stands for a number of one digit after two blanks, or of two digits.
    void equationForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("pattern");
        // Form 2 is tried in one room below 50 and one from 50 on, because their operands obey
        // different rules, as checked further down.
        QTest::newRow("1") << 1 << 29 << "^  x \\+ N = N$";
        QTest::newRow("2 below room 50") << 2 << 37 << "^  x - N = N$";
        QTest::newRow("2 from room 50") << 2 << 59 << "^  x - N = N$";
        QTest::newRow("3") << 3 << 45 << "^    Nx = N$";
        QTest::newRow("4") << 4 << 50 << "^    x /N = N$";
        QTest::newRow("5: c unpadded") << 5 << 59 << "^Nx \\+N = \\d+$";
        QTest::newRow("6: a and c unpadded") << 6 << 59 << "^x/\\d+ \\+ N =\\d+$";
        QTest::newRow("7") << 7 << 59 << "^    N/x = N$";
    }
    void equationForms()
    {
        QFETCH(int, form);
        QFETCH(int, room);
        QFETCH(QString, pattern);
        // Each N becomes "two blanks and one digit" or "two digits". replace changes the fetched
        // copy in place, so the original row data stays as written.
        const QRegularExpression re(pattern.replace("N", "(  \\d|\\d\\d)"));
        // The level matters little here, since equation(form) is asked for one form directly; the
        // room selects the room-dependent rules.
        const HeadTasks tasks(setupOf("RTekva", 5, 10, false, "swe", room));
        bool below = false, zero = false;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            // The returned task must record the form it was asked for.
            const HeadTask t = tasks.equation(form);
            QCOMPARE(t.form, form);
            QVERIFY2(re.match(t.question).hasMatch(), qPrintable(t.question));
            const QList<int> n = numbersIn(t.question);
            const int x = t.answer.toInt();
            QVERIFY2(solves(form, n, x), qPrintable(t.question + " -> " + t.answer));
            // The end-to-end player reads the same answer off the screen.
            QCOMPARE(answerFromQuestion(HeadKind::Ekva, t.question), t.answer);
            // Gathered over all 300 seeds, then checked once after the loop.
            below |= x < 0;
            zero |= x == 0;
            // Below room 50, in x - a = c, c is never smaller than a.
            if (form == 2 && room < 50)
                QVERIFY(n[1] >= n[0]);
        }
        // Forms 5 and 6 may ask for a negative number; only they and form 1 for nought.
        QCOMPARE(below, form == 5 || form == 6);
        // Every form other than 1, 5 and 6 must never give nought as an answer.
        if (form != 1 && form != 5 && form != 6)
            QVERIFY(!zero);
    }

    void negativeEquationsAreSolvable()
    {
        // x +b = c with c below b: the answer is negative and must still solve the equation.
        const HeadTasks tasks(setupOf("RTekva", 5, 10, false, "swe", 59));
        int negatives = 0;
        for (quint32 seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            // Both forms are drawn for each seed, so 600 equations are checked in all.
            for (int form : {5, 6}) {
                const HeadTask t = tasks.equation(form);
                const QList<int> n = numbersIn(t.question);
                QVERIFY2(solves(form, n, t.answer.toInt()), qPrintable(t.question + " -> " + t.answer));
                // startsWith gives a bool, which adds 0 or 1 to the count.
                negatives += t.answer.startsWith('-');
            }
        }
        QVERIFY(negatives > 0);
        // negativeAnswers marks the kinds whose answers may be negative: equations do, subtraction
        // does not.
        QVERIFY(HeadTasks::negativeAnswers(HeadKind::Ekva));
        QVERIFY(!HeadTasks::negativeAnswers(HeadKind::Sub));
    }

    // Each row gives a kind, timing and language, and the questionNudge and answerNudge the drawn
    // task must carry. A level of 0 means the room's limit1 is 200.
    void nudges_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("answer");
        QTest::newRow("add") << "RTadd" << false << "swe" << 0 << 5 << 11;
        QTest::newRow("add timed") << "RTadd" << true << "swe" << 0 << -10 << 11;
        QTest::newRow("sub") << "RTsub" << false << "swe" << 0 << -1 << 1;
        QTest::newRow("sub timed") << "RTsub" << true << "swe" << 0 << -21 << -19;
        QTest::newRow("mult") << "RTmult" << false << "swe" << 0 << -10 << 1;
        QTest::newRow("mult timed") << "RTmult" << true << "swe" << 0 << -30 << -3;
        QTest::newRow("div") << "RTdiv" << false << "swe" << 0 << -1 << 2;
        QTest::newRow("div timed") << "RTdiv" << true << "swe" << 0 << -21 << -18;
        QTest::newRow("over timed") << "RTover" << true << "swe" << 0 << -5 << -4;
        QTest::newRow("procav") << "RTprocav" << false << "eng" << 0 << -30 << -9;
        QTest::newRow("procav ger") << "RTprocav" << false << "ger" << 0 << -35 << -14;
        QTest::newRow("proc") << "RTproc" << false << "ger" << 0 << -30 << 0;
        QTest::newRow("ekva form 1") << "RTekva" << false << "swe" << 1 << 8 << 7;
        QTest::newRow("ekva form 3") << "RTekva" << false << "swe" << 3 << 8 << 7;
    }
    void nudges()
    {
        QFETCH(QString, id);
        QFETCH(bool, timed);
        QFETCH(QString, language);
        QFETCH(int, level);
        QFETCH(int, question);
        QFETCH(int, answer);
        // No seed is set, so each nudge must not depend on the draw. The two RTekva rows use
        // levels 1 and 3, which give only form 1 and only form 3 respectively.
        const HeadTask t = HeadTasks(setupOf(id, level ? level : 200, 10, timed, language)).draw();
        QCOMPARE(t.questionNudge, question);
        QCOMPARE(t.answerNudge, answer);
    }

    void equationNudgesByForm()
    {
        // Forms 4 and 7 move 2 more, form 6 10 more, form 1 from level 6 on 14 less.
        QMap<int, int> byForm;
        // Level 7 draws forms 4 to 7. byForm keeps the nudge of the last task seen for each form;
        // value gives 0 for a form never drawn, which would fail the comparisons below.
        const HeadTasks level7(setupOf("RTekva", 7, 10));
        for (quint32 seed = 1; seed <= 200; ++seed) {
            platform::Random::instance().seed(seed);
            const HeadTask t = level7.draw();
            byForm[t.form] = t.questionNudge;
        }
        QCOMPARE(byForm.value(5), 8);
        QCOMPARE(byForm.value(6), 18);
        QCOMPARE(byForm.value(7), 10);
        const HeadTasks level4(setupOf("RTekva", 4, 10));
        for (quint32 seed = 1; seed <= 50; ++seed) {
            platform::Random::instance().seed(seed);
            const HeadTask t = level4.draw();
            // At level 4 only forms 3 and 4 occur: form 3 has the base nudge of 8, and form 4 has
            // 2 more.
            QCOMPARE(t.questionNudge, t.form == 4 ? 10 : 8);
        }
    }

    void impossibleUniquenessDoesNotHang()
    {
        // Only one sum exists: the room still gets its ten tasks.
        const QList<HeadTask> list = HeadTasks(setupOf("RTadd", 2, 2)).drawAll();
        // With both limits at 2, both operands are always 2. drawAll must therefore give up on
        // uniqueness and still return ten tasks, all with the answer 4.
        QCOMPARE(list.size(), 10);
        for (const HeadTask &t : list)
            QCOMPARE(t.answer, QString("4"));
        // An id that names no kind yields HeadKind::None.
        QCOMPARE(HeadTasks(setupOf("RTnothing", 2, 2)).kind(), HeadKind::None);
    }

    void roundedQuotient_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        // The quotient is rounded to the nearest whole, and a tie goes to the even neighbour. So
        // 31 / 4 = 7.75 gives 8, 25 / 2 = 12.5 gives 12, and 35 / 2 = 17.5 gives 18.
        QTest::newRow("below half") << 31 << 4 << 8;
        QTest::newRow("above half") << 35 << 4 << 9;
        QTest::newRow("half to even, down") << 25 << 2 << 12;
        QTest::newRow("half to even, up") << 35 << 2 << 18;
        QTest::newRow("exact") << 150 << 15 << 10;
    }
    void roundedQuotient()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        QCOMPARE(HeadTasks::roundedQuotient(a, b), expected);
    }

    void estimate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("right");
        // An estimate is right within 10 % of the expected value, ends included: for 150 that is
        // 135 to 165.
        QTest::newRow("150: 135") << "135" << "150" << true;
        QTest::newRow("150: 165") << "165" << "150" << true;
        QTest::newRow("150: 150") << "150" << "150" << true;
        QTest::newRow("150: 134") << "134" << "150" << false;
        QTest::newRow("150: 166") << "166" << "150" << false;
        // Leading blanks are skipped and anything after the number is ignored.
        QTest::newRow("leading blanks and trailing rubbish read") << "  140%" << "150" << true;
        // Negative values are measured the same way, on their magnitude.
        QTest::newRow("negative expected") << "-140" << "-150" << true;
        QTest::newRow("negative expected, too far") << "-134" << "-150" << false;
        // With an expected value of 0 only 0 itself is right, and typed text without any number is
        // never right.
        QTest::newRow("difference of nothing: 0") << "0" << "0" << true;
        QTest::newRow("difference of nothing: no number") << "%" << "0" << false;
        QTest::newRow("no number") << "" << "150" << false;
    }
    void estimate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, right);
        QCOMPARE(estimateRight(typed, expected), right);
    }

    void readWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("digits");
        // readWhole takes blanks, an optional sign and digits, and stops at the first other
        // character. It returns 0 when there are no digits.
        QTest::newRow("plain") << "42" << 42 << true;
        QTest::newRow("blanks and sign") << "  -17x" << -17 << true;
        QTest::newRow("plus") << "+8" << 8 << true;
        QTest::newRow("nothing") << "abc" << 0 << false;
        QTest::newRow("sign only") << "-" << 0 << false;
    }
    void readWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, digits);
        // The flag starts opposite to the expected result, so the check proves readWhole wrote it.
        bool any = !digits;
        QCOMPARE(rooms::readWhole(text, &any), value);
        QCOMPARE(any, digits);
    }

    void judging_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("shown");
        // The rows show shown as the typed text padded with blanks to five characters, or given
        // one blank when longer, followed by one mark character. The mark is "R" when right, "-"
        // for a wrong estimate and a blank otherwise. Empty input gets no mark at all.
        QTest::newRow("right 12: three blanks and R") << "RTadd" << "12" << "12" << "ravun4" << true << "12   R";
        QTest::newRow("wrong 12: four blanks") << "RTadd" << "12" << "13" << "ravun4" << false << "12    ";
        // Apart from an optional percent sign, the typed text must match the answer exactly, so a
        // leading nought or blank makes it wrong.
        QTest::newRow("leading nought is wrong") << "RTadd" << "012" << "12" << "ravun4" << false << "012   ";
        QTest::newRow("leading blank is wrong") << "RTadd" << " 12" << "12" << "ravun4" << false << " 12   ";
        QTest::newRow("five digits: one blank at least") << "RTmult" << "12345" << "12345" << "ravun4" << true
                                                         << "12345 R";
        QTest::newRow("empty: no mark") << "RTsub" << "" << "5" << "ravun4" << false << "";
        // With the master code "J", typing that letter in either case counts as right, even in an
        // estimate room. The other master code in these rows does not make a typed letter right.
        QTest::newRow("test-mode letter") << "RTdiv" << "j" << "5" << "J" << true << "j    R";
        QTest::newRow("normal master code is no letter") << "RTdiv" << "r" << "5" << "ravun4" << false << "r     ";
        QTest::newRow("percent with its sign") << "RTproc" << "25%" << "25" << "ravun4" << true << "25%  R";
        QTest::newRow("percent without sign") << "RTproc" << "25" << "25" << "ravun4" << true << "25   R";
        QTest::newRow("percent, wrong") << "RTproc" << "20%" << "25" << "ravun4" << false << "20%   ";
        QTest::newRow("estimate right") << "RTover" << "140" << "150" << "ravun4" << true << "140  R";
        QTest::newRow("estimate wrong: minus mark") << "RTover" << "134" << "150" << "ravun4" << false << "134  -";
        QTest::newRow("estimate, test-mode letter") << "RTover" << "J" << "150" << "J" << true << "J    R";
        QTest::newRow("negative equation answer") << "RTekva" << "-3" << "-3" << "ravun4" << true << "-3   R";
    }
    void judging()
    {
        QFETCH(QString, id);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, master);
        QFETCH(bool, right);
        QFETCH(QString, shown);
        // headKind maps the id to the same kind that HeadTasks uses.
        const HeadJudgement j = judgeHeadAnswer(headKind(id), typed, answer, master);
        QCOMPARE(j.right, right);
        QCOMPARE(j.shown, shown);
        // Holds for every row: shown is always the typed text followed by the mark.
        QCOMPARE(j.shown, typed + j.mark);
    }

    void percentInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // A percent sign is appended only when it is missing, and empty text stays empty.
        QTest::newRow("25 becomes 25%") << "25" << "25%";
        QTest::newRow("sign typed already") << "25%" << "25%";
        QTest::newRow("empty stays empty") << "" << "";
    }
    void percentInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(rooms::percentInput(typed), expected);
    }

    void typedCharacters_data()
    {
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("allowed");
        // Digits, the percent sign, a blank and backspace (character 8) are allowed whatever the
        // flags. Letters need the letters flag and a minus needs the minus flag, and every other
        // punctuation mark is rejected.
        QTest::newRow("digit") << QChar('7') << false << false << true;
        QTest::newRow("percent sign") << QChar('%') << false << false << true;
        QTest::newRow("blank") << QChar(' ') << false << false << true;
        QTest::newRow("backspace") << QChar(8) << false << false << true;
        QTest::newRow("comma") << QChar(',') << false << false << false;
        QTest::newRow("full stop") << QChar('.') << false << false << false;
        QTest::newRow("minus") << QChar('-') << false << false << false;
        QTest::newRow("minus in an equation room") << QChar('-') << false << true << true;
        QTest::newRow("colon") << QChar(':') << false << false << false;
        QTest::newRow("letter") << QChar('a') << false << false << false;
        QTest::newRow("letter when allowed") << QChar('a') << true << false << true;
    }
    void typedCharacters()
    {
        QFETCH(QChar, ch);
        QFETCH(bool, letters);
        QFETCH(bool, minus);
        QFETCH(bool, allowed);
        QCOMPARE(answerCharAllowed(ch, letters, minus), allowed);
    }
};

// Expands to a main that runs the tests without a GUI application. The moc include after it is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHeadTasks)
#include "tst_headtasks.moc"
