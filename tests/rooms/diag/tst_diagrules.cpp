/*
 * Checks the diagram rooms' rules through DiagRules: each diagram door in core::RoomTable maps to
 * a DiagKind, drawn values keep their range and largest-value rules, pie shares round to exactly
 * 100, and the answers judged right are the ones a pupil can read off the diagram in each of seven
 * languages. Questions are built through ask(), which passes line() so every shown entry reads as
 * "L<k>" and a test can compare entry lists directly. Accepted words come from core::AnswerWords
 * for the rules' answer code and question number. Random-driven tests seed platform::Random once
 * per visit, so each loop replays the same draws.
 */
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/RoomTable.h"
#include "platform/Random.h"
#include "rooms/geometry/diag/DiagRules.h"

#include <QTest>
#include <cmath>

using namespace rooms;

// Registers DiagKind so the _data functions can use it as a QTest column.
Q_DECLARE_METATYPE(rooms::DiagKind)

namespace {
// The languages every language-wide check walks; answersAreWhatThePupilReads picks one per seed as
// seed % 7, which relies on this list holding seven entries.
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

// Entry k of a block stands as "L<k>", so a test sees which entries a question shows.
QString line(int k) { return QStringLiteral("L%1").arg(k); }

// Binds a language into the callback questionAt uses to fetch the accepted words for an answer
// code and a question number.
std::function<QStringList(int, int)> wordsOf(const QString &language)
{
    return [language](int code, int question) { return core::AnswerWords::answers(language, code, question); };
}

// Builds question n in the given language, Swedish unless told otherwise, with entries shown as
// "L<k>".
DiagQuestion ask(const DiagRules &rules, int n, const QString &language = QStringLiteral("swe"))
{
    return rules.questionAt(n, line, wordsOf(language));
}

// Judges with an empty master answer, so only the question's own accepted answers can make a typed
// text right.
bool right(const QString &typed, const DiagQuestion &q) { return DiagRules::judge(typed, q, QString()).right; }

// True when every character would pass the answer box's filter, where letters says whether the box
// takes letters besides digits.
bool typable(const QString &text, bool letters)
{
    for (QChar c : text)
        if (!core::AnswerBox::charAllowed(c, letters))
            return false;
    return true;
}

// The share a pie label shows, read back from the label ("37%").
int shownShare(const QString &label)
{
    // chopped(1) drops the trailing percent sign before the number is read.
    return label.chopped(1).toInt();
}

// The number a pie question names in its first line ("L12 1300 ").
int namedWhole(const QString &firstLine)
{
    // SkipEmptyParts ignores the trailing blank, so the whole is the second word of the line.
    return firstLine.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1).toInt();
}
} // namespace

class TestDiagRules : public QObject {
    Q_OBJECT

private slots:
    void init() { testsupport::initTest(); }

    // Every door that opens the Diag screen must name a kind through its rule text, sit in the
    // room listed for that kind, and build rules that report the same rule text; exactly three
    // such doors may exist.
    void eachRoomOfTheTableHasItsDiagram()
    {
        const QList<QPair<int, DiagKind>> rooms = {{23, DiagKind::Bars}, {48, DiagKind::Pie}, {53, DiagKind::Lines}};
        int found = 0;
        // Room numbers without a row are skipped, so gaps in the table are allowed.
        for (int room = 0; room <= core::RoomTable::finalRoom; ++room) {
            const core::RoomRow *row = core::RoomTable::row(room);
            if (!row)
                continue;
            for (const core::RoomDoor *door : {&row->door1, &row->door2}) {
                if (door->screen != core::RoomScreen::Diag)
                    continue;
                ++found;
                const std::optional<DiagKind> kind = DiagRules::kindOf(door->ruleTextId);
                QVERIFY2(kind, qPrintable(door->ruleTextId));
                bool listed = false;
                for (const auto &r : rooms)
                    listed = listed || (r.first == room && r.second == *kind);
                QVERIFY2(listed, qPrintable(QStringLiteral("room %1").arg(room)));
                const DiagRules rules(*kind);
                QCOMPARE(rules.ruleTextId(), door->ruleTextId);
                // The last question asks the name of the diagram in every language.
                for (const QString &lang : languages)
                    QVERIFY(!ask(rules, rules.questionCount(), lang).accepted.isEmpty());
            }
        }
        QCOMPARE(found, 3);
        // A rule text outside the three kinds yields no kind at all.
        QVERIFY(!DiagRules::kindOf(QStringLiteral("RTdiagram")));
    }

