/*
 * Checks RIFF/WAVE bytes, unpacks them into a WaveData, and resamples a WaveData into another
 * audio format. parse walks the chunks from offset 12 and hands the first fmt chunk to readFormat.
 * It remembers where the first data chunk lies, then copies only whole frames of PCM. load reads a
 * file and passes its bytes to parse, and every rejection goes through failed, which returns a
 * WaveParse with ok false and a reason. convert takes a WaveData as parse produces it, decodes
 * every sample to a float per channel, then interpolates and re-encodes the result frame by frame.
 */
#include "platform/WaveFile.h"

#include "platform/FileRead.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr quint16 formatPcm = 1;
constexpr quint16 formatExtensible = 0xFFFE;
constexpr int minRate = 4000;
constexpr int maxRate = 192000;

quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

WaveParse failed(const QString &why)
{
    WaveParse r;
    r.error = why;
    return r;
}

// Checks the fmt chunk body and fills the format fields of wave; empty when fine.
QString readFormat(const char *p, quint32 size, WaveData &wave)
{
    // The plain fields read below lie at offsets 0 to 15, so all sixteen bytes must be present.
    if (size < 16)
        return QStringLiteral("fmt chunk too short (%1 bytes)").arg(size);
    // Not const: the extensible form replaces it with the sub-format's tag.
    quint16 tag = u16(p);
    const int channels = u16(p + 2);
    const quint32 rate = u32(p + 4);
    const int blockAlign = u16(p + 12);
    const int bits = u16(p + 14);
    // Reading the tag at offset 24 of the sub-format needs the full 40-byte extensible body.
    if (tag == formatExtensible) {
        // The sub-format GUID starts with the real format tag.
        if (size < 40)
            return QStringLiteral("extensible fmt chunk too short (%1 bytes)").arg(size);
        tag = u16(p + 24);
    }
    if (tag != formatPcm)
        return QStringLiteral("not PCM (format tag %1)").arg(tag);
    if (channels < 1 || channels > 2)
        return QStringLiteral("%1 channels (1 or 2 are played)").arg(channels);
    if (bits != 8 && bits != 16)
        return QStringLiteral("%1 bits per sample (8 or 16 are played)").arg(bits);
    if (rate < quint32(minRate) || rate > quint32(maxRate))
        return QStringLiteral("sample rate %1 Hz out of range").arg(rate);
    // The block align must equal the frame size, for example 2 channels of 16 bits give 4.
    // bytesPerFrame later relies on this to cut the data into frames.
    if (blockAlign != channels * bits / 8)
        return QStringLiteral("block align %1 does not match %2 channels of %3 bits").arg(blockAlign).arg(channels).arg(bits);
    // The fields are written only after every check passes, so a rejected fmt chunk leaves wave
    // untouched.
    wave.channels = channels;
    wave.sampleRate = int(rate);
    wave.bitsPerSample = bits;
    return QString();
}

} // namespace

QAudioFormat WaveData::audioFormat() const
{
    QAudioFormat f;
    f.setChannelCount(channels);
    f.setSampleRate(sampleRate);
    // 8-bit wave samples are unsigned and 16-bit ones signed, hence UInt8 and Int16.
    f.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

WaveParse WaveFile::parse(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const qint64 size = bytes.size();
    // Twelve bytes hold "RIFF", the size field and "WAVE"; the RIFF size at offset 4 is never
    // read.
    if (size < 12)
        return failed(QStringLiteral("too short for a wave header (%1 bytes)").arg(size));
    if (bytes.left(4) != "RIFF")
        return failed(QStringLiteral("not a RIFF file"));
    if (bytes.mid(8, 4) != "WAVE")
        return failed(QStringLiteral("RIFF file without WAVE form"));

    WaveData wave;
    bool haveFormat = false;
    qint64 dataOffset = -1;
    qint64 dataSize = 0;
    // Each chunk is a 4-byte id and a 4-byte little-endian size followed by its body.
    qint64 pos = 12;
    // The RIFF size field is often wrong in files written while streaming; the
    // real end of the bytes is what keeps us safe.
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qint64 chunkSize = u32(d + pos + 4);
        const qint64 body = pos + 8;
        // An announced size past the end of the bytes is fatal only for fmt and data chunks. Any
        // other oversize chunk ends the walk and keeps what was found. The sizes are compared in
        // qint64, so a 32-bit size near its maximum cannot wrap.
        if (chunkSize > size - body) {
            if (id == "data")
                return failed(QStringLiteral("data chunk runs past the end of the file (%1 bytes announced, %2 present)")
                                  .arg(chunkSize).arg(size - body));
            if (id == "fmt ")
                return failed(QStringLiteral("fmt chunk runs past the end of the file"));
            break; // trailing junk after the sound: ignore it
        }
        // Only the first fmt chunk and the first data chunk are used; later duplicates are stepped
        // over without being read.
        if (id == "fmt " && !haveFormat) {
            const QString why = readFormat(d + body, quint32(chunkSize), wave);
            if (!why.isEmpty())
                return failed(why);
            haveFormat = true;
        } else if (id == "data" && dataOffset < 0) {
            dataOffset = body;
            dataSize = chunkSize;
        }
        // Example: a 7-byte chunk at pos 12 puts the next chunk at 12 + 8 + 7 + 1 = 28.
        pos = body + chunkSize + (chunkSize & 1); // chunks are padded to even sizes
    }
    if (!haveFormat)
        return failed(QStringLiteral("no fmt chunk"));
    if (dataOffset < 0)
        return failed(QStringLiteral("no data chunk"));
    // A trailing partial frame is dropped: 1001 data bytes of 16-bit stereo (4 bytes a frame) keep
    // 1000. bytesPerFrame is nonzero here because readFormat accepted the format.
    const qint64 whole = dataSize - dataSize % wave.bytesPerFrame();
    wave.pcm = bytes.mid(dataOffset, whole);
    WaveParse r;
    r.ok = true;
    r.wave = std::move(wave);
    return r;
}

