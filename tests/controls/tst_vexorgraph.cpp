/*
 * Unit tests for the TVexorGraph chart control. They cover its defaults, how clearing and
 * out-of-range indexes behave, how negative values block pie charts, transposing the table, and
 * series colours kept in a colour file. They also cover colour text notation and the rendered
 * pictures of bars, pies and lines, checked by counting pixels of a chosen colour. Every test
 * removes the ORBITAL.INI colour file in init(), so colours stored by one test never reach
 * another. The drawing tests fill the graph through fillAsTheRoom, which transposes four named
 * columns into four rows of one series before setting values and painting.
 */
#include "controls/VexorGraph.h"
#include "helper_controls.h"

#include "TestSupport.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {
// Compares only the RGB part of each pixel: the 0xffffff mask drops alpha, so an opaque painted
// pixel still matches a colour built from three components.
int countColour(const QImage &img, const QColor &c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xffffff) == (c.rgb() & 0xffffff);
    return n;
}

// The tallest run of pixels of a colour in one column.
int columnHeight(const QImage &img, int x, const QColor &c)
{
    // Counts every matching pixel in column x, not just one contiguous run. For a solid bar with
    // nothing else of that colour in the column, this equals the bar's height in pixels.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += (img.pixel(x, y) & 0xffffff) == (c.rgb() & 0xffffff);
    return n;
}

// As the diagram room fills the graph: four items of one series.
void fillAsTheRoom(TVexorGraph &g, const QList<double> &values, int type)
{
    // The 312 by 312 size is the one barsStandAsHighAsTheirValues checks on the picture.
    g.resize(312, 312);
    g.setDefaultYLegends(10); // the room's published setting, taken by clear()
    // clear() takes its scale steps from the default Y legends, so setDefaultYLegends must come
    // first. clearEmptiesTheTable shows scaleSteps() equal to 10 after this order.
    g.clear();
    g.setHeader(QStringLiteral("Camels at the market"));
    for (int i = 1; i <= values.size(); ++i)
        g.setColumnName(i, type == TVexorGraph::Pie ? QStringLiteral("%1%").arg(i * 10) : QString::number(i));
    g.setShowLegend(true);
    // Legend width chosen by type: 60 for pie, 10 for bars, 1 for anything else.
    g.setLegendWidth(type == TVexorGraph::Pie ? 60 : type == TVexorGraph::Bars ? 10 : 1);
    // Transposing after naming turns the four column names into row names. The graph then has four
    // rows and one column in use, so setValue(i, 1, ...) below fills series 1.
    g.transpose();
    for (int i = 1; i <= values.size(); ++i)
        g.setValue(i, 1, values[i - 1]);
    g.setGraphType(type);
    g.paintGraph();
}
} // namespace

class TestVexorGraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        testsupport::initTest();
        // Without the colour file, seriesColor falls back to the default colour names.
        QFile::remove(platform::IniFile(QStringLiteral("ORBITAL.INI")).fileName());
    }

    void defaults();
    void clearEmptiesTheTable();
    void indexesOutsideTheTableAreIgnored_data();
    void indexesOutsideTheTableAreIgnored();
    void negativeValues_data();
    void negativeValues();
    void transposeSwapsRowsAndColumns();
    void defaultSeriesColours_data();
    void defaultSeriesColours();
    void coloursAreKeptInTheColourFile();
    void colourNotation_data();
    void colourNotation();
    void unsupportedTypeIsReported();
    void barsStandAsHighAsTheirValues();
    void pieSlicesTakeTheirShare();
    void linesAndAutoUpdate();
    void clickTellsTheValue();
};

void TestVexorGraph::defaults()
{
    TVexorGraph g;
    QCOMPARE(g.colorScheme(), 1);
    QCOMPARE(g.defaultGraphType(), 1);
    QCOMPARE(g.defaultYLegends(), 20);
    QVERIFY(!g.autoUpdateGraph());
    QVERIFY(g.mouseEdit());
    QVERIFY(g.mouseInfo());
    QVERIFY(g.showLegend());
    QCOMPARE(g.legendWidth(), 150);
    QCOMPARE(g.thickLineWidth(), 3);
    QCOMPARE(g.axisLineWidth(), 3);
    QCOMPARE(g.headerFontSize(), 16);
    QCOMPARE(g.legendFontSize(), 7);
    QCOMPARE(g.axisFontSize(), 9);
    QCOMPARE(g.headerFontColor(), QColor(0, 0, 128));
    QCOMPARE(g.legendFontColor(), QColor(0, 0, 128));
    QCOMPARE(g.axisFontColor(), QColor(0, 0, 128));
    QCOMPARE(g.graphType(), 1);
    QCOMPARE(g.colorFileName(), QStringLiteral("ORBITAL.INI"));
}