    void valuesFollowTheirRules_data()
    {
        QTest::addColumn<DiagKind>("kind");
        QTest::newRow("bars") << DiagKind::Bars;
        QTest::newRow("pie") << DiagKind::Pie;
        QTest::newRow("line") << DiagKind::Lines;
    }

    // Over many visits: the values keep to their range, the largest never stands fourth
    // and is the first of equal ones, and the pie's shares add up to 100, each within a
    // point of the exact share, so that what the labels say is what the slices show.
    void valuesFollowTheirRules()
    {
        QFETCH(DiagKind, kind);
        DiagRules rules(kind);
        // Ten thousand seeds, each a fixed and repeatable draw, so a failing seed can be replayed
        // alone.
        for (quint32 seed = 1; seed <= 10000; ++seed) {
            platform::Random::instance().seed(seed);
            rules.drawValues();
            const DiagData &d = rules.data();
            // The largest value is raised by a fifth of base after the draw; subtracting raise
            // recovers the drawn value. With base 100, raise is 20, so a stored largest of 170 was
            // drawn as 150 and must lie within 100 to 100 + spread.
            const int raise = rules.base() / 5;
            // largestAt is 1-based and falls on one of the first three places, never the fourth.
            QVERIFY(d.largestAt >= 1 && d.largestAt <= 3);
            int sum = 0;
            for (int i = 0; i < 4; ++i) {
                const int v = d.values[std::size_t(i)];
                const int drawn = i + 1 == d.largestAt ? v - raise : v;
                QVERIFY(drawn >= rules.base() && drawn <= rules.base() + rules.spread());
                sum += v;
                // Values before the largest are strictly smaller, so it is the first of equal
                // values; values after it may equal it only when raise is 0.
                if (i + 1 < d.largestAt)
                    QVERIFY(v < d.largest);
                else if (raise > 0 && i + 1 != d.largestAt)
                    QVERIFY(v < d.largest); // raised, the largest stands alone
            }
            QCOMPARE(d.sum, sum);
            int shares = 0;
            for (int i = 0; i < 4; ++i) {
                // Each rounded percent must lie within one point of the exact share.
                const double exact = 100.0 * d.values[std::size_t(i)] / d.sum;
                QVERIFY(std::abs(d.percent[std::size_t(i)] - exact) < 1.0);
                shares += d.percent[std::size_t(i)];
            }
            QCOMPARE(shares, 100);
        }
    }

    void sharesAndRounding()
    {
        QCOMPARE(DiagRules::shares({100, 100, 100, 100}), (std::array<int, 4>{25, 25, 25, 25}));
        // 33.3 each and 0.1 of a point left: the largest remainders take the spare points.
        QCOMPARE(DiagRules::shares({1, 1, 1, 0}), (std::array<int, 4>{34, 33, 33, 0}));
        // The sum is 673 and the exact shares are about 14.86, 15.01, 15.16 and 54.98; the floors
        // 14, 15, 15, 54 total 98, and the two spare points go to the remainders 0.98 and 0.86,
        // giving 15, 15, 15, 55.
        QCOMPARE(DiagRules::shares({100, 101, 102, 370}), (std::array<int, 4>{15, 15, 15, 55}));
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.6 is no tie and
        // gives 3; -2.5 gives -2.
        QCOMPARE(DiagRules::roundHalfEven(5, 2), 2);
        QCOMPARE(DiagRules::roundHalfEven(7, 2), 4);
        QCOMPARE(DiagRules::roundHalfEven(26, 10), 3);
        QCOMPARE(DiagRules::roundHalfEven(-5, 2), -2);
    }

