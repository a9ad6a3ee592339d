/*
 * Builds fixtures for the control tests. It makes synthetic frame strips whose cells differ in
 * colour and in where a one-pixel white mark sits, and grabs widgets normalised to one pixel
 * format. It writes BMP and raw files into a temporary directory and registers an expected
 * warning. It also builds a small MIDI file in memory. The functions share no state, and both file
 * writers return the path whether or not the write worked.
 */
#include "helper_controls.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace helper {

QImage frameStrip(int count, int w, int h, bool vertical)
{
    // A horizontal strip of 6 cells of 110 x 307 comes out 660 x 307; a vertical one of 3 cells of
    // 65 x 65 comes out 65 x 195.
    QImage strip(vertical ? w : w * count, vertical ? h * count : h, QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < count; ++i) {
        const QRect cell = vertical ? QRect(0, i * h, w, h) : QRect(i * w, 0, w, h);
        // For i = 2 the cell is (80, 10, 175). The + 512 keeps the dividend positive for every i
        // up to 19, which is the largest index the 20-frame strip uses.
        p.fillRect(cell, QColor((i * 40) % 256, 10, (255 - i * 40 + 512) % 256));
        // The mark sits in the top row, i pixels from the cell's left edge, so it stays inside its
        // own cell only while w > i.
        p.fillRect(QRect(cell.topLeft() + QPoint(i, 0), QSize(1, 1)), Qt::white);
    }
    return strip;
}

QImage render(QWidget *widget)
{
    // Converting to RGB32 makes pixel() values and image equality independent of the format the
    // grab produced.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString saveBmp(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    // The save result is ignored, so a failed write still returns the path.
    image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    return path;
}

void expectMissing(const QString &what)
{
    // The text is escaped so that path characters match literally, and the pattern is anchored
    // only at the start, so anything may follow it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: ") + QRegularExpression::escape(what)));
}

QByteArray tinyMidi(quint32 quarterMicros)
{
    QByteArray track;
    // Each int is truncated to one char, so values such as 0xFF and 0x83 land as raw bytes.
    auto bytes = [&](std::initializer_list<int> list) {
        for (int b : list)
            track.append(static_cast<char>(b));
    };
    // Tempo, then C, E, G and C' for a quarter note each (delta 480 = 0x83 0x60).
    bytes({0x00, 0xFF, 0x51, 0x03, int(quarterMicros >> 16) & 0xff, int(quarterMicros >> 8) & 0xff, int(quarterMicros) & 0xff});
    bytes({0x00, 0xC0, 0x00}); // acoustic grand piano
    const int notes[] = {60, 64, 67, 72};
    for (int n : notes) {
        bytes({0x00, 0x90, n, 0x70});
        // The delta comes first, then note off (0x80) for the same key.
        bytes({0x83, 0x60, 0x80, n, 0x40});
    }
    bytes({0x00, 0xFF, 0x2F, 0x00});
    QByteArray file("MThd");
    file.append("\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 10); // format 0, one track, 480 ticks
    file.append("MTrk");
    const quint32 n = static_cast<quint32>(track.size());
    // The track length is stored big-endian in four bytes. The track holds 7 bytes of tempo, 3 of
    // program, 9 per note for 4 notes and 4 for the end, so its length is 50, written as 00 00 00
    // 32.
    file.append(static_cast<char>(n >> 24)).append(static_cast<char>(n >> 16)).append(static_cast<char>(n >> 8)).append(static_cast<char>(n));
    file.append(track);
    return file;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    // If opening fails, nothing is written and no error is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

} // namespace helper
