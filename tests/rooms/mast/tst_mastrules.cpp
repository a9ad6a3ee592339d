/*
 * Tests the rules of a code-breaking game held in MastRules. The tests cover scoring a guess into
 * full and digitOnly counts, the endings and exit words after a run of guesses, which typed
 * characters are allowed, and that draw gives digit codes. The helper breakCode plays a deducing
 * player: after setCode it keeps taking consistentGuess over the history so far, until over() is
 * true. everyCodeCanBeBroken runs that player on every code of length 2 and 3.
 */
#include "platform/Random.h"
#include "rooms/number/mast/MastRules.h"

#include <QSet>
#include <QTest>

using namespace rooms;

namespace {

// Plays the code breaker against a code; the number of guesses it needed, or 0.
int breakCode(const QString &code)
{
    MastRules rules(int(code.size()));
    rules.setCode(code);
    while (!rules.over()) {
        // A guess is built from everything guessed so far; an empty result means no guess fits the
        // history, and the code then counts as unbroken.
        const QString guess = MastRules::consistentGuess(rules.length(), rules.history());
        if (guess.isEmpty())
            return 0;
        rules.guess(guess);
    }
    // Only the exit word "up" counts as broken; a "left" or "down" ending returns 0, so the
    // caller's needed > 0 check fails.
    return rules.exitWord() == QLatin1String("up") ? rules.guessesMade() : 0;
}

} // namespace

class TestMastRules : public QObject {
    Q_OBJECT
private slots:
    void score_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("digitOnly");
        // full counts places where code and guess agree. digitOnly counts shared digits among the
        // remaining places, each digit matched at most once.
        QTest::newRow("broken") << "55" << "55" << 2 << 0;
        QTest::newRow("swapped") << "12" << "21" << 0 << 2;
        QTest::newRow("nothing") << "123" << "456" << 0 << 0;
        QTest::newRow("one short") << "123" << "124" << 2 << 0;
        // Worked case: place 0 agrees (1), leaving code "12" and guess "21", which share both
        // digits, giving 2.
        QTest::newRow("112 / 121") << "112" << "121" << 1 << 2;
        QTest::newRow("a repeated guess digit counts once") << "51" << "55" << 1 << 0;
        QTest::newRow("a repeated code digit counts once") << "55" << "51" << 1 << 0;
        QTest::newRow("two of three repeats in place") << "000" << "100" << 2 << 0;
        QTest::newRow("repeats elsewhere") << "100" << "001" << 1 << 2;
        QTest::newRow("one of a pair elsewhere") << "121" << "212" << 0 << 2;
        QTest::newRow("pair against a single") << "09" << "99" << 1 << 0;
        QTest::newRow("all three, moved round") << "123" << "312" << 0 << 3;
        QTest::newRow("a guess digit twice, once in place") << "344" << "434" << 1 << 2;
        // A space in a guess earns nothing, even though charAllowed accepts it.
        QTest::newRow("a blank is no digit") << "10" << "1 " << 1 << 0;
    }
    void score()
    {
        QFETCH(QString, code);
        QFETCH(QString, guess);
        QFETCH(int, full);
        QFETCH(int, digitOnly);
        const MastScore s = MastRules::score(code, guess);
        QCOMPARE(s.full, full);
        QCOMPARE(s.digitOnly, digitOnly);
    }

    void endings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("guesses");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("exit");
        // Holds fourteen misses, so the guess appended after them is the fifteenth.
        QStringList fifteen;
        for (int i = 0; i < 14; ++i)
            fifteen << "999";
        QTest::newRow("broken at once") << "123" << QStringList{"123"} << true << "up";
        // The ending after a final guess: an exact match gives "up", all places but one right
        // gives "left", anything else gives "down"; before the last guess only a match ends the
        // game.
        QTest::newRow("one short early goes on") << "123" << QStringList{"124"} << false << "left";
        QTest::newRow("fifteenth one short") << "123" << (fifteen + QStringList{"124"}) << true << "left";
        QTest::newRow("fifteenth broken") << "123" << (fifteen + QStringList{"123"}) << true << "up";
        QTest::newRow("fifteenth far off") << "123" << (fifteen + QStringList{"321"}) << true << "down";
        QTest::newRow("fifteenth one in place of three") << "123" << (fifteen + QStringList{"145"}) << true << "down";
        QTest::newRow("two digits, fifteenth one short") << "47" << (QStringList(14, "00") + QStringList{"40"}) << true
                                                         << "left";
    }
    void endings()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, guesses);
        QFETCH(bool, over);
        QFETCH(QString, exit);
        MastRules rules(int(code.size()));
        rules.setCode(code);
        for (const QString &g : guesses) {
            // Each guess must come while the game is still running.
            QVERIFY(!rules.over());
            rules.guess(g);
        }
        QCOMPARE(rules.over(), over);
        QCOMPARE(rules.exitWord(), exit);
        // guessesMade counts every guess, the last included.
        QCOMPARE(rules.guessesMade(), int(guesses.size()));
    }

    void typedCharacters()
    {
        // In normal mode digits, space and slash are accepted; punctuation, letters and non-ASCII
        // letters are not.
        for (QChar c : QStringLiteral("0123456789 /"))
            QVERIFY2(MastRules::charAllowed(c, false), qPrintable(QString(c)));
        for (QChar c : QStringLiteral(",-.:aZ\u00e5"))
            QVERIFY2(!MastRules::charAllowed(c, false), qPrintable(QString(c)));
        QVERIFY(MastRules::charAllowed(QChar('j'), true)); // the test mode's letter code
    }

    // Every code of both lengths is broken by the deducing player within the fifteen
    // guesses.
    void everyCodeCanBeBroken()
    {
        for (int length : {2, 3}) {
            // limit is 10^length, so every code from 00 to 999 is tried, leading zeros kept by
            // rightJustified.
            int limit = 1;
            for (int i = 0; i < length; ++i)
                limit *= 10;
            int worst = 0;
            for (int n = 0; n < limit; ++n) {
                const QString code = QString::number(n).rightJustified(length, QChar('0'));
                const int needed = breakCode(code);
                QVERIFY2(needed > 0 && needed <= MastRules::maxGuesses, qPrintable(code));
                worst = std::max(worst, needed);
            }
            // At least one code needs more than three guesses.
            QVERIFY(worst > 3);
        }
    }

    // Over many seeds the drawn codes are whole codes of digits, with every digit in
    // every place and repeats among them.
    void drawnCodes()
    {
        for (int length : {2, 3}) {
            QSet<QString> seenDigits;
            int repeats = 0;
            for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
                // The shared generator is reseeded before each draw so the 10000 codes differ.
                platform::Random::instance().seed(seed);
                MastRules rules(length);
                rules.draw();
                const QString code = rules.code();
                QCOMPARE(int(code.size()), length);
                for (int i = 0; i < length; ++i) {
                    QVERIFY(code[i].isDigit());
                    // The key is place index plus digit, so 10 * length keys means every digit
                    // turned up at every place.
                    seenDigits << QString::number(i) + code[i];
                }
                // Fewer distinct characters than places means the code repeats a digit.
                if (QSet<QChar>(code.begin(), code.end()).size() < length)
                    ++repeats;
                QCOMPARE(rules.guessesMade(), 0);
            }
            QCOMPARE(seenDigits.size(), 10 * length);
            QVERIFY(repeats > 500);
        }
    }
};

// The tests create no widgets, so no QApplication is set up.
QTEST_APPLESS_MAIN(TestMastRules)
#include "tst_mastrules.moc"