    void answersAreWhatThePupilReads_data()
    {
        QTest::addColumn<DiagKind>("kind");
        QTest::newRow("bars") << DiagKind::Bars;
        QTest::newRow("pie") << DiagKind::Pie;
        QTest::newRow("line") << DiagKind::Lines;
    }

    // Over many visits and in every language: what a pupil works out from the diagram as
    // it is shown (the values, the pie's labels, the whole the question names) is judged
    // right, and answers that are plainly off are not.
    void answersAreWhatThePupilReads()
    {
        QFETCH(DiagKind, kind);
        DiagRules rules(kind);
        for (quint32 seed = 1; seed <= 2000; ++seed) {
            platform::Random::instance().seed(seed);
            rules.drawValues();
            const std::array<int, 4> x = rules.data().values;
            const QStringList names = rules.itemNames();
            // The tallest and smallest drawn values, against which the readings are checked.
            const int top = *std::max_element(x.begin(), x.end());
            const int low = *std::min_element(x.begin(), x.end());
            // Languages rotate with the seed, so each gets about a seventh of the visits.
            const QString lang = languages.at(int(seed % 7));
            for (int n = 1; n <= rules.questionCount(); ++n) {
                const DiagQuestion q = ask(rules, n, lang);
                for (const QString &a : q.accepted)
                    QVERIFY2(typable(a, q.letters), qPrintable(a));
                if (n == rules.questionCount()) {
                    // The name of the diagram: every word of the table, and no number.
                    QVERIFY(q.letters);
                    // The name question accepts exactly the words stored for the rules' answer
                    // code and this question number.
                    QCOMPARE(q.accepted, core::AnswerWords::answers(lang, rules.answerCode(), n));
                    for (const QString &w : q.accepted)
                        QVERIFY(right(w, q));
                    QVERIFY(!right(QString::number(low), q));
                    QVERIFY(!right(QString::number(top), q));
                    continue;
                }
                switch (kind) {
                case DiagKind::Bars: {
                    QVERIFY(!q.letters);
                    QVERIFY(!q.hasRange());
                    QCOMPARE(names, (QStringList{"1", "2", "3", "4"}));
                    // Expected readings for bar questions 1 to 4, looked up as exact[n - 1]: the
                    // tallest value, an unused slot for question 2 (judged by bar number instead),
                    // the smallest value, and the total.
                    const int exact[] = {top, 0, low, x[0] + x[1] + x[2] + x[3]};
                    if (n == 2) {
                        // Every tallest bar's number, and no other.
                        for (int i = 0; i < 4; ++i)
                            QCOMPARE(right(names.at(i), q), x[std::size_t(i)] == top);
                    } else {
                        QVERIFY(right(QString::number(exact[n - 1]), q));
                        // A unit word after the number is still right, but one off either way is
                        // wrong: bar answers take no tolerance.
                        QVERIFY(right(QString::number(exact[n - 1]) + QStringLiteral(" fiskar"), q));
                        QVERIFY(!right(QString::number(exact[n - 1] + 1), q));
                        QVERIFY(!right(QString::number(exact[n - 1] - 1), q));
                    }
                    break;
                }
                case DiagKind::Pie: {
                    int labelled = 0;
                    std::array<int, 4> share{};
                    for (int i = 0; i < 4; ++i) {
                        // Pie labels are the rounded percentages, so the test reads the shares the
                        // pupil sees back from them.
                        QVERIFY(names.at(i).endsWith(QLatin1Char('%')));
                        share[std::size_t(i)] = shownShare(names.at(i));
                        labelled += share[std::size_t(i)];
                    }
                    QCOMPARE(labelled, 100);
                    const int biggest = int(std::max_element(share.begin(), share.end()) - share.begin());
                    // The biggest labelled share must be unique, so question 2 has a single right
                    // colour and place.
                    QCOMPARE(std::count(share.begin(), share.end(), share[std::size_t(biggest)]), 1);
                    if (n == 1) {
                        // The whole pie is 100, typed bare, with a percent sign, or with a blank
                        // before it.
                        QVERIFY(right(QString::number(labelled), q));
                        QVERIFY(right(QStringLiteral("100%"), q));
                        QVERIFY(right(QStringLiteral("100 %"), q));
                        QVERIFY(!right(QStringLiteral("90"), q));
                    } else if (n == 2) {
                        // The colour of the biggest labelled share, or its place.
                        const QStringList colours = core::AnswerWords::answers(lang, 512, 2);
                        QCOMPARE(colours.size(), 4);
                        for (int i = 0; i < 4; ++i)
                            QCOMPARE(right(colours.at(i), q), i == biggest);
                        QVERIFY(right(QString::number(biggest + 1), q));
                    } else {
                        // The red share (the third) of the whole the question names.
                        QCOMPARE(q.lines.size(), 4);
                        // Only the first line carries the named whole after its entry; the second
                        // is the plain entry 13.
                        QCOMPARE(q.lines.at(1), QStringLiteral("L13"));
                        const int whole = namedWhole(q.lines.at(0));
                        QVERIFY(whole >= 400 && whole % 100 == 0);
                        // Integer division truncates: share 27 of 1300 gives 351. Answers a fifth
                        // above plus 2 or a fifth below minus 2 must be wrong.
                        const int worked = share[2] * whole / 100;
                        QVERIFY2(right(QString::number(worked), q), qPrintable(QString::number(worked)));
                        QVERIFY(!right(QString::number(worked * 12 / 10 + 2), q));
                        QVERIFY(!right(QString::number(worked * 8 / 10 - 2), q));
                    }
                    break;
                }
                case DiagKind::Lines: {
                    QCOMPARE(names, (QStringList{"1", "2", "3", "4"}));
                    QVERIFY(!q.letters);
                    if (n == 1) {
                        // Question 1 allows 25 either side of the highest value: with top 420, 395
                        // and "445 cm" are right, 394 and 446 are not.
                        QVERIFY(right(QString::number(top - 25), q));
                        QVERIFY(right(QString::number(top + 25) + QStringLiteral(" cm"), q));
                        QVERIFY(!right(QString::number(top + 26), q));
                        QVERIFY(!right(QString::number(top - 26), q));
                    } else if (n == 2) {
                        for (int i = 0; i < 4; ++i)
                            QCOMPARE(right(names.at(i), q), x[std::size_t(i)] == top);
                        // Last question's range is gone: the highest value is no week.
                        QVERIFY(!right(QString::number(top), q));
                    } else {
                        // Question 3 reads the change between the second and third values; answers
                        // from the exact change to 30 above it are right, 31 above is not.
                        const int change = std::abs(x[2] - x[1]);
                        QVERIFY(right(QString::number(change), q));
                        QVERIFY(right(QString::number(change + 30), q));
                        QVERIFY(!right(QString::number(change + 31), q));
                    }
                    break;
                }
                }
            }
        }
    }

