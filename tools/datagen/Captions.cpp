/*
 * read parses a tab-separated caption file into a map from key to one caption per language and
 * keeps the hash of its bytes. text looks a caption up and throws a BuildError for an unknown key
 * or language or an empty caption.
 */
#include "Captions.h"

#include "Builder.h"
#include "Texts.h"

namespace datagen {

Captions Captions::read(const QString &file)
{
    Captions c;
    c.m_file = file;
    const QByteArray bytes = readFile(file);
    c.m_hash = hashBytes(bytes);
    // Lines are cut at '\n' only; a CR left by CR LF endings goes with the trimming of the last
    // field. Reported line numbers are n + 1, counting from one.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = QString::fromUtf8(lines[n]);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        // For N languages a row needs exactly N + 1 tab-separated fields, empty ones included.
        if (fields.size() != languages().size() + 1)
            throw BuildError(QStringLiteral("%1:%2: expected a key and %3 captions, found %4 fields")
                                 .arg(file)
                                 .arg(n + 1)
                                 .arg(languages().size())
                                 .arg(fields.size()));
        const QString key = fields.takeFirst().trimmed();
        for (QString &f : fields)
            f = f.trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (c.m_rows.contains(key))
            throw BuildError(QStringLiteral("%1:%2: the key %3 is there twice").arg(file).arg(n + 1).arg(key));
        c.m_rows.insert(key, fields);
    }
    return c;
}

QString Captions::text(const QString &key, const QString &language) const
{
    const qsizetype i = languages().indexOf(language);
    const auto it = m_rows.find(key);
    if (it == m_rows.end() || i < 0 || it->at(i).isEmpty())
        throw BuildError(QStringLiteral("%1: no caption %2 for %3").arg(m_file, key, language));
    return it->at(i);
}

} // namespace datagen
