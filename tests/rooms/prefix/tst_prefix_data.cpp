#include "TestSupport.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/RoomTable.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "rooms/geometry/prefix/Unprefix.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

using namespace rooms;
using core::gameState;

namespace {

QString plain(const QString &text)
{
    const QString split = text.toUpper().normalized(QString::NormalizationForm_D);
    QString out;
    for (QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

// The prefixes by their value, as the seven languages spell them.
QStringList prefixNames(double factor)
{
    const auto is = [factor](double v) { return std::abs(factor / v - 1) < 1e-9; };
    if (is(1e-6))
        return {"MIKRO", "MICRO", "MICKRO", "MICREAU", "MIKRAU"};
    if (is(1e-3))
        return {"MILLI", "MILI"};
    if (is(1e-2))
        return {"CENTI", "ZENTI", "SENTI"};
    if (is(1e-1))
        return {"DECI", "DEZI", "DESI"};
    if (is(1e2))
        return {"HEKTO", "HECTO", "HEGTO"};
    if (is(1e3))
        return {"KILO"};
    if (is(1e6))
        return {"MEGA"};
    return {};
}

double symbolValue(const QString &symbol)
{
    static const QHash<QString, double> values = {{"µ", 1e-6}, {"m", 1e-3}, {"c", 1e-2}, {"d", 1e-1},
                                                  {"h", 1e2},   {"k", 1e3},  {"M", 1e6}};
    return values.value(symbol, 0);
}

// A number as the language writes it: a decimal comma and thousands points, or (English)
// a decimal point.
double readNumber(QString text, const QString &language)
{
    text.remove(' ');
    if (language == "eng")
        text.remove(',');
    else
        text.remove('.').replace(',', '.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

// The next number of a sequence found the way a pupil would: each rule that fits every
// number shown, with at least two checks beyond what it needs to know itself, says what
// comes next. Empty when no rule fits, "ambiguous" when two rules disagree.
QString nextBySequenceRules(const QList<qint64> &n)
{
    QSet<qint64> next;
    const int c = int(n.size());
    const auto diffs = [](const QList<qint64> &v) {
        QList<qint64> d;
        for (int i = 1; i < v.size(); ++i)
            d << v[i] - v[i - 1];
        return d;
    };
    const auto allEqual = [](const QList<qint64> &v) { return std::all_of(v.begin(), v.end(), [&](qint64 x) { return x == v.first(); }); };
    // constant first or second differences
    const QList<qint64> d1 = diffs(n), d2 = diffs(d1);
    if (d1.size() >= 2 && allEqual(d1))
        next << n.last() + d1.last();
    else if (d2.size() >= 2 && allEqual(d2))
        next << n.last() + d1.last() + d2.last();
    // two steps taking turns
    if (d1.size() >= 4 && !allEqual(d1)) {
        bool turns = true;
        for (int i = 2; i < d1.size(); ++i)
            turns = turns && d1[i] == d1[i - 2];
        if (turns)
            next << n.last() + d1[d1.size() - 2];
    }
    // a constant ratio (times or divided by), or a ratio that grows by one each step
    if (!n.contains(0)) {
        QList<double> r;
        for (int i = 1; i < c; ++i)
            r << double(n[i]) / double(n[i - 1]);
        if (r.size() >= 2 && std::all_of(r.begin(), r.end(), [&](double x) { return x == r.first(); }) && r.first() != 1)
            next << qint64(std::llround(n.last() * r.last()));
        bool growing = r.size() >= 3;
        for (int i = 1; i < r.size() && growing; ++i)
            growing = r[i] == r[i - 1] + 1;
        if (growing)
            next << qint64(std::llround(n.last() * (r.last() + 1)));
    }
    // each number the two before it added
    if (c >= 5) {
        bool sums = true;
        for (int i = 2; i < c; ++i)
            sums = sums && n[i] == n[i - 1] + n[i - 2];
        if (sums)
            next << n[c - 1] + n[c - 2];
    }
    // powers of the counting numbers
    for (int p = 2; p <= 3; ++p) {
        const qint64 base = std::llround(std::pow(double(n.first()), 1.0 / p));
        bool powers = c >= 4;
        for (int i = 0; i < c && powers; ++i)
            powers = std::llround(std::pow(double(base + i), p)) == n[i];
        if (powers)
            next << std::llround(std::pow(double(base + c), p));
    }
    if (next.size() > 1)
        return "ambiguous";
    return next.isEmpty() ? QString() : QString::number(*next.begin());
}

} // namespace

// The room on the built data folder: its pictures, and its texts in every language and
// every room of the table: each task as the pupil sees it has the stored answer as its
// answer, worked out from the text alone, and fits the display.
class TestPrefixData : public QObject {
    Q_OBJECT
    platform::Fonts fonts;
    QString game;

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR") + QLatin1Char('/');
        QVERIFY(QFile::exists(game + "pic"));
        fonts.install(game);
        platform::Stage::instance().setStageSize(800, 600);
    }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        gameState().dataPath = game;
    }

    void picturesFitTheirControls()
    {
        QCOMPARE(QImageReader(game + "pic/zarprefix.bmp").size(), QSize(640, 480));
        for (const auto &[name, frame] : {std::pair{"zar408v", QSize(75, 110)}, std::pair{"zar408h", QSize(75, 110)},
                                          std::pair{"zar409", QSize(128, 128)}}) {
            const QSize size = QImageReader(game + "pic/" + name + ".bmp").size();
            QCOMPARE(size.height(), frame.height());
            QVERIFY2(size.width() >= 4 * frame.width() && size.width() % frame.width() == 0, name);
        }
    }

    void everyTaskHasItsAnswer_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("language");
        int rows = 0;
        for (int r = 0; r <= core::RoomTable::finalRoom; ++r) {
            const core::RoomRow *row = core::RoomTable::row(r);
            for (const core::RoomDoor *door : {&row->door1, &row->door2}) {
                if (door->screen != core::RoomScreen::Prefix)
                    continue;
                ++rows;
                for (const QString &lang : core::AnswerWords::languages())
                    QTest::newRow(qPrintable(QString("%1 %2 %3").arg(r).arg(door->ruleTextId, lang)))
                        << r << door->ruleTextId << lang;
            }
        }
        QCOMPARE(rows, 4);
    }
    void everyTaskHasItsAnswer()
    {
        QFETCH(int, room);
        QFETCH(QString, id);
        QFETCH(QString, language);
        Q_UNUSED(room);
        core::systemSettings().language = language;
        core::TFUsual &usual = core::usual();
        const std::optional<PrefixRoom> kind = PrefixRules::roomOf(id);
        QVERIFY(kind);
        TFPrefix screen(*kind);
        const QFontMetrics metrics(screen.visa()->font());
        const int width = screen.visa()->contentsRect().width();
        PrefixRules rules(*kind);
        QVERIFY(usual.loadText("geom.txt", id));
        const int cursor = gameState().textCursor;
        for (int k = 0; k < rules.blockLength(); ++k)
            QVERIFY2(!usual.textLine(cursor + k).trimmed().isEmpty(), qPrintable(QString("entry %1").arg(k)));
        // and no more: the next key or the end of the file follows
        const QString after = usual.textLine(cursor + rules.blockLength());
        QVERIFY2(after.isEmpty() || after.startsWith("RT"), qPrintable(after));

        for (int q = 1; q <= rules.requiredCount(language); ++q) {
            rules.advance();
            const QString where = QString("question %1").arg(q);
            const QString line = usual.textLine(cursor + rules.lines().visa);
            const QString shown = display::shown(line);
            const QStringList accepted = rules.accepted(language);
            // The solution the display completes itself with is a right answer.
            const QString solution = display::solution(line);
            QVERIFY2(!solution.isEmpty(), qPrintable(where + ": " + line));
            QVERIFY2(PrefixRules::judge(solution, accepted, QString()).right, qPrintable(where + ": " + solution));
            // Nothing of the task runs past the display, before or after answering.
            for (const QString &part : shown.split('\n') + display::filled(line).split('\n'))
                QVERIFY2(metrics.horizontalAdvance(part) <= width, qPrintable(where + ": " + part));

            // The answer worked out from what the pupil sees.
            switch (*kind) {
            case PrefixRoom::Sequence1:
            case PrefixRoom::Sequence2: {
                QStringList parts = shown.split(' ', Qt::SkipEmptyParts);
                QCOMPARE(parts.takeLast(), QString("?"));
                QList<qint64> numbers;
                for (const QString &p : parts)
                    numbers << p.toLongLong();
                QCOMPARE(nextBySequenceRules(numbers), accepted.value(0));
                break;
            }
            case PrefixRoom::Values: {
                static const QRegularExpression sum(QStringLiteral("^1 (µ|m|c|d|h|k|M)(m|g|l|W) =\\s\\? (\\w+)$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
                const QRegularExpressionMatch m = sum.match(shown);
                QVERIFY2(m.hasMatch(), qPrintable(where + ": " + shown));
                QCOMPARE(m.captured(2), m.captured(3));
                const double value = symbolValue(m.captured(1));
                QVERIFY2(std::abs(readNumber(solution, language) / value - 1) < 1e-9, qPrintable(where));
                // the number among the answers in the way the table keeps it
                const QString decimal = QString::number(value, 'f', value < 1 ? 6 : 0).remove(QRegularExpression("0+$"));
                QVERIFY2(accepted.contains(value < 1 ? decimal : QString::number(qint64(value))), qPrintable(where));
                // the prefix named in the question is the one in the sum
                const QString question = usual.textLine(cursor + rules.lines().quest3);
                const QStringList names = prefixNames(value);
                QVERIFY2(std::any_of(names.begin(), names.end(), [&](const QString &n) { return plain(question).contains(n); }),
                         qPrintable(where + ": " + question));
                break;
            }
            case PrefixRoom::Names: {
                static const QRegularExpression sum(QStringLiteral("^1 ___(\\w+)\\n= ([0-9 .,]+) (\\w+)$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
                const QRegularExpressionMatch m = sum.match(shown);
                QVERIFY2(m.hasMatch(), qPrintable(where + ": " + shown));
                // the same unit on both sides (a plural or a case aside)
                QVERIFY2(plain(m.captured(3)).startsWith(plain(m.captured(1)).left(2)), qPrintable(where + ": " + shown));
                const QStringList names = prefixNames(readNumber(m.captured(2), language));
                QVERIFY2(!names.isEmpty(), qPrintable(where + ": " + m.captured(2)));
                QVERIFY2(names.contains(plain(accepted.value(0))), qPrintable(where + ": " + accepted.value(0)));
                QVERIFY2(names.contains(plain(solution)), qPrintable(where + ": " + solution));
                break;
            }
            }
        }
    }

    // The longest accepted answer of every language fits the box and is typed whole.
    void answersFitTheBox()
    {
        for (const QString &lang : core::AnswerWords::languages())
            for (PrefixRoom kind : {PrefixRoom::Names, PrefixRoom::Values}) {
                PrefixRules rules(kind);
                for (int q = 1; q <= PrefixRules::questionCount; ++q)
                    for (const QString &a : rules.accepted(lang, q))
                        QVERIFY2(a.size() <= PrefixRules::answerLength, qPrintable(a));
            }
    }
};

QTEST_MAIN(TestPrefixData)
#include "tst_prefix_data.moc"
