// The player file: its 32 bytes, the code's scrambling, what a reader refuses,
// the journey it keeps, and how files are found, listed and replaced in a folder.
#include "files/PlayerFiles.h"
#include "files/PlayerJourney.h"
#include "files/PlayerRecord.h"
#include "platform/Drives.h"
#include "core/GameState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace files;

// The two enums serve as test data columns, which QTest can only hold for types registered with
// the meta-type system.
Q_DECLARE_METATYPE(files::RecordProblem)
Q_DECLARE_METATYPE(files::NameProblem)

namespace {

// A missing or unreadable file yields empty bytes, so a comparison fails instead of the test
// stopping.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed QVERIFY2 here leaves only this helper; the test is marked failed and goes on.
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// Anna saved in room 10 after 20 minutes of play, holding three reports.
PlayerRecord anna()
{
    // The record the golden file holds. Times are counted in days, so 20.0 / 1440.0 is 20 minutes,
    // about 0.0139 of a day, and resumeRoom 9 is the room below room 10, where she saved.
    PlayerRecord r;
    r.code = PlayerRecord::storedCode(QStringLiteral("ANNA"));
    r.resumeRoom = 9;
    r.startTime = 45000.5;
    r.savedAt = 45000.5 + 20.0 / 1440.0;
    r.repCount = 3;
    return r;
}

QByteArray annaBytes() { return anna().toBytes(); }

QByteArray withByte(QByteArray bytes, int at, quint8 value)
{
    bytes[at] = char(value);
    return bytes;
}

// Decodes valid bytes, changes one time and encodes again; at equal to StartTimeAt sets the start
// time, and any other offset sets the save time.
QByteArray withDouble(QByteArray bytes, int at, double value)
{
    PlayerRecord r = *PlayerRecord::fromBytes(bytes);
    if (at == PlayerRecord::StartTimeAt)
        r.startTime = value;
    else
        r.savedAt = value;
    QByteArray out = r.toBytes();
    // toBytes() writes what it is given: the reader must refuse it.
    return out;
}

// Fills the volume in aggregate order with the root path, the type and the removable flag; the two
// other fields stay empty.
platform::Volume volume(const char *root, bool removable, const char *type = "vfat")
{
    return {QString::fromLatin1(root), QString(), QByteArray(type), QString(), removable};
}

} // namespace

