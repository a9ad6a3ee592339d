/*
 * Maps a path spelled in any case, with backslashes or forward slashes, onto the names really on
 * disk. resolve() normalises separators and returns a path that exists as written; otherwise it
 * walks the path one component at a time using listing(). Listings sit in one process-wide cache
 * keyed by the directory string and are read only on first use, so later changes on disk stay
 * unseen until clearCache().
 */
#include "platform/DataFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
struct Listing {
    QHash<QString, QString> byLower; // lower-case name -> real name
};
QHash<QString, Listing> &cache()
{
    static QHash<QString, Listing> c;
    return c;
}

const Listing &listing(const QString &dir)
{
    auto it = cache().find(dir);
    if (it != cache().end())
        return *it;
    Listing l;
    const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &n : names)
        l.byLower.insert(n.toLower(), n);
    return *cache().insert(dir, l);
}
} // namespace

QString DataFiles::normalise(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A path that starts with "//" keeps every doubled slash; any other path has runs of slashes
    // collapsed to one.
    while (p.contains(QLatin1String("//")) && !p.startsWith(QLatin1String("//")))
        p.replace(QLatin1String("//"), QLatin1String("/"));
    return p;
}

QString DataFiles::resolve(const QString &path)
{
    const QString norm = normalise(path);
    if (norm.isEmpty() || QFileInfo::exists(norm))
        return norm;
    const bool absolute = norm.startsWith(QLatin1Char('/'));
    const QStringList parts = norm.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        QString next = current == QLatin1String("/") ? current + part : current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(next)) {
            const Listing &l = listing(current);
            auto hit = l.byLower.constFind(part.toLower());
            // One component with no match gives back the whole normalised path, not the part
            // resolved so far.
            if (hit == l.byLower.constEnd())
                return norm;
            next = current == QLatin1String("/") ? current + *hit : current + QLatin1Char('/') + *hit;
        }
        current = next;
    }
    // For "Data\Files.txt" with data/files.txt on disk, the walk builds "./data/files.txt", and
    // this strips it to "data/files.txt".
    if (!absolute && current.startsWith(QLatin1String("./")))
        current = current.mid(2);
    if (norm.endsWith(QLatin1Char('/')) && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

bool DataFiles::exists(const QString &path) { return QFileInfo::exists(resolve(path)); }

bool DataFiles::isDir(const QString &path) { return QFileInfo(resolve(path)).isDir(); }

void DataFiles::clearCache() { cache().clear(); }

void DataFiles::reportMissing(const QString &kind, const QString &name)
{
    qWarning().noquote() << "missing content:" << kind << name;
}

} // namespace platform
