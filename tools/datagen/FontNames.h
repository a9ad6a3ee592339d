#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace datagen {

// A copy of an OpenType or TrueType font whose family is called `family`: the
// naming records (family, full, unique and PostScript names) are replaced, every
// other record (copyright, licence, designer) and every other table is kept, and
// the checksums are made anew. The game's check for a font "already among the
// system's fonts" compares family names, so the copies in system/ must not carry
// the family names of the Debian packages they come from.
// A BuildError names a file that is not a single sfnt font.
QByteArray renameFontFamily(const QByteArray &font, const QString &family, const QString &fileName);

// One point of a TrueType outline, in font units; off the curve is a quadratic control point.
struct GlyphPoint {
    qint16 x, y;
    bool onCurve = true;
};
using GlyphContour = QList<GlyphPoint>;
struct GlyphDrawing {
    char16_t character;
    QList<GlyphContour> contours;
};

// A copy of a TrueType font in which the glyphs of the given characters have new
// outlines (unhinted; advances kept, side bearings following the outline). A
// BuildError names a file that is not a TrueType font or lacks one of the characters.
QByteArray redrawGlyphs(const QByteArray &font, const QList<GlyphDrawing> &drawings, const QString &fileName);

} // namespace datagen
