/*
 * Tests THemisphereButton, a round button whose dome image (imageOut) is rendered into a cache. A
 * property change invalidates the cache, and the image is clipped by an elliptical mask. Shading,
 * bevels, transparency and glyphs are checked on imageOut and imageMask pixels rather than on
 * screen grabs. Mouse events check the pressed look, that clicks count only on the dome, and how
 * down states interact within a group.
 */
#include "controls/Hemibtn.h"
#include "helper_controls.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Summing the unpremultiplied channels compares colour regardless of alpha; the result runs from 0
// to 765.
int brightness(QRgb px)
{
    const QRgb c = qUnpremultiply(px);
    return qRed(c) + qGreen(c) + qBlue(c);
}
} // namespace

class TestHemisphereButton : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void defaults();
    void domeIsRenderedOncePerChange();
    void domeIsLitFromUpperLeft();
    void bevelsAndTransparentFace();
    void pressedLook();
    void clicksCountOnTheDomeOnly();
    void groups_data();
    void groups();
    void glyphOnTheFace();
    void disabledLooksGrey();
};

void TestHemisphereButton::defaults()
{
    THemisphereButton b;
    QCOMPARE(b.size(), QSize(60, 60));
    QVERIFY(b.faceShaded());
    QVERIFY(!b.faceTransparent());
    QCOMPARE(b.attenControl(), 1.0);
    QCOMPARE(b.bevelOuter(), hbRaised);
    QCOMPARE(b.bevelInner(), hbNone);
    QCOMPARE(b.borderStyle(), bsSingle);
    QCOMPARE(b.numGlyphs(), 1);
    QCOMPARE(b.glyphIndex(), 1);
    QVERIFY(!b.down());
    QCOMPARE(b.groupIndex(), 0);
    QVERIFY(!b.allowAllUp());
}

void TestHemisphereButton::domeIsRenderedOncePerChange()
{
    THemisphereButton b;
    b.resize(80, 80);
    b.setCaption(QStringLiteral("START"));
    // The cache is not valid until the first paint.
    QVERIFY(!b.glyphValid());
    helper::render(&b);
    QVERIFY(b.glyphValid());
    // cacheKey identifies the image data, so an unchanged key across renders means the dome was
    // not redrawn.
    const qint64 first = b.imageOut().cacheKey();
    helper::render(&b);
    helper::render(&b);
    QCOMPARE(b.imageOut().cacheKey(), first);
    b.setFaceColor(QColor(200, 150, 40));
    // A property change invalidates the cache again.
    QVERIFY(!b.glyphValid());
    helper::render(&b);
    QVERIFY(b.imageOut().cacheKey() != first);
    const qint64 second = b.imageOut().cacheKey();
    helper::render(&b);
    QCOMPARE(b.imageOut().cacheKey(), second);
    b.resize(90, 90);
    // Reading imageOut right after the resize already gives the new size, so the image is rebuilt
    // on demand.
    QCOMPARE(b.imageOut().size(), QSize(90, 90));
}

void TestHemisphereButton::domeIsLitFromUpperLeft()
{
    THemisphereButton b;
    b.resize(100, 100);
    b.setFaceColor(QColor(180, 120, 40));
    const QImage &shaded = b.imageOut();
    // The upper-left point must beat the lower-right one by more than 60 of the 765 possible.
    QVERIFY(brightness(shaded.pixel(35, 35)) > brightness(shaded.pixel(65, 65)) + 60);
    // (84, 50) lies near the right rim of the 100-pixel dome, away from the upper-left light.
    const int rimNormal = brightness(b.imageOut().pixel(84, 50));
    b.setAttenControl(4.0); // a steeper fall-off: darker away from the light
    QVERIFY(brightness(b.imageOut().pixel(84, 50)) < rimNormal);
    b.setFaceShaded(false);
    const QImage &flat = b.imageOut();
    // Without shading the face is one flat colour, exactly the face colour.
    QCOMPARE(flat.pixel(35, 35), flat.pixel(65, 65));
    QCOMPARE(QColor(flat.pixel(50, 50)), QColor(180, 120, 40));
}

void TestHemisphereButton::bevelsAndTransparentFace()
{
    THemisphereButton b;
    b.resize(100, 100);
    b.setBevelWidth(6);
    b.setBorderStyle(bsNone);
    // Points in the outer ring, upper left and lower right.
    const QPoint ul(50 - 33, 50 - 33), lr(50 + 32, 50 + 32);
    b.setBevelOuter(hbRaised);
    QVERIFY(brightness(b.imageOut().pixel(ul)) > brightness(b.imageOut().pixel(lr)));
    b.setBevelOuter(hbLowered);
    QVERIFY(brightness(b.imageOut().pixel(ul)) < brightness(b.imageOut().pixel(lr)));
    // The mask is clear at the corner outside the ellipse and opaque at the centre.
    QCOMPARE(qAlpha(b.imageMask().pixel(0, 0)), 0);
    QCOMPARE(qAlpha(b.imageMask().pixel(50, 50)), 255);
    b.setFaceTransparent(true);
    // A transparent face leaves the centre see-through.
    QCOMPARE(qAlpha(b.imageOut().pixel(50, 50)), 0);
    QVERIFY(qAlpha(b.imageOut().pixel(ul)) > 0); // the ring is still drawn
}

