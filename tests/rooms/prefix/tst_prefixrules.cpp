/*
 * Tests PrefixRules and the display helpers on their own, with no screen, using the answer table
 * from AnswerWords. A PrefixRules object starts before its first question: each advance() moves to
 * the next question, and lines(), question() and accepted() then describe that question. The tests
 * cover mapping room ids both ways, required counts, block indices per question, judging typed
 * answers against four answer slots and a master answer, splitting task lines, choosing firework
 * pictures, and a right and a wrong answer for every room, language and question.
 */
#include "TestSupport.h"
#include "core/AnswerWords.h"
#include "rooms/geometry/prefix/PrefixRules.h"

#include <QTest>

using namespace rooms;

// The rules of the prefix and sequence room without its screen.
class TestPrefixRules : public QObject {
    Q_OBJECT

    static QStringList tableAnswers(const QString &language, int code, int question)
    {
        // Returns the accepted answers of the table for one language, answer code and question.
        return core::AnswerWords::answers(language, code, question);
    }

private slots:
    void roomsByTheirIds()
    {
        QCOMPARE(PrefixRules::roomOf("RTprefix1"), std::optional<PrefixRoom>(PrefixRoom::Names));
        QCOMPARE(PrefixRules::roomOf("RTprefix2"), std::optional<PrefixRoom>(PrefixRoom::Values));
        QCOMPARE(PrefixRules::roomOf("RTfoljd1"), std::optional<PrefixRoom>(PrefixRoom::Sequence1));
        QCOMPARE(PrefixRules::roomOf("RTfoljd2"), std::optional<PrefixRoom>(PrefixRoom::Sequence2));
        QVERIFY(!PrefixRules::roomOf("RTadd"));
        for (PrefixRoom r : {PrefixRoom::Names, PrefixRoom::Values, PrefixRoom::Sequence1, PrefixRoom::Sequence2})
            QCOMPARE(PrefixRules::roomOf(PrefixRules(r).ruleTextId()), std::optional<PrefixRoom>(r));
        // The prefix rooms take their answers from table codes 506 and 507, while Sequence2 has
        // code 0.
        QCOMPARE(PrefixRules(PrefixRoom::Names).answerCode(), 506);
        QCOMPARE(PrefixRules(PrefixRoom::Values).answerCode(), 507);
        QCOMPARE(PrefixRules(PrefixRoom::Sequence2).answerCode(), 0);
    }

    // Six right answers are needed everywhere but in the Norwegian prefix values room.
    void requiredCounts()
    {
        for (const QString &lang : core::AnswerWords::languages()) {
            QCOMPARE(PrefixRules(PrefixRoom::Names).requiredCount(lang), 6);
            QCOMPARE(PrefixRules(PrefixRoom::Sequence1).requiredCount(lang), 6);
            QCOMPARE(PrefixRules(PrefixRoom::Values).requiredCount(lang), lang == "nor" ? 5 : 6);
        }
    }

