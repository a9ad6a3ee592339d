/*
 * Reads and writes an INI file through QSettings, matching section and key names without regard to
 * case. settingsKey() looks up the spelling already in the file, first for the section and then
 * for the key, so that reads and writes reach the existing entry. A name that is not yet present
 * is used as the caller spelled it. Each write is synced at once.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString matching(const QStringList &names, const QString &wanted)
{
    for (const QString &n : names) {
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    }
    return wanted;
}

bool isRootSection(const QString &section)
{
    // QSettings keeps the keys of [General] at its top level.
    return section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString IniFile::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zarethon-pyramid");
}

IniFile::IniFile(const QString &fileName)
{
    const QString normal = QDir::fromNativeSeparators(fileName);
    // A name with no '/' after separator conversion goes into userFolder(), and the folder is
    // created here if it is missing.
    const QString path = normal.contains(QLatin1Char('/')) ? normal : userFolder() + QLatin1Char('/') + normal;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

IniFile::~IniFile() = default;

QString IniFile::fileName() const { return m_settings->fileName(); }

bool IniFile::ok() const { return m_settings->status() == QSettings::NoError; }

QString IniFile::settingsKey(const QString &section, const QString &key) const
{
    if (isRootSection(section))
        return matching(m_settings->childKeys(), key);
    const QString group = matching(m_settings->childGroups(), section);
    // beginGroup and endGroup must pair here, because the one QSettings object is shared by every
    // call.
    m_settings->beginGroup(group);
    const QString k = matching(m_settings->childKeys(), key);
    m_settings->endGroup();
    return group + QLatin1Char('/') + k;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant v = m_settings->value(settingsKey(section, key));
    if (!v.isValid())
        return defaultValue;
    // A hand-written value with commas comes back as a list.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1String(", "));
    return v.toString();
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    m_settings->setValue(settingsKey(section, key), value);
    m_settings->sync();
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = ReadString(section, key).trimmed();
    bool ok = false;
    int value = 0;
    // Hexadecimal takes all 32 bits, as colours written "$00bbggrr" need.
    if (text.startsWith(QLatin1Char('$')))
        value = int(text.mid(1).toUInt(&ok, 16));
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = int(text.mid(2).toUInt(&ok, 16));
    else
        value = text.toInt(&ok, 10);
    // For example, "$FFFFFFFF" reads as 4294967295 and becomes -1 as an int; "12abc" or an empty
    // value gives defaultValue.
    return ok ? value : defaultValue;
}

void IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    // Values are always written in decimal, so a value read from "$00FF0000" comes back as
    // 16711680 once it is rewritten.
    WriteString(section, key, QString::number(value));
}

bool IniFile::SectionExists(const QString &section) const
{
    if (isRootSection(section))
        return !m_settings->childKeys().isEmpty();
    // Only top-level sections count; [General] exists when it holds at least one key.
    return m_settings->childGroups().contains(section, Qt::CaseInsensitive);
}

} // namespace platform