void TestHemisphereButton::pressedLook()
{
    THemisphereButton b;
    b.resize(80, 80);
    const QImage up = b.imageOut();
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(b.drawnPressed());
    QVERIFY(b.imageOut() != up);
    QTest::mouseMove(&b, QPoint(1, 1)); // off the dome: up again while still held
    QVERIFY(!b.drawnPressed());
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!b.drawnPressed());
    // A release off the dome leaves the image exactly as it was before the press.
    QCOMPARE(b.imageOut(), up);
}

void TestHemisphereButton::clicksCountOnTheDomeOnly()
{
    THemisphereButton b;
    b.resize(80, 80);
    QSignalSpy clicked(&b, &GraphicControl::click);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(2, 2)); // the corner, outside the ellipse
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!b.down()); // not in a group: springs back
}

void TestHemisphereButton::groups_data()
{
    QTest::addColumn<bool>("allowAllUp");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<bool>>("downAfter"); // buttons a, b, c (c is in another group)
    // Clicking a and then b leaves only b down.
    QTest::newRow("one down at a time") << false << QList<int>{0, 1} << QList<bool>{false, true, false};
    // With all-up disallowed, a second click on the down button keeps it down.
    QTest::newRow("clicking the down one keeps it") << false << QList<int>{0, 0} << QList<bool>{true, false, false};
    QTest::newRow("all up allowed") << true << QList<int>{0, 0} << QList<bool>{false, false, false};
    // c sits in group 2, so a going down in group 1 leaves c down too.
    QTest::newRow("other group untouched") << false << QList<int>{2, 0} << QList<bool>{true, false, true};
}

void TestHemisphereButton::groups()
{
    QFETCH(bool, allowAllUp);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<bool>, downAfter);
    QWidget parent;
    THemisphereButton *buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new THemisphereButton(&parent);
        // a and b share group 1; c is alone in group 2.
        buttons[i]->setGroupIndex(i < 2 ? 1 : 2);
    }
    buttons[0]->setAllowAllUp(allowAllUp);
    // Setting allowAllUp on one button is expected to reach the others in its group.
    QCOMPARE(buttons[1]->allowAllUp(), allowAllUp);
    for (int i : clicks)
        QTest::mouseClick(buttons[i], Qt::LeftButton, {}, QPoint(30, 30));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(buttons[i]->down(), downAfter[i]);
}

void TestHemisphereButton::glyphOnTheFace()
{
    THemisphereButton b;
    b.resize(100, 100);
    b.setFaceShaded(false);
    b.setFaceColor(QColor(0, 200, 0));
    QImage strip(40, 20, QImage::Format_RGB32);
    strip.fill(Qt::black);                                           // the see-through colour
    strip.setPixel(5, 5, qRgb(255, 0, 0));                           // picture 1
    for (int y = 0; y < 20; ++y)
        for (int x = 22; x < 38; ++x)
            strip.setPixel(x, y, y == 19 && x == 22 ? qRgb(0, 0, 0) : qRgb(0, 0, 255)); // picture 2
    b.setGlyph(strip);
    b.setNumGlyphs(2);
    b.setGlyphIndex(5);
    // An index past numGlyphs (2) is clamped to it.
    QCOMPARE(b.glyphIndex(), 2);
    const QImage &img = b.imageOut();
    QCOMPARE(QColor(img.pixel(50, 50)), QColor(0, 0, 255)); // the picture, centred
    QCOMPARE(QColor(img.pixel(41, 40)), QColor(0, 200, 0)); // the picture's see-through corner shows the face
    b.setGlyphMapped(true); // blue mapped onto the green face
    const QColor mapped(b.imageOut().pixel(50, 50));
    // Mapping tints the picture toward the face colour, so green ends up ahead of blue.
    QVERIFY(mapped.green() > mapped.blue());
}

void TestHemisphereButton::disabledLooksGrey()
{
    THemisphereButton b;
    b.resize(80, 80);
    b.setFaceColor(QColor(200, 40, 40));
    b.setEnabled(false);
    // The pixel is unpremultiplied first so that the grey check compares plain colour values.
    const QColor c = QColor::fromRgba(qUnpremultiply(b.imageOut().pixel(40, 40)));
    QCOMPARE(c.red(), c.green());
    QCOMPARE(c.green(), c.blue());
}

QTEST_MAIN(TestHemisphereButton)
#include "tst_hemibtn.moc"
