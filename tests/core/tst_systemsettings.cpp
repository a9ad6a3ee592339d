/*
 * Tests the 265-byte settings record and the file that holds it. SystemSettings::fromRecord turns
 * bytes into settings and fills a set of SettingsProblems flags, falling back to defaults where a
 * field is unusable, and toRecord writes the settings back. The fixtures build records byte by
 * byte at fixed offsets, so both directions are checked against plain numbers. SettingsFile
 * decides where to read and write, either beside the program or in the player's own folder, and
 * the tests steer that choice through an injected writable check. Further tests cover damaged,
 * unreadable and non-regular files, full disks, leftovers of killed saves and data folders too
 * long for the record.
 */
#include "../../fuzz/entries/FileSizeLimit.h"
#include "platform/Random.h"
#include "core/SettingsFile.h"
#include "core/SystemSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace core;

// Registers the flag set with the meta-type system so it can be used as a QTest data column.
Q_DECLARE_METATYPE(core::SettingsProblems)

namespace {

// A small file system of its own where the machine lets us mount one (a tmpfs
// of 64 KiB, filled up on request); elsewhere nothing, and the caller limits
// the file size instead.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : m_folder(folder)
    {
        // Mounting a tmpfs usually needs root. A non-zero exit leaves m_mounted false, and the
        // test then limits the file size instead of filling a real disk.
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                QStringLiteral("-o"), QStringLiteral("size=64k"),
                                                                QStringLiteral("zp-test"), folder})
            == 0;
    }
    ~SmallDisk()
    {
        // Only what this object mounted is unmounted, which releases the folder before
        // QTemporaryDir tries to remove it.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }
    // Writes until the disk refuses. True when it did refuse.
    bool fill() const
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        // Unbuffered, so each write goes straight to the file system and a full disk shows up as a
        // short write at once rather than in a later flush.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray chunk(4096, 'x');
        // Sixty-four chunks of 4 KiB come to 256 KiB, four times the 64 KiB disk, so a mounted
        // disk has to refuse before the loop ends; reaching the end returns false and fails the
        // caller's check.
        for (int i = 0; i < 64; ++i) {
            if (filler.write(chunk) != chunk.size())
                return true;
        }
        return false;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which then differs from any expected 265-byte
    // record.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Settings records built by hand, byte by byte, with the offsets written out
// as numbers so that a wrong offset in the code cannot hide in the fixture.
QByteArray defaultRecord()
{
    // Offset 0 holds a length byte and three language letters, 4 the hours, 5 a reserved byte, and
    // 6 to 8 three flags. All other bytes stay zero, which gives empty texts and test mode 0.
    QByteArray r(265, '\0');
    r[0] = 3;
    r[1] = 's';
    r[2] = 'w';
    r[3] = 'e';
    r[4] = 5; // hours
    r[5] = 1; // reserved
    r[6] = 1; // music
    r[7] = 1; // sound
    r[8] = 1; // local player files
    return r;
}

void put(QByteArray &r, int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        r[offset + i] = bytes[i];
}

// A length byte and the bytes of a short string.
QByteArray text(const QByteArray &bytes, int length = -1)
{
    // With the default length of -1 the length byte is the text's own size. Any other value writes
    // a false length byte, so text("dan", 4) gives the bytes 4, d, a, n and lets a test claim more
    // than the slot or the text holds.
    return char(length < 0 ? bytes.size() : length) + bytes;
}

QByteArray with(int offset, const QByteArray &bytes)
{
    QByteArray r = defaultRecord();
    put(r, offset, bytes);
    return r;
}

QByteArray fullRecord()
{
    // Layout: 0 language (1+3 bytes), 4 hours, 5 reserved, 6 to 8 flags, then five 51-byte slots
    // of a length byte and 50 bytes at 9, 60, 111, 162 and 213, and the test-mode byte at 264.
    QByteArray r(265, '\0');
    put(r, 0, text("eng"));
    r[4] = 3;
    r[5] = char(0xA7);
    r[6] = 0;
    r[7] = 0;
    r[8] = 0;
    // Bytes after a text's end inside its slot, the slot at 60 filled with one value including its
    // length byte, and the bytes after the empty text at 162 all have to survive the round trip
    // checked at the end of everyFieldAtItsOffset.
    put(r, 9, text("kept as it was") + QByteArray(3, '\x7f'));
    put(r, 60, QByteArray(51, '\xEE'));
    put(r, 111, text("C:\\ELEVER\\KLASS 5B"));
    put(r, 162, text("", 0) + QByteArray("\x01\x02\x03"));
    // The two bytes above 0x7F are expected to read back as the ø and € of the path that
    // everyFieldAtItsOffset checks, so this slot is read as one byte per character and not as
    // UTF-8.
    put(r, 213, text("D:\\Bj\xF8rn\\Zarethon \x80\\"));
    r[264] = 1;
    return r;
}

} // namespace

