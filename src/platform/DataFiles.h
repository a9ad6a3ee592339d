#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Finds game files whatever the case of their names and whichever separator the
// caller used: screens spell the same file "Files.txt" and "files.txt", and build
// paths with backslashes.
class DataFiles {
public:
    // Turns backslashes into '/', keeps a leading '/'.
    static QString normalise(const QString &path);
    // The existing file or folder that matches path case-insensitively, component
    // by component; when nothing matches, the normalised path as given.
    static QString resolve(const QString &path);
    static bool exists(const QString &path);
    static bool isDir(const QString &path);
    // Forget cached folder listings (after the data folder has changed on disk).
    static void clearCache();

    // Reports a piece of game content that is missing (text key, picture, sound).
    // The message starts with "missing content:" so that tests can fail on it.
    static void reportMissing(const QString &kind, const QString &name);
};

} // namespace platform
