#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace datagen {

// The few words that pictures carry (titles, key names on the keys picture), in
// every language: data/pic/captions.tsv, one key a line followed by the seven
// languages in the order of languages(), separated by tabs. "\n" in a caption
// breaks the line.
class Captions {
public:
    static Captions read(const QString &file);
    // A BuildError names a key or language that has no caption.
    QString text(const QString &key, const QString &language) const;
    QByteArray hash() const { return m_hash; }

private:
    QString m_file;
    QHash<QString, QStringList> m_rows;
    QByteArray m_hash;
};

} // namespace datagen