WaveParse WaveFile::load(const QString &path)
{
    const FileBytes file = readWholeFile(path, readLimit::sound);
    // A failed read is reported with the path and the reader's own reason; otherwise the bytes go
    // to parse unchanged.
    if (!file)
        return failed(QStringLiteral("cannot use %1: %2").arg(path, file.error));
    return parse(file.bytes);
}

QByteArray WaveFile::convert(const WaveData &wave, const QAudioFormat &target)
{
    const int inChannels = wave.channels;
    const qint64 inFrames = wave.frames();
    // A target with no channel count still gets one channel, and a target with no sample rate
    // keeps the file's rate.
    const int outChannels = std::max(1, target.channelCount());
    const int outRate = target.sampleRate() > 0 ? target.sampleRate() : wave.sampleRate;
    // An empty sound, a WaveData without a rate, or a target without a sample format gives an
    // empty array.
    if (inFrames == 0 || wave.sampleRate <= 0 || target.sampleFormat() == QAudioFormat::Unknown)
        return QByteArray();

    // Samples as floats in -1..1, one vector per input channel.
    std::vector<std::vector<float>> in(inChannels, std::vector<float>(size_t(inFrames)));
    const uchar *p = reinterpret_cast<const uchar *>(wave.pcm.constData());
    for (qint64 f = 0; f < inFrames; ++f)
        for (int c = 0; c < inChannels; ++c) {
            // 8-bit samples centre on 128, so 0 maps to -1 and 128 to 0; 16-bit samples are
            // divided by 32768, so -32768 maps to -1.
            if (wave.bitsPerSample == 8)
                in[c][f] = (float(*p++) - 128.0f) / 128.0f;
            else {
                in[c][f] = float(qFromLittleEndian<qint16>(p)) / 32768.0f;
                p += 2;
            }
        }

    // Integer scaling by the rate ratio, with at least one frame: 22050 frames at 22050 Hz
    // converted to 44100 Hz give 44100 frames.
    const qint64 outFrames = std::max<qint64>(1, inFrames * outRate / wave.sampleRate);
    const int bytesPerSample = target.bytesPerSample();
    QByteArray out(outFrames * outChannels * bytesPerSample, Qt::Uninitialized);
    char *o = out.data();
    // Output frame f reads input position f * step. For 22050 to 44100 Hz the step is 0.5, so
    // frame 3 reads at 1.5, halfway between input frames 1 and 2.
    const double step = double(wave.sampleRate) / outRate;
    for (qint64 f = 0; f < outFrames; ++f) {
        const double at = f * step;
        // Both neighbours are clamped to the last input frame, so positions at the end repeat that
        // frame instead of reading past the vectors.
        const qint64 i0 = std::min<qint64>(qint64(at), inFrames - 1);
        const qint64 i1 = std::min<qint64>(i0 + 1, inFrames - 1);
        const float frac = float(at - double(i0));
        for (int c = 0; c < outChannels; ++c) {
            float v;
            auto sampleOf = [&](int ch) { return in[ch][i0] + (in[ch][i1] - in[ch][i0]) * frac; };
            // Mono input fills every output channel, stereo into mono averages the two channels,
            // and stereo into two or more channels copies left and right.
            if (inChannels == 1)
                v = sampleOf(0);
            else if (outChannels == 1)
                v = (sampleOf(0) + sampleOf(1)) / 2.0f;
            else
                v = c < 2 ? sampleOf(c) : 0.0f; // extra output channels stay silent
            // Clamping keeps interpolated values within -1..1, so the integer scalings below stay
            // inside their types.
            v = std::clamp(v, -1.0f, 1.0f);
            // The audio output takes samples in the machine's own byte order.
            auto put = [&o](auto value) { std::memcpy(o, &value, sizeof value); };
            switch (target.sampleFormat()) {
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8 *>(o) = quint8(std::lround(v * 127.0f) + 128);
                break;
            case QAudioFormat::Int16:
                put(qint16(std::lround(v * 32767.0f)));
                break;
            case QAudioFormat::Int32:
                put(qint32(std::llround(double(v) * 2147483647.0)));
                break;
            case QAudioFormat::Float:
                put(v);
                break;
            // Any other sample format abandons the whole conversion, and the result is an empty
            // array.
            default:
                return QByteArray();
            }
            // The pointer advances one sample per output channel, so the buffer fills interleaved,
            // frame by frame.
            o += bytesPerSample;
        }
    }
    return out;
}

} // namespace platform