class TestSystemSettings : public QObject {
    Q_OBJECT

private slots:
    void defaultsAreTheDefaultRecord()
    {
        const SystemSettings s;
        // A default-constructed SystemSettings has to write exactly the hand-built default record,
        // which ties the defaults and the offsets together.
        QCOMPARE(s.toRecord(), defaultRecord());
        QCOMPARE(QString(s.language), QStringLiteral("swe"));
        QCOMPARE(int(s.timeLimitHours), 5);
        QCOMPARE(int(s.musicAvailable), 1);
        QCOMPARE(int(s.soundAvailable), 1);
        QCOMPARE(int(s.testMode), 0);
    }

    void everyFieldAtItsOffset()
    {
        // Starting from CannotOpen checks that fromRecord replaces the flags instead of only
        // adding to what was there.
        SettingsProblems problems = SettingsProblem::CannotOpen;
        const SystemSettings s = SystemSettings::fromRecord(fullRecord(), &problems);
        QCOMPARE(problems, SettingsProblems());
        QCOMPARE(QString(s.language), QStringLiteral("eng"));
        QCOMPARE(int(s.timeLimitHours), 3);
        // The reserved byte is kept raw so it can be written back exactly as it came.
        QCOMPARE(int(s.reserved5), 0xA7);
        QCOMPARE(int(s.musicAvailable), 0);
        QCOMPARE(int(s.soundAvailable), 0);
        QCOMPARE(int(s.localPlayerFiles), 0);
        QCOMPARE(QString(s.playerFileFolder), QStringLiteral("C:\\ELEVER\\KLASS 5B"));
        QCOMPARE(QString(s.savedDataPath), QString::fromUtf8("D:\\Bjørn\\Zarethon €\\"));
        QCOMPARE(int(s.testMode), 1);
        // Reserved bytes go back to the file exactly as they came.
        QCOMPARE(s.toRecord(), fullRecord());
    }

    void readRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SettingsProblems>("problems");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<int>("testMode");
        const SettingsProblems none;
        const QByteArray fifty(50, 'p');

