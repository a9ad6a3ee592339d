/*
 * Checks that DataFiles finds the file or folder that really exists in a temporary data folder,
 * whatever the case of its letters and whether the path uses backslashes. A path with no match
 * comes back as asked, with its backslashes turned into slashes.
 */
#include "TestSupport.h"
#include "platform/DataFiles.h"

#include <QTest>

using platform::DataFiles;

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void resolvesWhateverTheCase_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "text/swe/files.txt" << "text/swe/files.txt";
        QTest::newRow("capital file") << "text/swe/Files.txt" << "text/swe/files.txt";
        // Both the separators and the letter case change here: the asked name has backslashes and
        // ".txt", while the file on disk ends ".TXT".
        QTest::newRow("backslashes") << "text\\swe\\Korr.txt" << "text/swe/Korr.TXT";
        QTest::newRow("folder case") << "PIC\\zar402.bmp" << "pic/Zar402.bmp";
        QTest::newRow("missing stays as asked") << "pic\\nothing.bmp" << "pic/nothing.bmp";
    }
    void resolvesWhateverTheCase()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        testsupport::DataFolder data;
        data.writeFile("text/swe/files.txt", "x");
        data.writeFile("text/swe/Korr.TXT", "x");
        data.writeFile("pic/Zar402.bmp", "x");
        QCOMPARE(DataFiles::resolve(data.path() + asked), data.path() + found);
    }

    void dataPathWithBackslashEnding()
    {
        testsupport::DataFolder data;
        // A new DataFolder must already hold a folder that "PIC" names in some case; a name with
        // nothing behind it is not a directory.
        QVERIFY(DataFiles::isDir(data.path() + "PIC"));
        QVERIFY(!DataFiles::isDir(data.path() + "pictures"));
        // Doubled backslashes collapse into one slash, and a trailing backslash becomes a trailing
        // slash.
        QCOMPARE(DataFiles::normalise("a\\\\b\\c\\"), QString("a/b/c/"));
    }
};

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
