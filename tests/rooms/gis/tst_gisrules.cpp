#include "platform/Random.h"
#include "rooms/number/gis/GisRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace rooms;

namespace {

// The quantities as a reader knows them, independent of the rules' own table.
const QList<QPair<QString, int>> facts = {
    {"the speed of sound in air (m/s)", 340},
    {"the boiling point of water in °C", 100},
    {"the boiling point of water in °F", 212},
    {"the Great Pyramid's height when new (m)", 146},
    {"the number of metres in a kilometre", 1000},
    {"the number of centimetres in a metre", 100},
    {"one radian in whole degrees", 57},
};

GisWords englishWords()
{
    GisWords w;
    w.below = "X is larger than";
    w.above = "X is smaller than";
    w.square = "the square of";
    w.cube = "the cube of";
    w.root = "the square root of";
    for (const auto &f : facts)
        w.quantities << f.first;
    return w;
}

// What a pupil reads from a clue as the label shows it: the value of its expression
// and what it says about X. False when the text cannot be read.
struct ReadClue {
    bool below = false; // "X is larger than ..."
    long long value = 0;
};
bool readClue(const QString &text, const GisWords &w, ReadClue *out)
{
    QString rest;
    if (text.startsWith(w.below + ' ')) {
        out->below = true;
        rest = text.mid(w.below.size() + 1);
    } else if (text.startsWith(w.above + ' ')) {
        out->below = false;
        rest = text.mid(w.above.size() + 1);
    } else {
        return false;
    }
    // Compiled once: the property run reads a hundred thousand clues.
    static const QRegularExpression number(R"(^(\d+)$)"), sum(R"(^(\d+) \+ (\d+)$)"),
        sumLess(R"(^(\d+) \+ (\d+) - (\d+)$)"), product(R"(^(\d+) x (\d+)$)"), pi(R"(^pi x (\d+)$)"),
        square('^' + QRegularExpression::escape(w.square) + R"( (\d+)$)"),
        cube('^' + QRegularExpression::escape(w.cube) + R"( (\d+)$)"),
        root('^' + QRegularExpression::escape(w.root) + R"( (\d+)$)");
    QRegularExpressionMatch m;
    auto is = [&](const QRegularExpression &re) {
        m = re.match(rest);
        return m.hasMatch();
    };
    auto n = [&](int i) { return m.captured(i).toLongLong(); };
    if (is(number))
        out->value = n(1);
    else if (is(sum))
        out->value = n(1) + n(2);
    else if (is(sumLess))
        out->value = n(1) + n(2) - n(3);
    else if (is(product))
        out->value = n(1) * n(2);
    else if (is(square))
        out->value = n(1) * n(1);
    else if (is(cube))
        out->value = n(1) * n(1) * n(1);
    else if (is(root)) {
        const long long r = std::llround(std::sqrt(double(n(1))));
        if (r * r != n(1))
            return false; // a root that is not whole is no clue for whole numbers
        out->value = r;
    } else if (is(pi))
        out->value = std::llround(3.14159265358979 * double(n(1)));
    else {
        const auto f = std::find_if(facts.begin(), facts.end(), [&](const auto &q) { return q.first == rest; });
        if (f == facts.end())
            return false;
        out->value = f->second;
    }
    return true;
}

} // namespace

class TestGisRules : public QObject {
    Q_OBJECT
private slots:
    // Every clue shown, read as the pupil reads it, is true of the secret and agrees
    // with what the pupil's guesses were told; the clues only ever narrow what is left.
    void cluesAreTrue()
    {
        const GisWords words = englishWords();
        QSet<int> kinds;
        int unreadable = 0;
        QString firstFault;
        for (unsigned seed = 1; seed <= 12000; ++seed) {
            platform::Random::instance().seed(seed);
            GisRules rules(1000);
            rules.start();
            const int x = rules.secret();
            QVERIFY(x >= 0 && x <= 999);
            // What the pupil knows: X lies strictly between lo and hi.
            long long lo = -1, hi = 1000;
            while (!rules.over()) {
                const GisClue clue = rules.nextClue(words);
                kinds.insert(clue.kind);
                if (clue.text == QLatin1String("?")) {
                    // Only where a clue would give X away, or nothing is left to say.
                    if (clue.kind >= 0 ? clue.value != x : hi - lo > 2)
                        if (firstFault.isEmpty())
                            firstFault = QString("seed %1: a needless \"?\"").arg(seed);
                } else {
                    ReadClue read;
                    if (!readClue(clue.text, words, &read)) {
                        ++unreadable;
                        if (firstFault.isEmpty())
                            firstFault = QString("seed %1: unreadable \"%2\"").arg(seed).arg(clue.text);
                        break;
                    }
                    const bool inside = read.value > lo && read.value < hi;
                    const bool right = read.below ? read.value < x : read.value > x;
                    if ((!inside || !right) && firstFault.isEmpty())
                        firstFault = QString("seed %1, X %2, known (%3, %4): \"%5\"")
                                         .arg(seed).arg(x).arg(lo).arg(hi).arg(clue.text);
                    (read.below ? lo : hi) = read.value;
                }
                // Pupils of three kinds: one who halves, one who tries the lowest number
                // left, one who guesses anywhere (outside the limits too).
                int guess = int((lo + hi) / 2);
                if (seed % 3 == 1)
                    guess = int(lo + 1);
                else if (seed % 3 == 2)
                    guess = platform::Random::instance().next(1000);
                const GisVerdict verdict = rules.guess(guess);
                const QString sign = GisRules::signText(verdict);
                const bool signTrue = sign == "= X" ? guess == x : sign == "> X" ? guess > x : guess < x;
                if (!signTrue && firstFault.isEmpty())
                    firstFault = QString("seed %1: guess %2 of %3 shown %4").arg(seed).arg(guess).arg(x).arg(sign);
                if (verdict == GisVerdict::Smaller)
                    lo = std::max<long long>(lo, guess);
                else if (verdict == GisVerdict::Larger)
                    hi = std::min<long long>(hi, guess);
                // The rules' limits are never looser than what the pupil was told.
                if ((rules.lower() < lo || rules.upper() > hi) && firstFault.isEmpty() && !rules.over())
                    firstFault = QString("seed %1: limits %2..%3 looser than %4..%5")
                                     .arg(seed).arg(rules.lower()).arg(rules.upper()).arg(lo).arg(hi);
            }
            QVERIFY2(rules.guessesMade() <= GisRules::maxGuesses, qPrintable(QString::number(seed)));
            // Halving needs ten guesses at most, as the help promises.
            if (seed % 3 == 0)
                QVERIFY2(rules.won() && rules.guessesMade() <= 10, qPrintable(QString("seed %1: halving lost").arg(seed)));
        }
        QVERIFY2(firstFault.isEmpty(), qPrintable(firstFault));
        QCOMPARE(unreadable, 0);
        // Every kind of clue came up.
        for (int k = 0; k <= 13; ++k)
            QVERIFY2(kinds.contains(k), qPrintable(QString("kind %1 never drawn").arg(k)));
    }

