// The three game fonts of the built data folder: each loads, and each has a glyph
// for every letter and sign that the texts of the seven languages use.
#include "helper_manifest.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void glyphs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Head") << "head.ttf";
        QTest::newRow("Merlin") << "merlinn.ttf";
        QTest::newRow("DomCasual BT") << "tt0604M_.ttf";
    }
    void glyphs()
    {
        QFETCH(QString, file);
        const QString path = manifest::gameDir() + QStringLiteral("/system/") + file;
        // The game refuses a font whose family the system already has ("Fonten finns
        // globalt"): the copy must carry a family of its own.
        const QString family = QRawFont(path, 12).familyName();
        QVERIFY2(!family.isEmpty(), qPrintable(path + QStringLiteral(" has no family name")));
        QVERIFY2(!QFontDatabase::families().contains(family, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("the system has the family %1 of %2 already").arg(family, file)));
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY2(id >= 0, qPrintable(path + QStringLiteral(" does not load")));
        QVERIFY(!QFontDatabase::applicationFontFamilies(id).isEmpty());
        const QRawFont font(path, 24);
        QVERIFY(font.isValid());
        // Swedish, Danish, Norwegian, English, German, French, Icelandic; digits and the
        // signs the texts use (French and German quotes, dashes, the euro sign).
        const QString letters = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
            "åäöÅÄÖæøÆØéèêëàâçîïôûüùÿœÉÈÊËÀÂÇÎÏÔÛÜÙŸŒßðþýúíóáÐÞÝÚÍÓÁ"
            ".,:;!?-+=/()%'\"«»–—…€×’‘“”„");
        QString missing;
        for (const QChar c : letters)
            if (!font.supportsCharacter(c))
                missing += c;
        QVERIFY2(missing.isEmpty(), qPrintable(file + QStringLiteral(" has no glyph for: ") + missing));
        QFontDatabase::removeApplicationFont(id);
    }

    // The title face's Z and z must not read as a 2 ("2ARETHON"): their top ends in a
    // square corner, where the 2 (and the face's own Z) rounds off.
    void titleZ()
    {
        const QRawFont font(manifest::gameDir() + QStringLiteral("/system/merlinn.ttf"), 200);
        QVERIFY(font.isValid());
        const auto squareTopRight = [&](QChar c) {
            const QList<quint32> glyph = font.glyphIndexesForString(QString(c));
            const QPainterPath outline = font.pathForGlyph(glyph.value(0));
            const QRectF box = outline.boundingRect();
            return !box.isEmpty() && outline.contains(box.topRight() + QPointF(-0.03 * box.width(), 0.03 * box.height()));
        };
        QVERIFY(squareTopRight(QLatin1Char('Z')));
        QVERIFY(squareTopRight(QLatin1Char('z')));
        QVERIFY(!squareTopRight(QLatin1Char('2')));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts_data.moc"