    // Which entries of the block each label shows: the prefix rooms keep their two lines of
    // instruction and change the question line, the sequence rooms only the display.
    void linesOfTheBlock()
    {
        // advance() comes before each lines() call, since the object starts before question one.
        PrefixRules names(PrefixRoom::Names);
        QList<QList<int>> seen;
        for (int q = 1; q <= 6; ++q) {
            names.advance();
            const PrefixLines l = names.lines();
            seen << QList<int>{l.quest1, l.quest2, l.quest3, l.visa};
        }
        QCOMPARE(seen.first(), (QList<int>{0, 1, 2, 3}));
        // The value -1 marks an entry the label keeps from before. From the second question on the
        // instructions stay, and the question and task move to 2q and 2q+1, so question 3 gives 6
        // and 7.
        QCOMPARE(seen.at(2), (QList<int>{-1, -1, 6, 7}));
        QCOMPARE(seen.last(), (QList<int>{-1, -1, 12, 13}));
        QCOMPARE(names.pressKeyLine(), 14);
        // Advancing past the sixth question leaves the counter at 6.
        names.advance(); // no seventh question
        QCOMPARE(names.question(), 6);

        // Only the first question sets the "Which next?" line at 0; after that each task line
        // equals its question number.
        PrefixRules sequence(PrefixRoom::Sequence1);
        sequence.advance();
        QCOMPARE(sequence.lines().quest1, 0);
        QCOMPARE(sequence.lines().visa, 1);
        for (int q = 2; q <= 4; ++q)
            sequence.advance();
        QCOMPARE(sequence.lines().quest1, -1);
        QCOMPARE(sequence.lines().quest3, -1);
        QCOMPARE(sequence.lines().visa, 4);
        // The press line follows the six task lines, at 7.
        QCOMPARE(sequence.pressKeyLine(), 7);
    }

    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answerSlots");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("judged");
        // Judging uses the Swedish answers for one hundredth, question 4 of code 507, in several
        // written forms.
        const QStringList hundredth = tableAnswers("swe", 507, 4);
        QTest::newRow("decimal point") << "0.01" << hundredth << "" << true << "0.01";
        QTest::newRow("decimal comma") << "0,01" << hundredth << "" << true << "0.01";
        // Comparison is by text after normalising, not by value, so the extra trailing zero is
        // wrong.
        QTest::newRow("trailing zero") << "0,010" << hundredth << "" << false << "0.010";
        QTest::newRow("fraction") << "1/100" << hundredth << "" << true << "1/100";
        QTest::newRow("word") << "HUNDRADEL" << hundredth << "" << true << "HUNDRADEL";
        // Leading blanks and anything after a space are cut before comparing, and a comma becomes
        // a point in the judged text.
        QTest::newRow("unit after it") << "0,01 m" << hundredth << "" << true << "0.01";
        QTest::newRow("leading blanks") << "   0,01" << hundredth << "" << true << "0.01";
        // Case does not decide rightness, but the judged text keeps the letters as typed.
        QTest::newRow("lower case") << "hundradel" << hundredth << "" << true << "hundradel";
        QTest::newRow("another value") << "0,1" << hundredth << "" << false << "0.1";
        QTest::newRow("hegto") << "HEGTO" << tableAnswers("swe", 506, 5) << "" << true << "HEGTO";
        QTest::newRow("mickro") << "MICKRO" << tableAnswers("swe", 506, 6) << "" << true << "MICKRO";
        // Each language has its own spellings: HEGTO counts in Swedish, but HEKTO is not among the
        // German answers for that question.
        QTest::newRow("hekto in german") << "HEKTO" << tableAnswers("ger", 506, 5) << "" << false << "HEKTO";
        // Two words are compared whole; their cut alone would leave the first.
        QTest::newRow("two words") << "DES MILLIEMES" << tableAnswers("fre", 507, 1) << "" << true << "DES MILLIEMES";
        QTest::newRow("icelandic two words") << "ÞÚSUNDASTI HLUTI" << tableAnswers("isl", 507, 1) << "" << true
                                             << "ÞÚSUNDASTI HLUTI";
        QTest::newRow("french accent") << "MILLIÈME" << tableAnswers("fre", 507, 1) << "" << true << "MILLIÈME";
        QTest::newRow("german thousands") << "1.000.000" << tableAnswers("ger", 507, 5) << "" << true << "1.000.000";
        // A typed text equal to the master answer is right even when no slot holds it.
        QTest::newRow("master answer") << "Q" << QStringList{"125"} << "Q" << true << "Q";
        QTest::newRow("empty master") << "" << QStringList{"125"} << "" << false << "";
        // Neither an empty slot nor the filler x ever matches, even when x is typed.
        QTest::newRow("blank slots never match") << "x" << QStringList{"x", ""} << "" << false << "x";
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answerSlots);
        QFETCH(QString, master);
        QFETCH(bool, right);
        QFETCH(QString, judged);
        // The slots as the game fills them: empty ones hold the lower-case mark.
        while (answerSlots.size() < 4)
            answerSlots << "x";
        // The verdict carries both rightness and the normalised text the room stores as the
        // answer.
        const PrefixVerdict v = PrefixRules::judge(typed, answerSlots, master);
        QCOMPARE(v.right, right);
        QCOMPARE(v.judged, judged);
    }

    void displayLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("solution");
        // The bracketed part is the gap and a | becomes a line break. A word gap shows as ___ and
        // a number gap as ?, and the solution is the bracket's content.
        QTest::newRow("word") << "1 [milli]metre|= 0.001 metre" << "1 ___metre\n= 0.001 metre"
                              << "1 millimetre\n= 0.001 metre" << "milli";
        QTest::newRow("number") << "1 km = [1000] m" << "1 km = ? m" << "1 km = 1000 m" << "1000";
        QTest::newRow("sequence") << "4   8   [12]" << "4   8   ?" << "4   8   12" << "12";
        // Without a closed bracket pair the line is shown unchanged and has no solution.
        QTest::newRow("no gap") << "4 8 12" << "4 8 12" << "4 8 12" << "";
        QTest::newRow("unclosed") << "4 8 [12" << "4 8 [12" << "4 8 [12" << "";
    }
    void displayLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QFETCH(QString, filled);
        QFETCH(QString, solution);
        QCOMPARE(display::shown(line), shown);
        QCOMPARE(display::filled(line), filled);
        QCOMPARE(display::solution(line), solution);
    }

    void fireworks()
    {
        const PrefixRules names(PrefixRoom::Names);
        // Indices 0 to 2 take zar408v and 3 to 5 take zar408h in the prefix rooms.
        QCOMPARE(names.fireworkPicture(0), QString("zar408v"));
        QCOMPARE(names.fireworkPicture(2), QString("zar408v"));
        QCOMPARE(names.fireworkPicture(3), QString("zar408h"));
        QCOMPARE(names.fireworkPicture(5), QString("zar408h"));
        // The sequence rooms use zar409 for their fireworks.
        QCOMPARE(PrefixRules(PrefixRoom::Sequence2).fireworkPicture(4), QString("zar409"));
    }

    // What the end-to-end player types: the right answer is judged right, the wrong one
    // wrong, in every language and room, for every question.
    void solverAnswers()
    {
        // The check runs for every room, every language of the table and every one of the
        // questionCount questions.
        for (PrefixRoom r : {PrefixRoom::Names, PrefixRoom::Values, PrefixRoom::Sequence1, PrefixRoom::Sequence2})
            for (const QString &lang : core::AnswerWords::languages()) {
                PrefixRules rules(r);
                for (int q = 1; q <= PrefixRules::questionCount; ++q) {
                    rules.advance();
                    QStringList answerSlots = rules.accepted(lang);
                    QVERIFY2(!answerSlots.isEmpty(), qPrintable(QString("%1 %2 %3").arg(rules.ruleTextId(), lang).arg(q)));
                    // answerFor with true must be judged right and with false judged wrong, with
                    // no master answer given.
                    QVERIFY(PrefixRules::judge(rules.answerFor(lang, true), answerSlots, QString()).right);
                    QVERIFY(!PrefixRules::judge(rules.answerFor(lang, false), answerSlots, QString()).right);
                }
            }
    }
};

// No widget is created here, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestPrefixRules)
#include "tst_prefixrules.moc"
