/*
 * Turns the text recipes in sound/effects.txt into build jobs that make each sound with sox and
 * espeak-ng. parseSoundRecipes reads the lines into SoundRecipe values, each a list of layers,
 * each layer a list of segments. addSoundJobs gives every recipe a Job whose make callback runs
 * makeSound. makeSound renders each segment to a scratch wav, joins a layer's segments end to end,
 * and mixes the layers. finishSound then applies the post effects and scales the result to the
 * recipe's RMS level, which rmsLevelDb measures. Intermediate files share the format() arguments:
 * mono, 16-bit signed integer at sampleRate.
 */
#include "Sounds.h"

#include "Builder.h"
#include "Tools.h"

#include <QRegularExpression>

#include <cmath>

namespace datagen {

QByteArray soundRecipeVersion()
{
    // addSoundJobs puts this text into each job's recipe, together with espeak-ng's version and
    // the recipe's own lines.
    return "sound 1 " + toolVersion(QStringLiteral("sox"));
}

double speechLevelDb() { return -17.0; }
double effectLevelDb() { return -19.0; }

namespace {
// Fixed four decimals, so 0.1 is written "0.1000" in every sox argument and rest length made here.
QString num(double v) { return QString::number(v, 'f', 4); }

QStringList format()
{
    // Callers place these options just before the output file name, so they set the output's
    // format.
    return {QStringLiteral("-r"), QString::number(sampleRate), QStringLiteral("-c"), QStringLiteral("1"),
            QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed-integer")};
}
} // namespace

double rmsLevelDb(const QString &wav)
{
    // The null output "-n" with the stats effect only measures; the RMS figure is read back from
    // the report text.
    const QByteArray stats = runTool(QStringLiteral("sox"), {wav, QStringLiteral("-n"), QStringLiteral("stats")});
    static const QRegularExpression rms(QStringLiteral("RMS lev dB\\s+(\\S+)"));
    const auto m = rms.match(QString::fromLatin1(stats));
    bool ok = false;
    const double db = m.hasMatch() ? m.captured(1).toDouble(&ok) : 0.0;
    // No match, an unparsable figure or a non-finite one, such as minus infinity for all-zero
    // samples, all end the build.
    if (!ok || !std::isfinite(db))
        throw BuildError(wav + QStringLiteral(": the sound is silent"));
    return db;
}

void finishSound(const QString &in, const QString &out, double rmsDb, const QStringList &effects)
{
    QString source = in;
    if (!effects.isEmpty()) {
        // The post effects write to a side file next to the input, and that file is then measured
        // instead of the input.
        source = in + QStringLiteral(".post.wav");
        runTool(QStringLiteral("sox"), QStringList{in} + format() + QStringList{source} + effects);
    }
    // For a target of -17 dB and a measured -23 dB the gain is +6 dB; "-l" has sox limit peaks
    // while applying it.
    const double gain = rmsDb - rmsLevelDb(source);
    runTool(QStringLiteral("sox"), QStringList{source} + format()
                + QStringList{out, QStringLiteral("gain"), QStringLiteral("-l"), num(gain)});
}

bool noteOffset(const QString &note, int *semitones)
{
    // A letter, an optional '#' or 'b', and a one-digit octave that may be negative, so "C10" is
    // rejected.
    static const QRegularExpression re(QStringLiteral("^([A-Ga-g])([#b]?)(-?\\d)$"));
    const auto m = re.match(note);
    if (!m.hasMatch())
        return false;
    // Indexed by the letter minus 'A', after it is made upper case.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    int s = steps[m.captured(1).toUpper().at(0).unicode() - 'A'];
    if (m.captured(2) == QLatin1String("#"))
        ++s;
    else if (m.captured(2) == QLatin1String("b"))
        --s;
    const int octave = m.captured(3).toInt();
    *semitones = s + 12 * octave - (9 + 12 * 4);
    return true;
}

QList<SoundRecipe> parseSoundRecipes(const QByteArray &source, const QString &fileName)
{
    QList<SoundRecipe> recipes;
    const QList<QByteArray> lines = source.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString raw = QString::fromUtf8(lines[n]);
        // Only whole lines are comments: '#' also writes a sharp note.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(n + 1);
        QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString verb = words.takeFirst();
        if (verb == QLatin1String("sound")) {
            if (words.size() != 1)
                throw BuildError(where + QStringLiteral(": 'sound' takes one name"));
            SoundRecipe r;
            r.name = words.first();
            r.line = n + 1;
            // Each sound starts with one empty layer, so later lines can always append to
            // layers.last().
            r.layers.append(QList<SoundRecipe::Segment>());
            recipes.append(r);
            continue;
        }
        if (recipes.isEmpty())
            throw BuildError(where + QStringLiteral(": '%1' before the first 'sound'").arg(verb));
        SoundRecipe &r = recipes.last();
        // Collects the recipe's raw lines after its 'sound' line; this text becomes part of the
        // job's recipe.
        r.text += lines[n] + '\n';
        bool ok = true;
        if (verb == QLatin1String("seg")) {
            if (words.isEmpty())
                throw BuildError(where + QStringLiteral(": 'seg' needs sox effects"));
            r.layers.last().append({SoundRecipe::Segment::Sox, words});
        } else if (verb == QLatin1String("rest")) {
            if (words.size() != 1 || words.first().toDouble(&ok) <= 0 || !ok)
                throw BuildError(where + QStringLiteral(": 'rest' takes a length in seconds"));
            r.layers.last().append({SoundRecipe::Segment::Rest, words});
        } else if (verb == QLatin1String("notes")) {
            // notes <wave> <seconds per beat> <note[:beats]>... [-- effects for every note]
            if (words.size() < 3)
                throw BuildError(where + QStringLiteral(": 'notes' takes a wave, a beat length and notes"));
            const QString wave = words.takeFirst();
            const double beat = words.takeFirst().toDouble(&ok);
            if (!ok || beat <= 0)
                throw BuildError(where + QStringLiteral(": bad beat length"));
            QStringList effects;
            // Words after "--" are effects added to every note of the line; the words before it
            // are the notes.
            const qsizetype dash = words.indexOf(QStringLiteral("--"));
            if (dash >= 0) {
                effects = words.mid(dash + 1);
                words = words.mid(0, dash);
            }
            for (const QString &token : words) {
                const QString name = token.section(QLatin1Char(':'), 0, 0);
                const QString beatsText = token.section(QLatin1Char(':'), 1, 1);
                // "E4:0.5" is half a beat and a bare "E4" is one beat; with no ':' part, ok still
                // holds true from the beat check.
                const double beats = beatsText.isEmpty() ? 1.0 : beatsText.toDouble(&ok);
                if (!ok || beats <= 0)
                    throw BuildError(where + QStringLiteral(": bad length in '%1'").arg(token));
                const double len = beats * beat;
                if (name == QLatin1String("r")) {
                    r.layers.last().append({SoundRecipe::Segment::Rest, {num(len)}});
                    continue;
                }
                int semi = 0;
                if (!noteOffset(name, &semi))
                    throw BuildError(where + QStringLiteral(": '%1' is not a note").arg(token));
                // For "notes sine 0.25 C5:2" the length is 0.5, giving synth 0.5000 sine %3, a
                // 0.006 s half-sine fade in, and a fade out of min(0.08, 0.2) = 0.0800.
                QStringList args{QStringLiteral("synth"), num(len), wave, QStringLiteral("%%1").arg(semi),
                                 QStringLiteral("fade"), QStringLiteral("h"), QStringLiteral("0.006"), num(len),
                                 num(std::min(0.08, len * 0.4))};
                r.layers.last().append({SoundRecipe::Segment::Sox, args + effects});
            }
        } else if (verb == QLatin1String("speak")) {
            // speak <voice> <pitch 0..99> <words per minute> <text...>
            if (words.size() < 4)
                throw BuildError(where + QStringLiteral(": 'speak' takes a voice, a pitch, a speed and a text"));
            // The text is joined again with single spaces, so runs of spaces in it become one.
            const QString text = words.mid(3).join(QLatin1Char(' '));
            r.layers.last().append({SoundRecipe::Segment::Speak, {words[0], words[1], words[2], text}});
        } else if (verb == QLatin1String("layer")) {
            // A new layer starts only when the current one has segments, so 'layer' right after
            // 'sound' or twice in a row adds none.
            if (!r.layers.last().isEmpty())
                r.layers.append(QList<SoundRecipe::Segment>());
        } else if (verb == QLatin1String("post")) {
            // 'post' lines add up; all of their effects run in finishSound in the order written.
            r.post += words;
        } else if (verb == QLatin1String("level")) {
            r.level = words.value(0).toDouble(&ok);
            if (!ok || r.level > -3 || r.level < -40)
                throw BuildError(where + QStringLiteral(": 'level' takes an RMS level in dB between -40 and -3"));
        } else {
            throw BuildError(where + QStringLiteral(": unknown word '%1'").arg(verb));
        }
    }
    for (const SoundRecipe &r : recipes) {
        // Only the first layer is checked here.
        if (r.layers.first().isEmpty())
            throw BuildError(QStringLiteral("%1:%2: sound '%3' has no segments").arg(fileName).arg(r.line).arg(r.name));
    }
    return recipes;
}

void makeSound(const SoundRecipe &recipe, const QString &out, const QString &scratch)
{
    QStringList layerFiles;
    for (int l = 0; l < recipe.layers.size(); ++l) {
        QStringList segFiles;
        for (int s = 0; s < recipe.layers[l].size(); ++s) {
            const SoundRecipe::Segment &seg = recipe.layers[l][s];
            // Scratch names carry the layer and segment index, so segments of one sound never
            // share a file.
            const QString file = scratch + QStringLiteral("/seg_%1_%2.wav").arg(l).arg(s);
            if (seg.kind == SoundRecipe::Segment::Speak) {
                const QString spoken = file + QStringLiteral(".raw.wav");
                runTool(QStringLiteral("espeak-ng"),
                        {QStringLiteral("-v"), seg.args[0], QStringLiteral("-p"), seg.args[1], QStringLiteral("-s"),
                         seg.args[2], QStringLiteral("-w"), spoken, seg.args[3]});
                // The spoken wav is converted to the shared format so it can be joined with the
                // synthesised segments.
                runTool(QStringLiteral("sox"), QStringList{spoken} + format() + QStringList{file});
            } else if (seg.kind == SoundRecipe::Segment::Rest) {
                // The null input cut to the rest's length gives that much silence.
                runTool(QStringLiteral("sox"), QStringList{QStringLiteral("-n")} + format()
                            + QStringList{file, QStringLiteral("trim"), QStringLiteral("0"), seg.args[0]});
            } else {
                runTool(QStringLiteral("sox"), QStringList{QStringLiteral("-n")} + format() + QStringList{file} + seg.args);
            }
            segFiles << file;
        }
        const QString layer = scratch + QStringLiteral("/layer_%1.wav").arg(l);
        // With several input files and no mix option, sox plays them one after another into the
        // layer file.
        runTool(QStringLiteral("sox"), segFiles + format() + QStringList{layer});
        layerFiles << layer;
    }
    QString mixed = layerFiles.first();
    if (layerFiles.size() > 1) {
        mixed = scratch + QStringLiteral("/mixed.wav");
        // "-m" mixes the layers so that they play together.
        runTool(QStringLiteral("sox"), QStringList{QStringLiteral("-m")} + layerFiles + format() + QStringList{mixed});
    }
    finishSound(mixed, out, recipe.level, recipe.post);
}

void addSoundJobs(Builder &builder, const QString &dataDir)
{
    const QString file = dataDir + QStringLiteral("/sound/effects.txt");
    const QList<SoundRecipe> recipes = parseSoundRecipes(readFile(file), file);
    for (const SoundRecipe &r : recipes) {
        Job job;
        job.output = QStringLiteral("sound/%1.wav").arg(r.name);
        job.recipe = soundRecipeVersion() + '\n' + toolVersion(QStringLiteral("espeak-ng")) + '\n' + r.text;
        // The lambda captures the recipe by value, so the job keeps its own copy after the recipe
        // list is gone.
        job.make = [r](const QString &out, const QString &scratch) { makeSound(r, out, scratch); };
        builder.add(std::move(job));
    }
}

} // namespace datagen
