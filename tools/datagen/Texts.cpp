/*
 * Turns the per-language text sources under the data folder into build jobs. Each plain text file
 * becomes a Windows-1252 file with CR LF line ends, and each file in a language's speech folder
 * becomes a WAV spoken by espeak-ng in that language's voice. Adding a job reads the source bytes
 * into its recipe, so an edited source changes the recipe. The actual reading and conversion
 * happen later, when the builder calls the job's make function. languages() sets both the folders
 * walked and the keys that voiceOf() maps.
 */
#include "Texts.h"

#include "Builder.h"
#include "Sounds.h"
#include "Tools.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace datagen {

const QStringList &languages()
{
    // Function-local static, built on first call and shared by every later caller; its order is
    // the order in which text and speech jobs are added.
    static const QStringList langs{QStringLiteral("swe"), QStringLiteral("dan"), QStringLiteral("nor"),
                                   QStringLiteral("eng"), QStringLiteral("ger"), QStringLiteral("fre"),
                                   QStringLiteral("isl")};
    return langs;
}

QString voiceOf(const QString &language)
{
    static const QHash<QString, QString> voices{
        {QStringLiteral("swe"), QStringLiteral("sv")}, {QStringLiteral("dan"), QStringLiteral("da")},
        {QStringLiteral("nor"), QStringLiteral("nb")}, {QStringLiteral("eng"), QStringLiteral("en")},
        {QStringLiteral("ger"), QStringLiteral("de")}, {QStringLiteral("fre"), QStringLiteral("fr")},
        {QStringLiteral("isl"), QStringLiteral("is")}};
    // An unknown code yields an empty string: voiceOf("ger") is "de", but voiceOf("ita") is empty.
    return voices.value(language);
}

QByteArray convertText(const QByteArray &utf8, const QString &sourceName)
{
    QByteArrayView bytes(utf8);
    // Drops a leading byte order mark so it is neither checked nor written out.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    // Splits on LF only; a CR before it is removed per line below. "a\nb\n" gives two lines and no
    // empty third, while "a\n\nb" gives three, the middle one empty.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            lines.append(bytes.sliced(start, i - start));
            start = i + 1;
        }
    }
    // Keeps a last line that has no closing newline.
    if (start < bytes.size())
        lines.append(bytes.sliced(start));

    QByteArray out;
    // Reserves room for the input plus one extra byte per line for the CR of its new ending.
    out.reserve(bytes.size() + lines.size());
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArrayView line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        // A fresh stateless decoder per line, so a decoding error is pinned to its own line and
        // cannot carry into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(line);
        // Line numbers count from 1, e.g. "x.txt:3" for the third line.
        const QString where = QStringLiteral("%1:%2").arg(sourceName).arg(n + 1);
        if (decoder.hasError())
            throw BuildError(where + QStringLiteral(": the line is not valid UTF-8"));
        for (const QChar c : text) {
            // A CR left inside a line, not at its end, is refused as well. The code point is shown
            // as four hex digits, e.g. U+03b1.
            if (!platform::cp1252CanHold(c) || c == QLatin1Char('\r'))
                throw BuildError(QStringLiteral("%1: character U+%2 '%3' cannot be written in Windows-1252")
                                     .arg(where)
                                     .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                     .arg(c));
        }
        // Every line, the last included, ends in CR LF.
        out += platform::toCp1252(text);
        out += "\r\n";
    }
    return out;
}

namespace {
QStringList sources(const QString &folder)
{
    // Only plain files matching *.txt, sorted by name. A folder that does not exist gives an empty
    // list, so a language without such a folder adds no jobs.
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}
} // namespace

void addTextJobs(Builder &builder, const QString &dataDir)
{
    for (const QString &lang : languages()) {
        const QString folder = dataDir + QStringLiteral("/text/") + lang;
        for (const QString &file : sources(folder)) {
            const QString src = folder + QLatin1Char('/') + file;
            Job job;
            // The output name is lowercased with its extension kept: Intro.TXT becomes
            // text/eng/intro.txt.
            job.output = QStringLiteral("text/%1/%2").arg(lang, file.toLower());
            // The recipe is a format tag plus the raw source, so changing either one makes the job
            // stale.
            job.recipe = "text 1\n" + readFile(src);
            // The lambda captures only the path; the source is read again when the job runs.
            job.make = [src](const QString &out, const QString &) {
                writeFile(out, convertText(readFile(src), src));
            };
            builder.add(std::move(job));
        }
    }
}

void addSpeechJobs(Builder &builder, const QString &dataDir)
{
    for (const QString &lang : languages()) {
        const QString folder = dataDir + QStringLiteral("/text/") + lang + QStringLiteral("/speech");
        for (const QString &file : sources(folder)) {
            const QString src = folder + QLatin1Char('/') + file;
            const QString voice = voiceOf(lang);
            Job job;
            // completeBaseName drops only the last extension: hello.txt gives
            // sound/<lang>/hello.wav, and a.b.txt gives a.b.wav. Unlike text outputs, the case is
            // kept.
            job.output = QStringLiteral("sound/%1/%2.wav").arg(lang, QFileInfo(file).completeBaseName());
            // The voice, the installed espeak-ng version and the shared sound recipe version all
            // go into the recipe, so a change in any of them respeaks every file.
            job.recipe = "speech 1\n" + voice.toUtf8() + '\n' + toolVersion(QStringLiteral("espeak-ng")) + '\n'
                + soundRecipeVersion() + '\n' + readFile(src);
            job.make = [src, voice](const QString &out, const QString &scratch) {
                // simplified() folds line breaks and runs of spaces into single spaces, so a
                // source holding only whitespace is empty here.
                const QString text = QString::fromUtf8(readFile(src)).simplified();
                if (text.isEmpty())
                    throw BuildError(src + QStringLiteral(": nothing to speak"));
                // espeak-ng writes into the job's scratch folder; finishSound then produces the
                // final output from that file.
                const QString raw = scratch + QStringLiteral("/spoken.wav");
                // A calm pace for young listeners; -b 1 reads the source as UTF-8.
                runTool(QStringLiteral("espeak-ng"),
                        {QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("140"),
                         QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-w"), raw, text});
                finishSound(raw, out, speechLevelDb());
            };
            builder.add(std::move(job));
        }
    }
}

} // namespace datagen