    // Fixed layouts: the entries each question shows, the answer code of the bars' name question,
    // and the pie's third question, whose first line gets the whole appended.
    void questionsShowTheirLines()
    {
        DiagRules bars(DiagKind::Bars);
        QCOMPARE(ask(bars, 1).lines, (QStringList{"L1", "L2", "L3", "L4", "L5", "L6"}));
        QCOMPARE(ask(bars, 5).lines, (QStringList{"L20", "L21", "L22"}));
        QCOMPARE(ask(bars, 5).answerCode, 511);
        DiagRules pie(DiagKind::Pie);
        // These values add up to 1300, the whole the third question's first line names here.
        pie.setValues({250, 300, 400, 350});
        QCOMPARE(ask(pie, 3).lines, (QStringList{"L12 1300 ", "L13", "L14", "L15"}));
        QCOMPARE(ask(pie, 4).lines, (QStringList{"L17", "L18", "L19"}));
        DiagRules line(DiagKind::Lines);
        QCOMPARE(ask(line, 3).lines, (QStringList{"L8", "L9"}));
        QCOMPARE(line.pressKeyLine(), 13);
        QCOMPARE(line.valueAxisLine(), 15);
    }

    // The name question of the line in Danish takes the names only: a number there, even
    // the smallest value of the diagram, is no name of a diagram.
    void danishLineNameTakesNoNumber()
    {
        DiagRules rules(DiagKind::Lines);
        rules.setValues({180, 420, 350, 260});
        const DiagQuestion q = ask(rules, 4, QStringLiteral("dan"));
        // The name question has no numeric range, so neither the smallest value nor a number near
        // it counts.
        QVERIFY(!q.hasRange());
        QVERIFY(right(QStringLiteral("LINJEDIAGRAM"), q));
        QVERIFY(!right(QStringLiteral("180"), q));
        QVERIFY(!right(QStringLiteral("190"), q));
    }

