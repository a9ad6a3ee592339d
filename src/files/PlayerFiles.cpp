/*
 * Finds, lists, reads and writes player files. A file counts as a player only when its name passes
 * checkPlayerName and it is a regular file rather than a link. PlayerFolders::choose picks the
 * folder from the settings: an existing fixed folder first, then a removable volume's root, then
 * the folder chosen last or the default. Reads hand at most one record plus one byte to
 * PlayerRecord::fromBytes. Writes go through QSaveFile, so the old file stays untouched until the
 * new one is synced and renamed. Function-local statics hold the run's folder choices and the test
 * hooks, shared by every call.
 */
#include "files/PlayerFiles.h"

#include "platform/Cp1252.h"
#include "platform/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace files {

namespace {

// The run's replacement for the default folder; while it is empty, defaultFolder() builds the
// usual path.
QString &defaultOverride()
{
    static QString folder;
    return folder;
}

QString &lastChosenFolder()
{
    static QString folder;
    return folder;
}

// Empty unless a test sets it, so writePlayerFile skips the step.
std::function<bool()> &beforeCommit()
{
    static std::function<bool()> step;
    return step;
}

// While this is empty, choose() asks platform::Drives for the mounted volumes.
std::function<QList<platform::Volume>()> &volumeSource()
{
    static std::function<QList<platform::Volume>()> source;
    return source;
}

bool &failWrites()
{
    static bool fail = false;
    return fail;
}

// The extension is matched ignoring case, then the rest must be a valid name: "Anna.ZR1" is a
// player, but "my file.zr1" (a space) and "abcdefghi.zr1" (nine characters) are not.
bool isPlayerFileName(const QString &fileName)
{
    const QLatin1StringView ext(playerExtension);
    if (!fileName.endsWith(ext, Qt::CaseInsensitive))
        return false;
    return checkPlayerName(fileName.chopped(ext.size())) == NameProblem::None;
}

// A regular file that really lies in the folder: a link could lead a read or a
// write anywhere on the machine.
bool isPlainFile(const QFileInfo &info) { return info.isFile() && !info.isSymLink(); }

} // namespace

bool isNameCharacter(QChar c)
{
    // Only 0..9 count as digits; any other character must be a letter that the Windows-1252 set
    // can hold.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return true;
    return c.isLetter() && platform::cp1252CanHold(c);
}

bool isCodeCharacter(QChar c) { return c.isPrint() && platform::cp1252CanHold(c); }

// The checks run in this order, so a twelve-character name holding a space reports BadCharacter,
// not TooLong.
NameProblem checkPlayerName(const QString &name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    if (!std::all_of(name.cbegin(), name.cend(), isNameCharacter))
        return NameProblem::BadCharacter;
    if (name.size() > nameCapacity)
        return NameProblem::TooLong;
    return NameProblem::None;
}

QString PlayerFolders::defaultFolder()
{
    if (!defaultOverride().isEmpty())
        return defaultOverride();
    // Without a documents location, the folder goes in the home folder instead.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Zarethon Pyramid"));
}

void PlayerFolders::setDefaultFolder(const QString &folder) { defaultOverride() = folder; }

QString PlayerFolders::lastChosen() { return lastChosenFolder(); }

void PlayerFolders::setLastChosen(const QString &folder) { lastChosenFolder() = folder; }

PlayerFolders::Choice PlayerFolders::choose(quint8 localPlayerFiles, const QString &playerFileFolder,
                                            const QList<platform::Volume> &volumes)
{
    Choice c;
    // The setting is trimmed and given '/' separators; if it names no existing folder, it is
    // ignored and the choice falls through to the next rule.
    const QString fixedFolder = QDir::fromNativeSeparators(playerFileFolder.trimmed());
    if (!fixedFolder.isEmpty() && QFileInfo(fixedFolder).isDir()) {
        c.folder = QDir(fixedFolder).absolutePath();
        c.fixed = true;
        return c;
    }
    // A setting of 0 means the files live on a removable volume; when none is mounted, the folder
    // is empty and noRemovable says why.
    if (localPlayerFiles == 0) {
        c.fixed = true;
        c.removable = true;
        c.folder = platform::Drives::firstRemovableRoot(volumes);
        c.noRemovable = c.folder.isEmpty();
        return c;
    }
    // The only case the player may change: neither fixed nor removable.
    c.folder = lastChosen().isEmpty() ? defaultFolder() : lastChosen();
    return c;
}

