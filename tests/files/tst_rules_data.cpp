#include "TestSupport.h"
#include "files/RuleBlock.h"
#include "platform/Fonts.h"
#include "core/TextStore.h"

#include <QFile>
#include <QFontMetrics>
#include <QTest>

// The rules and help blocks of the built game, as the manifest lists them: each
// is found, ends where it should and fits the labels of its screen in every
// language.
class TestRulesData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    QList<QPair<QString, QString>> blockKeys; // file, key

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        game += QLatin1Char('/');
        fonts.install(game);
        QFile manifest(qEnvironmentVariable("ZP_SOURCE_DIR") + QStringLiteral("/data/manifest/texts.tsv"));
        QVERIFY2(manifest.open(QIODevice::ReadOnly), qPrintable(manifest.fileName()));
        for (const QByteArray &row : manifest.readAll().split('\n')) {
            const QList<QByteArray> cells = row.split('\t');
            if (cells.size() >= 3 && (cells[0] == "rules.txt" || cells[0] == "helps.txt") && cells[2] == "block")
                blockKeys.append({QString::fromUtf8(cells[0]), QString::fromUtf8(cells[1])});
        }
        QVERIFY(!blockKeys.isEmpty());
    }
    void init() { testsupport::initTest(); }

    void blocks_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void blocks()
    {
        QFETCH(QString, lang);
        const QFontMetrics name(platform::font(QStringLiteral("DomCasual BT"), 24));
        const QFontMetrics text(platform::font(QStringLiteral("DomCasual BT"), 21));
        QStringList faults;
        for (const auto &[file, key] : blockKeys) {
            core::TextStore store;
            QVERIFY2(store.load(game + QStringLiteral("text/%1/%2").arg(lang, file)), qPrintable(file));
            const QString where = file + QStringLiteral(" ") + key + QStringLiteral(": ");
            int keyLine = -1;
            int count = 0;
            for (int i = 0; i < std::min(store.lineCount(), core::TextStore::searchLimit); ++i)
                if (store.line(i) == key) {
                    keyLine = i;
                    ++count;
                }
            if (count != 1) {
                faults << where + QStringLiteral("%1 key lines among the first 667").arg(count);
                continue;
            }
            const files::RuleBlock block = *files::findRuleBlock(store, key);
            // "xx" must follow at most 12 lines, or the lines after the block would show.
            if (store.line(keyLine + 2 + int(block.lines.size())) != QLatin1String("xx"))
                faults << where + QStringLiteral("no \"xx\" after at most 12 lines");
            if (block.name.isEmpty() || name.horizontalAdvance(block.name) > 370)
                faults << where + QStringLiteral("name empty or too wide: ") + block.name;
            for (int k = 0; k < block.lines.size(); ++k)
                if (text.horizontalAdvance(block.lines.at(k)) > (k < 4 ? 370 : 392))
                    faults << where + QStringLiteral("line %1 too wide: ").arg(k + 1) + block.lines.at(k);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestRulesData)
#include "tst_rules_data.moc"
