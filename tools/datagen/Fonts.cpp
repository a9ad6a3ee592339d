/*
 * Reads the font table, turns each row into a build job that writes the game's copy of the font
 * into system/, and registers those same copies with Qt so that lettering on pictures uses the
 * faces the game shows. gameCopy is the single path from an installed file to the game's bytes,
 * and both the jobs and registerFonts go through it. registerFonts fills two shared statics, the
 * role-to-family map and the combined hash, and gameFont and fontsHash only read them. Before
 * registerFonts runs, gameFont asks Qt for a family named after the role itself, and fontsHash
 * returns an empty array.
 */
#include "Fonts.h"

#include "Builder.h"
#include "FontNames.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace datagen {

namespace {
// Maps each role to the family name Qt reports for the registered copy. A later row with the same
// role overwrites an earlier one.
QHash<QString, QString> &families()
{
    static QHash<QString, QString> map;
    return map;
}
// Holds the hash of the per-font hashes, in table order. It stays empty until registerFonts has
// run.
QByteArray &hashOfFonts()
{
    static QByteArray h;
    return h;
}
} // namespace

namespace {
// The title face closes the top of its Z and z in a curve, so that "ZARETHON"
// reads as "2ARETHON". Its Z and z are drawn anew with a straight diagonal and a
// square top corner, on the face's own grid (2048 units, bars 300 units thick, the
// flared ends of the bars kept), so that widths and the face's look do not change.
QList<GlyphDrawing> titleLetters()
{
    // Builds one closed contour from `right` (outer x of the letter), `top` (its height) and
    // `join` (where the diagonal meets the underside of the top bar). The `top >= 1500` tests
    // choose the capital's or the small letter's x positions for the flared left end.
    const auto z = [](char16_t c, qint16 right, qint16 top, qint16 join) {
        const qint16 under = qint16(top - 300);
        const qint16 flare = qint16(top - 470);
        const qint16 end = qint16(right - 20);
        // The diagonal is as thick across as the bars.
        const qint16 foot = qint16(70 + (right - 20 - join));
        return GlyphDrawing{c,
                            {{{70, 0},
                              {70, 300},
                              {join, under},
                              {qint16(top >= 1500 ? 464 : 439), under},
                              {qint16(top >= 1500 ? 284 : 259), under, false},
                              {qint16(top >= 1500 ? 223 : 198), flare},
                              {qint16(top >= 1500 ? 203 : 178), flare},
                              {qint16(top >= 1500 ? 203 : 178), qint16(top - 136)},
                              {qint16(top >= 1500 ? 284 : 259), top, false},
                              {qint16(top >= 1500 ? 464 : 439), top},
                              {end, top},
                              {end, under},
                              {foot, 300},
                              {qint16(right - 261), 300},
                              {qint16(right - 81), 300, false},
                              {qint16(right - 20), 470},
                              {right, 470},
                              {right, 136},
                              {qint16(right - 81), 0, false},
                              {qint16(right - 261), 0}}}};
    };
    // For Z: under = 1211, flare = 1041. For z: under = 800, flare = 630.
    return {z(u'Z', 1380, 1511, 945), z(u'z', 1161, 1100, 661)};
}
} // namespace

// Each call reads the source file again. The job's output and the registered font therefore come
// from identical bytes.
QByteArray gameCopy(const GameFont &font)
{
    QByteArray bytes = readFile(font.source);
    // Only one role/file pair is redrawn, and it happens before renaming, because redrawGlyphs
    // works on the font as installed.
    if (font.role == QLatin1String("Merlin") && font.source.endsWith(QLatin1String("/Berenika-Bold.ttf")))
        bytes = redrawGlyphs(bytes, titleLetters(), font.source);
    return renameFontFamily(bytes, font.family, font.source);
}

QList<GameFont> readFontTable(const QString &dataDir)
{
    const QString table = dataDir + QStringLiteral("/fonts/fonts.tsv");
    const QList<QByteArray> lines = readFile(table).split('\n');
    QList<GameFont> fonts;
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Exactly five tab-separated fields in file order: file, role, package, source, family.
        // Trimming has already removed a trailing carriage return.
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 5)
            throw BuildError(QStringLiteral("%1:%2: expected file, role, package, source and family").arg(table).arg(n + 1));
        // GameFont's field order differs from the column order, which is why the indices are out
        // of sequence.
        GameFont font{f[0], f[1], f[4], f[2], f[3]};
        // A missing source is reported while the table is read, before any job exists, and the
        // message names the package.
        if (!QFileInfo::exists(font.source))
            throw BuildError(QStringLiteral("%1:%2: %3 is missing: install the Debian package %4 (scripts/install-deps.sh)")
                                 .arg(table)
                                 .arg(n + 1)
                                 .arg(font.source, font.package));
        fonts.append(font);
    }
    return fonts;
}

void addFontJobs(Builder &builder, const QList<GameFont> &fonts)
{
    for (const GameFont &font : fonts) {
        Job job;
        job.output = QStringLiteral("system/") + font.file;
        // The recipe text covers the format tag, the target family and the source's content hash,
        // so any of these changing yields a different recipe.
        job.recipe = "font 3\n" + font.family.toUtf8() + '\n' + hashBytes(readFile(font.source));
        // The lambda captures the GameFont by value, so the job does not depend on the list
        // outliving it.
        job.make = [font](const QString &out, const QString &) { writeFile(out, gameCopy(font)); };
        builder.add(std::move(job));
    }
}

void registerFonts(const QList<GameFont> &fonts)
{
    QByteArray all;
    for (const GameFont &font : fonts) {
        const QByteArray bytes = gameCopy(font);
        // The final hash is taken over the concatenation, so reordering the table changes it even
        // if no file changes.
        all += hashBytes(bytes);
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        const QStringList fams = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || fams.isEmpty())
            throw BuildError(font.source + QStringLiteral(": not a font file Qt can read"));
        // The first family Qt lists becomes the name gameFont asks for.
        families().insert(font.role, fams.first());
    }
    hashOfFonts() = hashBytes(all);
}

QFont gameFont(const QString &role, int pixelSize, bool bold)
{
    // An unknown role becomes the family name itself, leaving the choice of face to Qt's font
    // matching.
    QFont f(families().value(role, role));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QByteArray fontsHash() { return hashOfFonts(); }

} // namespace datagen