    // Each row gives the language, the typed text, the expected verdict and the text the judge
    // reports as judged: leading blanks are trimmed, a word after an accepted one is dropped,
    // multiword answers stay whole, case is ignored, the master answer "J" is right, and empty or
    // blank input is wrong.
    void judgeReadsTheTypedText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("judged");
        QTest::newRow("the table's word") << "swe" << "STAPELDIAGRAM" << true << "STAPELDIAGRAM";
        QTest::newRow("leading blanks") << "swe" << "  STAPEL" << true << "STAPEL";
        QTest::newRow("a word after it") << "eng" << "BAR CHART" << true << "BAR";
        QTest::newRow("two words whole") << "eng" << "COLUMN DIAGRAM" << true << "COLUMN DIAGRAM";
        QTest::newRow("four words whole") << "fre" << "GRAPHIQUE DE TYPE BARRES" << true << "GRAPHIQUE DE TYPE BARRES";
        QTest::newRow("small letters") << "ger" << "säulen" << true << "säulen";
        QTest::newRow("another kind") << "swe" << "CIRKELDIAGRAM" << false << "CIRKELDIAGRAM";
        QTest::newRow("the master") << "swe" << "J" << true << "J";
        QTest::newRow("nothing") << "swe" << "" << false << "";
        QTest::newRow("blanks only") << "swe" << "   " << false << "";
    }

    void judgeReadsTheTypedText()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, judged);
        DiagRules rules(DiagKind::Bars);
        // Question 5 of the bars is the name question, judged here with "J" as master answer.
        const DiagVerdict v = DiagRules::judge(typed, ask(rules, 5, language), QStringLiteral("J"));
        QCOMPARE(v.right, right);
        QCOMPARE(v.judged, judged);
    }

    // leadingNumber reads the digits at the start of the text and stops at the first other
    // character; text not starting with a digit, or empty text, gives no number.
    void leadingNumber()
    {
        QCOMPARE(DiagRules::leadingNumber(QStringLiteral("123cm")), std::optional<int>(123));
        QCOMPARE(DiagRules::leadingNumber(QStringLiteral("100%")), std::optional<int>(100));
        QCOMPARE(DiagRules::leadingNumber(QStringLiteral("/12")), std::nullopt);
        QCOMPARE(DiagRules::leadingNumber(QString()), std::nullopt);
        // A long row of digits is read no further than a whole number holds.
        QCOMPARE(DiagRules::leadingNumber(QStringLiteral("99999999999999")), std::optional<int>(999999999));
    }
};

// Guiless main: these tests build no widgets.
QTEST_GUILESS_MAIN(TestDiagRules)
#include "tst_diagrules.moc"
