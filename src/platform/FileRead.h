#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// The most a loader reads of one file. Far above anything the game ships; a file
// beyond it is damaged (or a link to something that never ends), not content.
namespace readLimit {
inline constexpr qint64 text = qint64(4) << 20;     // the longest text file is some ten kilobytes
inline constexpr qint64 picture = qint64(32) << 20; // a full-screen bitmap is under one megabyte
inline constexpr qint64 sound = qint64(64) << 20;   // a minute of CD-quality stereo is ten
inline constexpr qint64 font = qint64(32) << 20;    // a large font file is a few megabytes
} // namespace readLimit

// The bytes of one whole file, read with an upper bound. Only a regular file (or a
// link to one) is read: a device or a pipe may never end or never answer, and the
// game would wait or fill its memory for ever.
struct FileBytes {
    enum Status { Ok, Missing, NotAFile, TooLarge, Unreadable };
    Status status = Ok;
    QByteArray bytes;
    QString error; // why the file could not be used; empty when Ok
    explicit operator bool() const { return status == Ok; }
    // Present but unusable: the player is told the file is damaged, not missing.
    bool damaged() const { return status == NotAFile || status == TooLarge; }
};

FileBytes readWholeFile(const QString &path, qint64 maxBytes);

} // namespace platform
