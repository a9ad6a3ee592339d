#include "core/SettingsFile.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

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

SettingsFile::ReadResult SettingsFile::read() const
{
    ReadResult r;
    r.path = readPath();
    if (!QFileInfo::exists(r.path))
        return r;
    r.found = true;
    QFile file(r.path);
    if (QFileInfo(r.path).isDir() || !file.open(QIODevice::ReadOnly)) {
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
    return r;
}

SettingsFile::WriteResult SettingsFile::write(const SystemSettings &settings) const
{
    WriteResult r;
    r.path = writePath();
    const QString folder = QFileInfo(r.path).absolutePath();
    if (!QDir().mkpath(folder)) {
        r.error = QStringLiteral("The folder \"%1\" cannot be created.").arg(folder);
        return r;
    }
    const QByteArray record = settings.toRecord(&r.exact);
    // Written whole or not at all: a half-written file would be read as damaged.
    QSaveFile file(r.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        r.error = QStringLiteral("The settings file \"%1\" cannot be written: %2").arg(r.path, file.errorString());
        return r;
    }
    r.written = true;
    if (!r.exact)
        r.error = QStringLiteral("The settings file \"%1\" cannot hold every character of the texts; "
                                 "they were stored with '?' in their place.")
                      .arg(r.path);
    return r;
}

} // namespace core
