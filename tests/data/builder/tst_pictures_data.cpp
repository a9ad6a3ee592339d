// Pictures whose content carries meaning, checked on the built files: the pyramid
// pictures show a chamber wherever the map and the result screen put the "X", the
// door picture has its doors where the result screen takes the clicks, and the
// frame strips move.
#include "Fonts.h"
#include "Pyramid.h"

#include <QImage>
#include <QTest>

using namespace datagen;

namespace {
QImage picture(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/pic/") + name + QStringLiteral(".bmp"));
}

double luminance(const QImage &img, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(img.pixel(x, y));
    return sum / (area.width() * area.height());
}

bool lapis(QRgb c) { return qBlue(c) > qRed(c) + 25; }
bool warm(QRgb c) { return qRed(c) > 120 && qBlue(c) < qRed(c) * 0.42; }
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerFonts(readFontTable(qEnvironmentVariable("ZP_SOURCE_DIR") + QStringLiteral("/data")));
    }

    void chamberUnderEveryX_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("map");
        QTest::addColumn<int>("litFrom");
        QTest::addColumn<int>("litTo");
        QTest::newRow("zar211 map") << "zar211" << true << 0 << -1;
        QTest::newRow("zar211a result") << "zar211a" << false << 0 << -1;
        QTest::newRow("zar352a low rooms lit") << "zar352a" << false << 1 << 19;
        QTest::newRow("zar353 middle rooms lit") << "zar353" << false << 20 << 39;
        QTest::newRow("zar354 high rooms lit") << "zar354" << false << 40 << 64;
    }
    void chamberUnderEveryX()
    {
        QFETCH(QString, name);
        QFETCH(bool, map);
        QFETCH(int, litFrom);
        QFETCH(int, litTo);
        const QImage img = picture(name);
        QCOMPARE(img.size(), QSize(640, 480));
        const PyramidView view = map ? PyramidView::Map : PyramidView::Result;
        for (int room = firstRoom; room <= lastRoom; ++room) {
            const QPointF c = roomCentre(view, room);
            const bool golden = room == lastRoom || (room >= litFrom && room <= litTo);
            // Below the room's number, inside the chamber.
            for (int dx : {-4, 0, 4}) {
                const QRgb px = img.pixel(int(c.x()) + dx, int(c.y()) + 8);
                QVERIFY2(golden ? warm(px) : lapis(px),
                         qPrintable(QStringLiteral("%1: no chamber under the X of room %2 at (%3, %4): rgb %5 %6 %7")
                                        .arg(name)
                                        .arg(room)
                                        .arg(int(c.x()) + dx)
                                        .arg(int(c.y()) + 8)
                                        .arg(qRed(px))
                                        .arg(qGreen(px))
                                        .arg(qBlue(px))));
            }
            // and stone, not another chamber, 24 pixels above it.
            if (room < lastRoom)
                QVERIFY2(!lapis(img.pixel(int(c.x()), int(c.y()) - 24)) || room >= 57,
                         qPrintable(QStringLiteral("%1: chambers run together above room %2").arg(name).arg(room)));
        }
    }

    void doorsWhereTheClicksAre()
    {
        const QImage img = picture(QStringLiteral("zar351"));
        QCOMPARE(img.size(), QSize(640, 480));
        // The openings fill the click regions of door 1 (x 221..299) and door 2 (x 341..419) above y 300.
        const QRect door1(221, 100, 79, 200);
        const QRect door2(341, 100, 79, 200);
        QVERIFY2(luminance(img, door1) < 45, "door 1 is not a dark opening");
        QVERIFY2(luminance(img, door2) < 45, "door 2 is not a dark opening");
        // Between the doors and beside them is wall, where a click chooses nothing.
        QVERIFY2(luminance(img, QRect(312, 120, 18, 170)) > 70, "no wall between the doors");
        QVERIFY2(luminance(img, QRect(120, 210, 80, 80)) > 70, "no wall left of door 1");
        QVERIFY2(luminance(img, QRect(440, 210, 80, 80)) > 70, "no wall right of door 2");
    }

    void stripsMove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<int>("frames");
        QTest::newRow("ALogo") << "ALogo" << 100 << 32;
        QTest::newRow("torch") << "torch" << 81 << 8;
        QTest::newRow("zar407") << "zar407" << 100 << 8;
        QTest::newRow("zar4151") << "zar4151" << 100 << 4;
        QTest::newRow("zar41513") << "zar41513" << 100 << 4;
    }
    void stripsMove()
    {
        QFETCH(QString, name);
        QFETCH(int, frameWidth);
        QFETCH(int, frames);
        const QImage strip = picture(name);
        QCOMPARE(strip.width(), frameWidth * frames);
        for (int f = 0; f + 1 < frames; ++f) {
            const QImage a = strip.copy(f * frameWidth, 0, frameWidth, strip.height());
            const QImage b = strip.copy((f + 1) * frameWidth, 0, frameWidth, strip.height());
            QVERIFY2(a != b, qPrintable(QStringLiteral("%1: frames %2 and %3 are the same").arg(name).arg(f).arg(f + 1)));
        }
    }

    // The sand in the upper glass runs out tick by tick.
    void hourglassEmpties()
    {
        int previous = 1 << 30;
        for (int tick = 1; tick <= 14; ++tick) {
            const QImage frame = picture(QStringLiteral("zar415%1").arg(tick)).copy(0, 0, 100, 227);
            int sand = 0;
            for (int y = 22; y < 105; ++y)
                for (int x = 20; x < 80; ++x)
                    sand += qRed(frame.pixel(x, y)) > 180 && qBlue(frame.pixel(x, y)) < 150 ? 1 : 0;
            QVERIFY2(sand < previous, qPrintable(QStringLiteral("tick %1 has no less sand above than tick %2").arg(tick).arg(tick - 1)));
            previous = sand;
        }
        QCOMPARE(previous, 0);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures_data.moc"
