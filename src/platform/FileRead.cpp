/*
 * Reads a whole file into memory under a byte limit and turns each way it can fail into a
 * FileBytes status with a readable reason. The file is checked before it is opened (existence,
 * folder, ordinary file, reported size). It is checked again while reading, because the reported
 * size need not match what is read.
 */
#include "platform/FileRead.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

FileBytes readWholeFile(const QString &path, qint64 maxBytes)
{
    FileBytes r;
    const QFileInfo info(path);
    if (!info.exists()) {
        r.status = FileBytes::Missing;
        r.error = QStringLiteral("no such file");
        return r;
    }
    if (info.isDir()) {
        // A folder counts as Unreadable rather than NotAFile, so damaged() stays false for it.
        r.status = FileBytes::Unreadable;
        r.error = QStringLiteral("it is a folder");
        return r;
    }
    if (!info.isFile()) {
        r.status = FileBytes::NotAFile;
        r.error = QStringLiteral("it is not an ordinary file");
        return r;
    }
    const auto tooLarge = [&] {
        r.status = FileBytes::TooLarge;
        r.bytes.clear();
        // The limit shows in whole megabytes: a limit of 4 << 20 bytes reads "larger than 4 MB".
        r.error = QStringLiteral("it is larger than %1 MB").arg(maxBytes >> 20);
    };
    if (info.size() > maxBytes) {
        tooLarge();
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.status = FileBytes::Unreadable;
        r.error = file.errorString();
        return r;
    }
    // The size may change under us (a file still growing, a special file system
    // that reports 0): one byte more than allowed tells, whatever the size said.
    r.bytes.reserve(qsizetype(std::min(info.size(), maxBytes)) + 1);
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            r.status = FileBytes::Unreadable;
            r.error = file.errorString();
            r.bytes.clear();
            return r;
        }
        if (got == 0)
            break;
        r.bytes.append(chunk, qsizetype(got));
        // This is checked after every chunk, so at most one 64 KiB chunk beyond the limit is held
        // before the bytes are dropped.
        if (r.bytes.size() > maxBytes) {
            tooLarge();
            return r;
        }
    }
    return r;
}

} // namespace platform
