// The built data folder against the manifest, in all seven languages: every text
// key, picture, sound, spoken sound and video that the screens read is there and
// in the form the game reads.
#include "helper_manifest.h"

#include "platform/Cp1252.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cmath>

using manifest::Entry;

namespace {

// An unreadable or missing file gives an empty array, so the callers' size checks report it as
// "missing or not a ..." rather than crashing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bitmap and WAV headers store their fields little-endian; these read one at a byte offset.
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The text lines of a game text file; "" and a failure message when it is not
// Windows-1252 text with CR LF line ends.
QStringList textLines(const QByteArray &bytes, QString *fault)
{
    // The five byte values that Windows-1252 leaves undefined; any of them means the file is not
    // text in that code page.
    static const QByteArray undefined("\x81\x8D\x8F\x90\x9D", 5);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (undefined.contains(bytes[i])) {
            *fault = QStringLiteral("byte 0x%1 at offset %2 is not a Windows-1252 character")
                         .arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'))
                         .arg(i);
            return {};
        }
        const bool lf = bytes[i] == '\n';
        // A lone LF and a CR without a following LF both fail, e.g. "a\nb" faults at offset 1, and
        // so does "a\r", where no byte follows the CR.
        if ((lf && (i == 0 || bytes[i - 1] != '\r')) || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            *fault = QStringLiteral("a line end at offset %1 is not CR LF").arg(i);
            return {};
        }
    }
    // A non-empty file must end in CR LF, which also makes the split below always end in one empty
    // piece.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n")) {
        *fault = QStringLiteral("the last line has no CR LF");
        return {};
    }
    // "a\r\nb\r\n" splits into "a", "b", "", so removeLast drops only the empty piece after the
    // final line end; an empty file splits into a single "" and yields no lines.
    QStringList lines = platform::fromCp1252(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// The files of a built folder, relative to it, '/' separated.
QSet<QString> builtFiles(const QString &folder, const QString &suffix)
{
    QSet<QString> files;
    // The root ends in '/', so mid(root.size()) leaves e.g. "eng/zar.bmp", the form of an expanded
    // manifest path plus its suffix; Subdirectories takes in the language folders.
    const QString root = manifest::gameDir() + QLatin1Char('/') + folder + QLatin1Char('/');
    QDirIterator it(root, {QStringLiteral("*") + suffix}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(it.next().mid(root.size()));
    return files;
}

} // namespace

class TestManifest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fails once at the start rather than in every row, where the paths built from empty
        // variables would only report missing files.
        QVERIFY2(!manifest::gameDir().isEmpty() && !manifest::sourceDir().isEmpty(),
                 "run through ctest: ZP_GAME_DIR and ZP_SOURCE_DIR name the built and the source folder");
    }

    void texts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entries");
        // Each texts.tsv line gives a file, a key and how the key's entries are laid out: "whole",
        // "block", "message" or a number of lines.
        for (const Entry &e : manifest::read(QStringLiteral("texts"))) {
            QVERIFY2(e.fields.size() >= 3, qPrintable(QStringLiteral("texts.tsv:%1: too few fields").arg(e.line)));
            QTest::addRow("%s %s", qPrintable(e.fields[0]), qPrintable(e.fields[1])) << e.fields[0] << e.fields[1] << e.fields[2];
        }
    }
    void texts()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, entries);
        // Every language folder must hold the file and pass the same checks; the first failure
        // ends the row.
        for (const QString &lang : manifest::languages()) {
            const QString path = QStringLiteral("%1/text/%2/%3").arg(manifest::gameDir(), lang, file);
            const QString where = lang + QLatin1Char('/') + file;
            QVERIFY2(QFile::exists(path), qPrintable(where + QStringLiteral(" is missing")));
            QString fault;
            const QStringList lines = textLines(readAll(path), &fault);
            QVERIFY2(fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + fault));
            // A "whole" file has no key to find, so the key column is not used for it.
            if (entries == QLatin1String("whole")) {
                // Shown whole, without keys; its first line is the screen's title.
                QVERIFY2(!lines.isEmpty() && !lines.first().trimmed().isEmpty(),
                         qPrintable(where + QStringLiteral(": the first line (the title) is empty")));
                continue;
            }
            // The game searches the first 667 lines for the whole, untrimmed line.
            const qsizetype at = lines.mid(0, 667).indexOf(key);
            for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 667); ++i) {
                // A line that is the key plus trailing blanks is reported on its own, so the
                // failure names that cause instead of only "no key".
                const bool trailing = lines[i] != key && lines[i].startsWith(key) && lines[i].trimmed() == key;
                QVERIFY2(!trailing, qPrintable(QStringLiteral("%1:%2: key %3 with trailing blanks").arg(where).arg(i + 1).arg(key)));
            }
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: no key %2 within the first 667 lines").arg(where, key)));
            if (entries == QLatin1String("block")) {
                // The line right after the key is the block's name; it must hold text and must not
                // be the "xx" that ends a block.
                QVERIFY2(at + 1 < lines.size() && !lines[at + 1].trimmed().isEmpty() && lines[at + 1] != QLatin1String("xx"),
                         qPrintable(QStringLiteral("%1: block %2 has no name line").arg(where, key)));
                qsizetype end = -1;
                // k counts lines after the name line; with the key at 10 and the name at 11, an
                // "xx" at 12 gives k = 1. An "xx" more than 13 lines after the name is not found.
                for (qsizetype k = 1; k <= 13 && at + 1 + k < lines.size(); ++k) {
                    if (lines[at + 1 + k] == QLatin1String("xx")) {
                        end = k;
                        break;
                    }
                }
                QVERIFY2(end >= 1, qPrintable(QStringLiteral("%1: block %2 does not end with \"xx\" within 12 lines").arg(where, key)));
            } else if (entries == QLatin1String("message")) {
                // A message shows at most 11 lines; the line after them ends it.
                const qsizetype end = lines.mid(at + 1, 12).indexOf(QStringLiteral("xx"));
                QVERIFY2(end >= 1, qPrintable(QStringLiteral("%1: message %2 does not end with \"xx\" after 1 to 11 lines").arg(where, key)));
            } else {
                bool ok = false;
                const int n = entries.toInt(&ok);
                QVERIFY2(ok, qPrintable(QStringLiteral("texts.tsv: entries of %1 %2 is not a number").arg(file, key)));
                // n entries must follow the key, so lines at + 1 to at + n must exist; a key at
                // index 5 with n = 3 needs at least 9 lines.
                QVERIFY2(at + n < lines.size(), qPrintable(QStringLiteral("%1: %2 has fewer than %3 entries").arg(where, key).arg(n)));
            }
        }
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (const Entry &e : manifest::read(QStringLiteral("pictures"))) {
            QVERIFY2(e.fields.size() >= 4, qPrintable(QStringLiteral("pictures.tsv:%1: too few fields").arg(e.line)));
            // Each expanded path is its own row, so a "<lang>" picture is checked once per
            // language with the same width and height.
            for (const QString &p : manifest::expand(e.fields[0]))
                QTest::addRow("%s", qPrintable(p)) << p << e.fields[1].toInt() << e.fields[2].toInt();
        }
    }
    void pictures()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray bmp = readAll(manifest::gameDir() + QStringLiteral("/pic/") + path + QStringLiteral(".bmp"));
        // 54 bytes is the 14-byte file header plus the 40-byte info header, whose fields are read
        // at the offsets below.
        QVERIFY2(bmp.size() > 54 && bmp.startsWith("BM"), "missing or not a Windows bitmap");
        QCOMPARE(int(u16(bmp, 28)), 24);  // bits per pixel
        QCOMPARE(int(u32(bmp, 30)), 0);   // no compression
        QCOMPARE(int(qint32(u32(bmp, 18))), width);
        // A negative height marks a bitmap stored top-down, so only its size is compared.
        QCOMPARE(std::abs(qint32(u32(bmp, 22))), height);
        // Rows are padded to a multiple of four bytes: width 81 gives 243 bytes, stored as 244;
        // width 100 gives 300, already a multiple.
        const int stride = (width * 3 + 3) / 4 * 4;
        // Offset 10 holds where the pixels start; the file must reach at least to the end of the
        // last padded row.
        QVERIFY(bmp.size() >= int(u32(bmp, 10)) + stride * height);
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("path");
        for (const Entry &e : manifest::read(QStringLiteral("sounds")))
            for (const QString &p : manifest::expand(e.fields[0]))
                QTest::addRow("%s", qPrintable(p)) << p;
    }
    void sounds()
    {
        QFETCH(QString, path);
        const QByteArray wav = readAll(manifest::gameDir() + QStringLiteral("/sound/") + path + QStringLiteral(".wav"));
        // 44 bytes is the smallest header with the RIFF, fmt and data chunks.
        QVERIFY2(wav.size() > 44 && wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE", "missing or not a WAV file");
        // Chunks start after "RIFF", the size field and "WAVE"; each is an id, a size and a
        // payload.
        int at = 12;
        int bits = 0;
        int format = 0;
        int channels = 0;
        QByteArray samples;
        while (at + 8 <= wav.size()) {
            const QByteArray id = wav.mid(at, 4);
            const int size = int(u32(wav, at + 4));
            if (id == "fmt ") {
                format = u16(wav, at + 8);
                channels = u16(wav, at + 10);
                // Bits per sample lie 14 bytes into the fmt payload, after format tag, channels,
                // sample rate, byte rate and block align.
                bits = u16(wav, at + 22);
            } else if (id == "data") {
                samples = wav.mid(at + 8, size);
            }
            // A chunk with an odd size is followed by one pad byte, so the next chunk starts at an
            // even offset.
            at += 8 + size + (size & 1);
        }
        QCOMPARE(format, 1);  // PCM
        QCOMPARE(bits, 16);
        QVERIFY(channels >= 1);
        // 2205 samples of two bytes; at 22050 samples per second that is a tenth of a second.
        QVERIFY2(samples.size() >= 2 * 2205, "shorter than a tenth of a second");
        // Loudness-normalised: neither a whisper nor a roar beside the others.
        double sum = 0;
        const int n = int(samples.size() / 2);
        // Interleaved channels are summed alike, as one stream of 16-bit samples.
        for (int i = 0; i < n; ++i) {
            const double s = qint16(u16(samples, 2 * i)) / 32768.0;
            sum += s * s;
        }
        // The 1e-12 keeps log10 finite for silence, which then gives about -240 dB and fails; a
        // steady amplitude of 0.1 gives -20 dB, inside the allowed range.
        const double rmsDb = 20 * std::log10(std::sqrt(sum / n) + 1e-12);
        QVERIFY2(rmsDb > -30 && rmsDb < -10, qPrintable(QStringLiteral("RMS level %1 dBFS").arg(rmsDb, 0, 'f', 1)));
    }

    void videos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("sound");
        for (const Entry &e : manifest::read(QStringLiteral("videos"))) {
            // The fifth field is required but not read here.
            QVERIFY2(e.fields.size() >= 5 && (e.fields[3] == QLatin1String("sound") || e.fields[3] == QLatin1String("silent")),
                     qPrintable(QStringLiteral("videos.tsv:%1: name, width, height, \"sound\" or \"silent\", who").arg(e.line)));
            QTest::addRow("%s", qPrintable(e.fields[0]))
                << e.fields[0] << e.fields[1].toInt() << e.fields[2].toInt() << (e.fields[3] == QLatin1String("sound"));
        }
    }
    void videos()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, sound);
        const QString path = manifest::gameDir() + QStringLiteral("/movie/") + name + QStringLiteral(".avi");
        QVERIFY2(QFile::exists(path), "missing");
        // On failure the lambda returns a message instead of ffprobe's output, so the checks that
        // follow fail with that message as their text.
        const auto probe = [&path](const QStringList &args) {
            QProcess p;
            p.start(QStringLiteral("ffprobe"), QStringList{QStringLiteral("-v"), QStringLiteral("error")} + args
                        + QStringList{QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                return QStringLiteral("ffprobe (package ffmpeg) cannot read it: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
        };
        // -count_frames decodes the whole stream, so nb_read_frames counts the frames that really
        // decode.
        const QString video = probe({QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-count_frames"),
                                     QStringLiteral("-show_entries"), QStringLiteral("stream=width,height,nb_read_frames,duration")});
        const QStringList f = video.split(QLatin1Char(','));
        // ffprobe writes the entries in its own order: width, height, duration, frames.
        QVERIFY2(f.size() == 4, qPrintable(video));
        QCOMPARE(f[0].toInt(), width);
        QCOMPARE(f[1].toInt(), height);
        QVERIFY2(f[3].toInt() >= 10, "fewer than ten frames decode");
        // The track: 16-bit PCM that lasts as long as the picture, or none at all.
        const QString audio = probe({QStringLiteral("-select_streams"), QStringLiteral("a"), QStringLiteral("-show_entries"),
                                     QStringLiteral("stream=codec_name,sample_rate,nb_frames")});
        // With no audio stream, ffprobe prints nothing for the "a" selection.
        if (!sound) {
            QVERIFY2(audio.isEmpty(), qPrintable(QStringLiteral("a silent film has a track: ") + audio));
            return;
        }
        QVERIFY2(audio.startsWith(QLatin1String("pcm_s16le,")), qPrintable(QStringLiteral("track: ") + audio));
        // A PCM track counts its samples as frames.
        const QStringList a = audio.split(QLatin1Char(','));
        QVERIFY2(a.size() == 3 && a[1].toInt() > 0, qPrintable(QStringLiteral("track: ") + audio));
        // For a PCM track nb_frames is the number of samples per channel: 441000 frames at 22050
        // Hz gives 20 s, which must be within 0.2 s of the picture's duration.
        const double seconds = a[2].toDouble() / a[1].toInt();
        QVERIFY2(std::abs(seconds - f[2].toDouble()) < 0.2,
                 qPrintable(QStringLiteral("picture %1 s, track %2 s").arg(f[2]).arg(seconds)));
    }

    // Everything built is in the manifest, so that the list stays the whole truth.
    void nothingUnlisted_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("manifestName");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pic") << "pic" << "pictures" << ".bmp";
        QTest::newRow("sound") << "sound" << "sounds" << ".wav";
        QTest::newRow("movie") << "movie" << "videos" << ".avi";
    }
    void nothingUnlisted()
    {
        QFETCH(QString, folder);
        QFETCH(QString, manifestName);
        QFETCH(QString, suffix);
        // Built from the same expansion as the rows of pictures, sounds and videos, so both sides
        // name files alike.
        QSet<QString> listed;
        for (const Entry &e : manifest::read(manifestName))
            for (const QString &p : manifest::expand(e.fields[0]))
                listed.insert(p + suffix);
        QStringList extra;
        // Only files that are built but not listed fail here; listed files that are missing fail
        // in their own tests.
        for (const QString &f : builtFiles(folder, suffix))
            if (!listed.contains(f))
                extra << f;
        // Sorting keeps the failure message in the same order from run to run.
        extra.sort();
        QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("built but not in %1.tsv: %2").arg(manifestName, extra.join(QStringLiteral(", ")))));
    }
};

// Nothing here paints or loads fonts, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest_data.moc"
