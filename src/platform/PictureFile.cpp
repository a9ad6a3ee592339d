/*
 * Loads a picture file with a size limit and, for Windows bitmaps, checks before decoding that the
 * file holds every byte its header promises. loadPictureFile reads the file with readWholeFile and
 * maps read failures to statuses. It then runs bitmapShortfall and decodes with QImageReader,
 * forcing the bmp format for files that start with "BM". Each failure leaves the image null with a
 * status and an error text.
 */
#include "platform/PictureFile.h"

#include "platform/FileRead.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace platform {

namespace {
// These read at the given offset without bounds checks; bitmapShortfall checks the size before
// every read.
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
qint32 s32(const QByteArray &b, int at) { return qFromLittleEndian<qint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
} // namespace

QString bitmapShortfall(const QByteArray &bytes)
{
    constexpr int fileHeader = 14;
    // Anything that is not a bitmap gets no shortfall; the decoder alone judges it.
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    if (bytes.size() < fileHeader + 4)
        return QStringLiteral("it ends inside its header");
    const qint64 size = bytes.size();
    const quint32 declaredSize = u32(bytes, 2);
    const quint32 pixelsAt = u32(bytes, 10);
    const quint32 infoSize = u32(bytes, 14);
    // The header must be at least 12 bytes and fit inside the file.
    if (size < fileHeader + qint64(infoSize) || infoSize < 12)
        return QStringLiteral("it ends inside its header");

    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    // This header has 16-bit sizes and no compression field, so compression stays 0 and the rows
    // count as uncompressed.
    if (infoSize == 12) { // the old OS/2 header
        width = u16(bytes, 18);
        height = u16(bytes, 20);
        bits = u16(bytes, 24);
    } else if (size >= fileHeader + 40) {
        width = s32(bytes, 18);
        height = s32(bytes, 22);
        bits = u16(bytes, 28);
        compression = u32(bytes, 30);
        imageSize = u32(bytes, 34);
    } else {
        return QStringLiteral("it ends inside its header");
    }
    // Rows are padded to whole 32-bit words; uncompressed pixels need them all.
    // Compressed ones (run lengths) say their own size.
    const bool plain = compression == 0 || compression == 3 || compression == 6;
    // A negative height marks rows stored top-down, so only its magnitude counts.
    const qint64 rows = height < 0 ? -height : height;
    // Example: width 10 at 24 bits is 240 bits, rounded up to 8 words, so 32 bytes per row. A
    // negative width counts as 0.
    const qint64 stride = ((std::max<qint64>(width, 0) * bits + 31) / 32) * 4;
    const qint64 pixelsEnd = qint64(pixelsAt) + (plain ? stride * rows : imageSize);
    // The declared file size counts too. Example: pixels at 54, 5 rows of 32 bytes, end at 214, so
    // a 200-byte file is 14 bytes short.
    const qint64 promised = std::max<qint64>(pixelsEnd, declaredSize);
    if (promised > size)
        return QStringLiteral("it is %1 bytes shorter than its header says").arg(promised - size);
    return {};
}

PictureLoad loadPictureFile(const QString &path)
{
    PictureLoad r;
    const FileBytes file = readWholeFile(path, readLimit::picture);
    if (!file) {
        // Missing comes from the read status, Damaged from the read's own damage test, and every
        // other failure is Unreadable.
        r.status = file.status == FileBytes::Missing ? PictureLoad::Missing
            : file.damaged()                        ? PictureLoad::Damaged
                                                    : PictureLoad::Unreadable;
        r.error = file.error;
        return r;
    }
    if (const QString shortfall = bitmapShortfall(file.bytes); !shortfall.isEmpty()) {
        r.status = PictureLoad::Damaged;
        r.error = shortfall;
        return r;
    }
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    // A bitmap is read by Qt's own reader at once: left to guess, the reader loads
    // every image plugin of the system (and their libraries) to ask each in turn.
    const bool bitmap = file.bytes.startsWith("BM");
    QImageReader reader(&buffer, bitmap ? QByteArray("bmp") : QByteArray());
    // Autodetection stays on for other files, so the reader picks their format.
    reader.setAutoDetectImageFormat(!bitmap);
    r.image = reader.read();
    // A decode failure also counts as Damaged, carrying the reader's message.
    if (r.image.isNull()) {
        r.status = PictureLoad::Damaged;
        r.error = reader.errorString();
    }
    return r;
}

} // namespace platform
