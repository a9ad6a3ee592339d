/*
 * Tests controls::Transition, which gives each pixel of an area the step at which it changes from
 * the old picture to the new. Its advance() paints a range of steps onto a canvas. The helper
 * after() runs a black-to-white transition in two calls, the way a running box paints frame by
 * frame. The tests check step counts for each type and size, the geometry of the centre and wipe
 * patterns, the blend values of fade and flash, and that every type ends on the new picture and is
 * mixed half way. They also check that steps past the end change nothing and that no two types
 * paint the same images.
 */
#include "controls/Transition.h"

#include <QTest>
#include <set>

Q_DECLARE_METATYPE(TTransType)

namespace {
QImage filled(QSize s, QRgb c)
{
    QImage img(s, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// The picture after `steps` steps of a transition from black to white.
QImage after(TTransType type, QSize area, int size, int steps)
{
    const controls::Transition t(type, area, size);
    const QImage from = filled(area, qRgb(0, 0, 0));
    const QImage to = filled(area, qRgb(255, 255, 255));
    QImage canvas = from;
    // In two goes, as a running box does it frame by frame.
    t.advance(canvas, from, to, 0, steps / 2);
    t.advance(canvas, from, to, steps / 2, steps);
    return canvas;
}
} // namespace

class TestTransition : public QObject {
    Q_OBJECT
private slots:
    void stepCounts_data();
    void stepCounts();
    void horzFrCenterOpensFromTheCentreLine();
    void wipeLeftStartsAtTheRightEdge();
    void fadeBlendsEvenly();
    void everyPatternEndsOnTheNewPicture_data();
    void everyPatternEndsOnTheNewPicture();
    void patternsDifferFromEachOther();
};

void TestTransition::stepCounts_data()
{
    QTest::addColumn<TTransType>("type");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("steps");
    // A width of 70 gives 36 centre-out steps: columns 35 down to 0, each with its mirror, and a
    // width of 71 gives the same count. Flash always takes 64 steps. Fade takes 256 / Size steps:
    // 64 at 4 and 16 at 16. Blinds take Size steps. Wipes take one step per column or row.
    QTest::newRow("hover box opens from the centre") << ttHorzFrCenter << QSize(70, 30) << 4 << 36;
    QTest::newRow("odd width") << ttHorzFrCenter << QSize(71, 30) << 4 << 36;
    QTest::newRow("flash steps of 4 whatever the size") << ttflash << QSize(52, 70) << 30 << 64;
    QTest::newRow("fade in steps of Size") << ttFade << QSize(400, 300) << 4 << 64;
    QTest::newRow("coarse fade") << ttFade << QSize(400, 300) << 16 << 16;
    QTest::newRow("blinds as deep as Size") << ttHorzBlinds << QSize(416, 336) << 17 << 17;
    QTest::newRow("wipe a column at a time") << ttWipeLeft << QSize(293, 300) << 4 << 293;
    QTest::newRow("wipe down a row at a time") << ttWipeDown << QSize(293, 300) << 4 << 300;
}

void TestTransition::stepCounts()
{
    QFETCH(TTransType, type);
    QFETCH(QSize, area);
    QFETCH(int, size);
    QTEST(controls::Transition(type, area, size).stepCount(), "steps");
}

void TestTransition::horzFrCenterOpensFromTheCentreLine()
{
    const controls::Transition t(ttHorzFrCenter, QSize(70, 10), 4);
    // Step k copies the full-height columns d and 70 - d, d = 35 - k.
    for (int k = 0; k < 36; ++k) {
        const int d = 35 - k;
        QCOMPARE(t.stepOf(d, 0), k);
        QCOMPARE(t.stepOf(d, 9), k);
        if (70 - d < 70)
            QCOMPARE(t.stepOf(70 - d, 5), k);
    }
    // Half way: the middle is new, the edges old.
    const QImage half = after(ttHorzFrCenter, QSize(70, 10), 4, 18);
    QCOMPARE(half.pixel(35, 5), qRgb(255, 255, 255));
    QCOMPARE(half.pixel(18, 5), qRgb(255, 255, 255));
    QCOMPARE(half.pixel(17, 5), qRgb(0, 0, 0));
    QCOMPARE(half.pixel(69, 5), qRgb(0, 0, 0));
}

void TestTransition::wipeLeftStartsAtTheRightEdge()
{
    // Wipe left starts at the rightmost column, 19, and wipe down starts at row 0.
    const QImage first = after(ttWipeLeft, QSize(20, 5), 4, 1);
    QCOMPARE(first.pixel(19, 2), qRgb(255, 255, 255));
    QCOMPARE(first.pixel(18, 2), qRgb(0, 0, 0));
    const QImage down = after(ttWipeDown, QSize(20, 5), 4, 1);
    QCOMPARE(down.pixel(7, 0), qRgb(255, 255, 255));
    QCOMPARE(down.pixel(7, 1), qRgb(0, 0, 0));
}

void TestTransition::fadeBlendsEvenly()
{
    // A quarter of the way through the fade, 16 of 64 steps, every pixel is 255 * 16 / 64 = 63.75,
    // truncated to 63. Flash at Size 40 still has 64 steps, so 32 steps give 127.
    const QImage quarter = after(ttFade, QSize(8, 8), 4, 16);
    QCOMPARE(qRed(quarter.pixel(3, 3)), 63);
    QCOMPARE(quarter.pixel(0, 0), quarter.pixel(7, 7));
    const QImage flash = after(ttflash, QSize(8, 8), 40, 32);
    QCOMPARE(qGreen(flash.pixel(3, 3)), 127);
}

void TestTransition::everyPatternEndsOnTheNewPicture_data()
{
    QTest::addColumn<TTransType>("type");
    // One data row per transition type, named by transTypeName.
    for (int i = 0; i < transTypeCount; ++i)
        QTest::newRow(controls::transTypeName(TTransType(i))) << TTransType(i);
}

void TestTransition::everyPatternEndsOnTheNewPicture()
{
    QFETCH(TTransType, type);
    const QSize area(64, 48);
    const controls::Transition t(type, area, 4);
    QVERIFY(t.stepCount() >= 4);
    QCOMPARE(after(type, area, 4, t.stepCount()), filled(area, qRgb(255, 255, 255)));
    // Half way it is a real mix of the two.
    const QImage half = after(type, area, 4, t.stepCount() / 2);
    QVERIFY(half != filled(area, qRgb(0, 0, 0)));
    QVERIFY(half != filled(area, qRgb(255, 255, 255)));
    // Steps beyond the end change nothing; an area of one pixel works too.
    QImage canvas = filled(area, qRgb(255, 255, 255));
    // The canvas starts white and is advanced with different pictures from the last step onward.
    // It must come out unchanged.
    t.advance(canvas, filled(area, 0), filled(area, qRgb(9, 9, 9)), t.stepCount(), t.stepCount() + 10);
    QCOMPARE(canvas, filled(area, qRgb(255, 255, 255)));
    QCOMPARE(after(type, QSize(1, 1), 4, 1000), filled(QSize(1, 1), qRgb(255, 255, 255)));
}

void TestTransition::patternsDifferFromEachOther()
{
    const QSize area(64, 48);
    std::set<QByteArray> seen;
    for (int i = 0; i < transTypeCount; ++i) {
        const TTransType type = TTransType(i);
        if (type == ttFade)
            continue; // the flash's own blend, only in steps of another size
        const controls::Transition t(type, area, 4);
        // A third and two thirds of the way (two-pass patterns share their first pass).
        QByteArray bytes;
        for (int part : {1, 2}) {
            // max(1, ...) makes even a short pattern take at least one step. Both samples' bytes
            // are joined into one key per type.
            const QImage img = after(type, area, 4, std::max(1, t.stepCount() * part / 3));
            bytes += QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
        }
        // insert() returns false when another type already produced the same bytes.
        QVERIFY2(seen.insert(bytes).second, controls::transTypeName(type));
    }
}

QTEST_MAIN(TestTransition)
#include "tst_transition.moc"
