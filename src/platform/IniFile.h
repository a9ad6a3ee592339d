#pragma once
#include <QString>

#include <memory>

class QSettings;

namespace platform {

// An initialisation file of sections and keys. As on the system the game comes
// from, section and key names are matched without regard to case, and every
// write reaches the file at once.
class IniFile {
public:
    // fileName: a path, or a bare file name, which is kept in userFolder().
    explicit IniFile(const QString &fileName);
    ~IniFile();

    QString fileName() const;
    // The player's configuration folder for the game.
    static QString userFolder();

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Decimal, or hexadecimal with "$" or "0x"; anything else gives defaultValue.
    int ReadInteger(const QString &section, const QString &key, int defaultValue = 0) const;
    void WriteInteger(const QString &section, const QString &key, int value);
    bool SectionExists(const QString &section) const;

    // False when the file could not be written.
    bool ok() const;

private:
    QString settingsKey(const QString &section, const QString &key) const;

    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
