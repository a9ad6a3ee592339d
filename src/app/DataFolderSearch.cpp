/*
 * Finds the data folder by building a list of candidate folders in order and taking the first that
 * has a "pic" sub-folder. If none has one, it tries the first CD-ROM, then asks the player. When
 * nothing is found, the result's dataPath holds the path that failed, or a message saying no CD
 * drive was found, and askedPlayer tells whether the player was asked.
 */
#include "app/DataFolderSearch.h"

#include "platform/DataFiles.h"

namespace app {

QString DataFolderSearch::asFolder(const QString &path)
{
    // Example: a bare drive letter "D" becomes "D:/"; "/games/zp" becomes "/games/zp/".
    QString p = platform::DataFiles::normalise(path);
    if (p.size() == 1)
        p += QLatin1Char(':');
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

bool DataFolderSearch::hasPictures(const QString &folder)
{
    return platform::DataFiles::isDir(asFolder(folder) + QStringLiteral("pic"));
}

DataFolderSearch::Result DataFolderSearch::run() const
{
    Result r;
    QStringList candidates;
    // A single space counts as no saved path, just like an empty one.
    if (!savedDataPath.isEmpty() && savedDataPath != QLatin1String(" "))
        candidates << asFolder(savedDataPath);
    // A saved path that has gone stale (the game was moved) must not hide the
    // data lying right beside the program.
    candidates << asFolder(programFolder);
    for (const QString &f : installFolders)
        candidates << asFolder(f);
    for (const QString &c : std::as_const(candidates)) {
        if (hasPictures(c)) {
            r.found = true;
            r.dataPath = c;
            return r;
        }
    }
    QString failing = candidates.first();
    const QString cd = firstCdRom ? firstCdRom() : QString();
    // Without a CD drive, the text shown to the player is this message instead of a path.
    if (cd.isEmpty()) {
        failing = QStringLiteral("no cd-drive detected");
    } else {
        failing = asFolder(cd);
        if (hasPictures(failing)) {
            r.found = true;
            r.dataPath = failing;
            return r;
        }
    }
    if (askPlayer) {
        r.askedPlayer = true;
        const QString chosen = askPlayer(failing);
        // hasPictures() makes the chosen path into a folder itself; the path stored is made into
        // one as well, so it ends in '/'.
        if (!chosen.isEmpty() && hasPictures(chosen)) {
            r.found = true;
            r.dataPath = asFolder(chosen);
            return r;
        }
    }
    // Not found: dataPath holds the last failing path or the no-drive message.
    r.dataPath = failing;
    return r;
}

} // namespace app
