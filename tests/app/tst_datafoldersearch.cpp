/*
 * Tests how the game looks for its data folder. Each case builds folders in a new temporary
 * directory, some with a "pic" subfolder, and gives a DataFolderSearch a saved path, a program
 * folder, install folders, a CD-ROM lookup and a prompt for the player. It then runs the search
 * and checks which folder was found and what path, if any, was shown to the player. The rows of
 * order_data set which candidate wins when several hold data.
 */
#include "TestSupport.h"
#include "app/DataFolderSearch.h"

#include <QDir>
#include <memory>
#include <QTest>

using app::DataFolderSearch;

class TestDataFolderSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QString rootPath() const { return dir->path(); }
    // Makes rootPath/name/, with a pic subfolder when withPic is set, and returns the path with
    // its trailing slash, the form dataPath is compared in.
    QString folder(const QString &name, bool withPic)
    {
        const QString p = rootPath() + "/" + name + "/";
        QDir().mkpath(withPic ? p + "pic" : p);
        return p;
    }

private slots:
    void init()
    {
        testsupport::initTest();
        // A new QTemporaryDir per case, so folders made by one row never count for the next.
        dir = std::make_unique<QTemporaryDir>(); // each case starts from empty folders
    }

    void order_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("programHasPic");
        QTest::addColumn<bool>("installHasPic");
        QTest::addColumn<QString>("cdrom"); // "", "good" or "empty"
        QTest::addColumn<QString>("expected");   // name of the folder found, or "" for none
        QTest::addColumn<QString>("askedWith");  // failing path shown on the data-path screen
        QTest::newRow("saved path wins") << "saved" << true << true << "good" << "saved" << "";
        // A saved path of one blank counts as no saved path, so the program folder is taken.
        QTest::newRow("single blank is empty") << " " << true << false << "" << "program" << "";
        QTest::newRow("stale saved path, data beside program") << "gone" << true << false << "" << "program" << "";
        QTest::newRow("system-wide install") << "" << false << true << "" << "install" << "";
        QTest::newRow("cd-rom") << "" << false << false << "good" << "cd" << "";
        // With no drive and nothing found, the player is asked, and the text passed to the prompt
        // ends with the drive message.
        QTest::newRow("no cd-rom: asked") << "" << false << false << "" << "" << "no cd-drive detected";
        QTest::newRow("cd-rom without data: asked") << "" << false << false << "empty" << "" << "cdempty/";
    }
    void order()
    {
        QFETCH(QString, saved);
        QFETCH(bool, programHasPic);
        QFETCH(bool, installHasPic);
        QFETCH(QString, cdrom);
        QFETCH(QString, expected);
        QFETCH(QString, askedWith);
        DataFolderSearch s;
        folder("saved", true);
        // "saved" points at a folder made with pic, "gone" at one never made; any other value is
        // used as written.
        s.savedDataPath = saved == "saved" ? rootPath() + "/saved" : saved == "gone" ? rootPath() + "/gone" : saved;
        s.programFolder = folder("program", programHasPic);
        s.installFolders = {folder("install", installHasPic)};
        folder("cd", true);
        folder("cdempty", false);
        // An empty string stands for no CD-ROM drive; cdrom is captured by reference from the row.
        s.firstCdRom = [&] { return cdrom == "good" ? rootPath() + "/cd" : cdrom == "empty" ? rootPath() + "/cdempty" : QString(); };
        QString asked;
        // The player gives no folder, so every row that asks ends with nothing found.
        s.askPlayer = [&](const QString &failing) { asked = failing; return QString(); };
        const auto r = s.run();
        QCOMPARE(r.found, !expected.isEmpty());
        if (r.found)
            QCOMPARE(r.dataPath, rootPath() + "/" + expected + "/");
        if (askedWith.isEmpty())
            QVERIFY(asked.isEmpty());
        else
            QVERIFY2(asked.endsWith(askedWith), qPrintable(asked));
    }

    void playerConfirmsAFolder()
    {
        DataFolderSearch s;
        s.programFolder = folder("empty", false);
        const QString chosen = folder("chosen", true);
        // The answer comes without its trailing slash; the comparison below expects the search to
        // add one.
        s.askPlayer = [&](const QString &) { return chosen.chopped(1); };
        const auto r = s.run();
        QVERIFY(r.found && r.askedPlayer);
        QCOMPARE(r.dataPath, chosen);
    }

    void bareDriveLetter() { QCOMPARE(DataFolderSearch::asFolder("D"), QString("D:/")); }
};

QTEST_MAIN(TestDataFolderSearch)
#include "tst_datafoldersearch.moc"
