/*
 * Unit tests for WindRules and the wind scene table, run without a window. A WindRules starts
 * before its first question, and each advance() moves one question on, stopping at questionCount.
 * What accepted(), questionLines(), picture() and pressKeyLine() return depends on that position,
 * and for the market also on the grams drawn or set at question two. The tests check that each
 * fixed answer follows from the facts of its scene, that market prices follow the grams, and that
 * every answer in every language is accepted and typable. They also check how judge() reads typed
 * text and which text lines each question takes.
 */
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "platform/Random.h"
#include "rooms/geometry/wind/WindRules.h"

#include <QSet>
#include <QTest>

using namespace rooms;
using namespace rooms::wind;

namespace {
// The seven language codes that the per-language rows of everyAnswerInEveryLanguage run over.
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

// Whether the answer box lets a pupil type text, for a question with or without letters.
bool typable(const QString &text, bool letters)
{
    // Every character must pass the answer box's own filter for that letters setting; empty text
    // counts as typable.
    for (QChar c : text)
        if (!core::AnswerBox::charAllowed(c, letters))
            return false;
    return true;
}
} // namespace

class TestWindRules : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::initTest(); }

    // The table that the builder draws the pictures from gives the answers: each fixed
    // answer is what the facts of its picture make, and those are the room's answers.
    void eachFixedAnswerFollowsFromItsPicture()
    {
        using namespace facts;
        // scene() looks up a room's question in the table; the loop below checks that none of
        // these lookups came back null before any fact is read.
        const Scene *w1 = scene(windowsId, 1);
        const Scene *w2 = scene(windowsId, 2);
        const Scene *w3 = scene(windowsId, 3);
        const Scene *w4 = scene(windowsId, 4);
        const Scene *w5 = scene(windowsId, 5);
        const Scene *m4 = scene(marketId, 4);
        const Scene *m5 = scene(marketId, 5);
        for (const Scene *s : {w1, w2, w3, w4, w5, m4, m5})
            QVERIFY(s);
        // The first windows question multiplies floors by windows per floor.
        QCOMPARE(w1->answers, QStringList{QString::number(w1->fact(floors) * w1->fact(windowsPerFloor))});
        // Counted with the walled-up window or without it.
        QCOMPARE(w2->answers, (QStringList{QString::number(w2->fact(openWindows) + w2->fact(walledWindows)),
                                           QString::number(w2->fact(openWindows))}));
        // The panes of the rows plus the pieces of the arch.
        QCOMPARE(w3->answers,
                 QStringList{QString::number(w3->fact(paneRows) * w3->fact(panesPerRow) + w3->fact(archPieces))});
        QCOMPARE(w4->answers, QStringList{QString::number(w4->fact(archPieces) * w4->fact(archPieceAngle))});
        // Questions 3 and 4 ask about the same picture, so the scene list below shows zar204c
        // twice.
        QCOMPARE(w4->picture, w3->picture);
        QCOMPARE(w5->answers, QStringList{QString::number(w5->fact(widthCm) * w5->fact(heightCm))});
        QCOMPARE(m4->answers, QStringList{QString::number(m4->fact(bagGrams) / m4->fact(weightGrams))});
        // The bag divides evenly by the weight, so the integer division gives the exact count and
        // not a rounded one.
        QCOMPARE(m4->fact(bagGrams) % m4->fact(weightGrams), 0);
        QCOMPARE(m5->answers, QStringList{QString::number(m5->fact(jars) * m5->fact(jarPrice))});

        // The answers the rooms are known by.
        const QList<QStringList> windows = {{"110"}, {"7", "6"}, {"13"}, {"180"}, {"7200"}};
        WindRules rules(WindRoom::Windows);
        for (int q = 1; q <= 5; ++q) {
            rules.advance();
            QCOMPARE(rules.accepted("swe"), windows[q - 1]);
        }
        // 501 is the riddle number whose word answers AnswerWords holds for the money question, as
        // everyAnswerInEveryLanguage checks.
        QCOMPARE(scene(marketId, 1)->fact(answerCode), 501);
        QCOMPARE(m4->answers, QStringList{"20"});
        QCOMPARE(m5->answers, QStringList{"120"});
        // A price of 5 per gram and a note of 100 give the formulas tested next: the price is 5 ×
        // grams and the change is 100 − 5 × grams.
        QCOMPARE(scene(marketId, 2)->fact(pricePerGram), 5);
        QCOMPARE(scene(marketId, 3)->fact(note), 100);
    }

    // The price of the grams and the change from the note follow the grams drawn.
    void marketPricesFollowTheGramsDrawn()
    {
        // A fresh rules object is advanced to question two, where grams are drawn, and setGrams
        // then overrides the draw; for 12 g the price is 60 and the change at question three is
        // 40.
        for (int grams = lowestGrams; grams <= highestGrams; ++grams) {
            WindRules rules(WindRoom::Market);
            rules.advance();
            rules.advance();
            rules.setGrams(grams);
            QCOMPARE(rules.accepted("eng"), QStringList{QString::number(5 * grams)});
            rules.advance();
            QCOMPARE(rules.accepted("eng"), QStringList{QString::number(100 - 5 * grams)});
        }
    }

    void gramsAreEightToFifteen()
    {
        QSet<int> seen;
        // Across 10000 seeds every draw must lie in 8..15, and all eight values must turn up.
        for (std::uint32_t seed = 0; seed < 10000; ++seed) {
            platform::Random::instance().seed(seed);
            const int g = WindRules::drawGrams();
            QVERIFY2(g >= 8 && g <= 15, qPrintable(QString::number(g)));
            seen.insert(g);
        }
        QCOMPARE(seen.size(), 8);
        // Drawn once per visit, at the second question.
        WindRules rules(WindRoom::Market);
        rules.advance();
        // No grams exist before question two; the count drawn there is kept at question three.
        QCOMPARE(rules.grams(), 0);
        rules.advance();
        const int drawn = rules.grams();
        QVERIFY(drawn >= 8);
        rules.advance();
        QCOMPARE(rules.grams(), drawn);
    }

    // Every question in every language: its answers are accepted, fit the box and can be
    // typed in it, and the solver's wrong answer is judged wrong.
    void everyAnswerInEveryLanguage_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        for (const QString &lang : languages) {
            QTest::newRow(qPrintable("windows " + lang)) << int(WindRoom::Windows) << lang;
            QTest::newRow(qPrintable("market " + lang)) << int(WindRoom::Market) << lang;
        }
    }
    void everyAnswerInEveryLanguage()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        WindRules rules{WindRoom(room)};
        for (int q = 1; q <= WindRules::questionCount; ++q) {
            rules.advance();
            QCOMPARE(rules.question(), q);
            const QStringList accepted = rules.accepted(language);
            QVERIFY2(!accepted.isEmpty(), qPrintable(QString("question %1").arg(q)));
            // At most four answers, as many as the slot lists in judging_data hold.
            QVERIFY(accepted.size() <= 4);
            // Only the market's first question, the name of the money, takes letters; for it the
            // answers are AnswerWords' list for riddle 501.
            const bool wordQuestion = room == int(WindRoom::Market) && q == 1;
            QCOMPARE(rules.lettersAllowed(), wordQuestion);
            if (wordQuestion)
                QCOMPARE(accepted, core::AnswerWords::answers(language, 501, 1));
            for (const QString &a : accepted) {
                QVERIFY2(a.size() <= WindRules::answerLength, qPrintable(a));
                QVERIFY2(typable(a, rules.lettersAllowed()), qPrintable(a));
                // An empty master leaves only the accepted slots to match.
                const WindVerdict v = WindRules::judge(a, accepted, QString());
                QVERIFY2(v.right, qPrintable(QString("%1 question %2: %3").arg(language).arg(q).arg(a)));
                // Typed in small letters, the box turns them into capitals; the judge
                // reads them the same.
                QVERIFY(WindRules::judge(a.toLower(), accepted, QString()).right);
            }
            // answerFor with true gives the first accepted answer, and with false an answer the
            // judge rejects; the room tests use these as right and wrong inputs.
            QCOMPARE(rules.answerFor(language, true), accepted.first());
            QVERIFY(!WindRules::judge(rules.answerFor(language, false), accepted, QString()).right);
        }
        // Advancing past the last question keeps the position at questionCount.
        rules.advance();
        QCOMPARE(rules.question(), WindRules::questionCount);
        QVERIFY(rules.lastQuestion());
    }

    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answerSlots");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("judged");
        // "x" marks an empty slot; typing x itself is not a right answer.
        const QStringList n110{"110", "x", "x", "x"};
        QTest::newRow("plain") << "110" << n110 << "" << true << "110";
        // Blanks around the text are trimmed before judging.
        QTest::newRow("leading blanks") << "  110" << n110 << "" << true << "110";
        QTest::newRow("trailing blank") << "110 " << n110 << "" << true << "110";
        // When the whole trimmed text is no slot, only its first word is judged: "110 cm" becomes
        // "110" and is right, "1 10" becomes "1" and is wrong, and "110cm" stays whole.
        QTest::newRow("unit after a space") << "110 cm" << n110 << "" << true << "110";
        QTest::newRow("unit without a space") << "110cm" << n110 << "" << false << "110cm";
        QTest::newRow("digits split by a space") << "1 10" << n110 << "" << false << "1";
        QTest::newRow("another number") << "111" << n110 << "" << false << "111";
        QTest::newRow("empty") << "" << n110 << "" << false << "";
        QTest::newRow("empty slot is no answer") << "x" << n110 << "" << false << "x";
        // The master answer matches regardless of case, and the judged text keeps what was typed,
        // as with "j" against "J".
        QTest::newRow("master answer") << "j" << n110 << "J" << true << "j";
        QTest::newRow("master with a unit") << "J g" << n110 << "J" << true << "J";
        const QStringList eng{"POUNDS", "EGYPTIAN POUNDS", "POUND", "x"};
        // Text that matches a slot whole is judged whole, so a two-word slot is right and one of
        // its words alone is wrong.
        QTest::newRow("two words whole") << "EGYPTIAN POUNDS" << eng << "" << true << "EGYPTIAN POUNDS";
        QTest::newRow("small letters") << "pounds" << eng << "" << true << "pounds";
        QTest::newRow("one word of two") << "EGYPTIAN" << eng << "" << false << "EGYPTIAN";
        const QStringList swe{"PUND", "EGYPTISKA", "POUND", "x"};
        // Here the whole text is no slot, so it is cut to "EGYPTISKA", which is a slot.
        QTest::newRow("cut to the first word") << "EGYPTISKA PUND" << swe << "" << true << "EGYPTISKA";
        const QStringList dan{"PUND", QString::fromUtf8("ÆGYPTISKE PUND"), "POUND", "x"};
        QTest::newRow("letters of the language") << QString::fromUtf8("ÆGYPTISKE PUND") << dan << "" << true
                                                 << QString::fromUtf8("ÆGYPTISKE PUND");
        const QStringList fre{"LIVRE", "EGYPTIENNE", "POUND", "x"};
        // A typed accent matches a slot that has none, while a missing accent fails against a slot
        // that holds one.
        QTest::newRow("accent the table leaves out") << QString::fromUtf8("ÉGYPTIENNE") << fre << "" << true
                                                     << QString::fromUtf8("ÉGYPTIENNE");
        const QStringList ger{"PFUND", QString::fromUtf8("ÄGYPTISCHE"), "POUND", "x"};
        QTest::newRow("accent the table holds") << "AGYPTISCHE" << ger << "" << false << "AGYPTISCHE";
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answerSlots);
        QFETCH(QString, master);
        QFETCH(bool, right);
        QFETCH(QString, judged);
        const WindVerdict v = WindRules::judge(typed, answerSlots, master);
        QCOMPARE(v.right, right);
        QCOMPARE(v.judged, judged);
    }

    void questionLinesFollowTheBlock()
    {
        // Each line reads "line k", so the result shows which offsets a question takes.
        const auto line = [](int k) { return QStringLiteral("line %1").arg(k); };
        WindRules windows(WindRoom::Windows);
        windows.advance();
        // Windows question q takes offsets 3(q−1) to 3(q−1)+2, so question 5 takes 12 to 14 and
        // the press-key line is 15.
        QCOMPARE(windows.questionLines(line), (QStringList{"line 0", "line 1", "line 2"}));
        for (int q = 2; q <= 5; ++q)
            windows.advance();
        QCOMPARE(windows.questionLines(line), (QStringList{"line 12", "line 13", "line 14"}));
        QCOMPARE(windows.pressKeyLine(), 15);
        QCOMPARE(windows.picture(), QString("zar204d"));

        WindRules market(WindRoom::Market);
        market.advance();
        QStringList first = market.questionLines(line);
        // The market's first question leaves its top line null; the second takes offsets 2 and 3,
        // with the grams appended to the last.
        QVERIFY(first.at(0).isNull()); // the top label stays hidden
        QCOMPARE(first.mid(1), (QStringList{"line 0", "line 1"}));
        market.advance();
        market.setGrams(12);
        QCOMPARE(market.questionLines(line).mid(1), (QStringList{"line 2", "line 3 12 g?"}));
        // A line that ends in its own blank gets no second one.
        QCOMPARE(market.questionLines([](int) { return QStringLiteral("Pay for "); }).at(2), QString("Pay for 12 g?"));
        QCOMPARE(market.pressKeyLine(), 10);
        QCOMPARE(market.picture(), QString("zar210"));
    }

    void roomsAndTheirPictures()
    {
        QCOMPARE(WindRules::roomOf("RTwindows"), std::optional<WindRoom>(WindRoom::Windows));
        QCOMPARE(WindRules::roomOf("RTmark"), std::optional<WindRoom>(WindRoom::Market));
        QVERIFY(!WindRules::roomOf("RTadd"));
        // Ids match case-sensitively, and an unknown id gives an empty optional.
        QVERIFY(!WindRules::roomOf("rtmark"));
        const WindRules windows(WindRoom::Windows);
        const WindRules market(WindRoom::Market);
        // Each room has its own pair of pictures for right and wrong verdicts.
        QCOMPARE(windows.rightPicture() + " " + windows.wrongPicture(), QString("zar503 zar503g"));
        QCOMPARE(market.rightPicture() + " " + market.wrongPicture(), QString("zar516 zar516g"));
        QStringList pictures;
        // The table lists the windows scenes first and then the market, each in question order.
        for (const Scene &s : scenes())
            pictures << s.room + " " + QString::number(s.question) + " " + s.picture;
        QCOMPARE(pictures, (QStringList{"RTwindows 1 zar204a", "RTwindows 2 zar204b", "RTwindows 3 zar204c",
                                        "RTwindows 4 zar204c", "RTwindows 5 zar204d", "RTmark 1 zar209",
                                        "RTmark 2 zar210", "RTmark 3 zar210a", "RTmark 4 zar210b",
                                        "RTmark 5 zar210c"}));
    }
};

QTEST_GUILESS_MAIN(TestWindRules)
#include "tst_windrules.moc"
