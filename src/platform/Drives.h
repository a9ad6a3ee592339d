#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// A mounted volume, which stands in for a Windows drive.
struct Volume {
    QString root;             // mount point, ending in '/'
    QString label;            // the volume's name, may be empty
    QByteArray fileSystemType;
    QString device;
    bool removable = false;   // a memory stick, a memory card or the like
};

// The drives of the drive chooser and the search for the game's CD-ROM. Every
// query takes the volumes as an argument so that tests can pass their own.
class Drives {
public:
    // The volumes mounted now, without the kernel's pseudo file systems, in the
    // order of their roots.
    static QList<Volume> mountedVolumes();

    static bool isCdRom(const Volume &volume);
    static QList<Volume> cdRomDrives(const QList<Volume> &volumes = mountedVolumes());
    // The root of the first CD-ROM (ending in '/'), or an empty text when none.
    static QString firstCdRomRoot(const QList<Volume> &volumes = mountedVolumes());

    // The root of the first removable volume (ending in '/'), or an empty text
    // when none is mounted: where the game keeps player files on a stick.
    static QString firstRemovableRoot(const QList<Volume> &volumes = mountedVolumes());
    // Whether the kernel calls the device removable, or the desktop mounted it
    // where it mounts removable media.
    static bool looksRemovable(const QString &root, const QString &device);

    // The roots the drive chooser offers: the player's home folder first, then
    // the volumes (each ending in '/').
    static QList<Volume> chooserRoots(const QList<Volume> &volumes = mountedVolumes());

    // What the drive chooser shows for a volume: its root, and its label in
    // brackets when it has one.
    static QString displayName(const Volume &volume);
    // The volume that holds path (the one with the longest matching root), or
    // nullptr when none does.
    static const Volume *volumeOf(const QString &path, const QList<Volume> &volumes);

    // Orders volumes by root and drops pseudo file systems.
    static QList<Volume> usable(QList<Volume> volumes);
};

} // namespace platform
