/*
 * Rewrites a single TrueType or OpenType font in memory. readTables copies each table out of the
 * directory, the public functions change some of them, and writeTables lays them out again with
 * fresh offsets, checksums and checkSumAdjustment. renameFontFamily rebuilds the name table around
 * a new family; redrawGlyphs replaces the outlines of drawn characters and adjusts hmtx, maxp,
 * loca and glyf to match. Any malformed or missing part throws a BuildError naming the file.
 */
#include "FontNames.h"

#include "Builder.h"

#include <QList>
#include <QtEndian>

#include <QHash>

#include <algorithm>
#include <climits>

namespace datagen {

namespace {
quint16 be16(const QByteArray &b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 be32(const QByteArray &b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }
void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}
void set32(QByteArray &b, qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); }

// This is the sum of big-endian 32-bit words, with the tail padded with zeros and wrapping at
// 2^32. Bytes 00 00 00 01 00 00 00 02 sum to 3, and a 5-byte table is summed as 8 bytes.
quint32 checksum(const QByteArray &b)
{
    QByteArray padded = b;
    while (padded.size() % 4)
        padded.append('\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += be32(padded, i);
    return sum;
}

struct NameRecord {
    quint16 platform, encoding, language, nameId;
    QByteArray text;
};

// Family (1), unique (3), full (4), PostScript (6), typographic family and
// subfamily (16, 17), compatible full (18), WWS names (21, 22): all spell the family.
bool namesFamily(quint16 id) { return id == 1 || id == 3 || id == 4 || id == 6 || (id >= 16 && id <= 18) || id == 21 || id == 22; }

// Keeps the records whose id does not spell the family and adds ids 1, 3, 4 and 6 twice: Windows
// Unicode (3, 1, 0x409) in UTF-16 and Macintosh (1, 0, 0) as Latin-1 bytes. For "Zar Sans" the
// PostScript name is "ZarSans" and the unique name is "ZarSans-Zarethon".
QByteArray buildNameTable(const QByteArray &old, const QString &family, const QString &where)
{
    if (old.size() < 6)
        throw BuildError(where + QStringLiteral(": the name table is cut short"));
    const quint16 count = be16(old, 2);
    const quint16 storage = be16(old, 4);
    QList<NameRecord> records;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * i;
        if (at + 12 > old.size())
            throw BuildError(where + QStringLiteral(": the name table is cut short"));
        NameRecord r{be16(old, at), be16(old, at + 2), be16(old, at + 4), be16(old, at + 6), {}};
        // A string's offset at +10 counts from the storage area given in the header; its length is
        // at +8.
        const qsizetype start = storage + be16(old, at + 10);
        const qsizetype len = be16(old, at + 8);
        if (start + len > old.size())
            throw BuildError(where + QStringLiteral(": a name reaches past its table"));
        r.text = old.mid(start, len);
        if (!namesFamily(r.nameId))
            records.append(r);
    }
    QString postscript = family;
    postscript.remove(QLatin1Char(' '));
    const QList<QPair<quint16, QString>> names{{1, family}, {3, postscript + QStringLiteral("-Zarethon")},
                                               {4, family}, {6, postscript}};
    for (const auto &[id, text] : names) {
        QByteArray utf16;
        for (const QChar c : text)
            put16(utf16, c.unicode());
        records.append({3, 1, 0x409, id, utf16});
        // toLatin1 turns letters outside Latin-1 into '?' in the Macintosh record.
        records.append({1, 0, 0, id, text.toLatin1()});
    }
    // The name table wants records ordered by platform, encoding, language and name id; the new
    // records were appended, so sorting places them.
    std::sort(records.begin(), records.end(), [](const NameRecord &a, const NameRecord &b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) < std::tie(b.platform, b.encoding, b.language, b.nameId);
    });
    QByteArray table;
    QByteArray strings;
    put16(table, 0);
    put16(table, quint16(records.size()));
    // Strings follow the records directly, so storage starts at 6 + 12 × count, for example 126
    // for 10 records; each string's offset is the running length, with no sharing.
    put16(table, quint16(6 + 12 * records.size()));
    for (const NameRecord &r : records) {
        put16(table, r.platform);
        put16(table, r.encoding);
        put16(table, r.language);
        put16(table, r.nameId);
        put16(table, quint16(r.text.size()));
        put16(table, quint16(strings.size()));
        strings += r.text;
    }
    return table + strings;
}
} // namespace

