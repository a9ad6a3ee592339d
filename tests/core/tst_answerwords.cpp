#include "core/AnswerWords.h"
#include "core/GameState.h"

#include <QSet>
#include <QTest>

using namespace core;

namespace {
// Stored entries that no answer box can produce (the boxes turn letters into capitals).
// They stay in the table as the design has them; they simply never match.
const QSet<QString> lowerCaseStored{QStringLiteral("4te"), QString::fromUtf8("4éme"), QStringLiteral("4me")};

// Corridor answers longer than the four characters a typed answer is cut to: stored as
// the design has them, never matched. A new one is a mistake the test points out.
// Entries a language lacks on purpose: the cipher room's French tables hold seven words.
const QSet<QString> absentOnPurpose{QStringLiteral("515 8 fre"), QStringLiteral("516 8 fre")};

const QSet<QString> overLongCorridorAnswers{
    QStringLiteral("612 fre DOUZE"), QStringLiteral("615 eng FOURTH"), QString::fromUtf8("615 isl FJÓRIR"),
    QString::fromUtf8("615 isl FJÓRAR"), QString::fromUtf8("615 isl FJÖGUR")};

QStringList slotTexts()
{
    QStringList s;
    for (int n = 1; n <= GameState::acceptedAnswerCount; ++n)
        s << gameState().acceptedAnswer(n).toString();
    return s;
}
} // namespace

class TestAnswerWords : public QObject {
    Q_OBJECT

private slots:
    void init() { resetGameState(); }

    void everyEntryHasAllSevenLanguages()
    {
        const QList<QPair<int, int>> entries = AnswerWords::entries();
        QVERIFY(entries.size() > 20);
        for (const auto &e : entries) {
            for (const QString &lang : AnswerWords::languages()) {
                const QStringList words = AnswerWords::answers(lang, e.first, e.second);
                if (absentOnPurpose.contains(QStringLiteral("%1 %2 %3").arg(e.first).arg(e.second).arg(lang))) {
                    QVERIFY(words.isEmpty());
                    continue;
                }
                QVERIFY2(!words.isEmpty() && !words.first().isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 %3 has no answer").arg(e.first).arg(e.second).arg(lang)));
                QVERIFY(words.size() <= AnswerWords::maxAnswers);
            }
        }
    }

    void everyCorridorRiddleIsInTheTable()
    {
        for (int code : {601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 615, 616})
            QVERIFY2(AnswerWords::entries().contains({code, 1}), qPrintable(QString::number(code)));
    }

    void entriesAreUpperCaseAndCorridorAnswersFitTheCut()
    {
        QSet<QString> overLong;
        for (const auto &e : AnswerWords::entries()) {
            for (const QString &lang : AnswerWords::languages()) {
                for (const QString &word : AnswerWords::answers(lang, e.first, e.second)) {
                    if (word.isEmpty())
                        continue;
                    QVERIFY2(word == word.toUpper() || lowerCaseStored.contains(word),
                             qPrintable(QStringLiteral("%1 %2 %3: %4").arg(e.first).arg(e.second).arg(lang, word)));
                    QVERIFY2(word.size() <= 50, qPrintable(word));
                    if (e.first >= 601 && e.first <= 616 && word.size() > 4)
                        overLong << QStringLiteral("%1 %2 %3").arg(e.first).arg(lang, word);
                }
            }
        }
        QCOMPARE(overLong, overLongCorridorAnswers);
    }

    void loadAnswersResetsAndFollowsTheLanguage()
    {
        GameState &gs = gameState();
        for (int n = 1; n <= GameState::acceptedAnswerCount; ++n)
            gs.acceptedAnswer(n) = QStringLiteral("OLD");
        const QString x = QString::fromLatin1(kEmptyAnswer);

        systemSettings().language = QStringLiteral("swe");
        loadAnswers(601, 1);
        QCOMPARE(slotTexts(), (QStringList{"EGYP", x, x, x, x, x, x}));

        systemSettings().language = QStringLiteral("dan");
        loadAnswers(601, 1);
        QCOMPARE(slotTexts(), (QStringList{QString::fromUtf8("ÆGYP"), "EGYP", x, x, x, x, x}));

        // An empty field leaves its slot empty and the later ones still fill theirs.
        loadAnswers(615, 1);
        QCOMPARE(slotTexts(), (QStringList{"4", "FIRE", x, "FJER", x, x, x}));

        systemSettings().language = QStringLiteral("xyz");
        loadAnswers(601, 1);
        QCOMPARE(slotTexts(), QStringList(GameState::acceptedAnswerCount, x));

        systemSettings().language = QStringLiteral("eng");
        loadAnswers(601, 1);
        loadAnswers(999, 1);
        QCOMPARE(slotTexts(), QStringList(GameState::acceptedAnswerCount, x));
        // The empty mark itself is never an answer.
        QVERIFY(!gs.isAcceptedAnswer(x));
    }
};

QTEST_MAIN(TestAnswerWords)
#include "tst_answerwords.moc"
