/*
 * Tests how Fonts installs the game's three font files from a data folder for the run only, and
 * maps the screen families Head, Merlin and DomCasual BT onto what it installed. Each file it
 * cannot add or remove gives one error message with the file's path, and the work goes on with the
 * rest. The fonts are copies of DejaVu Sans renamed by byte replacement, so their families exist
 * on no system and any face drawn with them can be told apart. The last tests check that Windows
 * family names are drawn with free faces installed on the system.
 */
#include "TestSupport.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::Fonts;

namespace {

// Every test font is made from this file, and renamedFont stops the whole run when the file cannot
// be read.
const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// A copy of DejaVu Sans under a family name that no system has (eleven letters,
// the length of "DejaVu Sans", so the name table keeps its layout).
QByteArray renamedFont(const char *family)
{
    QFile f(dejaVu);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("the test needs %s (package fonts-dejavu-core)", qPrintable(dejaVu));
    QByteArray bytes = f.readAll();
    const QString from = QStringLiteral("DejaVu Sans");
    const QString to = QString::fromLatin1(family);
    // Equal lengths mean that replace moves no byte, so the offsets and lengths stored in the font
    // stay valid.
    Q_ASSERT(to.size() == from.size());
    // The name table also stores names as UTF-16 big-endian, a zero byte before each Latin-1
    // letter, so both the single-byte and the two-byte copies of the name are replaced.
    auto utf16be = [](const QString &s) {
        QByteArray b;
        for (QChar c : s)
            b += char(0) + QByteArray(1, char(c.unicode()));
        return b;
    };
    bytes.replace(from.toLatin1(), to.toLatin1());
    bytes.replace(utf16be(from), utf16be(to));
    return bytes;
}

// Each name has eleven letters, as renamedFont asserts, and each differs from the others, so a
// resolved family shows which file supplied it.
const char *headFamily = "ZpHeadFontA";
const char *merlinFamily = "ZpMerlinFtB";
const char *casualFamily = "ZpCasualFtC";

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

    static void writeGoodFonts(const testsupport::DataFolder &data)
    {
        // Each screen family gets its own file under system/, so resolvedFamily can show which
        // file install took.
        data.writeFile("system/head.ttf", renamedFont(headFamily));
        data.writeFile("system/merlinn.ttf", renamedFont(merlinFamily));
        // Upper case as the file is named in the data folder; found all the same.
        data.writeFile("system/TT0604M_.TTF", renamedFont(casualFamily));
    }

private slots:
    void init() { testsupport::initTest(); }

    void installsForTheRunOnly()
    {
        testsupport::DataFolder data;
        writeGoodFonts(data);
        {
            Fonts fonts;
            fonts.install(data.path());
            QVERIFY(testsupport::messages().isEmpty());
            // Three added paths mean that every file was registered, and the screen names then
            // resolve to the renamed families.
            QCOMPARE(fonts.added().size(), 3);
            QCOMPARE(Fonts::resolvedFamily("Head"), QString::fromLatin1(headFamily));
            QCOMPARE(Fonts::resolvedFamily("Merlin"), QString::fromLatin1(merlinFamily));
            QCOMPARE(Fonts::resolvedFamily("DomCasual BT"), QString::fromLatin1(casualFamily));
            // platform::font takes a pixel size and a bold flag; QFontInfo reports the face that
            // is really used, not just the one asked for.
            const QFont f = platform::font("Head", 23, true);
            QCOMPARE(f.pixelSize(), 23);
            QVERIFY(f.bold());
            QCOMPARE(QFontInfo(f).family(), QString::fromLatin1(headFamily));

            // removeAll empties added() and unregisters the families, so a second install into the
            // same object adds all three again.
            fonts.removeAll();
            QVERIFY(testsupport::messages().isEmpty());
            QVERIFY(fonts.added().isEmpty());
            QVERIFY(!QFontDatabase::families().contains(QString::fromLatin1(headFamily)));
            fonts.install(data.path()); // again, as a new run would
            QCOMPARE(fonts.added().size(), 3);
        }
        // Gone with the object, as at the end of the program.
        QVERIFY(!QFontDatabase::families().contains(QString::fromLatin1(merlinFamily)));
        // The removal when the object is destroyed gives no message either.
        QVERIFY(testsupport::messages().isEmpty());
    }