void TestVexorGraph::clearEmptiesTheTable()
{
    TVexorGraph g;
    g.setValue(5, 7, 3.5);
    g.setColumnName(2, QStringLiteral("x"));
    g.setRowName(1, QStringLiteral("y"));
    g.setHeader(QStringLiteral("h"));
    g.setValue(1, 1, -4);
    g.setDefaultYLegends(10);
    // Before clear(), (5, 7) holds 3.5 and (1, 1) holds -4. The checks below show both the values
    // and the negative flag are gone afterwards.
    g.clear();
    QCOMPARE(g.value(5, 7), 0.0);
    QCOMPARE(g.columnName(2), QString());
    // After clear(), a row name defaults to its own number, up to row 100, while a column name
    // becomes empty.
    QCOMPARE(g.rowName(1), QStringLiteral("1"));
    QCOMPARE(g.rowName(100), QStringLiteral("100"));
    QCOMPARE(g.header(), QString());
    QVERIFY(!g.hasNegativeValues());
    // An empty table still reports one row in use and no columns.
    QCOMPARE(g.rowsInUse(), 1);
    QCOMPARE(g.columnsInUse(), 0);
    QCOMPARE(g.scaleSteps(), 10);
    g.setHeader(QString(100, QLatin1Char('H')));
    // Header and column names are cut to 70 characters: 100 H's keep 70, and 80 c's keep 70.
    QCOMPARE(g.header().size(), 70);
    g.setColumnName(3, QString(80, QLatin1Char('c')));
    QCOMPARE(g.columnName(3).size(), 70);
}

void TestVexorGraph::indexesOutsideTheTableAreIgnored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("row 0") << 0 << 1;
    QTest::newRow("row 101") << 101 << 1;
    QTest::newRow("column 0") << 1 << 0;
    QTest::newRow("column 101") << 1 << 101;
    // Valid indexes run from 1 to 100 inclusive in both directions, so 0, 101 and negatives are
    // all outside.
    QTest::newRow("negative") << -3 << -3;
}

void TestVexorGraph::indexesOutsideTheTableAreIgnored()
{
    QFETCH(int, row);
    QFETCH(int, column);
    TVexorGraph g;
    g.setValue(row, column, -9);
    // Names are set only for the out-of-range index, so naming cannot change the in-use counts
    // checked below.
    if (column < 1 || column > 100)
        g.setColumnName(column, QStringLiteral("x"));
    if (row < 1 || row > 100)
        g.setRowName(row, QStringLiteral("y"));
    QVERIFY(!g.hasNegativeValues());
    QCOMPARE(g.value(row, column), 0.0);
    QCOMPARE(g.rowsInUse(), 1);
    QCOMPARE(g.columnsInUse(), 0);
}

void TestVexorGraph::negativeValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("negative");
    // The cases show that -0.5 does not count as negative while -1 does.
    QTest::newRow("-0.5 is not") << -0.5 << false;
    QTest::newRow("-1 is") << -1.0 << true;
    QTest::newRow("-250 is") << -250.0 << true;
    QTest::newRow("zero is not") << 0.0 << false;
}

void TestVexorGraph::negativeValues()
{
    QFETCH(double, value);
    QFETCH(bool, negative);
    TVexorGraph g;
    g.setValue(1, 1, value);
    QCOMPARE(g.hasNegativeValues(), negative);
    g.setGraphType(TVexorGraph::Pie);
    // A pie (type 6) is refused while a negative value is present. The type then stays 1 and
    // exactly one message is reported.
    QCOMPARE(g.graphType(), negative ? 1 : 6);
    QCOMPARE(testsupport::messages().size(), negative ? 1 : 0);
    if (negative)
        QCOMPARE(testsupport::messages().first().text, QStringLiteral("Not supported for negative values."));
}

void TestVexorGraph::transposeSwapsRowsAndColumns()
{
    TVexorGraph g;
    for (int i = 1; i <= 4; ++i)
        g.setColumnName(i, QStringLiteral("item %1").arg(i));
    // Naming columns 1 to 4 raises the columns in use to 4, while rows stay at 1.
    QCOMPARE(g.rowsInUse(), 1);
    QCOMPARE(g.columnsInUse(), 4);
    g.setValue(1, 3, 7);
    g.transpose();
    QCOMPARE(g.rowsInUse(), 4);
    QCOMPARE(g.columnsInUse(), 1);
    QCOMPARE(g.rowName(2), QStringLiteral("item 2"));
    // After transpose, the column names are the old default row names, "1" and "2".
    QCOMPARE(g.columnName(1), QStringLiteral("1"));
    QCOMPARE(g.columnName(2), QStringLiteral("2"));
    QCOMPARE(g.value(3, 1), 7.0);
    QCOMPARE(g.value(1, 3), 0.0);
    // The far corner checks that transpose covers the whole 100 by 100 table, not only the part in
    // use: (100, 99) comes back at (99, 100).
    g.setValue(100, 99, 5);
    g.transpose();
    QCOMPARE(g.value(99, 100), 5.0);
}

