#include "core/AnswerWords.h"
#include "rooms/number/chiff/ChiffRules.h"

#include <QSet>
#include <QTest>

using namespace rooms;

namespace {
const QString base = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString acute = QString::fromUtf8("ÁÉÍÓÚÝ");

// The capitals a pupil can type on the keyboard of each language: its own letter keys,
// and the letters its dead keys make.
QString keyboardOf(const QString &language)
{
    if (language == QLatin1String("swe"))
        return base + QString::fromUtf8("ÅÄÖÜ") + acute;
    if (language == QLatin1String("dan") || language == QLatin1String("nor"))
        return base + QString::fromUtf8("ÆØÅÄÖÜ") + acute;
    if (language == QLatin1String("ger"))
        return base + QString::fromUtf8("ÄÖÜ") + acute;
    if (language == QLatin1String("fre"))
        return base + QString::fromUtf8("ÉÈÀÇÙÂÊÎÔÛËÏÜ");
    if (language == QLatin1String("isl"))
        return base + QString::fromUtf8("ÐÞÆÖ") + acute;
    return base;
}

QString u(const char *utf8) { return QString::fromUtf8(utf8); }
} // namespace

class TestChiffRules : public QObject {
    Q_OBJECT

private slots:
    void encoding_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("placeholders");
        QTest::addColumn<int>("tries");
        QTest::newRow("GRAV, level 1") << "GRAV" << 1 << "7 18 1 22 " << "X X X X " << 9;
        QTest::newRow("GRAV, level 2") << "GRAV" << 2 << "107 118 101 122 " << "X X X X " << 9;
        QTest::newRow("A and Z, level 2") << "AZ" << 2 << "101 126 " << "X X " << 5;
        QTest::newRow("Swedish letters") << u("MÅNE") << 1 << "13 133 14 5 " << "X X X X " << 9;
        QTest::newRow("Ä and Ö") << u("ÄÖ") << 1 << "132 150 " << "X X " << 5;
        QTest::newRow("Icelandic, level 2") << u("TUNGLIÐ") << 2 << "120 121 114 107 112 109 244 "
                                            << "X X X X X X X " << 15;
        // A space has no number and no placeholder to guess: a gap in both lines.
        QTest::newRow("a space, level 1") << "LE CAIRE" << 1 << "12 5   3 1 9 18 5 " << "X X   X X X X X " << 15;
        QTest::newRow("a space, level 2") << "LA LUNE" << 2 << "112 101   112 121 114 105 "
                                          << "X X   X X X X " << 13;
    }
    void encoding()
    {
        QFETCH(QString, word);
        QFETCH(int, level);
        QFETCH(QString, numbers);
        QFETCH(QString, placeholders);
        QFETCH(int, tries);
        QCOMPARE(ChiffRules::numbersText(word, level), numbers);
        ChiffRules rules;
        rules.start(word, level);
        QCOMPARE(rules.placeholders(), placeholders);
        QCOMPARE(rules.triesLeft(), tries);
        QVERIFY(!rules.over());
    }

    void guessing()
    {
        ChiffRules rules;
        // A letter found twice with one try; a lower-case key guesses its capital.
        rules.start(QStringLiteral("OBELISQUE"), 1);
        QCOMPARE(rules.triesLeft(), 19);
        ChiffGuess g = rules.guess(QLatin1Char('e'));
        QCOMPARE(g.hits, 2);
        QCOMPARE(rules.placeholders(), QStringLiteral("X X E X X X X X E "));
        QCOMPARE(rules.triesLeft(), 18);
        // A miss costs a try, and so does a letter already found.
        QCOMPARE(rules.guess(QLatin1Char('Z')).hits, 0);
        QCOMPARE(rules.guess(QLatin1Char('E')).hits, 2);
        QCOMPARE(rules.triesLeft(), 16);
        QVERIFY(!rules.over());

        // A four-letter word without a miss: up after four tries, five left.
        rules.start(QStringLiteral("GRAV"), 1);
        for (QChar c : QStringLiteral("GRA"))
            QVERIFY(!rules.guess(c).over);
        g = rules.guess(QLatin1Char('V'));
        QVERIFY(g.solved && g.over);
        QCOMPARE(rules.triesLeft(), 5);
        QCOMPARE(rules.placeholders(), QStringLiteral("G R A V "));
        // Over: a further guess changes nothing.
        g = rules.guess(QLatin1Char('Q'));
        QCOMPARE(g.hits, 0);
        QVERIFY(g.over && g.solved);
        QCOMPARE(rules.triesLeft(), 5);

        // Every try spent on misses: over, not solved, and the word can still be shown whole.
        rules.start(QStringLiteral("OR"), 2);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!rules.guess(QLatin1Char('Z')).over);
        g = rules.guess(QLatin1Char('O'));
        QVERIFY(g.over && !g.solved);
        QCOMPARE(g.hits, 1);
        QCOMPARE(rules.triesLeft(), 0);
        QCOMPARE(rules.placeholders(), QStringLiteral("O X "));
        QCOMPARE(rules.wholeLine(), QStringLiteral("O R "));
        QCOMPARE(rules.guess(QLatin1Char('R')).hits, 0);
        QCOMPARE(rules.placeholders(), QStringLiteral("O X "));

        // A word with a space is solved by its letters alone.
        rules.start(QStringLiteral("LE SOLEIL"), 2);
        for (QChar c : QStringLiteral("LESOI"))
            g = rules.guess(c);
        QVERIFY(g.solved);
        QCOMPARE(rules.placeholders(), QStringLiteral("L E   S O L E I L "));
        QCOMPARE(rules.triesLeft(), 17 - 5);

        // The master code uncovers the whole word at once.
        rules.start(u("KAÍRÓ"), 1);
        g = rules.guess(QLatin1Char('J'), true);
        QVERIFY(g.solved);
        QCOMPARE(g.hits, 5);
        QCOMPARE(rules.placeholders(), u("K A Í R Ó "));
    }

    void keysTheRoomTakes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("capital") << "A" << true;
        QTest::newRow("small") << "q" << true;
        QTest::newRow("Swedish") << u("ö") << true;
        QTest::newRow("Danish") << u("Ø") << true;
        QTest::newRow("Icelandic eth") << u("ð") << true;
        QTest::newRow("Icelandic thorn") << u("Þ") << true;
        QTest::newRow("accented") << u("í") << true;
        QTest::newRow("French") << u("ç") << true;
        QTest::newRow("digit") << "7" << false;
        QTest::newRow("space") << " " << false;
        QTest::newRow("punctuation") << "?" << false;
        QTest::newRow("control") << "\b" << false;
        QTest::newRow("no capital") << u("ß") << false;
        QTest::newRow("ordinal sign") << u("ª") << false;
        QTest::newRow("Greek") << u("λ") << false;
        QTest::newRow("Cyrillic") << u("Ж") << false;
    }
    void keysTheRoomTakes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QCOMPARE(ChiffRules::takes(typed.at(0)), taken);
    }

    // Every word of every language and level: each letter can be typed on that language's
    // keyboard and is a key the room takes, letters that differ never share a number, the
    // lines fit, and guessing its letters solves it with tries to spare.
    void everyWordCanBeSolved()
    {
        int words = 0;
        for (const QString &lang : core::AnswerWords::languages()) {
            for (int level : {1, 2}) {
                const int n = ChiffRules::variants(lang, level);
                QCOMPARE(n, lang == QLatin1String("fre") ? 7 : 8);
                for (int k = 1; k <= n; ++k) {
                    const QStringList entry = core::AnswerWords::answers(lang, ChiffRules::riddleFor(level), k);
                    QCOMPARE(entry.size(), 1);
                    const QString word = entry.first();
                    const QString where = QStringLiteral("%1 level %2 word %3: %4").arg(lang).arg(level).arg(k).arg(word);
                    QVERIFY2(!word.isEmpty() && word.size() <= 9 && word == word.trimmed(), qPrintable(where));
                    QHash<int, QChar> letterOf;
                    QString distinct;
                    for (QChar c : word) {
                        if (c == QLatin1Char(' '))
                            continue;
                        QVERIFY2(keyboardOf(lang).contains(c), qPrintable(where + QStringLiteral(" (") + c + ')'));
                        QVERIFY2(ChiffRules::takes(c) && ChiffRules::guessOf(c) == c, qPrintable(where));
                        const int number = ChiffRules::number(c, level);
                        QVERIFY2(number > 0, qPrintable(where));
                        QVERIFY2(letterOf.value(number, c) == c, qPrintable(where));
                        letterOf.insert(number, c);
                        if (!distinct.contains(c))
                            distinct += c;
                    }
                    ChiffRules rules;
                    rules.start(word, level);
                    ChiffGuess g;
                    for (QChar c : distinct) {
                        QVERIFY2(!g.over, qPrintable(where));
                        g = rules.guess(c.toLower());
                    }
                    QVERIFY2(g.solved && rules.triesLeft() > 0, qPrintable(where));
                    ++words;
                }
            }
        }
        QCOMPARE(words, 2 * (6 * 8 + 7));
        QCOMPARE(ChiffRules::variants(QStringLiteral("xyz"), 1), 0);
    }
};

QTEST_MAIN(TestChiffRules)
#include "tst_chiffrules.moc"
