#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A picture of the data folder read from its file with the checks that the image
// decoders leave out: a bounded size, and a bitmap that really holds every row its
// header promises (a decoder shows a cut-off file with the missing rows empty).
struct PictureLoad {
    enum Status { Ok, Missing, Damaged, Unreadable };
    Status status = Ok;
    QImage image;
    QString error; // why there is no picture; empty when Ok
    explicit operator bool() const { return status == Ok; }
};

// path: a real path (already resolved in the data folder).
PictureLoad loadPictureFile(const QString &path);

// For a Windows bitmap: what its header promises beyond the bytes there are,
// as a sentence part ("it is 120 bytes shorter than its header says"); empty
// when the file is whole or is no bitmap.
QString bitmapShortfall(const QByteArray &bytes);

} // namespace platform