class TestPlayerRecord : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The hooks are reset after every test, so a failing test cannot leave a commit hook or
        // failing writes active for the next one.
        setBeforeCommitForTests({});
        setFailWritesForTests(false);
    }

    void goldenRecordBytes()
    {
        // The file was written from the layout alone (little-endian, IEEE doubles),
        // not by this program: what other copies of the game wrote must read back.
        const QByteArray golden = readFile(QFINDTESTDATA("golden/ANNA.zr1"));
        // The bytes are compared one by one as hex, so any change in layout, byte order or
        // scrambling shows up here before the round trip.
        QCOMPARE(golden.toHex(' '), QByteArray("04 4e 5b 5b 4e 00 00 00 00 09 00 00 00 00 00 00 10 f9 e5 40 72 1c c7 71 "
                                               "10 f9 e5 40 03 00 00 00"));
        QCOMPARE(anna().toBytes(), golden);
        // Set to a problem first, so the test proves that fromBytes writes None on success.
        RecordProblem problem = RecordProblem::BadRoom;
        const auto read = PlayerRecord::fromBytes(golden, &problem);
        QVERIFY(read);
        QCOMPARE(problem, RecordProblem::None);
        QCOMPARE(*read, anna());
        QVERIFY(read->codeMatches(QStringLiteral("ANNA")));
        // elapsed() is in days: 20 / 1440 of a day times 1440 rounds back to 20 minutes.
        QCOMPARE(qRound(read->elapsed() * 1440.0), 20);
    }

    void unusedBytesAreNotSignificant()
    {
        // Padding and code bytes after the code's length may hold anything.
        QByteArray bytes = annaBytes();
        // From the rows of refusedRecords, byte 0 holds the code length, byte 9 the room and byte
        // 28 the report count; Anna's code fills bytes 1 to 4, so 5 to 8 are unused, and 10, 11
        // and 29 to 31 are padding.
        for (int at : {5, 6, 7, 8, 10, 11, 29, 30, 31})
            bytes[at] = char(0xA5);
        const auto read = PlayerRecord::fromBytes(bytes);
        QVERIFY(read);
        QCOMPARE(*read, anna());
    }

    void scramble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("capitals") << "ANNA" << "N[[N";
        QTest::newRow("digits") << "2024" << "?=?A";
        QTest::newRow("empty") << "" << "";
        // Codes past the end of the set come round from its start.
        QTest::newRow("wraps modulo 256") << QString(QChar(0xFF)) << QString(QChar(0x0C));
        QTest::newRow("letters of the set") << QString::fromUtf8("ÅÖ") << QString::fromUtf8("Òã");
    }
    void scramble()
    {
        QFETCH(QString, text);
        QFETCH(QString, scrambled);
        // Each character maps to one character, so the length is kept for every row, the empty
        // text included.
        QCOMPARE(ScrambleText(text), scrambled);
        QCOMPARE(ScrambleText(text).size(), text.size());
    }

    void scrambledTextsAreCut()
    {
        // ScrambleText keeps at most 50 characters, and storedCode keeps only the first 8
        // scrambled ones, the longest code the length byte allows.
        QCOMPARE(ScrambleText(QString(60, QLatin1Char('A'))).size(), 50);
        QCOMPARE(PlayerRecord::storedCode(QStringLiteral("ABCDEFGHIJ")), QByteArray("NOPQRSTU"));
    }

    void codeCheck_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        // Matching is exact: case and length both count, so a code that is a prefix of the other
        // is refused both ways.
        QTest::newRow("same") << "SFINX7" << "SFINX7" << true;
        QTest::newRow("other letters") << "SFINX7" << "SFINX8" << false;
        QTest::newRow("case counts") << "SFINX" << "sfinx" << false;
        QTest::newRow("a shorter code is another code") << "SFINX" << "SFIN" << false;
        QTest::newRow("a longer code is another code") << "SFIN" << "SFINX" << false;
    }
    void codeCheck()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        PlayerRecord r = anna();
        r.code = PlayerRecord::storedCode(stored);
        QCOMPARE(r.codeMatches(typed), matches);
        // The same through the bytes of a file.
        QCOMPARE(PlayerRecord::fromBytes(r.toBytes())->codeMatches(typed), matches);
    }

    void refusedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<RecordProblem>("problem");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QByteArray a = annaBytes();
        // Any size other than exactly 32 bytes is WrongSize, the empty file and a doubled record
        // included.
        QTest::newRow("empty file") << QByteArray() << RecordProblem::WrongSize;
        QTest::newRow("31 bytes") << a.left(31) << RecordProblem::WrongSize;
        QTest::newRow("33 bytes") << a + '\0' << RecordProblem::WrongSize;
        QTest::newRow("two records") << a + a << RecordProblem::WrongSize;
        // Codes may be 0 to 8 long, so 9 and 255 are refused.
        QTest::newRow("code of 9") << withByte(a, 0, 9) << RecordProblem::BadCodeLength;
        QTest::newRow("code of 255") << withByte(a, 0, 255) << RecordProblem::BadCodeLength;
        // Rooms run from 1 to 64, so 0, 65 and 255 are refused.
        QTest::newRow("room 0") << withByte(a, 9, 0) << RecordProblem::BadRoom;
        QTest::newRow("room 65") << withByte(a, 9, 65) << RecordProblem::BadRoom;
        QTest::newRow("room 255") << withByte(a, 9, 255) << RecordProblem::BadRoom;
        // The report count runs from 0 to 5; 0xFF, read as -1, and 6 are refused.
        QTest::newRow("reports -1") << withByte(a, 28, 0xFF) << RecordProblem::BadReportCount;
        QTest::newRow("reports 6") << withByte(a, 28, 6) << RecordProblem::BadReportCount;
        // A time must be finite and inside the calendar the reader accepts: NaN, infinity, 1e300
        // days and -1e7 days all give BadTime.
        QTest::newRow("start not a number") << withDouble(a, 12, nan) << RecordProblem::BadTime;
        QTest::newRow("saved at infinity") << withDouble(a, 20, inf) << RecordProblem::BadTime;
        QTest::newRow("start beyond the calendar") << withDouble(a, 12, 1e300) << RecordProblem::BadTime;
        QTest::newRow("saved at before year 100") << withDouble(a, 20, -1e7) << RecordProblem::BadTime;
        // 45000.0 is half a day before Anna's start at 45000.5.
        QTest::newRow("saved before the start") << withDouble(a, 20, 45000.0) << RecordProblem::SavedBeforeStart;
    }
    void refusedRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(RecordProblem, problem);
        // Starts at None, so a refusal that reports no reason fails the compare.
        RecordProblem found = RecordProblem::None;
        QVERIFY(!PlayerRecord::fromBytes(bytes, &found));
        QCOMPARE(found, problem);
    }

    void acceptedEdges_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray a = annaBytes();
        // Each row sits on the edge next to a refused row: rooms 1 and 64, 0 and 5 reports, code
        // lengths 0 and 8, and saved exactly at the start.
        QTest::newRow("room 1") << withByte(a, 9, 1);
        QTest::newRow("room 64") << withByte(a, 9, 64);
        QTest::newRow("no reports") << withByte(a, 28, 0);
        QTest::newRow("five reports") << withByte(a, 28, 5);
        QTest::newRow("empty code") << withByte(a, 0, 0);
        QTest::newRow("code of 8") << withByte(a, 0, 8);
        QTest::newRow("saved at the start") << withDouble(a, 20, 45000.5);
        // Another machine of the class whose clock runs ahead saved it.
        QTest::newRow("saved in the future") << withDouble(a, 20, 80000.0);
    }
    void acceptedEdges()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(PlayerRecord::fromBytes(bytes));
    }

    void savedInRoomTenFetchedInRoomNineWithThePlayTimeKept()
    {
        core::resetGameState();
        core::GameState &gs = core::gameState();
        gs.roomNumber = 10;
        gs.repCount = 2;
        gs.startTime = 45000.0;
        const double savedAt = 45000.0 + 20.0 / 1440.0;
        // Saved in room 10 after 20 minutes, with the code SFINX.
        const QByteArray file = recordOfJourney(gs, QStringLiteral("SFINX"), savedAt).toBytes();

        core::resetGameState();
        // Other values are set first, so the take-over must overwrite them.
        gs.roomNumber = 33;
        gs.repCount = 5;
        const double weekLater = savedAt + 7.0;
        const auto read = PlayerRecord::fromBytes(file);
        QVERIFY(read);
        QVERIFY(read->codeMatches(QStringLiteral("SFINX")));
        // A week after the save the journey resumes in room 9 with 2 reports, and the start time
        // is moved so that now minus start is still 20 minutes: the week away does not count as
        // play.
        takeOverJourney(gs, *read, weekLater);
        QCOMPARE(gs.roomNumber, 9);
        QCOMPARE(int(gs.repCount), 2);
        QCOMPARE(qRound((weekLater - gs.startTime) * 1440.0), 20);
        QCOMPARE(qRound(gs.elapsedTime * 1440.0), 20);
    }

    void resumeRoom_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("resume");
        QTest::newRow("room 1 stays 1") << 1 << 1;
        // The resume room is one below the room saved in, but never below 1.
        QTest::newRow("room 2") << 2 << 1;
        QTest::newRow("room 10") << 10 << 9;
        QTest::newRow("room 64") << 64 << 63;
    }
    void resumeRoom()
    {
        QFETCH(int, room);
        QFETCH(int, resume);
        core::resetGameState();
        core::gameState().roomNumber = room;
        core::gameState().startTime = 45000.0;
        // 45000.1 is after the start at 45000.0, so the record must also pass check().
        const PlayerRecord r = recordOfJourney(core::gameState(), QStringLiteral("X"), 45000.1);
        QCOMPARE(int(r.resumeRoom), resume);
        QCOMPARE(r.check(), RecordProblem::None);
    }

    void clockSetBackWhilePlayingStillSavesAReadableFile()
    {
        core::resetGameState();
        core::gameState().roomNumber = 5;
        core::gameState().startTime = 45000.5;
        // The clock went back: saved at 45000.4, before the start at 45000.5, yet the record must
        // still read back, with elapsed 0 rather than negative.
        const PlayerRecord r = recordOfJourney(core::gameState(), QStringLiteral("X"), 45000.4);
        QVERIFY(PlayerRecord::fromBytes(r.toBytes()));
        QCOMPARE(r.elapsed(), 0.0);
    }

    void roomToGoBackTo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("room"); // 0: refused
        // Only whole numbers from 1 to one below the current room are accepted; value_or(0) turns
        // a refusal into 0.
        QTest::newRow("a lower room") << "5" << 10 << 5;
        QTest::newRow("the room below") << "9" << 10 << 9;
        QTest::newRow("room 1") << "1" << 10 << 1;
        QTest::newRow("room 0") << "0" << 10 << 0;
        QTest::newRow("the current room") << "10" << 10 << 0;
        QTest::newRow("a higher room") << "11" << 10 << 0;
        QTest::newRow("letters") << "X1" << 10 << 0;
        QTest::newRow("empty") << "" << 10 << 0;
        QTest::newRow("negative") << "-3" << 10 << 0;
        QTest::newRow("nothing below room 1") << "1" << 1 << 0;
    }
    void roomToGoBackTo()
    {
        QFETCH(QString, text);
        QFETCH(int, current);
        QFETCH(int, room);
        QCOMPARE(files::roomToGoBackTo(text, current).value_or(0), room);
    }

    void playerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameProblem>("problem");
        // Names of 1 to 8 letters or digits pass, Nordic letters included; dots, slashes, colons,
        // blanks, control characters and Cyrillic letters are refused.
        QTest::newRow("letters") << "ANNA" << NameProblem::None;
        QTest::newRow("letters and digits") << "PER2" << NameProblem::None;
        QTest::newRow("Nordic letters") << QString::fromUtf8("ÅSAÞÓR") << NameProblem::None;
        QTest::newRow("eight") << "ABCDEFGH" << NameProblem::None;
        QTest::newRow("empty") << "" << NameProblem::Empty;
        QTest::newRow("nine") << "ABCDEFGHI" << NameProblem::TooLong;
        QTest::newRow("slash") << "A/B" << NameProblem::BadCharacter;
        QTest::newRow("backslash") << "A\\B" << NameProblem::BadCharacter;
        QTest::newRow("dot") << "A.B" << NameProblem::BadCharacter;
        QTest::newRow("dots only") << ".." << NameProblem::BadCharacter;
        QTest::newRow("colon") << "A:" << NameProblem::BadCharacter;
        QTest::newRow("tab") << "A\tB" << NameProblem::BadCharacter;
        QTest::newRow("nul") << QString(QChar(0)) << NameProblem::BadCharacter;
        QTest::newRow("blank") << "A B" << NameProblem::BadCharacter;
        QTest::newRow("a letter files cannot hold") << QString::fromUtf8("ЖУК") << NameProblem::BadCharacter;
    }
    void playerNames()
    {
        QFETCH(QString, name);
        QFETCH(NameProblem, problem);
        QCOMPARE(checkPlayerName(name), problem);
    }

    void onlyPlayerFilesAreListed()
    {
        QTemporaryDir dir;
        const QDir d(dir.path());
        QTemporaryDir outside;
        writeFile(outside.filePath("secret.zr1"), annaBytes());
        // Only ANNA.zr1 and bob.ZR1 count: the extension matches in any case and the name keeps
        // its own. A dot inside the name, a suffix after the extension, more than 8 characters, an
        // empty name, a missing extension, a folder and a link are passed over.
        for (const char *name : {"ANNA.zr1", "bob.ZR1", "notes.txt", "A.B.zr1", "ANNA.zr1.Xk3j9a", "TOOLONGNAME.zr1",
                                 ".zr1", "zr1"})
            writeFile(d.filePath(QString::fromLatin1(name)), annaBytes());
        d.mkdir("DIR.zr1");
        QFile::link(outside.filePath("secret.zr1"), d.filePath("LINK.zr1"));
        QCOMPARE(listPlayers(dir.path()), (QStringList{"ANNA", "bob"}));
        // A missing folder and an empty path both give an empty list.
        QCOMPARE(listPlayers(dir.filePath("missing")), QStringList());
        QCOMPARE(listPlayers(QString()), QStringList());
    }

    void aNameFindsItsFileWhateverTheCase()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("anna.zr1"), annaBytes());
        // An existing file is found whatever the case of its name; for a name with no file, the
        // path is the name as typed plus .zr1.
        QCOMPARE(playerFilePath(dir.path(), "ANNA"), dir.filePath("anna.zr1"));
        QCOMPARE(playerFilePath(dir.path(), "BOB"), dir.filePath("BOB.zr1"));
    }

    void reading()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        writeFile(dir.filePath("GOOD.zr1"), annaBytes());
        writeFile(dir.filePath("SHORT.zr1"), annaBytes().left(31));
        writeFile(outside.filePath("x.zr1"), annaBytes());
        QFile::link(outside.filePath("x.zr1"), dir.filePath("LINK.zr1"));

        PlayerRead r = readPlayerFile(dir.filePath("GOOD.zr1"));
        QCOMPARE(r.status, PlayerRead::Ok);
        QCOMPARE(r.record, anna());
        r = readPlayerFile(dir.filePath("SHORT.zr1"));
        QCOMPARE(r.status, PlayerRead::Bad);
        // A 31-byte file is Bad with the reason WrongSize, while a missing file is Missing, not
        // Bad.
        QCOMPARE(r.problem, RecordProblem::WrongSize);
        QCOMPARE(readPlayerFile(dir.filePath("NONE.zr1")).status, PlayerRead::Missing);
        // A link could lead the reader anywhere: it is no player file.
        QCOMPARE(readPlayerFile(dir.filePath("LINK.zr1")).status, PlayerRead::Unreadable);
    }

    void writingReplacesTheFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ANNA.zr1");
        PlayerRecord r = anna();
        QVERIFY(writePlayerFile(path, r).ok);
        // The file holds exactly the record's bytes.
        QCOMPARE(readFile(path), r.toBytes());
        r.resumeRoom = 30;
        QVERIFY(writePlayerFile(path, r).ok);
        QCOMPARE(readFile(path), r.toBytes());
        // After two writes only the player file is left, with no temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ANNA.zr1"});
    }

    void aFailureBetweenWritingAndReplacingKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ANNA.zr1");
        QVERIFY(writePlayerFile(path, anna()).ok);
        PlayerRecord newer = anna();
        newer.resumeRoom = 40;
        bool oldFileUntouched = false;
        // The hook runs after the new bytes are written and before they replace the old file;
        // returning false stops the replace.
        setBeforeCommitForTests([&] {
            // The new record is written by now, into a file of its own (one the
            // system may not even name until it takes the old one's place).
            oldFileUntouched = readFile(path) == annaBytes();
            return false;
        });
        const PlayerWrite w = writePlayerFile(path, newer);
        QVERIFY(!w.ok);
        // A failed write must say why.
        QVERIFY(!w.error.isEmpty());
        QVERIFY(oldFileUntouched);
        QCOMPARE(readFile(path), annaBytes());
        // The new file written before the refused replace is not left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ANNA.zr1"});
    }

    void aFullDiskKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ANNA.zr1");
        QVERIFY(writePlayerFile(path, anna()).ok);
        // From here on writes fail as on a full disk.
        setFailWritesForTests(true);
        PlayerRecord newer = anna();
        newer.resumeRoom = 40;
        QVERIFY(!writePlayerFile(path, newer).ok);
        QCOMPARE(readFile(path), annaBytes());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ANNA.zr1"});
    }

    void writingNeverFollowsALinkOrMakesAFolder()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        writeFile(outside.filePath("x.zr1"), "untouched");
        QFile::link(outside.filePath("x.zr1"), dir.filePath("LINK.zr1"));
        // Writing through a link is refused, and the file it points to keeps its content.
        QVERIFY(!writePlayerFile(dir.filePath("LINK.zr1"), anna()).ok);
        QCOMPARE(readFile(outside.filePath("x.zr1")), QByteArray("untouched"));
        // A folder that does not exist is not created.
        QVERIFY(!writePlayerFile(dir.filePath("gone/ANNA.zr1"), anna()).ok);
        QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
    }

    void whereThePlayerFilesAre()
    {
        QTemporaryDir dir;
        const QString shared = dir.filePath("class");
        QDir().mkpath(shared);
        // One fixed ext4 disk alone, against that disk plus a removable stick and a removable CD.
        const QList<platform::Volume> none{volume("/", false, "ext4")};
        const QList<platform::Volume> stick{volume("/", false, "ext4"), volume("/media/pupil/STICK", true),
                                            volume("/media/cdrom0", true, "iso9660")};
        PlayerFolders::setDefaultFolder(dir.filePath("default"));
        PlayerFolders::setLastChosen(QString());

        // With no class folder and 1 as the first argument, the default folder is chosen and is
        // not fixed; once a folder has been chosen, it takes the default's place.
        PlayerFolders::Choice c = PlayerFolders::choose(1, QString(), none);
        QCOMPARE(c.folder, dir.filePath("default"));
        QVERIFY(!c.fixed);
        PlayerFolders::setLastChosen(dir.filePath("chosen"));
        QCOMPARE(PlayerFolders::choose(1, QString(), none).folder, dir.filePath("chosen"));

        // A class's shared folder wins, when it is there.
        c = PlayerFolders::choose(0, shared, stick);
        QCOMPARE(c.folder, shared);
        QVERIFY(c.fixed);
        // A class folder that does not exist is passed over.
        QCOMPARE(PlayerFolders::choose(1, dir.filePath("missing"), none).folder, dir.filePath("chosen"));

        // The stick, where the class once had its floppy disk; never the CD.
        c = PlayerFolders::choose(0, QString(), stick);
        // The removable vfat stick is chosen, with a trailing slash; the removable iso9660 CD is
        // not taken.
        QCOMPARE(c.folder, QStringLiteral("/media/pupil/STICK/"));
        QVERIFY(c.fixed && c.removable && !c.noRemovable);
        c = PlayerFolders::choose(0, QString(), none);
        // With no removable disk the folder is empty and noRemovable is set.
        QVERIFY(c.folder.isEmpty() && c.noRemovable);

        PlayerFolders::setDefaultFolder(QString());
        PlayerFolders::setLastChosen(QString());
        // With both cleared, the default folder comes from the code itself and ends in the game's
        // own folder name.
        QVERIFY(PlayerFolders::defaultFolder().endsWith(QStringLiteral("/Zarethon Pyramid")));
    }
};

QTEST_GUILESS_MAIN(TestPlayerRecord)
#include "tst_playerrecord.moc"
