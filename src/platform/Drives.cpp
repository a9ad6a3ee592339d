/*
 * Lists the mounted volumes and answers the drive chooser's and the CD-ROM search's questions
 * about them. The filtering queries go through usable(), which gives each root a trailing '/' with
 * asRoot(), drops pseudo file systems with isPseudo() and sorts by root, so "first" means first in
 * root order. mountedVolumes() is the only call that reads the live mounts. The other calls work
 * on whatever list they are given, and looksRemovable() reads the kernel's removable flag under
 * /sys.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace platform {

namespace {

bool isPseudo(const Volume &v)
{
    static const QList<QByteArray> types{
        "proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "securityfs", "debugfs", "tracefs",
        "mqueue", "hugetlbfs", "pstore", "bpf", "configfs", "fusectl", "binfmt_misc", "autofs",
        "efivarfs", "rpc_pipefs", "nsfs", "ramfs", "squashfs",
    };
    if (types.contains(v.fileSystemType))
        return true;
    // Removable media are mounted below /run/media on some systems: keep those.
    if (v.root.startsWith(QLatin1String("/run/media/")))
        return false;
    // Roots already end in '/', so a mount at /run itself becomes "/run/" and is dropped, while a
    // root such as "/runner/" is kept.
    for (const char *system : {"/proc/", "/sys/", "/dev/", "/run/"}) {
        if (v.root.startsWith(QLatin1String(system)))
            return true;
    }
    return false;
}

QString asRoot(const QString &path)
{
    QString r = QDir::fromNativeSeparators(path);
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r;
}

} // namespace

QList<Volume> Drives::usable(QList<Volume> volumes)
{
    for (Volume &v : volumes)
        v.root = asRoot(v.root);
    volumes.erase(std::remove_if(volumes.begin(), volumes.end(), isPseudo), volumes.end());
    // stable_sort keeps volumes with equal roots in the order they were given.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume &a, const Volume &b) { return a.root < b.root; });
    return volumes;
}

QList<Volume> Drives::mountedVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QString device = QString::fromLocal8Bit(s.device());
        volumes.append({s.rootPath(), s.name(), s.fileSystemType(), device, looksRemovable(s.rootPath(), device)});
    }
    return usable(volumes);
}

bool Drives::isCdRom(const Volume &volume)
{
    const QByteArray type = volume.fileSystemType.toLower();
    return type == "iso9660" || type == "udf";
}

QList<Volume> Drives::cdRomDrives(const QList<Volume> &volumes)
{
    QList<Volume> cds;
    for (const Volume &v : usable(volumes)) {
        if (isCdRom(v))
            cds.append(v);
    }
    return cds;
}

QString Drives::firstCdRomRoot(const QList<Volume> &volumes)
{
    const QList<Volume> cds = cdRomDrives(volumes);
    return cds.isEmpty() ? QString() : cds.first().root;
}

bool Drives::looksRemovable(const QString &root, const QString &device)
{
    const QString r = asRoot(root);
    for (const char *place : {"/media/", "/run/media/"})
        if (r.startsWith(QLatin1String(place)))
            return true;
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // /sys/class/block/sdb1 leads to .../block/sdb/sdb1; the disk (sdb) says whether
    // it is removable, for a partition as for the whole disk.
    const QString name = QFileInfo(device).fileName();
    const QString node = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    // A partition has no removable flag of its own, so the parent disk's flag one level up is
    // tried second; only a first byte of "1" counts as removable.
    for (const QString &flag : {node + QStringLiteral("/removable"), node + QStringLiteral("/../removable")}) {
        QFile f(flag);
        if (f.open(QIODevice::ReadOnly))
            return f.read(1) == "1";
    }
    return false;
}

QString Drives::firstRemovableRoot(const QList<Volume> &volumes)
{
    for (const Volume &v : usable(volumes))
        if (v.removable && !isCdRom(v))
            return v.root;
    return QString();
}

QList<Volume> Drives::chooserRoots(const QList<Volume> &volumes)
{
    QList<Volume> roots;
    const QString home = asRoot(QDir::homePath());
    // A home folder of "/" is left out, so the root is not offered twice when "/" is also mounted.
    if (home != QLatin1String("/"))
        roots.append({home, QString(), QByteArray(), QString()});
    roots.append(usable(volumes));
    return roots;
}

QString Drives::displayName(const Volume &volume)
{
    const QString root = asRoot(volume.root);
    // For example, root "/media/stick" with label "STICK" shows as "/media/stick/ [STICK]".
    return volume.label.isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, volume.label);
}

const Volume *Drives::volumeOf(const QString &path, const QList<Volume> &volumes)
{
    // The path also gets a trailing '/', so "/media" matches the root "/media/" while
    // "/mediaX/data" does not.
    const QString p = asRoot(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    const Volume *best = nullptr;
    for (const Volume &v : volumes) {
        const QString root = asRoot(v.root);
        // The longest root wins: for "/home/a/x" with roots "/" and "/home/", the result is the
        // "/home/" volume. The pointer points into volumes and is valid only while that list lives
        // unchanged.
        if (p.startsWith(root) && (!best || root.size() > asRoot(best->root).size()))
            best = &v;
    }
    return best;
}

} // namespace platform
