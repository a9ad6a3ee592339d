// Pictures whose content carries meaning, checked on the built files: the pyramid
// pictures show a chamber wherever the map and the result screen put the "X", the
// door picture has its doors where the result screen takes the clicks, the frame
// strips move, and the mental-arithmetic room's pictures let its black and red
// writing be read.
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

// The share of the pixels of an area that are darker (or, with brighter, lighter) than a grey level.
double share(const QImage &img, const QRect &area, int level, bool brighter)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += brighter ? qGray(img.pixel(x, y)) > level : qGray(img.pixel(x, y)) < level;
    return double(n) / (area.width() * area.height());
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

    // The mental-arithmetic room writes black questions and coloured answers over
    // zar402 (stretched over the room, so at its own size): every place where a
    // question, an answer box or an answer mark can stand, with the largest sideways
    // nudges of any task kind, is light; the strip of the red room title is dark.
    void headRoomLightUnderTasks_data()
    {
        QTest::addColumn<QRect>("area");
        const int questionTops[] = {118, 180, 242, 304, 366};
        const int editTops[] = {112, 174, 236, 298, 360};
        for (int row = 0; row < 5; ++row) {
            // Questions start at 34 and 297, nudged up to 30 px left (their leading blanks
            // keep the ink a few pixels further in) and run to their answer boxes.
            QTest::addRow("question %d", row + 1) << QRect(4, questionTops[row] - 2, 164, 28);
            QTest::addRow("question %d", row + 6) << QRect(267, questionTops[row] - 2, 167, 28);
            // Boxes at 187 and 453, nudged from -19 to +11, 70 wide; the marked answer runs on to 290 and 560.
            QTest::addRow("answer %d", row + 1) << QRect(168, editTops[row], 122, 40);
            QTest::addRow("answer %d", row + 6) << QRect(434, editTops[row], 126, 40);
        }
    }
    void headRoomLightUnderTasks()
    {
        QFETCH(QRect, area);
        const QImage img = picture(QStringLiteral("zar402"));
        QCOMPARE(img.size(), QSize(640, 480));
        QVERIFY2(luminance(img, area) > 185, qPrintable(QStringLiteral("mean grey %1").arg(luminance(img, area))));
        // Lines of the sheet may cross a place, but nothing dark enough to be taken for writing.
        QVERIFY2(share(img, area, 130, false) < 0.01, qPrintable(QStringLiteral("%1% dark").arg(100 * share(img, area, 130, false))));
    }
    void headRoomTitleOnDark()
    {
        const QImage img = picture(QStringLiteral("zar402"));
        const QRect title(66, 10, 500, 31);
        QVERIFY2(luminance(img, title) < 40, qPrintable(QStringLiteral("mean grey %1").arg(luminance(img, title))));
        QVERIFY2(share(img, title, 70, true) == 0, "light spots behind the room title");
        // The black boxes of the instruction line and the fixed-order notice sit on dark ground.
        QVERIFY2(luminance(img, QRect(140, 430, 397, 30)) < 45, "the notice's place is not dark");
    }

    // zar414 is thrown about under the red questions of the timed rooms: dark all over.
    void timedRoomReliefDark()
    {
        const QImage img = picture(QStringLiteral("zar414"));
        QCOMPARE(img.size(), QSize(460, 340));
        QVERIFY2(luminance(img, img.rect()) < 35, qPrintable(QStringLiteral("mean grey %1").arg(luminance(img, img.rect()))));
        // Red text (grey 76) must stand out over every part of it.
        QVERIFY2(share(img, img.rect(), 70, true) < 0.005, qPrintable(QStringLiteral("%1% as light as red text")
                                                                        .arg(100 * share(img, img.rect(), 70, true))));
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
