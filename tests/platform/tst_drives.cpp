/*
 * Tests how Drives chooses among mounted volumes, using hand-built Volume lists so that the
 * results do not depend on the machine. It checks which volume counts as the CD-ROM, which volumes
 * the chooser lists and in what order, which volume holds a path, and which removable volume can
 * take a file. Only thisMachinesVolumes reads the real mount table, and it checks only rules that
 * hold anywhere. Roots go in with or without a trailing slash, and every root that comes out
 * carries one.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QTest>

using platform::Drives;
using platform::Volume;

// Lets QTest carry a list of volumes as a data column.
Q_DECLARE_METATYPE(QList<Volume>)

namespace {
// Builds a Volume from root, label and file-system type, in the order the struct takes them, with
// the fourth field left as an empty string.
Volume vol(const char *root, const char *type, const char *label = "")
{
    return {QString::fromLatin1(root), QString::fromLatin1(label), QByteArray(type), QString()};
}
} // namespace

class TestDrives : public QObject {
    Q_OBJECT

private slots:
    void firstCdRom_data()
    {
        QTest::addColumn<QList<Volume>>("volumes");
        QTest::addColumn<QString>("root");
        // An empty root means that no CD-ROM was found; firstCdRom ties that to an empty
        // cdRomDrives list.
        QTest::newRow("no volumes") << QList<Volume>{} << "";
        QTest::newRow("hard disks only") << QList<Volume>{vol("/", "ext4"), vol("/home", "btrfs")} << "";
        QTest::newRow("iso9660") << QList<Volume>{vol("/", "ext4"), vol("/media/cdrom0", "iso9660", "ZARETHON")}
                                 << "/media/cdrom0/";
        QTest::newRow("udf") << QList<Volume>{vol("/media/pupil/DVD", "udf"), vol("/", "ext4")} << "/media/pupil/DVD/";
        // The file-system type is matched without regard to case.
        QTest::newRow("type in capitals") << QList<Volume>{vol("/mnt/cd", "ISO9660")} << "/mnt/cd/";
        // Among several CD-ROMs, the one whose root sorts first wins, not the one listed first:
        // cdrom0 wins over cdrom1.
        QTest::newRow("first by root, as drive letters go")
            << QList<Volume>{vol("/media/cdrom1", "iso9660"), vol("/media/cdrom0", "udf")} << "/media/cdrom0/";
        QTest::newRow("removable media below /run/media")
            << QList<Volume>{vol("/run/media/pupil/GAME", "iso9660")} << "/run/media/pupil/GAME/";
        // An iso9660 mount under /run/snapd is left out, while one under /run/media counts, so the
        // mount place decides as well as the type.
        QTest::newRow("an image inside the system's own folders is not a drive")
            << QList<Volume>{vol("/run/snapd/ns/x", "iso9660")} << "";
    }
    void firstCdRom()
    {
        QFETCH(QList<Volume>, volumes);
        QFETCH(QString, root);
        QCOMPARE(Drives::firstCdRomRoot(volumes), root);
        // Both functions must agree: the root is empty exactly when the drive list is empty.
        QCOMPARE(Drives::cdRomDrives(volumes).isEmpty(), root.isEmpty());
    }

    void chooserListsRealVolumesInOrder()
    {
        // The proc, cgroup2 and tmpfs mounts are dropped and the rest are sorted by root, whatever
        // their input order. A label is appended in brackets, and "/home/" keeps a single trailing
        // slash.
        const QList<Volume> mounted{vol("/proc", "proc"), vol("/media/cdrom0", "iso9660", "ZARETHON"),
                                    vol("/sys/fs/cgroup", "cgroup2"), vol("/", "ext4"), vol("/dev/shm", "tmpfs"),
                                    vol("/home/", "ext4", "Home")};
        const QList<Volume> usable = Drives::usable(mounted);
        QStringList names;
        for (const Volume &v : usable)
            names << Drives::displayName(v);
        QCOMPARE(names, (QStringList{"/", "/home/ [Home]", "/media/cdrom0/ [ZARETHON]"}));
    }

    void volumeOfAPath()
    {
        // "/media/cdrom/pic" falls into "/media/cdrom/", not "/media/cd/", and "/media/cdx/pic"
        // falls back to "/". A root matches only as a whole, slash-ended prefix, and the longest
        // such root wins.
        const QList<Volume> volumes = Drives::usable({vol("/", "ext4"), vol("/media/cd", "iso9660"), vol("/media/cdrom", "udf")});
        QCOMPARE(Drives::volumeOf("/media/cdrom/pic", volumes)->root, QStringLiteral("/media/cdrom/"));
        QCOMPARE(Drives::volumeOf("/media/cd", volumes)->root, QStringLiteral("/media/cd/"));
        QCOMPARE(Drives::volumeOf("/media/cdx/pic", volumes)->root, QStringLiteral("/"));
        // With no volumes there is nothing to match, and the result is null.
        QVERIFY(!Drives::volumeOf("/x", {}));
    }

    void firstRemovableVolume()
    {
        auto stick = [](const char *root, const char *type = "vfat") {
            Volume v = vol(root, type);
            v.removable = true;
            return v;
        };
        // Without a removable volume the result is an empty string.
        QCOMPARE(Drives::firstRemovableRoot({vol("/", "ext4"), vol("/home", "ext4")}), QString());
        // The removable roots are compared in sorted order, so "/media/a/" wins even though it is
        // listed second.
        QCOMPARE(Drives::firstRemovableRoot({vol("/", "ext4"), stick("/media/b"), stick("/media/a")}),
                 QStringLiteral("/media/a/"));
        // A CD cannot take a player's file.
        QCOMPARE(Drives::firstRemovableRoot({stick("/media/cdrom0", "iso9660")}), QString());
        // With no device given, the mount place decides: folders under /media and /run/media
        // count, with or without a trailing slash, while /home with a device that does not exist
        // does not.
        QVERIFY(Drives::looksRemovable("/media/pupil/STICK", QString()));
        QVERIFY(Drives::looksRemovable("/run/media/pupil/STICK/", QString()));
        QVERIFY(!Drives::looksRemovable("/home", QStringLiteral("/dev/nothing-here")));
    }

    void chooserOffersTheHomeFolderFirst()
    {
        // The chooser puts the home folder first and the root last, and leaves pseudo file systems
        // out. The first check is skipped when the home folder is the root itself.
        const QList<Volume> roots = Drives::chooserRoots({vol("/", "ext4"), vol("/proc", "proc")});
        QVERIFY(!roots.isEmpty());
        if (QDir::homePath() != QLatin1String("/"))
            QCOMPARE(roots.first().root, QDir::homePath() + QLatin1Char('/'));
        QCOMPARE(roots.last().root, QStringLiteral("/"));
        for (const Volume &v : roots)
            QVERIFY(v.root != QLatin1String("/proc/"));
    }

    void thisMachinesVolumes()
    {
        // Whatever is mounted here: the root is among the drives and no pseudo
        // file system is.
        const QList<Volume> volumes = Drives::mountedVolumes();
        bool root = false;
        for (const Volume &v : volumes) {
            root = root || v.root == QLatin1String("/");
            QVERIFY2(v.fileSystemType != "proc" && !v.root.startsWith("/sys/"), qPrintable(v.root));
            // Every root ends in a slash here too, as the hand-built cases expect.
            QVERIFY(v.root.endsWith('/'));
        }
        QVERIFY(root);
    }
};

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
