#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

// Where the game's data folder is: the saved path, the program folder, the data
// folder of a system-wide install, the first CD-ROM, and last the player's own
// choice on the data-path screen. A folder counts when it has a "pic" sub-folder.
struct DataFolderSearch {
    QString savedDataPath;         // from the settings file
    QString programFolder;         // the program's own folder
    QStringList installFolders;    // data folders of a system-wide install
    std::function<QString()> firstCdRom;  // root of the first CD-ROM, or empty
    // The data-path screen: shown with the failing path; returns the confirmed
    // folder, or an empty text when the player gave up.
    std::function<QString(const QString &failing)> askPlayer;

    struct Result {
        bool found = false;
        QString dataPath; // ends in '/'
        bool askedPlayer = false;
    };
    Result run() const;

    static bool hasPictures(const QString &folder);
    // A path as the settings store it, made into a folder path ending in '/':
    // a bare drive letter D becomes "D:/".
    static QString asFolder(const QString &path);
};

} // namespace app