    // The rules' known quantities are the facts the words name.
    void knownQuantities()
    {
        for (int j = 1; j <= GisRules::knownQuantities; ++j)
            QCOMPARE(GisRules::knownQuantity(j), facts[j - 1].second);
        QCOMPARE(GisRules::knownQuantity(0), 0);
        QCOMPARE(GisRules::knownQuantity(8), 0);
    }

    // A clue of a fixed value only when it lies between the limits; a clue equal to the
    // secret is only a question mark; nothing left to say is a question mark too.
    void narrowLimits_data()
    {
        QTest::addColumn<int>("secret");
        QTest::addColumn<QList<int>>("guesses");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("0 after a guess of 1: nothing between") << 0 << QList<int>{1} << 0 << 1;
        QTest::newRow("one number between, the secret") << 500 << QList<int>{499, 501} << 499 << 501;
        QTest::newRow("a wild guess does not widen") << 500 << QList<int>{600, 900, 100, 7} << 100 << 600;
        QTest::newRow("the quantities' range: 50..60") << 55 << QList<int>{50, 60} << 50 << 60;
        QTest::newRow("boiling water: 90..110") << 95 << QList<int>{90, 110} << 90 << 110;
    }
    void narrowLimits()
    {
        QFETCH(int, secret);
        QFETCH(QList<int>, guesses);
        QFETCH(int, lower);
        QFETCH(int, upper);
        const GisWords words = englishWords();
        for (unsigned seed = 1; seed <= 300; ++seed) {
            platform::Random::instance().seed(seed);
            GisRules rules(1000);
            rules.start(secret);
            for (int g : guesses)
                rules.guess(g);
            QCOMPARE(rules.lower(), lower);
            QCOMPARE(rules.upper(), upper);
            const GisClue clue = rules.nextClue(words);
            if (upper - lower < 2 || clue.value == secret) {
                QCOMPARE(clue.text, QString("?"));
                QCOMPARE(rules.lower(), lower);
                QCOMPARE(rules.upper(), upper);
            } else {
                QVERIFY2(clue.value > lower && clue.value < upper, qPrintable(clue.text));
            }
        }
    }

    void endsAfterTwelveOrOnTheSecret()
    {
        GisRules rules(1000);
        rules.start(321);
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(rules.guess(i), GisVerdict::Smaller);
            QVERIFY(!rules.over());
        }
        QCOMPARE(rules.guess(999), GisVerdict::Larger);
        QVERIFY(rules.over());
        QVERIFY(!rules.won());
        rules.start(321);
        QCOMPARE(rules.guess(321), GisVerdict::Right);
        QVERIFY(rules.over() && rules.won());
        QCOMPARE(rules.guessesMade(), 1);
    }

    void readGuess_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "417" << "J" << true << 417;
        QTest::newRow("leading zeros") << "007" << "J" << true << 7;
        QTest::newRow("leading digits") << "12a" << "" << true << 12;
        QTest::newRow("master letter") << "j" << "J" << true << 321;
        QTest::newRow("master answer word") << "RAVUN4" << "ravun4" << true << 321;
        QTest::newRow("a letter not the master") << "k" << "J" << false << 0;
        QTest::newRow("empty") << "" << "" << false << 0;
    }
    void readGuess()
    {
        QFETCH(QString, typed);
        QFETCH(QString, master);
        QFETCH(bool, read);
        QFETCH(int, value);
        int v = 0;
        QCOMPARE(GisRules::readGuess(typed, master, 321, &v), read);
        if (read)
            QCOMPARE(v, value);
    }

    void roundHalfEven()
    {
        QCOMPARE(GisRules::roundHalfEven(2.5), 2);
        QCOMPARE(GisRules::roundHalfEven(3.5), 4);
        QCOMPARE(GisRules::roundHalfEven(3.49), 3);
        QCOMPARE(GisRules::roundHalfEven(3.14159265 * 7), 22);
    }
};

QTEST_MAIN(TestGisRules)
#include "tst_gisrules.moc"
