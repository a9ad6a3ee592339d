// A second copy of the game's player-file code in a process of its own, for the
// tests that kill it, run several at once, or give it a full or read-only disk.
//
//   zp-playerfile-child save <folder> <name> <writer> <rounds>   (rounds 0: until killed)
//   zp-playerfile-child read <folder> <name> <rounds>
//   zp-playerfile-child saveone <folder> <name> <room>
//
// Every record it saves checks itself: room r of writer w starts at 45000 + r,
// was saved r minutes later, holds r % 6 reports and the code "W<w>". A record
// made of two saves' bytes breaks one of these.
#include "files/PlayerFiles.h"

#include <QByteArray>
#include <QDir>

#include <cstdio>
#include <cstdlib>

using namespace files;

namespace {

PlayerRecord recordFor(int writer, int room)
{
    PlayerRecord r;
    r.code = PlayerRecord::storedCode(QStringLiteral("W%1").arg(writer));
    r.resumeRoom = quint8(room);
    r.startTime = 45000.0 + room;
    r.savedAt = r.startTime + room / 1440.0;
    r.repCount = qint8(room % 6);
    return r;
}

// Empty when the record is one that some writer saved whole.
QString brokenIn(const PlayerRecord &r)
{
    const int room = r.resumeRoom;
    bool someWriter = false;
    for (int w = 0; w < 10; ++w)
        someWriter = someWriter || r.code == PlayerRecord::storedCode(QStringLiteral("W%1").arg(w));
    if (!someWriter)
        return QStringLiteral("a code no writer used");
    if (r.startTime != 45000.0 + room || r.savedAt != r.startTime + room / 1440.0 || r.repCount != room % 6)
        return QStringLiteral("fields of different saves in room %1").arg(room);
    return {};
}

int usage()
{
    std::fprintf(stderr, "usage: zp-playerfile-child save|read|saveone folder name ...\n");
    return 64;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5)
        return usage();
    const QString command = QString::fromLocal8Bit(argv[1]);
    const QString path = playerFilePath(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const int number = std::atoi(argv[4]);

    if (command == QLatin1String("save")) {
        const int rounds = argc > 5 ? std::atoi(argv[5]) : 0;
        for (int i = 0; rounds == 0 || i < rounds; ++i) {
            const PlayerWrite w = writePlayerFile(path, recordFor(number, i % 64 + 1));
            if (!w.ok) {
                std::printf("failed: %s\n", qPrintable(w.error));
                return 1;
            }
            if (i == 0) {
                std::printf("saving\n");
                std::fflush(stdout);
            }
        }
        std::printf("saved %d\n", rounds);
        return 0;
    }
    if (command == QLatin1String("read")) {
        int whole = 0;
        for (int i = 0; i < number; ++i) {
            const PlayerRead r = readPlayerFile(path);
            if (r.status == PlayerRead::Missing)
                continue;
            if (r.status != PlayerRead::Ok) {
                std::printf("torn: status %d problem %d\n", int(r.status), int(r.problem));
                return 2;
            }
            if (const QString broken = brokenIn(r.record); !broken.isEmpty()) {
                std::printf("torn: %s\n", qPrintable(broken));
                return 2;
            }
            ++whole;
        }
        std::printf("read %d\n", whole);
        return 0;
    }
    if (command == QLatin1String("saveone")) {
        const PlayerWrite w = writePlayerFile(path, recordFor(0, number));
        const PlayerRead after = readPlayerFile(path);
        std::printf("%s; file holds room %d%s\n", w.ok ? "saved" : "failed", after.status == PlayerRead::Ok
                    ? int(after.record.resumeRoom) : 0, after.status == PlayerRead::Ok && brokenIn(after.record).isEmpty()
                    ? "" : " (broken)");
        return w.ok ? 0 : 1;
    }
    return usage();
}