namespace {
struct Table {
    quint32 tag;
    QByteArray data;
};
constexpr quint32 tagOf(const char (&t)[5]) { return quint32(uchar(t[0])) << 24 | quint32(uchar(t[1])) << 16 | quint32(uchar(t[2])) << 8 | uchar(t[3]); }

// The header gives numTables at 4, and 16-byte directory entries from 12 hold the tag, checksum,
// offset (+8) and length (+12). A collection or any other version is rejected.
QList<Table> readTables(const QByteArray &font, const QString &fileName)
{
    if (font.size() < 12)
        throw BuildError(fileName + QStringLiteral(": not a font file"));
    const quint32 version = be32(font, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        throw BuildError(fileName + QStringLiteral(": not a single TrueType or OpenType font"));
    const quint16 numTables = be16(font, 4);
    QList<Table> tables;
    for (int i = 0; i < numTables; ++i) {
        const qsizetype rec = 12 + 16 * i;
        if (rec + 16 > font.size())
            throw BuildError(fileName + QStringLiteral(": the table directory is cut short"));
        const quint32 tag = be32(font, rec);
        const qsizetype offset = be32(font, rec + 8);
        const qsizetype length = be32(font, rec + 12);
        if (offset + length > font.size())
            throw BuildError(fileName + QStringLiteral(": a table reaches past the end of the file"));
        tables.append({tag, font.mid(offset, length)});
    }
    return tables;
}

QByteArray writeTables(const QByteArray &header, QList<Table> tables)
{
    // Of these header bytes only the search fields depend on the table count, and neither caller
    // adds or drops a table.
    QByteArray out = header.left(12);
    qsizetype offset = 12 + 16 * tables.size();
    QByteArray body;
    qsizetype headAt = -1;
    for (Table &t : tables) {
        if (t.tag == tagOf("head") && t.data.size() >= 12)
            set32(t.data, 8, 0);  // checkSumAdjustment is computed last
        put32(out, t.tag);
        put32(out, checksum(t.data));
        put32(out, quint32(offset + body.size()));
        put32(out, quint32(t.data.size()));
        if (t.tag == tagOf("head"))
            headAt = offset + body.size();
        body += t.data;
        // Each table starts on a 4-byte boundary, and the padding is not counted in the stored
        // length.
        while (body.size() % 4)
            body.append('\0');
    }
    out += body;
    if (headAt >= 0)
        set32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

Table *findTable(QList<Table> &tables, const char (&tag)[5], const QString &fileName)
{
    for (Table &t : tables)
        if (t.tag == tagOf(tag))
            return &t;
    throw BuildError(fileName + QStringLiteral(": the font has no %1 table").arg(QLatin1String(tag)));
}

// The glyph of a character through the Windows Unicode map (format 4); 0 if none.
quint16 glyphOf(const QByteArray &cmap, char16_t ch, const QString &fileName)
{
    const auto cut = [&] { return BuildError(fileName + QStringLiteral(": the character map is cut short")); };
    if (cmap.size() < 4)
        throw cut();
    const quint16 count = be16(cmap, 2);
    for (int i = 0; i < count; ++i) {
        if (4 + 8 * i + 8 > cmap.size())
            throw cut();
        // Encoding records are 8 bytes from offset 4 (platform, encoding, subtable offset); only
        // platform 3, encoding 1 with a format 4 subtable is searched.
        if (be16(cmap, 4 + 8 * i) != 3 || be16(cmap, 4 + 8 * i + 2) != 1)
            continue;
        const qsizetype s = be32(cmap, 4 + 8 * i + 4);
        if (s + 14 > cmap.size() || be16(cmap, s) != 4)
            continue;
        const int segments = be16(cmap, s + 6) / 2;
        // Format 4 keeps segCountX2 at +6, then endCode from +14, a 2-byte pad, and the startCode,
        // idDelta and idRangeOffset arrays.
        const qsizetype ends = s + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                        ranges = deltas + 2 * segments;
        if (ranges + 2 * segments > cmap.size())
            throw cut();
        for (int k = 0; k < segments; ++k) {
            if (ch > be16(cmap, ends + 2 * k) || ch < be16(cmap, starts + 2 * k))
                continue;
            const quint16 delta = be16(cmap, deltas + 2 * k);
            const quint16 range = be16(cmap, ranges + 2 * k);
            // The sum wraps at 65536: delta 0xFFE3 maps 'A' (0x41) to 0x10024, kept as glyph 36.
            if (range == 0)
                return quint16(ch + delta);
            // A nonzero idRangeOffset counts from its own slot into the glyph id array that
            // follows, and a zero entry found there means no glyph.
            const qsizetype at = ranges + 2 * k + range + 2 * (ch - be16(cmap, starts + 2 * k));
            if (at + 2 > cmap.size())
                throw cut();
            const quint16 g = be16(cmap, at);
            return g ? quint16(g + delta) : 0;
        }
    }
    return 0;
}

// Builds a simple glyph from the contour count, bounding box, last point index of each contour, an
// empty instruction list, one flag byte per point and then the x and y deltas. Contours of 4 and 3
// points give end indices 3 and 6, and xMin is handed back for hmtx.
QByteArray encodeGlyph(const QList<GlyphContour> &contours, qint16 &xMin)
{
    qint16 x0 = SHRT_MAX, y0 = SHRT_MAX, x1 = SHRT_MIN, y1 = SHRT_MIN;
    for (const GlyphContour &c : contours)
        for (const GlyphPoint &p : c) {
            x0 = std::min<qint16>(x0, p.x), x1 = std::max<qint16>(x1, p.x);
            y0 = std::min<qint16>(y0, p.y), y1 = std::max<qint16>(y1, p.y);
        }
    xMin = x0;
    QByteArray g;
    put16(g, quint16(contours.size()));
    for (quint16 v : {quint16(x0), quint16(y0), quint16(x1), quint16(y1)})
        put16(g, v);
    int points = 0;
    for (const GlyphContour &c : contours)
        put16(g, quint16((points += int(c.size())) - 1));
    put16(g, 0);  // no hinting: the old glyph's instructions name points that are gone
    for (const GlyphContour &c : contours)
        for (const GlyphPoint &p : c)
            g.append(char(p.onCurve ? 1 : 0));  // coordinates as 16-bit deltas
    for (const bool xs : {true, false}) {
        // Deltas run from the previous point across all contours and start at 0: x values 10, 30
        // and 25 are written as 10, 20 and -5.
        qint16 last = 0;
        for (const GlyphContour &c : contours)
            for (const GlyphPoint &p : c) {
                const qint16 v = xs ? p.x : p.y;
                put16(g, quint16(qint16(v - last)));
                last = v;
            }
    }
    return g;
}
} // namespace

QByteArray renameFontFamily(const QByteArray &font, const QString &family, const QString &fileName)
{
    QList<Table> tables = readTables(font, fileName);
    bool hasName = false;
    for (Table &t : tables)
        if (t.tag == tagOf("name")) {
            t.data = buildNameTable(t.data, family, fileName);
            hasName = true;
        }
    if (!hasName)
        throw BuildError(fileName + QStringLiteral(": the font has no name table"));
    return writeTables(font, tables);
}

QByteArray redrawGlyphs(const QByteArray &font, const QList<GlyphDrawing> &drawings, const QString &fileName)
{
    QList<Table> tables = readTables(font, fileName);
    Table *head = findTable(tables, "head", fileName);
    Table *maxp = findTable(tables, "maxp", fileName);
    Table *hhea = findTable(tables, "hhea", fileName);
    Table *hmtx = findTable(tables, "hmtx", fileName);
    Table *loca = findTable(tables, "loca", fileName);
    Table *glyf = findTable(tables, "glyf", fileName);
    const QByteArray &cmap = findTable(tables, "cmap", fileName)->data;
    // These sizes cover the fields read: indexToLocFormat at 50 in head, numGlyphs, maxPoints and
    // maxContours at 4, 6 and 8 in maxp, and numberOfHMetrics at 34 in hhea.
    if (head->data.size() < 54 || maxp->data.size() < 10 || hhea->data.size() < 36)
        throw BuildError(fileName + QStringLiteral(": a header table is cut short"));
    const bool longOffsets = be16(head->data, 50) != 0;
    const int glyphs = be16(maxp->data, 4);
    const int metrics = be16(hhea->data, 34);
    // loca has one entry more than there are glyphs, and hmtx has 4-byte pairs for the first
    // metrics glyphs and 2-byte bearings for the rest, so 10 glyphs with 8 metrics need 36 bytes.
    if (loca->data.size() < (glyphs + 1) * (longOffsets ? 4 : 2) || hmtx->data.size() < 4 * metrics + 2 * (glyphs - metrics))
        throw BuildError(fileName + QStringLiteral(": the glyph index is cut short"));
    const auto offsetOf = [&](int g) -> qsizetype {
        return longOffsets ? be32(loca->data, 4 * g) : 2 * qsizetype(be16(loca->data, 2 * g));
    };

    QHash<int, QByteArray> replaced;
    int maxPoints = be16(maxp->data, 6), maxContours = be16(maxp->data, 8);
    for (const GlyphDrawing &d : drawings) {
        const quint16 g = glyphOf(cmap, d.character, fileName);
        // A character the map lacks, or a glyph id at or past numGlyphs, stops the build.
        if (g == 0 || g >= glyphs)
            throw BuildError(fileName + QStringLiteral(": the font has no glyph for %1").arg(QChar(d.character)));
        qint16 xMin = 0;
        // Two drawings that land on the same glyph leave the later outline.
        replaced.insert(g, encodeGlyph(d.contours, xMin));
        // The left side bearing must agree with the new outline, or the letter shifts.
        const qsizetype lsb = g < metrics ? 4 * g + 2 : 4 * metrics + 2 * (g - metrics);
        // With 8 metrics, glyph 3's bearing is at byte 14 and glyph 9's at byte 34.
        qToBigEndian(quint16(xMin), hmtx->data.data() + lsb);
        int points = 0;
        for (const GlyphContour &c : d.contours)
            points += int(c.size());
        maxPoints = std::max(maxPoints, points);
        maxContours = std::max(maxContours, int(d.contours.size()));
    }
    // Only maxp version 1.0 has the point and contour fields, so nothing is written for another
    // version.
    if (be32(maxp->data, 0) == 0x00010000 && maxp->data.size() >= 10) {
        qToBigEndian(quint16(maxPoints), maxp->data.data() + 6);
        qToBigEndian(quint16(maxContours), maxp->data.data() + 8);
    }

    QByteArray newGlyf;
    QByteArray newLoca;
    // The loop runs to glyphs inclusive to write the closing loca entry, which marks the end of
    // the last glyph, and then stops.
    for (int g = 0; g <= glyphs; ++g) {
        if (longOffsets)
            put32(newLoca, quint32(newGlyf.size()));
        else if (newGlyf.size() / 2 > 0xFFFF)
            throw BuildError(fileName + QStringLiteral(": the glyphs outgrow the short glyph index"));
        else
            put16(newLoca, quint16(newGlyf.size() / 2));
        if (g == glyphs)
            break;
        const qsizetype from = offsetOf(g), to = offsetOf(g + 1);
        if (from > to || to > glyf->data.size())
            throw BuildError(fileName + QStringLiteral(": a glyph reaches past its table"));
        newGlyf += replaced.contains(g) ? replaced.value(g) : glyf->data.mid(from, to - from);
        while (newGlyf.size() % 4)
            newGlyf.append('\0');
    }
    // head keeps its indexToLocFormat because loca is rewritten in the same form; writeTables then
    // recomputes the checksums.
    loca->data = newLoca;
    glyf->data = newGlyf;
    return writeTables(font, tables);
}

} // namespace datagen
