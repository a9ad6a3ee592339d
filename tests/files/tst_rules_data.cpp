#include "GameFixture.h"
#include "TestSupport.h"
#include "files/RuleBlock.h"
#include "files/Unrules.h"
#include "files/unHelp.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "core/GameState.h"
#include "core/TextStore.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Relative luminance and contrast ratio as the web's accessibility guidelines
// define them; 4.5:1 is their least for body text.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// The rules and help blocks of the built game, as the manifest lists them: each
// is found, ends where it should and reads well on its screen in every language:
// every line within its label, no line's letters touching the next line's, and
// the lettering dark enough on the papyrus.
class TestRulesData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture{800, 600};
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
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        core::gameState().dataPath = game;
        core::gameState().highColour = 1;
    }

    void blocks_data()
    {
        QTest::addColumn<QString>("lang");
        for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void blocks()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        files::TFRules rules;
        files::TFHelp help;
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

            // The block as its screen shows it.
            const bool isRules = file == QLatin1String("rules.txt");
            if (isRules)
                rules.fillRules(key);
            else
                help.fillHelp(key);
            const files::RuleBlockScreen &screen = isRules ? static_cast<files::RuleBlockScreen &>(rules) : help;
            const platform::Label *name = screen.nameLabel();
            if (block.name.isEmpty() || QFontMetrics(name->font()).horizontalAdvance(name->caption()) > name->width())
                faults << where + QStringLiteral("name empty or too wide: ") + block.name;
            // The letters of each line, from the top of the accents to the foot of the
            // descenders, stand clear of the line above (the name above the first).
            const QFontMetrics nameMetrics(name->font());
            QRect above = nameMetrics.tightBoundingRect(name->caption()).translated(name->x(), name->y() + nameMetrics.ascent());
            for (int k = 1; k <= files::RuleBlock::maxLines; ++k) {
                const platform::Label *line = screen.lineLabel(k);
                const QString text = line->caption();
                if (text.trimmed().isEmpty())
                    continue;
                const QFontMetrics m(line->font());
                if (m.horizontalAdvance(text) > line->width())
                    faults << where + QStringLiteral("line %1 too wide: ").arg(k) + text;
                const QRect ink = m.tightBoundingRect(text).translated(line->x(), line->y() + m.ascent());
                if (ink.top() <= above.bottom() + 1 && ink.left() <= above.right() && above.left() <= ink.right())
                    faults << where + QStringLiteral("line %1 touches the line above: ").arg(k) + text;
                above = ink;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void contrast_data()
    {
        QTest::addColumn<bool>("isRules");
        QTest::addColumn<bool>("highColour");
        QTest::newRow("rules") << true << true;
        QTest::newRow("help") << false << true;
        QTest::newRow("help, 256 colours") << false << false;
    }
    void contrast()
    {
        // The lettering against the papyrus under it, even its darkest grain.
        QFETCH(bool, isRules);
        QFETCH(bool, highColour);
        core::gameState().highColour = highColour ? 1 : 0;
        core::systemSettings().language = QStringLiteral("eng");
        std::unique_ptr<files::RuleBlockScreen> screen;
        if (isRules)
            screen = std::make_unique<files::TFRules>();
        else
            screen = std::make_unique<files::TFHelp>();
        const QImage papyrus = QImage(game + QStringLiteral("pic/zar411.bmp")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!papyrus.isNull());
        const QWidget *picture = screen->papyrus();
        QVERIFY(picture);
        QList<const platform::Label *> labels{screen->nameLabel()};
        for (int k = 1; k <= files::RuleBlock::maxLines; ++k)
            labels << screen->lineLabel(k);
        for (const platform::Label *l : labels) {
            const QString n = l->objectName();
            const QRgb ink = l->palette().color(QPalette::WindowText).rgb();
            QList<double> ratios;
            const QRect under = l->geometry().translated(-picture->pos()).intersected(papyrus.rect());
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    ratios << contrastRatio(ink, papyrus.pixel(x, y));
            QVERIFY(!ratios.isEmpty());
            std::sort(ratios.begin(), ratios.end());
            // The darkest hundredth of the grain, so that one dark speck does not decide.
            const double low = ratios.at(ratios.size() / 100);
            QVERIFY2(low >= 4.5, qPrintable(QStringLiteral("%1: contrast %2:1").arg(n).arg(low, 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TestRulesData)
#include "tst_rules_data.moc"