    void saysWhatCouldNotBeAdded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // "-": no file at all
        QTest::addColumn<QString>("message");  // empty: none expected
        QTest::addColumn<QString>("family");   // the screen family whose file this is
        QTest::addColumn<QString>("drawnWith"); // the face it ends up with, when checked
        // Every file that cannot be added gives this same text followed by its resolved path.
        QTest::newRow("not a font") << "system/head.ttf" << QByteArray("this is a text, not a font\r\n")
                                    << "Kunde inte ladda font: \n" << "Head" << "";
        QTest::newRow("empty file") << "system/merlinn.ttf" << QByteArray() << "Kunde inte ladda font: \n"
                                    << "Merlin" << "";
        // The name is asked for in mixed case; resolve finds the file that writeGoodFonts wrote,
        // and removing it leaves no file at all.
        QTest::newRow("missing") << "system/tt0604M_.ttf" << QByteArray("-") << "Kunde inte ladda font: \n"
                                 << "DomCasual BT" << "";
        // As the data builder does: a font copied from a package that the
        // system has installed as well.
        QFile f(dejaVu);
        // The plain DejaVu Sans file: it loads, but its family is one the system already has.
        f.open(QIODevice::ReadOnly);
        QTest::newRow("a family the system has too") << "system/merlinn.ttf" << f.readAll() << ""
                                                     << "Merlin" << "DejaVu Sans";
    }
    void saysWhatCouldNotBeAdded()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, family);
        QFETCH(QString, drawnWith);
        testsupport::DataFolder data;
        writeGoodFonts(data);
        // resolve gives the real name of the good file just written, so the removal works whatever
        // case the row asks in.
        const QString path = platform::DataFiles::resolve(data.path() + file);
        QVERIFY(QFile::remove(path));
        if (bytes != "-")
            data.writeFile(file, bytes);
        Fonts fonts;
        fonts.install(data.path());
        if (message.isEmpty()) {
            QVERIFY(testsupport::messages().isEmpty());
            // No message appears and all three files count as added, even though the Merlin file's
            // family is a system family.
            QCOMPARE(fonts.added().size(), 3);
        } else {
            QCOMPARE(testsupport::messages().size(), 1);
            const platform::Message m = testsupport::messages().first();
            QCOMPARE(m.kind, platform::MessageKind::Error);
            // The message ends with the resolved path, so its letters are in the case found on
            // disk.
            QCOMPARE(m.text, message + path);
            QCOMPARE(fonts.added().size(), 2); // play goes on with the other two
            // The file that failed is not kept in added(), so removeAll never tries it.
            QVERIFY(!fonts.added().contains(path));
        }
        if (!drawnWith.isEmpty())
            QCOMPARE(QFontInfo(platform::font(family, 12)).family(), drawnWith);
    }

    void aSystemFontOfTheFilesNameIsUsedAsItIs()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("dejavu sans.ttf");
        QVERIFY(QFile::copy(dejaVu, path));
        Fonts fonts;
        // add returns the family the file holds; here it is reported with one message and left out
        // of added().
        QCOMPARE(fonts.add(path), QStringLiteral("DejaVu Sans"));
        QCOMPARE(testsupport::messages().size(), 1);
        QCOMPARE(testsupport::messages().first().text, QStringLiteral("Fonten finns globalt: \n") + path);
        QVERIFY(fonts.added().isEmpty());
    }

    void saysWhatCouldNotBeRemoved()
    {
        testsupport::DataFolder data;
        writeGoodFonts(data);
        Fonts fonts;
        fonts.install(data.path());
        const QStringList paths = fonts.added();
        // With the fonts already gone from the database, each removal by Fonts fails and gives its
        // own message. The messages come in the order added() listed the paths.
        QFontDatabase::removeAllApplicationFonts(); // behind the back of the fonts object
        fonts.removeAll();
        QCOMPARE(testsupport::messages().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(testsupport::messages().at(i).text, QStringLiteral("Fel vid frigörning av font: \n") + paths.at(i));
    }

    void windowsFamiliesUseFreeFaces_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("free");
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
    }
    void windowsFamiliesUseFreeFaces()
    {
        QFETCH(QString, windows);
        QFETCH(QString, free);
        // A missing free family fails with a hint instead of a misleading comparison.
        QVERIFY2(QFontDatabase::families().contains(free),
                 qPrintable(free + " is not installed: run scripts/install-deps.sh"));
        // The face actually drawn must be the free one mapped to the Windows name.
        QCOMPARE(QFontInfo(platform::font(windows, 16)).family(), free);
    }

    void comicFallsBackToTheCasualFontWithoutComicNeue()
    {
        // Only a machine without Comic Neue shows this; elsewhere the mapping
        // must simply not be touched by the game's casual font.
        testsupport::DataFolder data;
        writeGoodFonts(data);
        Fonts fonts;
        fonts.install(data.path());
        // Comic Neue is preferred wherever it is installed; the game's casual font stands in only
        // where it is absent.
        const QString expected = QFontDatabase::families().contains("Comic Neue") ? QStringLiteral("Comic Neue")
                                                                                  : QString::fromLatin1(casualFamily);
        QCOMPARE(Fonts::resolvedFamily("Comic Sans MS"), expected);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
