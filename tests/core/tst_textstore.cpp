/*
 * Checks TextStore, which splits a byte buffer or a file into lines decoded from Windows-1252,
 * looks up key lines and reports why a file could not be loaded. It also checks the platform
 * Windows-1252 conversions that TextStore relies on. Data-driven slots pass raw bytes to loadBytes
 * and compare lineCount, line and find against expected tables. The load tests build a scratch
 * folder of awkward entries before calling load. Each slot that uses a store creates its own, so
 * no lines carry over between rows.
 */
#include "platform/Cp1252.h"
#include "core/TextStore.h"
#include "platform/FileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>

using namespace core;

namespace {
QByteArray numberedLines(int count, const QByteArray &ending = "\r\n")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "line " + QByteArray::number(i) + ending;
    return bytes;
}
} // namespace

class TestTextStore : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs raw file bytes with the lines a store must report. CR LF, a lone CR and a
    // lone LF each end one line, while LF followed by CR ends two. A final ending adds no empty
    // trailing line, but a file holding only an ending has one empty line. Blanks and tabs stay in
    // the line text.
    void linesAndEndings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("RTa\r\none\r\ntwo\r\n") << QStringList{"RTa", "one", "two"};
        QTest::newRow("lone LF") << QByteArray("RTa\none\ntwo\n") << QStringList{"RTa", "one", "two"};
        QTest::newRow("lone CR") << QByteArray("RTa\rone\rtwo\r") << QStringList{"RTa", "one", "two"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("last line without ending") << QByteArray("RTa\r\nlast") << QStringList{"RTa", "last"};
        QTest::newRow("LF CR is two endings") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines count") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        QTest::newRow("only an ending") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("blanks are kept") << QByteArray("  a  \r\n\t") << QStringList{"  a  ", "\t"};
        QTest::newRow("Windows-1252 letters")
            << QByteArray("\xE5\x80\xD0\xFE\r\n\x8A\x9E\x9F\x85\r\n")
            << QStringList{QString::fromUtf8("å€Ðþ"), QString::fromUtf8("ŠžŸ…")};
    }
    // Past the matching lines, line must return an empty string for the first index beyond the
    // end, for a negative index and for a very large one.
    void linesAndEndings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        TextStore store;
        store.loadBytes(bytes);
        QCOMPARE(store.lineCount(), lines.size());
        for (int k = 0; k < lines.size(); ++k)
            QCOMPARE(store.line(k), lines.at(k));
        QCOMPARE(store.line(lines.size()), QString());
        QCOMPARE(store.line(-1), QString());
        QCOMPARE(store.line(1 << 30), QString());
    }

    // The after column is the index find returns, which is the line just after the key. RTfirst
    // sits at index 0 and yields 1; of the two RTintro lines, the first, at index 1, wins and
    // yields 2. Matching is whole-line and case-sensitive, with no trimming on either side, and
    // any line, not only an RT line, can be a key.
    void find_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("after"); // -1: not found
        const QByteArray file = "RTfirst\r\nRTintro\r\nStory\r\nRTtitel\r\nZARETHON PYRAMID\r\nRTintro\r\nsecond\r\n";
        QTest::newRow("first line") << file << "RTfirst" << 1;
        QTest::newRow("two sections with the same key: first wins") << file << "RTintro" << 2;
        QTest::newRow("later section") << file << "RTtitel" << 4;
        QTest::newRow("absent key") << file << "RTfinal" << -1;
        QTest::newRow("case counts") << file << "rttitel" << -1;
        QTest::newRow("key is a whole line, not a prefix") << file << "RTint" << -1;
        QTest::newRow("an entry line can be found too") << file << "Story" << 3;
        QTest::newRow("key with trailing blank in the file does not match")
            << QByteArray("RTbetyg \r\nx\r\n") << "RTbetyg" << -1;
        QTest::newRow("key with leading blank does not match") << QByteArray(" RTbetyg\r\n") << "RTbetyg" << -1;
        QTest::newRow("trailing blank in the key does not match") << QByteArray("RTbetyg\r\n") << "RTbetyg " << -1;
        QTest::newRow("key on the last line without ending") << QByteArray("x\r\nRTend") << "RTend" << 2;
        QTest::newRow("Windows-1252 key") << QByteArray("x\r\nRT\xE5\xD0\xFE\x80\r\n") << QString::fromUtf8("RTåÐþ€")
                                         << 2;
        QTest::newRow("empty file") << QByteArray() << "RTa" << -1;

        QByteArray late = numberedLines(700);
        late += "RTlate\r\nentry\r\n";
        QTest::newRow("key at line 700 is not found") << late << "RTlate" << -1;
        // With 666 numbered lines before it, RTedge lands at index 666 and is found, giving 667.
        // RTpast at index 667 and the key after 700 lines are not found, which pins where the
        // search stops.
        QByteArray edge = numberedLines(666) + "RTedge\r\n" + "RTpast\r\n";
        QTest::newRow("key at line 666 is found") << edge << "RTedge" << 667;
        QTest::newRow("key at line 667 is not found") << edge << "RTpast" << -1;

        // The key is cut to its first 50 characters before comparing, so fifty K's plus "extra"
        // still matches a fifty-K line. A 51-K line can never equal a cut key, even when the key
        // is the same 51 characters.
        const QString fifty(50, QLatin1Char('K'));
        QTest::newRow("key cut to 50 characters first")
            << (fifty.toLatin1() + "\r\n") << QString(fifty + "extra") << 1;
        QTest::newRow("a 51-character line never matches")
            << (fifty.toLatin1() + "K\r\n") << QString(fifty + "K") << -1;
    }
    void find()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, key);
        QFETCH(int, after);
        TextStore store;
        store.loadBytes(bytes);
        // An empty optional stands for the -1 rows; for a found key, the index is checked as well.
        const std::optional<int> found = store.find(key);
        QCOMPARE(found.has_value(), after >= 0);
        if (found)
            QCOMPARE(*found, after);
    }

    void entriesPastTheSearchLimitCanBeRead()
    {
        TextStore store;
        store.loadBytes(numberedLines(660) + "RTlong\r\n" + numberedLines(20));
        const std::optional<int> at = store.find(QStringLiteral("RTlong"));
        QVERIFY(at);
        QCOMPARE(store.line(*at + 15), QStringLiteral("line 15"));
        QVERIFY(*at + 15 > TextStore::searchLimit);
    }

    // Each row names an entry in the scratch folder that loadFromFile builds, plus the LoadStatus
    // kind load must give for it. A regular file loads, an absent name is Missing, a directory is
    // Unreadable, and the three entries that never end usefully are Damaged.
    void loadFromFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("present") << "korr.txt" << int(TextStore::LoadStatus::Loaded);
        QTest::newRow("missing") << "absent.txt" << int(TextStore::LoadStatus::Missing);
        QTest::newRow("a folder of that name") << "folder.txt" << int(TextStore::LoadStatus::Unreadable);
        // Each would be read for ever (or fill the memory) by a loader without a bound.
        QTest::newRow("a link to an endless device") << "endless.txt" << int(TextStore::LoadStatus::Damaged);
        QTest::newRow("a pipe that never answers") << "pipe.txt" << int(TextStore::LoadStatus::Damaged);
        QTest::newRow("far larger than any text") << "huge.txt" << int(TextStore::LoadStatus::Damaged);
    }
    void loadFromFile()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        // Every row builds the same entries and then loads one of them: a two-line file, a
        // directory, a symbolic link to /dev/zero, a named pipe that nothing writes to, and a file
        // one byte over platform::readLimit::text.
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("korr.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RTbetyg\r\nBra gjort!\r\n");
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("endless.txt"))));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.txt"))).constData(), 0600), 0);
        QFile huge(dir.filePath(QStringLiteral("huge.txt")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(platform::readLimit::text + 1)); // sparse: no time or disk spent
        huge.close();

        TextStore store;
        // Lines from an earlier load are put in first, so the failing rows can show that a failed
        // load clears them.
        store.loadBytes("left over\r\n");
        const TextStore::LoadStatus s = store.load(dir.filePath(name));
        // A status converts to true only for Loaded, and its error text is empty exactly when it
        // is true.
        QCOMPARE(int(s.kind), status);
        QCOMPARE(bool(s), status == TextStore::LoadStatus::Loaded);
        QCOMPARE(s.error.isEmpty(), bool(s));
        if (s) {
            QCOMPARE(store.find(QStringLiteral("RTbetyg")), std::optional<int>(1));
            QCOMPARE(store.line(1), QStringLiteral("Bra gjort!"));
        } else {
            // A failed load leaves nothing of the file read before.
            QCOMPARE(store.lineCount(), 0);
            QCOMPARE(store.line(0), QString());
        }
    }

    // A second loadBytes replaces every line. After loading three lines and then one, index 1
    // reads empty and the old "b" line can no longer be found.
    void reloadReplacesTheLines()
    {
        TextStore store;
        store.loadBytes("a\r\nb\r\nc\r\n");
        store.loadBytes("z\r\n");
        QCOMPARE(store.lineCount(), 1);
        QCOMPARE(store.line(1), QString());
        QVERIFY(!store.find(QStringLiteral("b")));
    }

    // The character set of every text file, settings record and player file.

    void cp1252EveryByteRoundTrips()
    {
        // All 256 byte values, including those Windows-1252 leaves undefined, decode to exactly
        // one character each. They encode back to the same bytes with ok set, so no byte is lost
        // or merged.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = platform::fromCp1252(all);
        QCOMPARE(text.size(), 256);
        bool ok = false;
        QCOMPARE(platform::toCp1252(text, &ok), all);
        QVERIFY(ok);
    }

    // Each row checks one byte in both directions: it decodes to the given code point,
    // cp1252CanHold accepts that code point, and encoding the code point gives the single byte
    // back. Undefined bytes such as 0x81 map to the code point of the same value.
    void cp1252Characters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("a ring") << 0xE5 << 0x00E5;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("eth") << 0xD0 << 0x00D0;
        QTest::newRow("thorn") << 0xFE << 0x00FE;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("OE ligature") << 0x8C << 0x0152;
        QTest::newRow("left double quote") << 0x93 << 0x201C;
        QTest::newRow("en dash") << 0x96 << 0x2013;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
        QTest::newRow("undefined 0x8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 0x8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 0x90") << 0x90 << 0x0090;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    }
    void cp1252Characters()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        const QString text = platform::fromCp1252(QByteArray(1, char(byte)));
        QCOMPARE(int(text.at(0).unicode()), codePoint);
        QVERIFY(platform::cp1252CanHold(QChar(codePoint)));
        QCOMPARE(platform::toCp1252(QString(QChar(codePoint))), QByteArray(1, char(byte)));
    }

    void cp1252CannotHold_data()
    {
        // Characters with no byte become one question mark each while the others keep their bytes,
        // and ok is cleared. A character outside the basic plane, which is two UTF-16 units, still
        // gives a single question mark.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Code points 0x80..0x9F that Windows-1252 put elsewhere have no byte.
        QTest::newRow("C1 control 0x80") << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("Polish L") << QString::fromUtf8("Łódź") << QByteArray("?\xF3" "d?");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Я") << QByteArray("?");
        QTest::newRow("outside the basic plane is one character") << QString::fromUtf8("a\U0001F600b")
                                                                   << QByteArray("a?b");
    }
    void cp1252CannotHold()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        bool ok = true;
        QCOMPARE(platform::toCp1252(text, &ok), bytes);
        QVERIFY(!ok);
        // The input must hold at least one character that cp1252CanHold rejects, which keeps that
        // function in agreement with toCp1252.
        QVERIFY(std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !platform::cp1252CanHold(c); }));
    }
};

QTEST_GUILESS_MAIN(TestTextStore)
#include "tst_textstore.moc"
