/*
 * Checks platform::IniFile against real files in a temporary folder. Values written through one
 * instance are read back by a fresh one, and hand-written files are read with section and key
 * names matched regardless of case. Integers are parsed from decimal and from two hex spellings.
 * Writes reuse the spelling of names already in the file, a bare file name lands in the user's
 * configuration folder, and a write that cannot reach its file shows only through ok().
 */
#include "platform/IniFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using platform::IniFile;

class TestIniFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes text to name in the temporary folder; the bytes reach the disk when f closes at the
    // end of this function, before the caller opens the returned path.
    QString write(const char *name, const QByteArray &text)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return f.fileName();
    }

private slots:
    // Test mode points QStandardPaths at a separate test location, so the bare-name test never
    // touches the user's real configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void roundTrip()
    {
        const QString path = dir.filePath("colours.ini");
        {
            IniFile ini(path);
            ini.WriteString("Scheme1", "3", "clRed");
            ini.WriteString("Scheme1", "11", "$00888888");
            ini.WriteString("Scheme2", "note", "red, green; blue = sky");
            ini.WriteInteger("Scheme2", "count", -42);
            QVERIFY(ini.ok());
        }
        // Every write is in the file at once: a fresh reader sees it.
        const IniFile again(path);
        QCOMPARE(again.ReadString("Scheme1", "3"), QStringLiteral("clRed"));
        QCOMPARE(again.ReadString("Scheme1", "11"), QStringLiteral("$00888888"));
        QCOMPARE(again.ReadString("Scheme2", "note"), QStringLiteral("red, green; blue = sky"));
        QCOMPARE(again.ReadInteger("Scheme2", "count", 7), -42);
        // A missing key and a missing section both return the default passed in.
        QCOMPARE(again.ReadString("Scheme1", "4", "clGreen"), QStringLiteral("clGreen"));
        QCOMPARE(again.ReadString("Scheme9", "3", "clLime"), QStringLiteral("clLime"));
        // Section lookup ignores case: Scheme2 was written, and scheme2 is found.
        QVERIFY(again.SectionExists("scheme2"));
        QVERIFY(!again.SectionExists("Scheme9"));
    }

    void readsHandWrittenFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("names in other case") << QByteArray("[SCHEME1]\r\nColour=clBlue\r\n") << "Scheme1" << "colour" << "clBlue";
        // An unquoted comma in a hand-written value comes back with a blank after it, so one,two
        // reads as one, two.
        QTest::newRow("list-like value") << QByteArray("[A]\nk=one,two\n") << "A" << "k" << "one, two";
        QTest::newRow("the General section") << QByteArray("[General]\nk=v\n") << "general" << "K" << "v";
        QTest::newRow("second of two sections") << QByteArray("[A]\nk=1\n[B]\nk=2\n") << "B" << "k" << "2";
    }
    void readsHandWrittenFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // A file of its own per row: QSettings caches files by name, size and time.
        const IniFile ini(write(QTest::currentDataTag(), text));
        QCOMPARE(ini.ReadString(section, key, "default"), value);
    }

    void writesToTheNamesAlreadyThere()
    {
        const QString path = write("case.ini", "[Scheme1]\nColour=clBlue\n");
        // The temporary IniFile is destroyed at the end of this statement, so the file is complete
        // before it is read back below.
        IniFile(path).WriteString("SCHEME1", "COLOUR", "clRed");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.contains("[Scheme1]") && text.contains("Colour=clRed") && !text.contains("SCHEME1"), text);
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "123" << 123;
        QTest::newRow("negative") << "-5" << -5;
        QTest::newRow("blanks around") << " 8 " << 8;
        QTest::newRow("Pascal hex") << "$1F" << 31;
        QTest::newRow("C hex") << "0x10" << 16;
        // Eight hex digits wrap to a 32-bit int, so 4294967295 becomes -1.
        QTest::newRow("all 32 bits") << "$FFFFFFFF" << -1;
        QTest::newRow("not a number") << "clRed" << 99;
        QTest::newRow("empty") << "" << 99;
        // Eleven digits overflow an int, so the default 99 comes back, as it does for the two rows
        // above.
        QTest::newRow("too big") << "99999999999" << 99;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        IniFile ini(dir.filePath("numbers.ini"));
        ini.WriteString("N", "k", text);
        QCOMPARE(ini.ReadInteger("N", "k", 99), value);
    }

    void bareNameGoesToTheConfigurationFolder()
    {
        IniFile ini("ORBITAL.INI");
        // A name without a folder is joined to userFolder(), which lies under the generic
        // configuration location.
        QCOMPARE(ini.fileName(), IniFile::userFolder() + QStringLiteral("/ORBITAL.INI"));
        QVERIFY(ini.fileName().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        ini.WriteString("Scheme1", "1", "clLime");
        QVERIFY(QFile::exists(ini.fileName()));
        // Removing the file leaves nothing behind for later runs.
        QVERIFY(QFile::remove(ini.fileName()));
    }

    void unwritableFileIsReported()
    {
        // A folder stands where the file should be.
        QVERIFY(QDir(dir.path()).mkpath("blocked.ini"));
        IniFile ini(dir.filePath("blocked.ini"));
        ini.WriteString("A", "k", "v");
        QVERIFY(!ini.ok());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
