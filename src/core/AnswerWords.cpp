/*
 * Parses the compiled-in tab-separated answer table once into a lookup keyed by language, code and
 * question, plus the distinct (code, question) pairs in first-seen order. loadAnswers() clears the
 * game's accepted-answer slots and copies one entry's words into them for the current language.
 */
#include "core/AnswerWords.h"

#include "core/GameState.h"

#include <QHash>
#include <QList>
#include <QPair>

// The table's text, compiled in from data/answers.tsv by the build.
extern const char zpAnswerTable[];

namespace core {

namespace {
struct Table {
    QHash<QString, QStringList> byKey;
    QList<QPair<int, int>> order;
};

// Builds the lookup key: language "eng", code 501 and question 1 give "eng 501 1".
QString keyOf(const QString &language, int code, int question)
{
    return language + QLatin1Char(' ') + QString::number(code) + QLatin1Char(' ') + QString::number(question);
}

const Table &table()
{
    static const Table t = [] {
        Table built;
        const QStringList lines = QString::fromUtf8(zpAnswerTable).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // Fields are code, question, language, then the answers; shorter lines are skipped,
            // and a code or question that is no number becomes 0.
            QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 4)
                continue;
            const int code = fields.at(0).toInt();
            const int question = fields.at(1).toInt();
            const QString language = fields.at(2);
            const QPair<int, int> entry(code, question);
            // A pair is listed once even when several languages carry it.
            if (!built.order.contains(entry))
                built.order.append(entry);
            // At most maxAnswers answers are kept, and a repeated key replaces the earlier line's
            // answers.
            built.byKey.insert(keyOf(language, code, question), fields.mid(3, AnswerWords::maxAnswers));
        }
        return built;
    }();
    return t;
}
} // namespace

QStringList AnswerWords::answers(const QString &language, int code, int question)
{
    return table().byKey.value(keyOf(language, code, question));
}

QList<QPair<int, int>> AnswerWords::entries() { return table().order; }

QStringList AnswerWords::languages()
{
    return {QStringLiteral("swe"), QStringLiteral("dan"), QStringLiteral("nor"), QStringLiteral("eng"),
            QStringLiteral("ger"), QStringLiteral("fre"), QStringLiteral("isl")};
}

void loadAnswers(int code, int question)
{
    GameState &gs = gameState();
    gs.clearAcceptedAnswers();
    const QStringList words = AnswerWords::answers(systemSettings().language, code, question);
    // Slots count from 1, and an empty word leaves its slot at the empty mark the clear put there.
    for (int i = 0; i < words.size() && i < AnswerWords::maxAnswers; ++i)
        if (!words.at(i).isEmpty())
            gs.acceptedAnswer(i + 1) = words.at(i);
}

} // namespace core
