/*
 * Checks TermRules and LottRules directly, without any screen. Table-driven cases pin down the
 * question text, units and exact answer for each level, task and language, which typed answers are
 * judged right, and which ids start tasks. A sweep over ten thousand seeds advances through all
 * ten tasks and checks that every drawn number is in range and every right answer is accepted in
 * both decimal signs. The lottery part covers the ticket list and expected percent, how a typed
 * chance is judged, and how the wheel steps, slows and stops on a number that decides the win.
 */
#include "platform/Random.h"
#include "rooms/number/term/LottRules.h"
#include "rooms/number/term/TermRules.h"

#include <QTest>

using namespace rooms;

// The conversions of the units room and the lottery after it, without a screen.
class TestTermRules : public QObject {
    Q_OBJECT
private slots:
    // Every task of room 51 for a number of each length, in a language with and one
    // without the Scandinavian mil: the units shown and the one right answer.
    void lengthTasks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("answer");
        // The micro sign is written as an escape so that "µm" does not depend on the source
        // encoding.
        const QString mu = QStringLiteral("\u00b5");
        // Question texts are compared exactly, including their padding, because the rows on screen
        // rely on fixed-width text.
        QTest::newRow("m to cm") << "swe" << 1 << 7 << "    7    m =" << "cm" << "700";
        QTest::newRow("cm to mm") << "swe" << 2 << 250 << "250  cm =" << "mm" << "2500";
        QTest::newRow("mm to m") << "swe" << 3 << 45 << "  45 mm =" << "  m" << "0.045";
        QTest::newRow("km to m") << "swe" << 4 << 200 << "200  km =" << "  m" << "200000";
        QTest::newRow("dm to m") << "swe" << 5 << 3 << "    3  dm =" << "  m" << "0.3";
        QTest::newRow("mil to m") << "swe" << 6 << 12 << "  12 mil =" << "  m" << "120000";
        QTest::newRow("km to mil") << "swe" << 7 << 15 << "  15  km =" << "mil" << "1.5";
        QTest::newRow("cm to m") << "swe" << 8 << 130 << "130  cm =" << "  m" << "1.3";
        QTest::newRow("mm to um") << "swe" << 9 << 1 << "    1 mm =" << mu + "m" << "1000";
        QTest::newRow("um to m") << "swe" << 10 << 200 << "200  " + mu + "m =" << "  m" << "0.0002";
        // Norwegian keeps the mil task as in Swedish, while English replaces task 6 with km to dm.
        QTest::newRow("nor keeps mil") << "nor" << 6 << 2 << "    2 mil =" << "  m" << "20000";
        QTest::newRow("eng km to dm") << "eng" << 6 << 2 << "    2  km =" << " dm" << "20000";
        QTest::newRow("eng cm to dm") << "eng" << 7 << 15 << "  15  cm =" << " dm" << "1.5";
        // Each of these languages uses the dm variant too: 200 km is 2000000 dm.
        for (const char *lang : {"dan", "ger", "fre", "isl"})
            QTest::newRow(qPrintable(QString(lang) + " km to dm")) << lang << 6 << 200 << "200  km =" << " dm" << "2000000";
    }
    void lengthTasks()
    {
        QFETCH(QString, language);
        QFETCH(int, task);
        QFETCH(int, number);
        QFETCH(QString, question);
        QFETCH(QString, unit);
        QFETCH(QString, answer);
        const TermTask t = TermRules::taskFor(1, task, number, language);
        QCOMPARE(TermRules::questionText(t), question);
        QCOMPARE(t.to, unit);
        QCOMPARE(t.expected.text(), answer);
        QVERIFY(TermRules::judge(answer, t, "RAVUN4"));
        // replace changes the string in place, so it works on a copy and leaves `answer` as given.
        QString comma = answer;
        QVERIFY(TermRules::judge(comma.replace('.', ','), t, "RAVUN4"));
    }

    // What a pupil may type for 250 cm in mm (2500) and 45 mm in m (0.045).
    void typedAnswers_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("2500") << 2 << 250 << "2500" << true;
        QTest::newRow("2500,0") << 2 << 250 << "2500,0" << true;
        QTest::newRow("2500.00") << 2 << 250 << "2500.00" << true;
        // A leading zero and trailing zeros after the sign still equal 2500.
        QTest::newRow("02500") << 2 << 250 << "02500" << true;
        QTest::newRow("blanks around") << 2 << 250 << " 2500 " << true;
        QTest::newRow("250") << 2 << 250 << "250" << false;
        QTest::newRow("25000") << 2 << 250 << "25000" << false;
        // Mixing both signs, and a blank inside the number, are rejected.
        QTest::newRow("two signs") << 2 << 250 << "2,500.0" << false;
        QTest::newRow("blank inside") << 2 << 250 << "2 500" << false;
        QTest::newRow("0,045") << 3 << 45 << "0,045" << true;
        QTest::newRow("0.045") << 3 << 45 << "0.045" << true;
        // A missing zero before the comma is accepted: ",045" equals 0.045.
        QTest::newRow(",045") << 3 << 45 << ",045" << true;
        QTest::newRow("0,0450") << 3 << 45 << "0,0450" << true;
        QTest::newRow("0,45") << 3 << 45 << "0,45" << false;
        QTest::newRow("0,0045") << 3 << 45 << "0,0045" << false;
        QTest::newRow("sign alone") << 3 << 45 << "," << false;
        QTest::newRow("nothing") << 3 << 45 << "" << false;
        QTest::newRow("minus") << 3 << 45 << "-0,045" << false;
        // Exact decimals, not floating point: 0.3 is not 0.30000000000000004.
        QTest::newRow("3 dm") << 5 << 3 << "0,3" << true;
        QTest::newRow("3 dm near") << 5 << 3 << "0,30000000000000004" << false;
        // The master answer is accepted for any task and regardless of case.
        QTest::newRow("master answer") << 2 << 250 << "ravun4" << true;
        QTest::newRow("master upper") << 2 << 250 << "RAVUN4" << true;
    }
    void typedAnswers()
    {
        QFETCH(int, task);
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // All rows are level 1 tasks in Swedish.
        QCOMPARE(TermRules::judge(typed, TermRules::taskFor(1, task, number, "swe"), "RAVUN4"), right);
    }

    // The other levels: areas, volumes and temperatures rounded to whole degrees.
    void otherLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("answer");
        // Level 2 covers areas: 3 m² is 3 × 10000 = 30000 cm².
        QTest::newRow("m2 to cm2") << 2 << 1 << 3 << "  m\u00b2" << "cm\u00b2" << "30000";
        QTest::newRow("cm2 to m2") << 2 << 7 << 5 << " cm\u00b2" << "  m\u00b2" << "0.0005";
        QTest::newRow("km2 to m2") << 2 << 4 << 2 << " km\u00b2" << "  m\u00b2" << "2000000";
        QTest::newRow("dm3 to l") << 3 << 4 << 17 << " dm\u00b3" << "   l" << "17";
        QTest::newRow("cl to l") << 3 << 7 << 33 << " cl" << "   l" << "0.33";
        QTest::newRow("m3 to cm3") << 3 << 3 << 200 << "  m\u00b3" << "cm\u00b3" << "200000000";
        // Level 4 converts temperatures: (212 − 32) × 5 / 9 = 100 °C.
        QTest::newRow("212 F") << 4 << 1 << 212 << "\u00b0F" << "\u00b0C" << "100";
        QTest::newRow("70 F") << 4 << 5 << 70 << "\u00b0F" << "\u00b0C" << "21"; // 21.1
        QTest::newRow("104 F") << 4 << 2 << 104 << "\u00b0F" << "\u00b0C" << "40";
        // (75 − 32) × 5 / 9 = 23.9, which rounds to the nearest whole degree, 24.
        QTest::newRow("75 F rounds up") << 4 << 3 << 75 << "\u00b0F" << "\u00b0C" << "24"; // 23.9
        QTest::newRow("10 C") << 4 << 6 << 10 << "\u00b0C" << "\u00b0F" << "50";
        // 37 × 9 / 5 + 32 = 98.6, which rounds to 99.
        QTest::newRow("37 C") << 4 << 10 << 37 << "\u00b0C" << "\u00b0F" << "99"; // 98.6
    }
    void otherLevels()
    {
        QFETCH(int, level);
        QFETCH(int, task);
        QFETCH(int, number);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, answer);
        const TermTask t = TermRules::taskFor(level, task, number, "swe");
        QCOMPARE(t.from, from);
        QCOMPARE(t.to, to);
        QCOMPARE(t.expected.text(), answer);
    }

    void onlyTheUnitIdsStartTasks()
    {
        for (const char *id : {"RTenhet1", "RTenhet2", "RTenhet3", "RTbast"})
            QVERIFY2(TermRules::startsTasks(id), id);
        // The empty id, a fourth level, the lottery and a lower-case id all start nothing, so the
        // match is case-sensitive.
        for (const char *id : {"", "RTenhet4", "RTlott", "rtenhet1"})
            QVERIFY2(!TermRules::startsTasks(id), id);
    }

    // Over many seeds and every level: numbers in their range, ten tasks and no more, and
    // the solver's answers judged as it means them, in both decimal signs.
    void drawnTasksAreSolvable()
    {
        for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(seed);
            // seed % 4 + 1 cycles through all four levels: seed 1 gives level 2 and seed 4 gives
            // level 1. Odd seeds use Swedish and even seeds use English.
            const int level = int(seed % 4) + 1;
            TermRules rules(level, seed % 2 ? "swe" : "eng");
            for (int i = 1; i <= TermRules::taskCount; ++i) {
                // advance comes before reading the task, so the rules start before task 1 and the
                // first advance makes index 1.
                rules.advance();
                QCOMPARE(rules.index(), i);
                const int n = rules.task().number;
                // Levels 1 to 3 draw numbers from 1 to 200. At level 4, tasks 1 to 5 use even
                // numbers from 70 to 202 and tasks 6 to 10 use numbers from 10 to 89.
                if (level < 4)
                    QVERIFY(n >= 1 && n <= 200);
                else if (i <= 5)
                    QVERIFY(n >= 70 && n <= 202 && n % 2 == 0);
                else
                    QVERIFY(n >= 10 && n <= 89);
                for (const char *lang : {"swe", "eng"}) {
                    QVERIFY2(rules.judge(rules.answerFor(true, lang), "RAVUN4"), qPrintable(rules.questionText()));
                    QVERIFY2(!rules.judge(rules.answerFor(false, lang), "RAVUN4"), qPrintable(rules.questionText()));
                }
                // The right answer must fit the room's answer box.
                QVERIFY(rules.answerFor(true, "swe").size() <= TermRules::answerLength);
            }
            // After the tenth task, lastTask holds and a further advance leaves the index at
            // taskCount.
            QVERIFY(rules.lastTask());
            rules.advance();
            QCOMPARE(rules.index(), TermRules::taskCount);
        }
    }

    void ticketsAndChance()
    {
        // The number given is how many questions can hold a ticket.
        LottRules lott(10);
        QCOMPARE(lott.ticketList(), QString());
        // With no tickets the list is empty and the expected chance is 0.
        QCOMPARE(lott.expectedPercent(), QString("0"));
        for (int q : {2, 5, 9})
            lott.setTicket(q, true);
        // 11 is outside the ten questions and adds no ticket, so the count stays three.
        lott.setTicket(11, true); // no such question
        // Each ticket number is followed by two blanks, including the last one.
        QCOMPARE(lott.ticketList(), QString("2  5  9  "));
        QCOMPARE(lott.ticketCount(), 3);
        QCOMPARE(lott.expectedPercent(), QString("30"));
        // false clears a ticket: ticket 9 from before is removed, leaving 1 to 7, so the chance is
        // 7 of 10, that is 70.
        for (int q = 1; q <= 10; ++q)
            lott.setTicket(q, q <= 7);
        QCOMPARE(lott.expectedPercent(), QString("70"));
        for (int q = 1; q <= 10; ++q)
            lott.setTicket(q, true);
        QCOMPARE(lott.expectedPercent(), QString("100"));
    }

    void chanceJudged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        // Verdicts are stored as ints so they fit a plain data column.
        const int right = int(ChanceVerdict::Right), wrong = int(ChanceVerdict::Wrong), none = int(ChanceVerdict::NoAnswer);
        QTest::newRow("70") << "70" << right;
        QTest::newRow("70%") << "70%" << right;
        QTest::newRow("70 %") << "70 %" << right;
        QTest::newRow("leading zero") << "070" << right;
        QTest::newRow("7") << "7" << wrong;
        QTest::newRow("700") << "700" << wrong;
        QTest::newRow("0,7") << "0,7" << wrong;
        QTest::newRow("7/10") << "7/10" << wrong;
        // A percent sign before the number counts as a wrong answer, not as no answer.
        QTest::newRow("%70") << "%70" << wrong;
        // Input with no digits, such as a percent sign alone or blanks, counts as no answer.
        QTest::newRow("percent alone") << "%" << none;
        QTest::newRow("blanks") << "  " << none;
    }
    void chanceJudged()
    {
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        LottRules lott(10);
        // Seven tickets out of ten, so the right chance is 70.
        for (int q = 1; q <= 7; ++q)
            lott.setTicket(q, true);
        QCOMPARE(int(lott.judgeChance(typed)), verdict);
    }

    // The wheel shows twenty numbers, each step 25 ms longer, and stops on the twentieth.
    void wheelSpinsAndStops()
    {
        LottRules lott(10);
        lott.setTicket(8, true);
        lott.startSpin(9);
        QList<int> shown;
        // The wait before the first step is recorded too, so waits.at(k) is the interval after k
        // steps.
        QList<int> waits{lott.interval()};
        while (lott.spinning()) {
            shown << lott.step();
            waits << lott.interval();
        }
        QCOMPARE(shown.size(), 20);
        // The wheel starts on the given number and wraps from 10 to 1. From 9 it shows 9, 10, then
        // 1 to 10, then 1 to 8: twenty numbers ending on 8.
        QCOMPARE(shown.mid(0, 4), (QList<int>{9, 10, 1, 2}));
        QCOMPARE(shown.last(), 8);
        QCOMPARE(lott.shown(), 8);
        QCOMPARE(waits.first(), 20);
        // 20 ms at the start plus 19 steps of 25 ms gives 20 + 475 = 495.
        QCOMPARE(waits.at(19), 495);
        QVERIFY(lott.won());
        // stopsOn gives the same stop without spinning: start 9 stops on 8.
        QCOMPARE(lott.stopsOn(9), 8);
        // A step after the stop changes nothing.
        QCOMPARE(lott.step(), 8);
    }

    void winningNeedsTheDrawnTicket()
    {
        LottRules all(10);
        for (int q = 1; q <= 10; ++q)
            all.setTicket(q, true);
        LottRules some(10);
        some.setTicket(3, true);
        for (int start = 1; start <= 10; ++start) {
            all.startSpin(start);
            some.startSpin(start);
            // won stays false until the wheel has stopped, even with every ticket held.
            QVERIFY(!all.won()); // not before the wheel stops
            while (all.spinning()) {
                all.step();
                some.step();
            }
            QVERIFY(all.won());
            QCOMPARE(some.won(), some.shown() == 3);
            // Twenty shown numbers end 19 steps past the start: start 1 stops on 19 % 10 + 1 = 10,
            // and start 9 stops on 8.
            QCOMPARE(some.shown(), (start + 18) % 10 + 1);
        }
    }
};

QTEST_MAIN(TestTermRules)
#include "tst_termrules.moc"
