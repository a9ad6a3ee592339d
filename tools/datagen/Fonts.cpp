#include "Fonts.h"

#include "Builder.h"
#include "FontNames.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

namespace datagen {

namespace {
QHash<QString, QString> &families()
{
    static QHash<QString, QString> map;
    return map;
}
QByteArray &hashOfFonts()
{
    static QByteArray h;
    return h;
}
} // namespace

QByteArray gameCopy(const GameFont &font)
{
    return renameFontFamily(readFile(font.source), font.family, font.source);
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
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 5)
            throw BuildError(QStringLiteral("%1:%2: expected file, role, package, source and family").arg(table).arg(n + 1));
        GameFont font{f[0], f[1], f[4], f[2], f[3]};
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
        job.recipe = "font 2\n" + font.family.toUtf8() + '\n' + hashBytes(readFile(font.source));
        job.make = [font](const QString &out, const QString &) { writeFile(out, gameCopy(font)); };
        builder.add(std::move(job));
    }
}

void registerFonts(const QList<GameFont> &fonts)
{
    QByteArray all;
    for (const GameFont &font : fonts) {
        const QByteArray bytes = gameCopy(font);
        all += hashBytes(bytes);
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        const QStringList fams = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || fams.isEmpty())
            throw BuildError(font.source + QStringLiteral(": not a font file Qt can read"));
        families().insert(font.role, fams.first());
    }
    hashOfFonts() = hashBytes(all);
}

QFont gameFont(const QString &role, int pixelSize, bool bold)
{
    QFont f(families().value(role, role));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QByteArray fontsHash() { return hashOfFonts(); }

} // namespace datagen