PlayerFolders::Choice PlayerFolders::choose(quint8 localPlayerFiles, const QString &playerFileFolder)
{
    QList<platform::Volume> volumes;
    // The volume list is fetched only for the removable case, so other settings never query the
    // drives.
    if (localPlayerFiles == 0)
        volumes = volumeSource() ? volumeSource()() : platform::Drives::mountedVolumes();
    return choose(localPlayerFiles, playerFileFolder, volumes);
}

void PlayerFolders::setVolumeSource(std::function<QList<platform::Volume>()> source)
{
    volumeSource() = std::move(source);
}

QStringList listPlayers(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QLatin1StringView ext(playerExtension);
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : entries) {
        if (isPlainFile(info) && isPlayerFileName(info.fileName()))
            names << info.fileName().chopped(ext.size());
    }
    // Orders the names ignoring case, e.g. "bob", "Anna" becomes "Anna", "bob"; names equal but
    // for case keep the order QDir gave them.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString playerFilePath(const QString &folder, const QString &name)
{
    const QString wanted = name + QLatin1StringView(playerExtension);
    const QDir dir(folder);
    // The directory is scanned only when the exact name is missing; the first case-insensitive
    // match in name order wins. With no match, the exact path is returned, ready for a new file.
    if (!dir.exists(wanted)) {
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &entry : entries)
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
    }
    return dir.filePath(wanted);
}

PlayerRead readPlayerFile(const QString &path)
{
    PlayerRead r;
    const QFileInfo info(path);
    // A dangling link does not exist for QFileInfo, yet isSymLink() is true, so it is reported as
    // Unreadable rather than Missing.
    if (!info.exists() && !info.isSymLink())
        return r; // Missing
    if (!isPlainFile(info)) {
        r.status = PlayerRead::Unreadable;
        r.error = QStringLiteral("not a plain file");
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = PlayerRead::Unreadable;
        r.error = f.errorString();
        return r;
    }
    // One byte more than a record tells a longer file from a whole one.
    const QByteArray bytes = f.read(PlayerRecord::recordSize + 1);
    // A short read alone is no error; it reaches fromBytes as WrongSize.
    if (f.error() != QFileDevice::NoError) {
        r.status = PlayerRead::Unreadable;
        r.error = f.errorString();
        return r;
    }
    // fromBytes sets r.problem when it refuses, so Bad always carries a reason; a 33-byte read is
    // refused as WrongSize.
    if (const auto record = PlayerRecord::fromBytes(bytes, &r.problem)) {
        r.status = PlayerRead::Ok;
        r.record = *record;
    } else {
        r.status = PlayerRead::Bad;
    }
    return r;
}

PlayerWrite writePlayerFile(const QString &path, const PlayerRecord &record)
{
    PlayerWrite w;
    const QFileInfo info(path);
    // A link, or an existing entry that is no regular file, is refused before any temporary file
    // is made.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        w.error = QStringLiteral("not a plain file");
        return w;
    }
    QSaveFile f(path);
    // Never write over the old file in place: a failure would leave it half new.
    f.setDirectWriteFallback(false);
    // Unbuffered, so that a full disk shows in write() itself: a buffered write
    // fails only while the file is being closed, where it would go unnoticed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        w.error = f.errorString();
        return w;
    }
    const QByteArray bytes = record.toBytes();
    // The test hook fails the save as a full disk would; cancelWriting() discards the temporary
    // file and leaves the old one.
    if (failWrites()) {
        f.cancelWriting();
        w.error = QStringLiteral("No space left on device");
        return w;
    }
    // A short write counts as a failure and discards the new file.
    if (f.write(bytes) != bytes.size()) {
        w.error = f.errorString();
        f.cancelWriting();
        return w;
    }
    // The record must be on the disk before it replaces the old one; a disk that
    // runs out of room late says so here.
    if (::fsync(f.handle()) != 0) {
        // errno is read at once, before any other call can change it.
        w.error = QString::fromLocal8Bit(std::strerror(errno));
        f.cancelWriting();
        return w;
    }
    // A hook that returns false stops the save after the data is synced but before the rename, so
    // the old file survives.
    if (beforeCommit() && !beforeCommit()()) {
        f.cancelWriting();
        w.error = QStringLiteral("interrupted before the file was replaced");
        return w;
    }
    // commit() flushes, syncs and renames the new file over the old one; a full
    // disk shows here at the latest.
    if (!f.commit()) {
        // A failed commit leaves the old file in place; QSaveFile removes the temporary one.
        w.error = f.errorString();
        return w;
    }
    w.ok = true;
    return w;
}

void setBeforeCommitForTests(std::function<bool()> step) { beforeCommit() = std::move(step); }

void setFailWritesForTests(bool fail) { failWrites() = fail; }

} // namespace files
