#pragma once
#include "core/SystemSettings.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace core {

// Where "ZARETHN.SYS" lives and how it is read and written. The file belongs
// beside the program; when the program folder cannot be written (a system-wide
// install) the same file in the player's configuration folder takes its place,
// for reading as well as for writing.
class SettingsFile {
public:
    static QString fileName() { return QStringLiteral("ZARETHN.SYS"); }
    // The whole data folder when the record cannot hold it (longer than its 50
    // characters, or with letters Windows-1252 lacks); always in the user folder.
    static QString dataFolderFileName() { return QStringLiteral("datafolder.txt"); }

    // Whether new files can be created in a folder. Injectable because the
    // answer depends on who runs the program (tests run as root).
    using WritableCheck = std::function<bool(const QString &folder)>;

    // programFolder: the program's own folder. userFolder: the fallback folder;
    // defaultUserFolder() in play.
    SettingsFile(QString programFolder, QString userFolder, WritableCheck writable = canCreateFiles);

    // The player's configuration folder for the game.
    static QString defaultUserFolder();
    // Tries to create (and removes again) a file in folder.
    static bool canCreateFiles(const QString &folder);

    // The file that read() uses: beside the program when that folder can be
    // written; otherwise the player's copy when there is one, else the one a
    // system-wide install put beside the program.
    QString readPath() const;
    // The file that write() writes.
    QString writePath() const;

    struct ReadResult {
        SystemSettings settings;    // defaults where the file could not be used
        SettingsProblems problems;  // empty when the file was fine or missing
        bool found = false;         // false: no file, the defaults (no message)
        QString path;
        // The data folder to try first: the whole one kept beside the record when
        // it belongs to the record's cut one, else the record's own.
        QString savedDataPath;
        QString message() const { return SystemSettings::describe(problems, path); }
    };
    ReadResult read() const;

    struct WriteResult {
        bool written = false;
        bool exact = true;   // false: a text had a character the file cannot hold
        QString path;
        QString error;       // why it was not written, or what was not stored exactly
        explicit operator bool() const { return written; }
    };
    // Writes the record whole or not at all: when the disk refuses (full, gone
    // read-only) the file that was there stays as it was and error says why.
    // dataFolder: the data folder in full, when the caller knows it; the record
    // keeps what fits, the user folder the rest.
    WriteResult write(const SystemSettings &settings, const QString &dataFolder = QString()) const;

    // A save that was cut short (the program killed, the machine off) can leave
    // its temporary file beside the settings; the next start clears ours away.
    // Returns the files removed.
    QStringList removeLeftovers() const;

private:
    bool programFolderWritable() const;
    QString dataFolderPath() const;

    QString m_programFolder;
    QString m_userFolder;
    WritableCheck m_writable;
};

} // namespace core
