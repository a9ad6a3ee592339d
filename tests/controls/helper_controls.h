#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace helper {

// A strip of `count` frames of w x h, frame i filled with colour (i * 40, 10, 255 - i * 40)
// and carrying a white mark whose x position is i (so frames can be told apart).
QImage frameStrip(int count, int w, int h, bool vertical = false);
// What the widget shows, rendered offscreen.
QImage render(QWidget *widget);
// Saves a picture as a BMP file in dir and returns its path.
QString saveBmp(const QTemporaryDir &dir, const QString &name, const QImage &image);
// The "missing content" warning a missing picture file gives, expected once.
void expectMissing(const QString &what);
// A standard MIDI file of one track: a few piano notes, `quarterMicros` per quarter
// note (480 ticks), four quarter notes long.
QByteArray tinyMidi(quint32 quarterMicros = 500000);
// Writes bytes to a file in dir and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

} // namespace helper
