#include "TestSupport.h"
#include "platform/Random.h"
#include "rooms/geometry/procen/ProcenRules.h"

#include <QTest>

using namespace rooms;

class TestProcenRules : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::initTest(); }

    // Both rooms of the table over many visits: each question stands on the grid the
    // room shows, its answer is the true percent of that grid, and every percent asked
    // for colouring can be made with the grid's tiles, and is not made yet.
    void manyVisits_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("smallTiles");
        QTest::newRow("room 10") << 10 << 4;
        QTest::newRow("room 30") << 20 << 5;
    }
    void manyVisits()
    {
        QFETCH(int, tiles);
        QFETCH(int, smallTiles);
        QSet<int> redSeen;
        QSet<int> askedSeen;
        for (quint32 seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(seed);
            ProcenRules rules(tiles);
            int red = 0;
            for (int q = 1; q <= ProcenRules::questionCount; ++q) {
                QVERIFY(rules.nextQuestion());
                QCOMPARE(rules.question(), q);
                const int n = q <= 3 ? tiles : smallTiles;
                QCOMPARE(rules.tiles(), n);
                if (q == 1 || q == 4) {
                    red = rules.drawnRed();
                    QVERIFY2(red >= 1 && red <= n - 1, qPrintable(QString("seed %1: %2 of %3 red").arg(seed).arg(red).arg(n)));
                    if (q == 1)
                        redSeen << red;
                }
                // The grid shows tiles 1..k red and no others, and off-grid tiles never count.
                QCOMPARE(rules.redOnGrid(), red);
                for (int t = 1; t <= ProcenRules::maxTiles; ++t)
                    QCOMPARE(rules.isRed(t), t <= red);
                const int percent = rules.expected().toInt();
                switch (q) {
                case 1:
                case 4:
                    QCOMPARE(percent * n, 100 * red); // exact: no percent is rounded
                    break;
                case 2:
                case 5:
                    QCOMPARE(percent * n, 100 * (n - red));
                    break;
                default: {
                    const int j = rules.askedRed();
                    QVERIFY(j >= 1 && j <= n);
                    QVERIFY2(j != red, qPrintable(QString("seed %1 asks for the grid as it stands").arg(seed)));
                    QCOMPARE(percent, rules.askedPercent());
                    QCOMPARE(percent * n, 100 * j);
                    if (q == 3)
                        askedSeen << j;
                    // Exactly one count of red tiles gives the asked percent.
                    int ways = 0;
                    for (int r = 0; r <= n; ++r)
                        ways += ProcenRules::percentOf(r, n) == percent ? 1 : 0;
                    QCOMPARE(ways, 1);
                }
                }
                QCOMPARE(rules.newGrid(), q == 1 || q == 4);
                QCOMPARE(rules.colouring(), q == 3 || q == 6);
            }
            QVERIFY(!rules.nextQuestion());
            QCOMPARE(rules.question(), ProcenRules::questionCount);
        }
        // Every count that may be drawn or asked comes up.
        QCOMPARE(redSeen.size(), tiles - 1);
        QCOMPARE(askedSeen.size(), tiles);
    }

    void numberPart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::newRow("bare") << "30" << "30";
        QTest::newRow("with the sign") << "30%" << "30";
        QTest::newRow("blank before the sign") << "30 %" << "30";
        QTest::newRow("a word after it") << "30 PROCENT" << "30";
        QTest::newRow("sign and a word") << "30 % RÖDA" << "30";
        QTest::newRow("leading blanks") << "  30" << "30";
        QTest::newRow("only the sign") << "%" << "";
        QTest::newRow("decimal comma kept") << "30,0" << "30,0";
        QTest::newRow("decimal point kept") << "12.5%" << "12.5";
        QTest::newRow("digits apart") << "3 0" << "3";
    }
    void numberPart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QCOMPARE(ProcenRules::numberPart(typed), number);
    }

    // A question about the grid, answered as a pupil may type it.
    void judgingTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("right");
        // A grid of 10 with 3 red: 30 percent.
        QTest::newRow("number") << "30" << "" << true;
        QTest::newRow("percent") << "30%" << "" << true;
        QTest::newRow("blank and percent") << "30 %" << "" << true;
        QTest::newRow("leading zero") << "030" << "" << false;
        QTest::newRow("decimal comma") << "30,0" << "" << false;
        QTest::newRow("decimal point") << "30.0" << "" << false;
        QTest::newRow("a fraction") << "0.3" << "" << false;
        QTest::newRow("the other part") << "70" << "" << false;
        QTest::newRow("test-mode code") << "J" << "J" << true;
        QTest::newRow("master code, any case") << "RAVUN4" << "ravun4" << true;
        QTest::newRow("master code, cut short") << "RAVUN" << "ravun4" << false;
    }
    void judgingTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, master);
        QFETCH(bool, right);
        for (quint32 seed = 1;; ++seed) {
            platform::Random::instance().seed(seed);
            ProcenRules rules(10);
            rules.nextQuestion();
            if (rules.drawnRed() != 3)
                continue;
            QCOMPARE(rules.expected(), QString("30"));
            QCOMPARE(rules.judge(typed, master), right);
            break;
        }
    }

    // The colouring questions are answered by the tiles, whatever is typed.
    void colouring()
    {
        platform::Random::instance().seed(11);
        ProcenRules rules(10);
        QVERIFY(!rules.toggle(1)); // not while the grid is read
        rules.nextQuestion();
        rules.nextQuestion();
        QVERIFY(!rules.toggle(1));
        rules.nextQuestion();
        QVERIFY(rules.colouring());
        const int k = rules.drawnRed();
        const int j = rules.askedRed();
        QVERIFY(!rules.judge(QStringLiteral(" "), QString())); // the grid as it stands
        QVERIFY(!rules.toggle(11)); // a place off the grid
        QVERIFY(!rules.toggle(0));
        // Red tiles already there count: only the difference is clicked.
        for (int t = std::min(j, k) + 1; t <= std::max(j, k); ++t)
            QVERIFY(rules.toggle(t));
        QCOMPARE(rules.redOnGrid(), j);
        QCOMPARE(rules.given(QStringLiteral(" ")), QString::number(j * 10));
        QVERIFY(rules.judge(QStringLiteral(" "), QString()));
        QVERIFY(rules.judge(QString::number(j * 10 + 10), QString())); // typing counts for nothing
        QVERIFY(rules.toggle(1));
        QVERIFY(!rules.judge(QStringLiteral(" "), QString()));

        // The small grid of the last three questions starts black but for its k tiles.
        rules.nextQuestion();
        QCOMPARE(rules.tiles(), 4);
        QCOMPARE(rules.redOnGrid(), rules.drawnRed());
        rules.nextQuestion();
        rules.nextQuestion();
        QVERIFY(rules.colouring());
        QVERIFY(!rules.toggle(5));
        QVERIFY(rules.toggle(4));
    }

    void unusualTileCounts_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("small");
        QTest::newRow("none") << 0 << 2 << 4;
        QTest::newRow("one") << 1 << 2 << 4;
        QTest::newRow("more than the grid") << 40 << 20 << 5;
    }
    void unusualTileCounts()
    {
        QFETCH(int, asked);
        QFETCH(int, tiles);
        QFETCH(int, small);
        for (quint32 seed = 1; seed <= 200; ++seed) {
            platform::Random::instance().seed(seed);
            ProcenRules rules(asked);
            rules.nextQuestion();
            QCOMPARE(rules.tiles(), tiles);
            QVERIFY(rules.drawnRed() >= 1 && rules.drawnRed() < tiles);
            for (int q = 2; q <= 4; ++q)
                rules.nextQuestion();
            QCOMPARE(rules.tiles(), small);
        }
    }
};

QTEST_MAIN(TestProcenRules)
#include "tst_procenrules.moc"
