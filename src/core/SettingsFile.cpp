#include "core/SettingsFile.h"

#include "platform/FileRead.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace core {

namespace {
QString inFolder(const QString &folder, const QString &name) { return QDir(folder).filePath(name); }
} // namespace

SettingsFile::SettingsFile(QString programFolder, QString userFolder, WritableCheck writable)
    : m_programFolder(std::move(programFolder)), m_userFolder(std::move(userFolder)), m_writable(std::move(writable))
{
}

QString SettingsFile::defaultUserFolder()
{
    return platform::IniFile::userFolder(); // the game's one folder in the player's configuration
}

bool SettingsFile::canCreateFiles(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // Asking the file system is the only honest test: permission bits say
    // nothing about read-only mounts, and root passes every access check.
    QTemporaryFile probe(inFolder(folder, QStringLiteral(".zp-write-test-XXXXXX")));
    return probe.open();
}

bool SettingsFile::programFolderWritable() const { return m_writable && m_writable(m_programFolder); }

QString SettingsFile::readPath() const
{
    const QString beside = inFolder(m_programFolder, fileName());
    if (programFolderWritable())
        return beside;
    const QString own = inFolder(m_userFolder, fileName());
    return QFileInfo::exists(own) ? own : beside;
}

QString SettingsFile::writePath() const
{
    return inFolder(programFolderWritable() ? m_programFolder : m_userFolder, fileName());
}

QString SettingsFile::dataFolderPath() const
{
    return m_userFolder.isEmpty() ? QString() : inFolder(m_userFolder, dataFolderFileName());
}

namespace {
// The data folder as the record gives it back: cut to its slot, and letters that
// Windows-1252 lacks turned into '?'.
QString asStored(const QString &folder)
{
    SystemSettings s;
    s.savedDataPath = folder;
    return SystemSettings::fromRecord(s.toRecord()).savedDataPath;
}

// Written whole or not at all. Unbuffered, so that a write the disk refuses
// fails at once: buffered, the refusal would only come when commit() flushes,
// and commit() would then put an empty file in place of the good one. The sync
// is ours too, because commit() ignores what the disk says to it.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    const auto failed = [&](const QString &why) {
        *error = why;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
} // namespace

SettingsFile::ReadResult SettingsFile::read() const
{
    ReadResult r;
    r.path = readPath();
    if (!QFileInfo::exists(r.path))
        return r;
    r.found = true;
    QFile file(r.path);
    // Only an ordinary file: a device or a pipe put in its place could block the
    // start or never end.
    if (!QFileInfo(r.path).isFile() || !file.open(QIODevice::ReadOnly)) {
        r.problems = SettingsProblem::CannotOpen;
        return r;
    }
    // One byte more than a record tells a longer file from an exact one
    // without reading whatever else may be in it.
    const QByteArray bytes = file.read(SystemSettings::recordSize + 1);
    if (file.error() != QFileDevice::NoError) {
        r.problems = SettingsProblem::CannotOpen;
        return r;
    }
    r.settings = SystemSettings::fromRecord(bytes, &r.problems);
    r.savedDataPath = r.settings.savedDataPath;
    // The whole folder counts only while it is the one the record names: a record
    // written since by another copy of the game, or by hand, wins.
    if (const QString kept = dataFolderPath(); !kept.isEmpty() && !r.savedDataPath.isEmpty()) {
        const platform::FileBytes whole = platform::readWholeFile(kept, 64 * 1024);
        const QString folder = QString::fromUtf8(whole.bytes).trimmed();
        if (whole && !folder.isEmpty() && asStored(folder) == r.savedDataPath)
            r.savedDataPath = folder;
    }
    return r;
}

SettingsFile::WriteResult SettingsFile::write(const SystemSettings &settings, const QString &dataFolder) const
{
    WriteResult r;
    r.path = writePath();
    const QString folder = QFileInfo(r.path).absolutePath();
    if (!QDir().mkpath(folder)) {
        r.error = QStringLiteral("The folder \"%1\" cannot be created.").arg(folder);
        return r;
    }
    SystemSettings stored = settings;
    if (!dataFolder.isEmpty())
        stored.savedDataPath = dataFolder;
    const QByteArray record = stored.toRecord(&r.exact);
    QString why;
    if (!writeWhole(r.path, record, &why)) {
        r.error = QStringLiteral("The settings could not be saved in \"%1\" (%2); the file there was left as it was.")
                      .arg(r.path, why);
        return r;
    }
    r.written = true;

    // The record holds what fits; the whole folder goes beside it when it does not.
    // Without a folder from the caller the one kept there stays: reading uses it
    // only while it matches the record.
    const QString kept = dataFolderPath();
    if (dataFolder.isEmpty()) {
        // nothing to keep
    } else if (asStored(dataFolder) == dataFolder) {
        if (!kept.isEmpty())
            QFile::remove(kept);
    } else if (kept.isEmpty() || !QDir().mkpath(m_userFolder) || !writeWhole(kept, dataFolder.toUtf8() + '\n', &why)) {
        r.error = QStringLiteral("The data folder \"%1\" does not fit in the settings file and could not be kept "
                                 "beside it; it will be asked for again at the next start.")
                      .arg(dataFolder);
        return r;
    } else {
        // The record's cut or '?'-marked folder is kept in full beside it: only
        // the other texts count for exactness.
        SystemSettings others = stored;
        others.savedDataPath.clear();
        others.toRecord(&r.exact);
    }
    if (!r.exact)
        r.error = QStringLiteral("The settings file \"%1\" cannot hold every character of the texts; "
                                 "they were stored with '?' in their place.")
                      .arg(r.path);
    return r;
}

QStringList SettingsFile::removeLeftovers() const
{
    // Only names our own saves make: QSaveFile adds a dot and six letters or
    // digits to the file it replaces; the write probe has its own prefix.
    static const QRegularExpression ours(QStringLiteral(
        "^(?:(?:ZARETHN\\.SYS|datafolder\\.txt)\\.[A-Za-z0-9]{6}|\\.zp-write-test-[A-Za-z0-9]{6})$"));
    QStringList removed;
    for (const QString &folder : {m_programFolder, m_userFolder}) {
        if (folder.isEmpty())
            continue;
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries) {
            if (entry.isFile() && ours.match(entry.fileName()).hasMatch() && QFile::remove(entry.filePath()))
                removed << entry.filePath();
        }
    }
    return removed;
}

} // namespace core
