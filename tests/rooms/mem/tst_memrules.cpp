#include "platform/Random.h"
#include "rooms/number/mem/MemRules.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <optional>

using namespace rooms;

namespace {

// A small known table: pair k (0..11) lies at places 2k+1 and 2k+2, worth 10 + k.
std::array<MemCard, MemRules::places> knownTable()
{
    std::array<MemCard, MemRules::places> t{};
    for (int k = 0; k < MemRules::pairs; ++k) {
        const int v = 10 + k;
        t[std::size_t(2 * k)] = {QStringLiteral("%1+%2").arg(v - 3).arg(3), v, k};
        t[std::size_t(2 * k + 1)] = {QString::number(v), v, k};
    }
    return t;
}

MemRules table(int tries)
{
    MemRules r(tries);
    r.setCards(knownTable());
    return r;
}

// Turns and judges one pair as the screen does: the press settles what stood turned.
void tryPair(MemRules &r, int a, int b)
{
    r.press(a);
    r.press(b);
    r.judge();
}

} // namespace

class TestMemRules : public QObject {
    Q_OBJECT
private slots:
    void valueOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: no value
        QTest::newRow("number") << "21" << 21;
        QTest::newRow("product") << "3x7" << 21;
        QTest::newRow("quotient") << "100/4" << 25;
        QTest::newRow("sum") << "6+7" << 13;
        QTest::newRow("difference") << "55-11" << 44;
        QTest::newRow("uneven quotient") << "7/2" << -1;
        QTest::newRow("by zero") << "7/0" << -1;
        QTest::newRow("operand missing") << "3x" << -1;
        QTest::newRow("leading operator") << "x3" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "ab" << -1;
        QTest::newRow("spaces") << "3 x 7" << -1;
    }
    void valueOfText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(MemRules::valueOf(text).value_or(-1), value);
    }

    // Over many deals: every card shows what it is worth, the two cards of a pair are
    // worth the same and read differently, no other card shares their value, every
    // place holds a card, and each text fits on a card.
    void dealsPairExactly()
    {
        QSet<QString> tables;
        QHash<QChar, int> kinds;
        for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(seed);
            MemRules r(32);
            r.deal();
            QHash<int, QList<int>> byPair;
            QHash<int, int> cardsOfValue;
            QString all;
            for (int p = 1; p <= MemRules::places; ++p) {
                const MemCard &c = r.card(p);
                const std::optional<int> shown = MemRules::valueOf(c.text);
                QVERIFY2(shown && *shown == c.value, qPrintable(QStringLiteral("seed %1: %2 = %3").arg(seed).arg(c.text).arg(c.value)));
                QVERIFY2(c.text.size() <= MemRules::longestText, qPrintable(c.text));
                QVERIFY(c.value > 0 && c.value <= 100);
                QVERIFY(c.pair >= 0 && c.pair < MemRules::pairs);
                QVERIFY(r.onTable(p) && !r.turned(p));
                byPair[c.pair] << p;
                ++cardsOfValue[c.value];
                all += c.text + QLatin1Char(' ');
                for (QChar op : {QLatin1Char('x'), QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('-')})
                    if (c.text.contains(op))
                        ++kinds[op];
            }
            QCOMPARE(byPair.size(), MemRules::pairs);
            for (const QList<int> &places : std::as_const(byPair)) {
                QCOMPARE(places.size(), 2);
                const MemCard &a = r.card(places[0]);
                const MemCard &b = r.card(places[1]);
                QCOMPARE(a.value, b.value);
                QVERIFY2(a.text != b.text, qPrintable(a.text));
                // Only its own partner is worth as much as a card.
                QVERIFY2(cardsOfValue.value(a.value) == 2, qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(all)));
            }
            QCOMPARE(r.triesLeft(), 32);
            QCOMPARE(r.cleared(), 0);
            tables.insert(all);
        }
        // Every visit deals a table of its own, and all four kinds of sum turn up.
        QVERIFY(tables.size() > 9990);
        for (QChar op : {QLatin1Char('x'), QLatin1Char('/'), QLatin1Char('+'), QLatin1Char('-')})
            QVERIFY2(kinds.value(op) > 10000, qPrintable(QString(op)));
    }

    void turningTwoCards()
    {
        MemRules r = table(32);
        bool turned = false;
        QVERIFY(!r.press(1, &turned).any);
        QVERIFY(turned);
        QCOMPARE(r.first(), 1);
        // The open card again: nothing happens, no try is spent.
        r.press(1, &turned);
        QVERIFY(!turned);
        QCOMPARE(r.first(), 1);
        QCOMPARE(r.second(), 0);
        QVERIFY(!r.judge()); // one card is no pair
        r.press(3, &turned);
        QVERIFY(turned);
        QCOMPARE(r.second(), 3);
        QVERIFY(!r.canTurn(5)); // two lie open: a press settles them first
        // A press on either open card (a double click's second press) changes nothing.
        for (int open : {1, 3}) {
            QVERIFY(!r.press(open, &turned).any);
            QVERIFY(!turned);
            QVERIFY(r.turned(1) && r.turned(3));
        }
        QCOMPARE(r.triesLeft(), 32);
    }

    void judgingAPair_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("match");
        QTest::newRow("sum and its number") << 1 << 2 << true;
        QTest::newRow("number and its sum") << 24 << 23 << true;
        QTest::newRow("two values") << 1 << 3 << false;
        QTest::newRow("next to each other, not a pair") << 2 << 3 << false;
    }
    void judgingAPair()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, match);
        MemRules r = table(32);
        r.press(a);
        r.press(b);
        QVERIFY(r.judge());
        QVERIFY(!r.judge()); // a second release judges nothing
        QCOMPARE(r.lastMatched(), match);
        QCOMPARE(r.triesLeft(), 31);
        QCOMPARE(r.cleared(), match ? 2 : 0);
        // The pair stays turned until the next press settles it.
        QVERIFY(r.turned(a) && r.turned(b));
        bool turned = false;
        const MemSettled s = r.press(a == 1 ? 5 : 1, &turned);
        QVERIFY(s.any);
        QCOMPARE(s.matched, match);
        QCOMPARE(s.first, a);
        QCOMPARE(s.second, b);
        QVERIFY(turned); // the card pressed is turned as the first of the next pair
        QCOMPARE(r.onTable(a), !match);
        QCOMPARE(r.onTable(b), !match);
        QVERIFY(!r.turned(a) && !r.turned(b));
        // A card that left the table cannot be turned again.
        if (match)
            QVERIFY(!r.canTurn(a));
        QCOMPARE(r.triesLeft(), 31);
    }

    // A pair whose release never came (a screen came in front) is judged when it is
    // settled: it cannot go face down for nothing.
    void settlingJudgesAPairOnce()
    {
        MemRules r = table(32);
        r.press(1);
        r.press(3);
        const MemSettled s = r.press(5);
        QVERIFY(s.any && !s.matched);
        QCOMPARE(r.triesLeft(), 31);
        QCOMPARE(r.first(), 5);
        r.press(6);
        QVERIFY(r.judge());
        r.settle();
        QCOMPARE(r.triesLeft(), 30);
        QCOMPARE(r.cleared(), 2);
    }

    void endings_data()
    {
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("misses");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("triesLeft");
        QTest::addColumn<int>("beforeLast");
        QTest::newRow("room 44, no miss") << 32 << 0 << true << 20 << 21;
        QTest::newRow("room 60, no miss") << 26 << 0 << true << 14 << 15;
        QTest::newRow("room 60, 14 misses: won on the last try") << 26 << 14 << true << 0 << 1;
        QTest::newRow("room 60, 15 misses") << 26 << 15 << false << 0 << 1;
        QTest::newRow("room 44, 20 misses: won on the last try") << 32 << 20 << true << 0 << 1;
        QTest::newRow("room 44, 21 misses") << 32 << 21 << false << 0 << 1;
    }
    void endings()
    {
        QFETCH(int, tries);
        QFETCH(int, misses);
        QFETCH(bool, won);
        QFETCH(int, triesLeft);
        QFETCH(int, beforeLast);
        MemRules r = table(tries);
        QCOMPARE(r.triesLeft(), tries);
        int pair = 0;
        int missed = 0;
        while (!r.over()) {
            if (missed < misses) {
                // Two values that differ, never the cards still lying open.
                if (missed % 2 == 0)
                    tryPair(r, 21, 23);
                else
                    tryPair(r, 17, 19);
                ++missed;
            } else {
                tryPair(r, 2 * pair + 1, 2 * pair + 2);
                ++pair;
            }
        }
        QCOMPARE(r.won(), won);
        QCOMPARE(r.cleared(), won ? 24 : 2 * pair);
        QCOMPARE(r.triesLeft(), triesLeft);
        QCOMPARE(r.triesBeforeLast(), beforeLast);
        // Once over, nothing more turns or is judged.
        r.settle();
        for (int p = 1; p <= MemRules::places; ++p)
            QVERIFY(!r.canTurn(p));
        QCOMPARE(r.triesLeft(), triesLeft);
    }

    void outsideTheTable()
    {
        MemRules r = table(32);
        for (int p : {0, -1, 25})
            QVERIFY(!r.press(p).any && !r.canTurn(p) && !r.onTable(p));
        QVERIFY(r.card(25).text.isEmpty());
        QCOMPARE(r.first(), 0);
    }
};

QTEST_APPLESS_MAIN(TestMemRules)
#include "tst_memrules.moc"
