#pragma once
#include <QFont>
#include <QList>
#include <QString>

namespace datagen {

class Builder;

struct GameFont {
    QString file;     // name in system/, e.g. "head.ttf"
    QString role;     // the family name the screens ask for, e.g. "Head"
    QString family;   // the family the game's copy carries, one no system font has
    QString package;  // the Debian package that installs it
    QString source;   // the installed file
};

// data/fonts/fonts.tsv; a BuildError names a malformed line or a font file that
// is not installed (with the package to install).
QList<GameFont> readFontTable(const QString &dataDir);
// The font as the game gets it: the Debian file, its family renamed.
QByteArray gameCopy(const GameFont &font);
void addFontJobs(Builder &builder, const QList<GameFont> &fonts);

// Registers the fonts for drawing the pictures; after it, gameFont("Head", 23)
// gives the face that the game shows under that name.
void registerFonts(const QList<GameFont> &fonts);
QFont gameFont(const QString &role, int pixelSize, bool bold = false);
// The fonts' files' contents hashed: lettering on pictures depends on them.
QByteArray fontsHash();

} // namespace datagen