void TestVexorGraph::defaultSeriesColours_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("name");
    // Series below 0 map to white, 0 and 9 to black, and every series from 11 up to the same
    // "$00888888".
    const QList<QPair<int, const char *>> table = {
        {-2, "clWhite"}, {-1, "clWhite"}, {0, "clBlack"}, {1, "clLime"}, {2, "clBlue"}, {3, "clRed"},
        {4, "clGreen"}, {5, "clMaroon"}, {6, "clOlive"}, {7, "clSilver"}, {8, "clTeal"}, {9, "clBlack"},
        {10, "clAqua"}, {11, "$00888888"}, {50, "$00888888"},
    };
    for (const auto &[series, name] : table)
        QTest::newRow(qPrintable(QString::number(series))) << series << QString::fromLatin1(name);
}

void TestVexorGraph::defaultSeriesColours()
{
    QFETCH(int, series);
    QFETCH(QString, name);
    QCOMPARE(TVexorGraph::defaultSeriesColorName(series), name);
    TVexorGraph g;
    // With no colour file, scheme 1 reports each series' default, parsed from its name.
    QCOMPARE(g.seriesColor(1, series), TVexorGraph::stringToColor(name)); // nothing stored yet
}

void TestVexorGraph::coloursAreKeptInTheColourFile()
{
    TVexorGraph g;
    g.setSeriesColor(1, 1, Qt::yellow);
    g.setSeriesColor(1, 2, QColor(0x12, 0x34, 0x56));
    QCOMPARE(g.seriesColor(1, 1), QColor(Qt::yellow));
    // The first argument selects the scheme and the second the series. Scheme 2, series 1 was
    // never set, so it keeps its default clLime, which equals Qt::green at (0, 255, 0).
    QCOMPARE(g.seriesColor(2, 1), QColor(Qt::green)); // another set keeps its default (lime)
    TVexorGraph other; // the file outlives the control
    QCOMPARE(other.seriesColor(1, 2), QColor(0x12, 0x34, 0x56));
    const QString path = platform::IniFile(QStringLiteral("ORBITAL.INI")).fileName();
    QVERIFY(path.startsWith(platform::IniFile::userFolder()));
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Scheme1/1")).toString(), QStringLiteral("clYellow"));
    // Hex colours are written as $00 then blue, green and red: (0x12, 0x34, 0x56) becomes
    // $00563412.
    QCOMPARE(file.value(QStringLiteral("Scheme1/2")).toString(), QStringLiteral("$00563412"));
}

void TestVexorGraph::colourNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("name") << "clRed" << QColor(255, 0, 0);
    QTest::newRow("any case") << "CLNAVY" << QColor(0, 0, 128);
    // In "$00FF8000" the last byte pair is red: red 00, green 80, blue FF.
    QTest::newRow("hex blue green red") << "$00FF8000" << QColor(0, 0x80, 0xFF);
    // In decimal, the low byte is red, so 255 is pure red.
    QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
    // Text that cannot be parsed gives an invalid QColor, and the round-trip check below is
    // skipped for it.
    QTest::newRow("junk") << "sunset" << QColor();
}

void TestVexorGraph::colourNotation()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(TVexorGraph::stringToColor(text), colour);
    if (colour.isValid())
        QCOMPARE(TVexorGraph::stringToColor(TVexorGraph::colorToString(colour)), colour);
}

void TestVexorGraph::unsupportedTypeIsReported()
{
    TVexorGraph g;
    g.setValue(1, 1, 5);
    g.paintGraph();
    const QImage before = g.picture();
    // Type 2 is rejected at paint time: one message, and the previous picture is kept unchanged.
    g.setGraphType(2);
    g.paintGraph();
    QCOMPARE(testsupport::messages().size(), 1);
    QCOMPARE(testsupport::messages().first().text, QStringLiteral("DefaultGraphType not supported"));
    QCOMPARE(g.picture(), before);
}

