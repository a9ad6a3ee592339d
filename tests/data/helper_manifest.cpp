/*
 * Reads the tab-separated manifest files of the source tree and turns their names into paths
 * relative to the built folder, using the two folders named by environment variables and the fixed
 * list of seven languages. read keeps only data lines, each with its line number for failure
 * messages, and expand turns one "<lang>" name into one path per language.
 */
#include "helper_manifest.h"

#include <QFile>
#include <QTest>

namespace manifest {

const QStringList &languages()
{
    static const QStringList langs{QStringLiteral("swe"), QStringLiteral("dan"), QStringLiteral("nor"),
                                   QStringLiteral("eng"), QStringLiteral("ger"), QStringLiteral("fre"),
                                   QStringLiteral("isl")};
    return langs;
}

QString sourceDir() { return qEnvironmentVariable("ZP_SOURCE_DIR"); }
QString gameDir() { return qEnvironmentVariable("ZP_GAME_DIR"); }

QList<Entry> read(const QString &name)
{
    QList<Entry> entries;
    QFile f(sourceDir() + QStringLiteral("/data/manifest/") + name + QStringLiteral(".tsv"));
    if (!f.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read %1").arg(f.fileName())), __FILE__, __LINE__);
        return entries;
    }
    int n = 0;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        // n counts every line, blank and comment lines included, so Entry::line matches the line
        // number a text editor shows for the same tsv line.
        ++n;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        entries.append({line.split(QLatin1Char('\t')), n});
    }
    return entries;
}

QStringList expand(const QString &name)
{
    // Backslashes become '/', so "eng\zar_eng" gives "eng/zar_eng", the form builtFiles produces.
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.contains(QStringLiteral("<lang>")))
        return {path};
    QStringList all;
    for (const QString &lang : languages())
        all << QString(path).replace(QStringLiteral("<lang>"), lang);
    return all;
}

} // namespace manifest
