#pragma once
#include "files/PlayerRecord.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
struct Volume;
}

namespace files {

// A player's name is the name of the file: at most 8 letters and digits, so that
// it can never name a file outside the player folder.
inline constexpr int nameCapacity = 8;
inline constexpr char playerExtension[] = ".zr1";

enum class NameProblem { None, Empty, TooLong, BadCharacter };
NameProblem checkPlayerName(const QString &name);
// A character a name may hold: a letter of the Windows-1252 set or a digit 0..9.
bool isNameCharacter(QChar c);
// A character a code may hold: any printable character of the Windows-1252 set.
bool isCodeCharacter(QChar c);

// Where the player files are.
class PlayerFolders {
public:
    // The folder for a class of pupils or a single player, by the settings:
    // playerFileFolder when it names an existing folder; the first removable
    // volume when localPlayerFiles is 0; else the folder chosen last in this run,
    // else the per-user default. Empty when localPlayerFiles is 0 and no removable
    // volume is mounted.
    struct Choice {
        QString folder;
        bool fixed = false;          // the player cannot choose another one
        bool removable = false;      // the folder is a removable volume's root
        bool noRemovable = false;    // a removable volume was wanted and none is there
    };
    static Choice choose(quint8 localPlayerFiles, const QString &playerFileFolder,
                         const QList<platform::Volume> &volumes);
    static Choice choose(quint8 localPlayerFiles, const QString &playerFileFolder);

    // "Zarethon Pyramid" in the player's documents folder (made on the first save).
    static QString defaultFolder();
    // Another default for the run (the tests' own folder); empty restores the usual one.
    static void setDefaultFolder(const QString &folder);
    // The folder the player chose last in this run; the next opening starts there.
    static QString lastChosen();
    static void setLastChosen(const QString &folder);
    // Tests: the volumes that count as mounted (nullptr: the machine's own).
    static void setVolumeSource(std::function<QList<platform::Volume>()> source);
};

// The players in folder: the names of its regular ".zr1" files whose names a
// player can type, sorted; other files are not players.
QStringList listPlayers(const QString &folder);

// The file of a player in folder. An existing file whose name differs only in
// case is that player's file (a name typed in capitals finds "anna.zr1").
QString playerFilePath(const QString &folder, const QString &name);

struct PlayerRead {
    enum Status { Ok, Missing, Unreadable, Bad };
    Status status = Missing;
    PlayerRecord record;
    RecordProblem problem = RecordProblem::None;
    QString error; // what the system said, for Unreadable
};
PlayerRead readPlayerFile(const QString &path);

struct PlayerWrite {
    bool ok = false;
    QString error;
};
// Replaces the file atomically: the record goes to a new file beside it, which
// takes the old one's place only once it is whole on disk. Any failure leaves the
// old file as it was.
PlayerWrite writePlayerFile(const QString &path, const PlayerRecord &record);

// Tests: a step that runs after the record has been written to the new file and
// before it takes the old one's place; returning false fails the save there.
void setBeforeCommitForTests(std::function<bool()> step);
// Tests: the write itself fails as on a full disk.
void setFailWritesForTests(bool fail);

} // namespace files