void TestVexorGraph::barsStandAsHighAsTheirValues()
{
    TVexorGraph g;
    g.setSeriesColor(1, 1, QColor(200, 120, 0));
    fillAsTheRoom(g, {10, 30, 20, 5}, TVexorGraph::Bars);
    const QImage img = g.picture();
    QCOMPARE(img.size(), QSize(312, 312));
    // Find each bar's height in its middle column.
    QList<int> heights;
    // Adjacent columns holding the bar colour form one bar. A new entry opens at each start, and
    // each bar keeps its tallest column.
    bool inBar = false;
    for (int x = 0; x < img.width(); ++x) {
        const int h = columnHeight(img, x, QColor(200, 120, 0));
        if (h > 0 && !inBar)
            heights << 0;
        if (h > 0)
            heights.last() = std::max(heights.last(), h);
        inBar = h > 0;
    }
    QCOMPARE(heights.size(), 4);
    // The tolerance is 4 percent of the expected value b.
    auto near = [](double a, double b) { return std::abs(a - b) <= 0.04 * b; };
    // Values 10, 30, 20 and 5 should give heights of 3, 2 and 0.5 times the first bar. This only
    // holds when bars rise from a zero baseline in proportion to their values.
    QVERIFY2(near(heights[1], 3.0 * heights[0]) && near(heights[2], 2.0 * heights[0]) && near(2.0 * heights[3], heights[0]),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(heights[0]).arg(heights[1]).arg(heights[2]).arg(heights[3])));
}

void TestVexorGraph::pieSlicesTakeTheirShare()
{
    TVexorGraph g;
    g.setSeriesColor(1, 1, Qt::yellow);
    g.setSeriesColor(1, 2, Qt::blue);
    g.setSeriesColor(1, 3, Qt::red);
    g.setSeriesColor(1, 4, Qt::green);
    // The values total 800, so the slices are 1, 2, 1 and 4 eighths for yellow, blue, red and
    // green.
    fillAsTheRoom(g, {100, 200, 100, 400}, TVexorGraph::Pie);
    const QImage img = g.picture();
    const double yellow = countColour(img, Qt::yellow), blue = countColour(img, Qt::blue);
    const double red = countColour(img, Qt::red), green = countColour(img, Qt::green);
    // Shares of 1, 2, 1 and 4 eighths (less the name patches and the legend's swatches).
    QVERIFY(yellow > 100);
    QVERIFY2(std::abs(blue / yellow - 2.0) < 0.5 && std::abs(green / red - 4.0) < 1.0 && std::abs(red / yellow - 1.0) < 0.2,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(yellow).arg(blue).arg(red).arg(green)));
}

void TestVexorGraph::linesAndAutoUpdate()
{
    TVexorGraph g;
    g.setSeriesColor(1, 1, Qt::red);
    fillAsTheRoom(g, {100, 700, 300, 500}, TVexorGraph::Lines);
    QVERIFY(countColour(g.picture(), Qt::red) > 200);
    const QImage drawn = g.picture();
    // With auto-update off, changing a value leaves the picture as it was until paintGraph is
    // called.
    g.setValue(2, 1, 150); // not drawn until asked
    QCOMPARE(g.picture(), drawn);
    g.setAutoUpdateGraph(true);
    g.setValue(2, 1, 160);
    // With auto-update on, each setValue repaints, so the picture differs from the one drawn
    // earlier.
    QVERIFY(g.picture() != drawn);
}

void TestVexorGraph::clickTellsTheValue()
{
    TVexorGraph g;
    g.setSeriesColor(1, 1, QColor(200, 120, 0));
    fillAsTheRoom(g, {10, 30, 20, 5}, TVexorGraph::Bars);
    const QImage img = g.picture();
    // The middle of the tallest bar.
    QPoint tallest;
    int best = 0;
    // The column with the most bar pixels belongs to the tallest bar, the second item with value
    // 30.
    for (int x = 0; x < img.width(); ++x)
        if (columnHeight(img, x, QColor(200, 120, 0)) > best) {
            best = columnHeight(img, x, QColor(200, 120, 0));
            tallest = QPoint(x, 0);
        }
    // Scanning up from the bottom finds the bar's lowest pixel. Moving up half its height then
    // lands in the bar's middle.
    for (int y = img.height() - 1; y >= 0; --y)
        if ((img.pixel(tallest.x(), y) & 0xffffff) == (QColor(200, 120, 0).rgb() & 0xffffff)) {
            tallest.setY(y - best / 2);
            break;
        }
    // The answer gives row, column and value. After transpose, the second item is row 2 in series
    // 1.
    QCOMPARE(g.valueInfoAt(tallest), QStringLiteral("2, 1: 30"));
    // A point near the corner lies on no bar and gives an empty string.
    QCOMPARE(g.valueInfoAt(QPoint(2, 2)), QString());
}

QTEST_MAIN(TestVexorGraph)
#include "tst_vexorgraph.moc"
