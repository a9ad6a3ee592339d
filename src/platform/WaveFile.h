#pragma once
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace platform {

// A wave sound checked and taken apart before it goes near the audio output: a
// broken file must give silence and a clear reason, never a stuck player.
struct WaveData {
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray pcm;         // whole frames only

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 frames() const { return bytesPerFrame() ? pcm.size() / bytesPerFrame() : 0; }
    qint64 durationMs() const { return sampleRate ? frames() * 1000 / sampleRate : 0; }
    QAudioFormat audioFormat() const;
};

struct WaveParse {
    bool ok = false;
    QString error; // why the bytes are not a playable wave sound
    WaveData wave;
};

class WaveFile {
public:
    // Accepts RIFF/WAVE with a PCM fmt chunk (plain or extensible), 8 or 16 bits,
    // one or two channels, 4000..192000 frames per second, and a data chunk that
    // lies inside the bytes. Chunks may come in any order.
    static WaveParse parse(const QByteArray &bytes);
    static WaveParse load(const QString &path);

    // The same sound in another format (sample type, channels, rate), for an
    // output that does not take the file's own format. Rates are converted by
    // linear interpolation, which is plenty for the game's effects and speech.
    static QByteArray convert(const WaveData &wave, const QAudioFormat &target);
};

} // namespace platform
