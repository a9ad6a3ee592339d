#include "FontNames.h"

#include "Builder.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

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
        records.append({1, 0, 0, id, text.toLatin1()});
    }
    std::sort(records.begin(), records.end(), [](const NameRecord &a, const NameRecord &b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) < std::tie(b.platform, b.encoding, b.language, b.nameId);
    });
    QByteArray table;
    QByteArray strings;
    put16(table, 0);
    put16(table, quint16(records.size()));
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

QByteArray renameFontFamily(const QByteArray &font, const QString &family, const QString &fileName)
{
    if (font.size() < 12)
        throw BuildError(fileName + QStringLiteral(": not a font file"));
    const quint32 version = be32(font, 0);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        throw BuildError(fileName + QStringLiteral(": not a single TrueType or OpenType font"));
    const quint16 numTables = be16(font, 4);
    struct Table {
        quint32 tag;
        QByteArray data;
    };
    QList<Table> tables;
    bool hasName = false;
    for (int i = 0; i < numTables; ++i) {
        const qsizetype rec = 12 + 16 * i;
        if (rec + 16 > font.size())
            throw BuildError(fileName + QStringLiteral(": the table directory is cut short"));
        const quint32 tag = be32(font, rec);
        const qsizetype offset = be32(font, rec + 8);
        const qsizetype length = be32(font, rec + 12);
        if (offset + length > font.size())
            throw BuildError(fileName + QStringLiteral(": a table reaches past the end of the file"));
        QByteArray data = font.mid(offset, length);
        if (tag == 0x6E616D65 /* name */) {
            data = buildNameTable(data, family, fileName);
            hasName = true;
        }
        if (tag == 0x68656164 /* head */ && data.size() >= 12)
            set32(data, 8, 0);  // checkSumAdjustment is computed last
        tables.append({tag, data});
    }
    if (!hasName)
        throw BuildError(fileName + QStringLiteral(": the font has no name table"));

    QByteArray out = font.left(12);
    qsizetype offset = 12 + 16 * tables.size();
    QByteArray body;
    qsizetype headAt = -1;
    for (const Table &t : tables) {
        put32(out, t.tag);
        put32(out, checksum(t.data));
        put32(out, quint32(offset + body.size()));
        put32(out, quint32(t.data.size()));
        if (t.tag == 0x68656164)
            headAt = offset + body.size();
        body += t.data;
        while (body.size() % 4)
            body.append('\0');
    }
    out += body;
    if (headAt >= 0)
        set32(out, headAt + 8, 0xB1B0AFBAu - checksum(out));
    return out;
}

} // namespace datagen
