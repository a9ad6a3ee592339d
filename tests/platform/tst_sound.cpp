/*
 * Tests the wave file reader, its conversion to an output format, and the sound output objects.
 * WaveBytes assembles a RIFF/WAVE file from plain fields whose defaults give a valid 8000 Hz,
 * 16-bit mono file of 400 frames, and each data row changes one field to make one accepted or one
 * refused shape. WaveFile::parse must then report ok with the expected channels, bits and frame
 * count, or an error containing the row's reason and no samples. The convert test checks
 * resampling, spreading mono to two channels, and mixing stereo down on tiny inputs. The last
 * tests check the real AudioOutput's refusals, and a SoundRecorder installed through
 * SoundOutput::setInstance, which is undone by passing nullptr.
 */
#include "TestSupport.h"
#include "platform/SoundOutput.h"
#include "platform/WaveFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace platform;

namespace {

// Builds a wave file byte by byte, so that each fixture can break one thing.
struct WaveBytes {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
    int blockAlign = -1;       // -1: the right value
    int fmtSize = 16;
    qint64 dataAnnounced = -1; // -1: the real size
    // 800 zero bytes are 400 frames at the default 16-bit mono, which is why most accepted rows
    // expect 400 frames.
    QByteArray samples = QByteArray(800, '\0');
    // When set, build places the data chunk ahead of the fmt chunk, so the parser has to find the
    // chunks by scanning rather than by position.
    bool dataFirst = false;
    QByteArray extraChunk;     // a whole chunk placed before fmt

    // Every RIFF number is little-endian, so both helpers write through qToLittleEndian into a
    // buffer of exactly 2 or 4 bytes.
    static QByteArray le16(quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; }
    static QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; }

    QByteArray build() const
    {
        // The byte rate and block align are derived from the other fields: the defaults give 8000
        // * 1 * 16 / 8 = 16000 bytes per second and a block align of 2. A blockAlign of 0 or more
        // replaces the derived value so that a row can write one that does not fit.
        QByteArray fmt = le16(tag) + le16(channels) + le32(rate)
                         + le32(rate * channels * bits / 8)
                         + le16(quint16(blockAlign >= 0 ? blockAlign : channels * bits / 8)) + le16(bits);
        // The extensible tag adds a cbSize of 22 and 22 more bytes, so its fmt body is 16 + 2 + 22
        // = 40 bytes.
        if (tag == 0xFFFE) {
            // cbSize, valid bits, channel mask, then the sub-format GUID (PCM).
            fmt += le16(22) + le16(bits) + le32(channels == 2 ? 3 : 4) + le16(1)
                   + QByteArray::fromHex("000000001000800000aa00389b71");
        }
        // A fmtSize below 16 cuts the body short to make a truncated fmt. Any value of 16 or more
        // keeps the whole body, so the extensible body stays at 40 bytes.
        fmt = fmt.left(fmtSize < 16 ? fmtSize : fmt.size());
        // The size field is taken from the body after the cut, so a short fmt is announced
        // honestly and only its length is wrong.
        const QByteArray fmtChunk = "fmt " + le32(quint32(fmt.size())) + fmt;
        // dataAnnounced lets the size field disagree with the bytes that actually follow: it can
        // claim more than is there, or fewer, leaving a pad byte after them.
        const QByteArray dataChunk = "data" + le32(quint32(dataAnnounced >= 0 ? dataAnnounced : samples.size())) + samples;
        // extraChunk sits directly after the WAVE id, ahead of both real chunks, so the parser
        // must skip it first.
        QByteArray body = "WAVE" + extraChunk + (dataFirst ? dataChunk + fmtChunk : fmtChunk + dataChunk);
        // The RIFF size counts everything after its own field. The default body is 4 + 24 + 808 =
        // 836 bytes, so the default file is 844 bytes long.
        return "RIFF" + le32(quint32(body.size())) + body;
    }
};

// Builds a square wave whose sign flips every 10 samples, so one period is 20 samples, or 400 Hz
// at 8000 Hz. The default 200 ms gives 8000 * 200 / 1000 = 1600 frames.
QByteArray toneWave(int ms = 200)
{
    WaveBytes w;
    w.samples.clear();
    const int frames = int(w.rate) * ms / 1000;
    for (int i = 0; i < frames; ++i)
        w.samples += WaveBytes::le16(quint16(qint16((i % 20 < 10) ? 8000 : -8000)));
    return w.build();
}