        QTest::newRow("defaults") << defaultRecord() << none << "swe" << 5 << "" << 0;
        // A record that is short, even by one byte, yields every default and only TooShort: none
        // of its fields is taken.
        QTest::newRow("empty file") << QByteArray() << SettingsProblems(SettingsProblem::TooShort) << "swe" << 5
                                    << "" << 0;
        QTest::newRow("264 bytes") << fullRecord().left(264) << SettingsProblems(SettingsProblem::TooShort)
                                   << "swe" << 5 << "" << 0;
        // A longer record is still read from its first 265 bytes; the extra byte only adds
        // TooLong.
        QTest::newRow("266 bytes: the first record is read")
            << fullRecord() + '\x55' << SettingsProblems(SettingsProblem::TooLong) << "eng" << 3
            << QString::fromUtf8("D:\\Bjørn\\Zarethon €\\") << 1;
        QTest::newRow("test mode") << with(264, "\x01") << none << "swe" << 5 << "" << 1;
        // Texts are not trimmed or completed: a single blank and a bare drive letter come back
        // exactly as stored.
        QTest::newRow("single-blank data path") << with(213, text(" ")) << none << "swe" << 5 << " " << 0;
        QTest::newRow("bare drive letter stays as stored")
            << with(213, text("D")) << none << "swe" << 5 << "D" << 0;
        QTest::newRow("path of 50 characters") << with(213, text(fifty)) << none << "swe" << 5 << QString(fifty)
                                               << 0;
        // A length byte beyond the slot's 50 is cut to 50 and flagged TextCut, and the 50 stored
        // bytes are kept.
        QTest::newRow("length byte 255 in a 50-character slot")
            << with(213, text(fifty, 255)) << SettingsProblems(SettingsProblem::TextCut) << "swe" << 5
            << QString(fifty) << 0;
        // The language slot holds three letters, so a length of 4 is cut to 3 and flagged; the cut
        // language is still known and used.
        QTest::newRow("length byte 4 in the language slot")
            << with(0, text("dan", 4)) << SettingsProblems(SettingsProblem::TextCut) << "dan" << 5 << "" << 0;
        // The language is read in lower case, so capitals are accepted without a flag.
        QTest::newRow("language in capitals") << with(0, text("ISL")) << none << "isl" << 5 << "" << 0;
        // Unknown, empty and two-letter languages all flag UnknownLanguage and fall back to the
        // default.
        QTest::newRow("unknown language") << with(0, text("xyz")) << SettingsProblems(SettingsProblem::UnknownLanguage)
                                          << "swe" << 5 << "" << 0;
        QTest::newRow("empty language") << with(0, text("")) << SettingsProblems(SettingsProblem::UnknownLanguage)
                                        << "swe" << 5 << "" << 0;
        QTest::newRow("two-letter language") << with(0, text("sw")) << SettingsProblems(SettingsProblem::UnknownLanguage)
                                             << "swe" << 5 << "" << 0;
        // Hours outside 1 to 9 fall back to 5 with BadTimeLimit; the rows for 9 and 1 show that
        // both ends of the range are kept.
        QTest::newRow("no time limit") << with(4, QByteArray(1, '\0'))
                                       << SettingsProblems(SettingsProblem::BadTimeLimit) << "swe" << 5 << "" << 0;
        QTest::newRow("ten hours") << with(4, "\x0a") << SettingsProblems(SettingsProblem::BadTimeLimit) << "swe" << 5
                                   << "" << 0;
        QTest::newRow("nine hours") << with(4, "\x09") << none << "swe" << 9 << "" << 0;
        QTest::newRow("one hour") << with(4, "\x01") << none << "swe" << 1 << "" << 0;
        // The language length of 200 is cut to 3 and the path length of 90 to 50. The path then
        // keeps its three characters plus the 47 zero bytes after them in the slot, because zero
        // bytes are read as characters and not as an end mark.
        QByteArray many = with(0, text("zzz", 200));
        put(many, 213, text("E:\\", 90));
        QTest::newRow("several faults at once")
            << many + "tail"
            << (SettingsProblem::TooLong | SettingsProblem::TextCut | SettingsProblem::UnknownLanguage) << "swe" << 5
            << QString("E:\\") + QString(47, QChar(0)) << 0;
    }
    void readRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SettingsProblems, problems);
        QFETCH(QString, language);
        QFETCH(int, hours);
        QFETCH(QString, dataPath);
        QFETCH(int, testMode);
        SettingsProblems found;
        const SystemSettings s = SystemSettings::fromRecord(bytes, &found);
        QCOMPARE(found, problems);
        QCOMPARE(QString(s.language), language);
        QCOMPARE(int(s.timeLimitHours), hours);
        QCOMPARE(QString(s.savedDataPath), dataPath);
        QCOMPARE(int(s.testMode), testMode);
        // Whatever was read can be stored and read back unchanged and clean.
        SettingsProblems again = SettingsProblem::CannotOpen;
        QVERIFY(SystemSettings::fromRecord(s.toRecord(), &again) == s);
        QCOMPARE(again, SettingsProblems());
        // describe() returns an empty message exactly when no flag is set.
        QCOMPARE(SystemSettings::describe(found, QStringLiteral("ZARETHN.SYS")).isEmpty(), !problems);
    }

    void anyBytesGiveUsableSettings()
    {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated. The
        // lengths bracket 265, one below, at and above it, plus much shorter and longer records.
        platform::Random::instance().seed(265);
        for (int length : {0, 1, 4, 200, 264, 265, 266, 600}) {
            for (int round = 0; round < 50; ++round) {
                QByteArray bytes(length, '\0');
                for (char &b : bytes)
                    b = char(platform::Random::instance().next(256));
                SettingsProblems problems;
                const SystemSettings s = SystemSettings::fromRecord(bytes, &problems);
                // Whatever the bytes, the result must be usable: a known language, hours from 1 to
                // 9, a path of at most 50 characters and a 265-byte record; TooShort and TooLong
                // depend on the length alone.
                QVERIFY(SystemSettings::isKnownLanguage(s.language));
                QVERIFY(s.timeLimitHours >= 1 && s.timeLimitHours <= 9);
                QVERIFY(s.savedDataPath.size() <= 50);
                QCOMPARE(s.toRecord().size(), 265);
                QCOMPARE(bool(problems & SettingsProblem::TooShort), length < 265);
                QCOMPARE(bool(problems & SettingsProblem::TooLong), length > 265);
            }
        }
    }

    void writingCutsAndFlagsWhatTheRecordCannotHold()
    {
        SystemSettings s;
        s.savedDataPath = QString(60, QLatin1Char('q'));
        // The assignment already cuts the 60 characters to 50, so toRecord has nothing more to
        // drop and reports an exact record.
        QCOMPARE(s.savedDataPath.size(), 50);
        bool exact = false;
        QByteArray r = s.toRecord(&exact);
        QVERIFY(exact);
        // The length byte at 213 reads 50, and the 50 bytes after it are the path.
        QCOMPARE(int(quint8(r[213])), 50);
        QCOMPARE(r.mid(214, 50), QByteArray(50, 'q'));

        s.playerFileFolder = QString::fromUtf8("/home/Łukasz");
        r = s.toRecord(&exact);
        QVERIFY(!exact);
        // Ł is not in the record's one-byte character set, so it is written as '?' and the record
        // is no longer exact; the 13 bytes are the length byte and the twelve characters.
        QCOMPARE(r.mid(111, 13), text("/home/?ukasz"));
    }

    void describeNamesTheFile()
    {
        const QString m = SystemSettings::describe(SettingsProblem::TooShort | SettingsProblem::UnknownLanguage,
                                                   QStringLiteral("/games/ZARETHN.SYS"));
        QVERIFY(m.contains(QStringLiteral("/games/ZARETHN.SYS")));
        QVERIFY(m.contains(QStringLiteral("shorter")));
        QVERIFY(m.contains(QStringLiteral("language")));
    }

    // The file beside the program, and the player's own copy when the program
    // folder cannot be written.

    void missingFileIsSilentDefaults()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        // Two empty folders mean there is no settings file anywhere: the result is not found, with
        // defaults, no flags and no message, so a first start is silent.
        const SettingsFile::ReadResult r = SettingsFile(program.path(), user.path()).read();
        QVERIFY(!r.found);
        QCOMPARE(r.problems, SettingsProblems());
        QVERIFY(r.message().isEmpty());
        QVERIFY(r.settings == SystemSettings());
    }

    void location_data()
    {
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("userCopyExists");
        QTest::addColumn<QString>("readFrom");
        QTest::addColumn<QString>("writeTo");
        // Rows vary whether the program folder is writable and whether a player copy exists, and
        // name the folder read from and the folder written to.
        QTest::newRow("program folder writable") << true << false << "program" << "program";
        QTest::newRow("writable; a player copy is ignored") << true << true << "program" << "program";
        QTest::newRow("read-only, no player copy yet") << false << false << "program" << "user";
        QTest::newRow("read-only, player copy") << false << true << "user" << "user";
    }
    void location()
    {
        QFETCH(bool, programWritable);
        QFETCH(bool, userCopyExists);
        QFETCH(QString, readFrom);
        QFETCH(QString, writeTo);
        QTemporaryDir program;
        QTemporaryDir home;
        const QString user = home.filePath(QStringLiteral("config/zarethon-pyramid"));
        const QMap<QString, QString> folders = {{QStringLiteral("program"), program.path()},
                                                {QStringLiteral("user"), user}};
        SystemSettings inProgram;
        inProgram.language = "ger";
        // A callback that always says yes makes this write go beside the program, so that folder
        // holds a file with language "ger" in every row.
        QVERIFY(SettingsFile(program.path(), user, [](const QString &) { return true; }).write(inProgram));
        if (userCopyExists) {
            SystemSettings own;
            own.language = "isl";
            // With the player's folder passed as the program folder and no second folder, this
            // writes the player copy with "isl".
            QVERIFY(SettingsFile(user, QString(), [](const QString &) { return true; }).write(own));
        }
        QStringList asked;
        // Collects each folder the check is asked about; the first one asked has to be the program
        // folder.
        const SettingsFile file(program.path(), user, [&](const QString &folder) {
            asked << folder;
            return programWritable;
        });
        const SettingsFile::ReadResult r = file.read();
        QVERIFY(r.found);
        QCOMPARE(r.path, QDir(folders[readFrom]).filePath(QStringLiteral("ZARETHN.SYS")));
        QCOMPARE(QString(r.settings.language), QString(readFrom == QLatin1String("user") ? "isl" : "ger"));
        QCOMPARE(asked.value(0), program.path());

        SystemSettings changed = r.settings;
        changed.savedDataPath = "/media/cdrom/";
        const SettingsFile::WriteResult w = file.write(changed);
        QVERIFY2(w.written, qPrintable(w.error));
        QCOMPARE(w.path, QDir(folders[writeTo]).filePath(QStringLiteral("ZARETHN.SYS")));
        // Reading after the write has to return what was written, from whichever folder it went
        // to.
        QVERIFY(file.read().settings == changed);
        if (writeTo == QLatin1String("user")) {
            // The read-only install's own file is left as it was.
            QFile beside(QDir(program.path()).filePath(QStringLiteral("ZARETHN.SYS")));
            QVERIFY(beside.open(QIODevice::ReadOnly));
            QCOMPARE(beside.readAll(), inProgram.toRecord());
        }
    }

    void damagedFileOnDisk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SettingsProblems>("problems");
        QTest::newRow("empty") << QByteArray() << SettingsProblems(SettingsProblem::TooShort);
        QTest::newRow("264 bytes") << defaultRecord().left(264) << SettingsProblems(SettingsProblem::TooShort);
        // 1 << 20 is 1,048,576 bytes beyond the record; the file is still read and only flagged
        // TooLong.
        QTest::newRow("a record and a megabyte more") << defaultRecord() + QByteArray(1 << 20, '\x03') << SettingsProblems(SettingsProblem::TooLong);
    }
    void damagedFileOnDisk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SettingsProblems, problems);
        QTemporaryDir program;
        QFile f(program.filePath(QStringLiteral("ZARETHN.SYS")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const SettingsFile::ReadResult r = SettingsFile(program.path(), QString()).read();
        QVERIFY(r.found);
        QCOMPARE(r.problems, problems);
        // The message has to name the damaged file by its path.
        QVERIFY(r.message().contains(f.fileName()));
    }

    void unreadableFileIsReported()
    {
        QTemporaryDir program;
        // A folder bearing the settings file's name exists but cannot be read as a file: it counts
        // as found, flags CannotOpen and leaves the defaults.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("ZARETHN.SYS")));
        const SettingsFile::ReadResult r = SettingsFile(program.path(), QString()).read();
        QVERIFY(r.found);
        QCOMPARE(r.problems, SettingsProblems(SettingsProblem::CannotOpen));
        QVERIFY(r.settings == SystemSettings());
        QVERIFY(!r.message().isEmpty());
    }

    void failedWriteIsNeverSuccess()
    {
        QTemporaryDir home;
        // A plain file stands where the configuration folder should be made.
        QFile blocker(home.filePath(QStringLiteral("config")));
        // A plain file named config stands in the way, so the config/zarethon-pyramid folder
        // cannot be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const SettingsFile file(home.filePath(QStringLiteral("program-not-writable")),
                                home.filePath(QStringLiteral("config/zarethon-pyramid")),
                                [](const QString &) { return false; });
        // The check refuses the program folder, so the write goes to the player's folder and fails
        // there.
        const SettingsFile::WriteResult w = file.write(SystemSettings());
        QVERIFY(!w.written);
        // WriteResult converts to bool, which has to be false when nothing was written.
        QVERIFY(!w);
        QVERIFY(w.error.contains(QStringLiteral("zarethon-pyramid")));
    }

    void writingTextsTheFileCannotHoldIsReported()
    {
        QTemporaryDir program;
        SystemSettings s;
        // Cyrillic letters are not in the one-byte set: the file is still written, but the result
        // is not exact and carries an error text.
        s.savedDataPath = QString::fromUtf8("/home/Ярослав/zp/");
        const SettingsFile::WriteResult w = SettingsFile(program.path(), QString()).write(s);
        QVERIFY(w.written);
        QVERIFY(!w.exact);
        QVERIFY(!w.error.isEmpty());
    }

    // A save onto a full disk: the file saved before stays whole, and the save
    // says it failed. Beside the program and in the player's own folder alike.
    void saveOntoAFullDisk_data()
    {
        QTest::addColumn<bool>("programWritable");
        QTest::newRow("beside the program") << true;
        QTest::newRow("in the player's folder") << false;
    }
    void saveOntoAFullDisk()
    {
        QFETCH(bool, programWritable);
        QTemporaryDir home;
        const QString disk = home.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        // Declared after home, so it is destroyed first and unmounts the disk before the temporary
        // folder is removed.
        SmallDisk small(disk);
        // The small disk becomes whichever folder the write will use: the program folder when the
        // check says yes, the player's folder otherwise.
        const QString program = programWritable ? disk : home.filePath(QStringLiteral("program"));
        const QString user = programWritable ? home.filePath(QStringLiteral("user")) : disk;
        const SettingsFile file(program, user, [=](const QString &) { return programWritable; });
        SystemSettings good;
        good.language = "dan";
        good.timeLimitHours = 2;
        const SettingsFile::WriteResult first = file.write(good);
        QVERIFY2(first.written, qPrintable(first.error));
        const QByteArray before = fileBytes(first.path);
        // The first write must go through whole, giving the full 265-byte record to compare later.
        QCOMPARE(before.size(), 265);

        SystemSettings changed = good;
        changed.language = "isl";
        SettingsFile::WriteResult failed;
        // With a tmpfs the disk is filled for real; otherwise a FileSizeLimit of 100 is held for
        // the next write, and the test only proceeds if it is active.
        if (small.mounted()) {
            QVERIFY(small.fill());
            failed = file.write(changed);
        } else {
            fuzzentries::FileSizeLimit full(100);
            QVERIFY(full.active());
            failed = file.write(changed);
        }
        // The failed write must not report success, must name the path and say the file was left
        // as it was, and must keep the earlier bytes.
        QVERIFY(!failed.written);
        QVERIFY2(failed.error.contains(first.path) && failed.error.contains(QStringLiteral("left as it was")),
                 qPrintable(failed.error));
        QCOMPARE(fileBytes(first.path), before);
        QVERIFY(file.read().settings == good);
        // Nothing of the failed save is left beside the file.
        const QStringList names = QDir(disk).entryList(QDir::Files | QDir::Hidden);
        // Exactly one entry containing the settings file's name may remain, so no temporary copy
        // from the failed write is left behind.
        QCOMPARE(names.filter(QStringLiteral("ZARETHN.SYS")), QStringList{QStringLiteral("ZARETHN.SYS")});
    }

    void leftoversOfAKilledSaveAreCleared()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        const QString settings = QDir(program.path()).filePath(QStringLiteral("ZARETHN.SYS"));
        QVERIFY(SettingsFile(program.path(), user.path()).write(SystemSettings()));
        // A save killed between writing and replacing: the temporary file stays.
        const pid_t child = fork();
        if (child == 0) {
            QSaveFile save(settings);
            if (save.open(QIODevice::WriteOnly))
                save.write(QByteArray(265, 'k'));
            save.flush();
            _exit(0); // no commit, no clean-up: as if the power went
        }
        int status = 0;
        // Waiting for the child ensures its writes are over before the folder is checked.
        QCOMPARE(waitpid(child, &status, 0), child);
        const auto entries = [](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        QCOMPARE(fileBytes(settings), SystemSettings().toRecord()); // the saved file is untouched
        // Where the file system has no unnamed temporary files, the killed save
        // leaves one named after the file; so do our other writes. And files that
        // are not ours.
        for (const QString &name : {QStringLiteral("ZARETHN.SYS.k1Ll3d"), QStringLiteral(".zp-write-test-Ab12Cd"),
                                    QStringLiteral("ZARETHN.SYS.bak"), QStringLiteral("ZARETHN.SYS.abc1234"),
                                    QStringLiteral("notes.txt")}) {
            QFile f(QDir(program.path()).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A leftover with a six-character suffix in the player's folder, which is expected to be
        // removed as well.
        QFile(QDir(user.path()).filePath(QStringLiteral("datafolder.txt.Q1w2E3"))).open(QIODevice::WriteOnly);
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("ZARETHN.SYS.folder")));

        // Expected results: the six-character suffixes and the hidden write-test file are removed,
        // while the .bak file, the seven-character suffix, the folder and the unrelated file are
        // kept.
        const QStringList removed = SettingsFile(program.path(), user.path()).removeLeftovers();
        // The two named leftovers in the program folder and the one in the player's folder make
        // three; the killed save's own file makes a fourth where it exists.
        QVERIFY(removed.size() >= 3); // and the killed save's, where it left one
        QCOMPARE(entries(program.path()),
                 (QStringList{QStringLiteral("ZARETHN.SYS"), QStringLiteral("ZARETHN.SYS.abc1234"),
                              QStringLiteral("ZARETHN.SYS.bak"), QStringLiteral("ZARETHN.SYS.folder"),
                              QStringLiteral("notes.txt")}));
        QCOMPARE(entries(user.path()), QStringList());
        // Clearing leftovers must not touch the saved record, which still reads back as the
        // defaults.
        QVERIFY(SettingsFile(program.path(), user.path()).read().settings == SystemSettings());
    }

    // The record keeps what fits of the data folder; the whole folder is kept
    // beside it in the player's folder, as long as the record still names it.
    void dataFolderTheRecordCannotHold_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("longer than 50 characters")
            << QStringLiteral("/home/pupil/Documents/school/games/mathematics/zarethon-pyramid/data/");
        QTest::newRow("letters Windows-1252 lacks") << QString::fromUtf8("/home/Ярослав/zp/");
    }
    void dataFolderTheRecordCannotHold()
    {
        QFETCH(QString, folder);
        QTemporaryDir program;
        QTemporaryDir user;
        const SettingsFile file(program.path(), user.path(), [](const QString &) { return true; });
        SystemSettings s;
        s.savedDataPath = folder;
        // The second argument is the whole folder. The record gets what fits, while the full
        // folder is kept beside it in the player's folder, and read() returns it in the result's
        // savedDataPath.
        const SettingsFile::WriteResult w = file.write(s, folder);
        QVERIFY2(w.written && w.exact && w.error.isEmpty(), qPrintable(w.error));
        QCOMPARE(fileBytes(w.path).size(), 265);
        const SettingsFile::ReadResult r = file.read();
        QCOMPARE(r.savedDataPath, folder);
        QVERIFY(QString(r.settings.savedDataPath) != folder); // the record's own is cut or marked

        // Another copy of the game (or a teacher) puts a folder of its own in the record.
        SystemSettings other = r.settings;
        other.savedDataPath = QStringLiteral("/media/cdrom/");
        QFile record(w.path);
        QVERIFY(record.open(QIODevice::WriteOnly));
        // This writes the record directly, without SettingsFile. The record now names another
        // folder, so the kept full folder no longer applies and read() returns the record's own
        // path.
        record.write(other.toRecord());
        record.close();
        QCOMPARE(file.read().savedDataPath, QStringLiteral("/media/cdrom/"));

        // A folder that fits needs nothing beside the record.
        QVERIFY(file.write(other, QStringLiteral("/media/cdrom/")));
        // Writing a folder that fits leaves the player's folder empty, so the side file kept by
        // the first write has been removed.
        QCOMPARE(QDir(user.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(file.read().savedDataPath, QStringLiteral("/media/cdrom/"));
    }

    // A settings file that never ends (a link to a device) or never answers (a
    // pipe) is not read: the game starts at once with the defaults and says so.
    void settingsFileThatIsNoFile_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a link to an endless device") << false;
        QTest::newRow("a pipe") << true;
    }
    void settingsFileThatIsNoFile()
    {
        QFETCH(bool, pipe);
        QTemporaryDir program;
        const QString name = QDir(program.path()).filePath(QStringLiteral("ZARETHN.SYS"));
        // An open for reading on a FIFO waits for a writer, and /dev/zero never ends; the read has
        // to return anyway, flag CannotOpen and keep the defaults.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        const SettingsFile::ReadResult r = SettingsFile(program.path(), QString()).read();
        QVERIFY(r.found);
        QCOMPARE(r.problems, SettingsProblems(SettingsProblem::CannotOpen));
        QVERIFY(r.settings == SystemSettings());
        QVERIFY(!r.message().isEmpty());
    }

    void writableCheckAsksTheFileSystem()
    {
        QTemporaryDir dir;
        // The probe must leave nothing behind in the folder it tried, and a folder that does not
        // exist counts as not writable.
        QVERIFY(SettingsFile::canCreateFiles(dir.path()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!SettingsFile::canCreateFiles(dir.filePath(QStringLiteral("absent"))));
        // A read-only file system refuses even root.
        QVERIFY(!SettingsFile::canCreateFiles(QStringLiteral("/proc")));
        // The default player folder has to end in the game's own folder name.
        QVERIFY(SettingsFile::defaultUserFolder().endsWith(QStringLiteral("/zarethon-pyramid")));
    }
};

QTEST_GUILESS_MAIN(TestSystemSettings)
#include "tst_systemsettings.moc"
