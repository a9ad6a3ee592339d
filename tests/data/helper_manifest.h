#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The manifest of the game data (data/manifest/*.tsv) and the built folder it describes.
namespace manifest {

const QStringList &languages();

struct Entry {
    QStringList fields;
    int line = 0;
};
// The entries of data/manifest/<name>.tsv (comment lines skipped); fails the test when unreadable.
QList<Entry> read(const QString &name);

// "<lang>\name" or "eng\zar_eng" to the relative paths it stands for ("<lang>" expands to every language).
QStringList expand(const QString &name);

QString sourceDir();  // ZP_SOURCE_DIR
QString gameDir();    // ZP_GAME_DIR, the built data folder

} // namespace manifest