// A file-level counter, because the message handler is a plain function pointer and can carry no
// state of its own.
int soundLogLines = 0;
// Counts only log lines that start with "sound not played:", so other warnings during the test do
// not change the count.
void countSoundLog(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (msg.startsWith(QLatin1String("sound not played:")))
        ++soundLogLines;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes the bytes into the test's temporary directory and returns the full path, which the
    // output tests pass on to playFile.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    void init() { testsupport::initTest(); }

    // Each row gives the expected channels, bits and whole frames. 8-bit stereo uses 2 bytes per
    // frame, so 800 / 2 = 400; 16-bit extensible stereo uses 4, so 800 / 4 = 200.
    void acceptsPlayableWaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("frames");
        WaveBytes mono16;
        QTest::newRow("16-bit mono") << mono16.build() << 1 << 16 << 400;
        WaveBytes stereo8;
        stereo8.channels = 2;
        stereo8.bits = 8;
        stereo8.rate = 11025;
        QTest::newRow("8-bit stereo at 11025 Hz") << stereo8.build() << 2 << 8 << 400;
        WaveBytes extensible;
        extensible.tag = 0xFFFE;
        extensible.channels = 2;
        QTest::newRow("extensible fmt with PCM inside") << extensible.build() << 2 << 16 << 200;
        WaveBytes listFirst;
        // The LIST chunk announces 5 bytes, an odd size, so one zero pad byte follows it. A parser
        // that skipped only 5 bytes would read the fmt header one byte off.
        listFirst.extraChunk = "LIST" + WaveBytes::le32(5) + "INFOx" + QByteArray(1, '\0');
        QTest::newRow("odd-sized chunk before fmt is skipped with its pad byte") << listFirst.build() << 1 << 16 << 400;
        WaveBytes dataFirst;
        dataFirst.dataFirst = true;
        QTest::newRow("data chunk before fmt") << dataFirst.build() << 1 << 16 << 400;
        WaveBytes partialFrame;
        // 801 sample bytes plus a pad byte are written while 801 are announced. 801 / 2 leaves 400
        // whole frames, and the odd last byte must not count as a frame.
        partialFrame.samples = QByteArray(801, '\0');
        partialFrame.samples += '\0'; // pad byte for the odd size
        partialFrame.dataAnnounced = 801;
        QTest::newRow("half a frame at the end is dropped") << partialFrame.build() << 1 << 16 << 400;
        WaveBytes empty;
        empty.samples.clear();
        // A data chunk with no samples is still a playable file, with 0 frames.
        QTest::newRow("no samples at all") << empty.build() << 1 << 16 << 0;
    }
    void acceptsPlayableWaves()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, frames);
        const WaveParse p = WaveFile::parse(bytes);
        // On failure the parser's own error text becomes the test message.
        QVERIFY2(p.ok, qPrintable(p.error));
        QCOMPARE(p.wave.channels, channels);
        QCOMPARE(p.wave.bitsPerSample, bits);
        QCOMPARE(p.wave.frames(), qint64(frames));
    }

    // Each reason is matched as a substring of the parser's error in refusesBrokenWaves, so it
    // only has to name the cause.
    void refusesBrokenWaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << "too short";
        // The eight bytes claim a body of 16 bytes, but none follow.
        QTest::newRow("header cut after RIFF") << QByteArray("RIFF\x10\0\0\0", 8) << "too short";
        const QByteArray good = WaveBytes().build();
        // 30 bytes keep the 12-byte RIFF header and the 8-byte fmt header, but only 10 of the 16
        // fmt body bytes.
        QTest::newRow("header cut inside fmt") << good.left(30) << "fmt chunk runs past";
        // Only the first four bytes change, so every other field is still valid.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4) << "not a RIFF";
        // Bytes 8 to 11 hold the form type, and only they are replaced.
        QTest::newRow("RIFF but not WAVE") << good.left(8) + "AVI " + good.mid(12) << "without WAVE";
        QTest::newRow("text file named .wav") << QByteArray("hello, this is not a sound at all") << "not a RIFF";
        WaveBytes w;
        w.fmtSize = 14;
        QTest::newRow("fmt chunk too short") << w.build() << "fmt chunk too short";
        w = WaveBytes();
        w.tag = 3;
        QTest::newRow("float samples") << w.build() << "not PCM";
        w = WaveBytes();
        w.tag = 2;
        QTest::newRow("ADPCM") << w.build() << "not PCM";
        w = WaveBytes();
        w.channels = 0;
        // With zero channels the derived block align would also be 0. Setting it to 2 keeps the
        // expected reason on the channel count.
        w.blockAlign = 2;
        QTest::newRow("zero channels") << w.build() << "0 channels";
        w = WaveBytes();
        w.channels = 6;
        QTest::newRow("six channels") << w.build() << "6 channels";
        w = WaveBytes();
        w.bits = 24;
        QTest::newRow("24-bit") << w.build() << "24 bits";
        w = WaveBytes();
        w.rate = 0;
        QTest::newRow("rate 0") << w.build() << "sample rate 0";
        w = WaveBytes();
        w.rate = 1000000;
        QTest::newRow("rate one million") << w.build() << "sample rate 1000000";
        w = WaveBytes();
        w.blockAlign = 7;
        // The default file needs a block align of 2, so 7 matches neither 16-bit mono nor any
        // other layout the file declares.
        QTest::newRow("block align does not fit") << w.build() << "block align 7";
        w = WaveBytes();
        w.dataAnnounced = 100000;
        QTest::newRow("data chunk past the end") << w.build() << "data chunk runs past the end";
        w = WaveBytes();
        // The all-ones size must be refused like any other size that runs past the end of the
        // bytes.
        w.dataAnnounced = 0xFFFFFFFF;
        QTest::newRow("streaming size placeholder") << w.build() << "data chunk runs past the end";
        // Dropping the last 10 bytes leaves 790 of the 800 announced sample bytes.
        QTest::newRow("file cut inside the data") << good.left(good.size() - 10) << "data chunk runs past the end";
        // 12 + 8 + 16 keeps the RIFF header, the fmt header and its 16-byte body, and nothing
        // after them.
        QTest::newRow("no data chunk") << good.left(12 + 8 + 16) << "no data chunk";
        // Cutting out those same 24 fmt bytes leaves the data chunk directly after the WAVE id.
        QTest::newRow("no fmt chunk") << good.left(12) + good.mid(12 + 8 + 16) << "no fmt chunk";
    }
    void refusesBrokenWaves()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const WaveParse p = WaveFile::parse(bytes);
        QVERIFY(!p.ok);
        QVERIFY2(p.error.contains(reason), qPrintable(p.error));
        // A refused file must leave no samples in the result, so a caller cannot play half-read
        // data by mistake.
        QVERIFY(p.wave.pcm.isEmpty());
    }

    // Four 8-bit mono frames at 8000 Hz are converted to 16-bit stereo at 16000 Hz, so each input
    // frame becomes two output frames, and each output frame is two channels of two bytes.
    void convertsToWhatTheOutputTakes()
    {
        WaveBytes w;
        w.bits = 8;
        w.rate = 8000;
        w.samples = QByteArray::fromHex("80ff0080"); // 0, almost +1, -1, 0
        const WaveParse p = WaveFile::parse(w.build());
        QVERIFY(p.ok);
        QAudioFormat target;
        target.setSampleFormat(QAudioFormat::Int16);
        target.setChannelCount(2);
        target.setSampleRate(16000);
        const QByteArray out = WaveFile::convert(p.wave, target);
        QCOMPARE(out.size(), 8 * 2 * 2); // twice the frames, two channels, two bytes
        // s[2k] is the left channel of output frame k, so s[4], s[6] and s[8] are output frames 2,
        // 3 and 4.
        const auto *s = reinterpret_cast<const qint16 *>(out.constData());
        QCOMPARE(s[0], qint16(0));
        QCOMPARE(s[0], s[1]); // mono goes to both channels
        QVERIFY(s[4] > 32000);  // frame 2 is input frame 1
        QCOMPARE(s[6], qint16((s[4] + (-32767)) / 2)); // frame 3 lies half way to input frame 2
        // The lowest 8-bit sample maps to -32767, not -32768.
        QCOMPARE(s[8], qint16(-32767));

        target.setSampleFormat(QAudioFormat::Float);
        target.setChannelCount(1);
        target.setSampleRate(8000);
        WaveBytes st;
        st.channels = 2;
        // One stereo frame: the left channel is 16384, half of full scale, and the right channel
        // is 0. Mixing them to mono gives half of a half, 0.25, in one 4-byte float.
        st.samples = WaveBytes::le16(16384) + WaveBytes::le16(0);
        const QByteArray mono = WaveFile::convert(WaveFile::parse(st.build()).wave, target);
        QCOMPARE(mono.size(), 4);
        QCOMPARE(*reinterpret_cast<const float *>(mono.constData()), 0.25f); // the two channels mixed
    }

    // The output itself: whatever the machine, a broken or missing sound is a
    // quick false, said once in the log, and never leaves the output "playing".
    void realOutputRefusesBrokenSoundsQuietly()
    {
        AudioOutput out;
        // A 12-byte file with the RIFF and WAVE ids but no chunks at all.
        const QString broken = write("broken.wav", "RIFF\x04\0\0\0WAVE");
        soundLogLines = 0;
        const QtMessageHandler old = qInstallMessageHandler(countSoundLog);
        // Seven failures in all, but only 3 log lines are expected: the same broken file is
        // reported once, and then the missing file and the memory sound once each.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!out.playFile(broken));
        QVERIFY(!out.playFile(dir.filePath("missing.wav")));
        QVERIFY(!out.playMemory(QByteArray("RIFF"), "in memory"));
        // The old handler is restored before the comparison, so a failing compare does not leave
        // the counter installed for later tests.
        qInstallMessageHandler(old);
        QCOMPARE(soundLogLines, 3);
        // lastError carries the name given to playMemory, so the last failure can be traced to its
        // source.
        QVERIFY(out.lastError().contains("in memory"));
        QVERIFY(!out.isPlaying());
        // With nothing playing, waitForEnd must not block.
        out.waitForEnd(); // returns at once
    }

    void realOutputWithoutDeviceIsSilent()
    {
        // The expected error text exists only when there is no device, so the test runs only on
        // machines without audio output.
        if (AudioOutput::deviceAvailable())
            QSKIP("this machine has an audio output; tst_realaudio plays through one");
        AudioOutput out;
        QVERIFY(!out.playFile(write("tone.wav", toneWave())));
        QCOMPARE(out.lastError(), QStringLiteral("no audio output"));
        QVERIFY(!out.isPlaying());
    }

    void recorderTakesTheOutputsPlace()
    {
        SoundRecorder recorder;
        SoundOutput &real = SoundOutput::instance();
        // While installed, every SoundOutput::instance() call reaches the recorder instead of the
        // real output.
        SoundOutput::setInstance(&recorder);
        QCOMPARE(&SoundOutput::instance(), &recorder);
        QVERIFY(SoundOutput::instance().playFile("/x/a.wav"));
        QVERIFY(SoundOutput::instance().playMemory(toneWave(), "jingle", true));
        // played() lists file paths as given, and memory sounds by the name passed with them.
        QCOMPARE(recorder.played(), (QStringList{"/x/a.wav", "jingle"}));
        QVERIFY(recorder.requests().at(1).fromMemory && recorder.requests().at(1).loop);
        // A looping request keeps the recorder playing until stop, and stop emits finished exactly
        // once.
        QVERIFY(recorder.isPlaying()); // a looping sound plays until stopped
        QSignalSpy ended(&recorder, &SoundOutput::finished);
        SoundOutput::instance().stop();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!recorder.isPlaying());
        // With accepting off, playFile returns false but the request is still recorded, which
        // makes the third entry.
        recorder.setAccepting(false);
        QVERIFY(!SoundOutput::instance().playFile("/x/b.wav"));
        QCOMPARE(recorder.played().size(), 3);
        recorder.clear();
        QVERIFY(recorder.played().isEmpty());
        // Passing nullptr restores the real output that was saved at the start.
        SoundOutput::setInstance(nullptr);
        QCOMPARE(&SoundOutput::instance(), &real);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
