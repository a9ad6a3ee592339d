/*
 * Qt Test suite for TLabelEffect that checks its default properties, how effect-style presets and
 * colour schemes overwrite directions, depths and colours, that a preset change repaints once, and
 * how as-button mode swaps raised and sunken with the mouse. The pixel tests check that rendering
 * offsets the shadow and highlight by their depths, extrudes and graduates the shadow, graduates
 * the face and rotates the caption. Those tests share prepare(), which draws one bold "H" on
 * opaque black in pure, distinct colours. The colour helpers can then find each drawn layer as a
 * bounding box or a pixel count. Each test first runs testsupport::initTest() through init().
 */
#include "controls/LblEffct.h"
#include "helper_controls.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

// Registering the enums with the meta-type system lets them serve as QTest data columns for QFETCH
// and QTEST.
Q_DECLARE_METATYPE(TEffectStyle)
Q_DECLARE_METATYPE(TEffectDirection)
Q_DECLARE_METATYPE(TColourScheme)

namespace {
// The bounding box of the pixels that are (nearly) the given colour.
QRect areaOf(const QImage &img, const QColor &c, int tolerance = 40)
{
    // A default QRect is null, and OR-ing a null rect with a 1x1 rect gives that rect, so the
    // first match starts the box. With no match the result stays empty.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p(img.pixel(x, y));
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <= tolerance)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// An exact match with no tolerance, so a blended pixel never counts; the extrusion test uses this
// to see how many pure shadow pixels a style leaves.
int countOf(const QImage &img, const QColor &c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += QColor(img.pixel(x, y)) == c;
    return n;
}

// The bounding box of everything drawn on the black background.
QRect drawnArea(const QImage &img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != QColor(Qt::black))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A large black-backed label with one thick letter, face blue, shadow red, no highlight.
void prepare(TLabelEffect &l)
{
    l.resize(120, 120);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(80);
    f.setBold(true);
    l.setFont(f);
    l.setCaption(QStringLiteral("H"));
    // An opaque label filled with black gives every render the same known background for drawnArea
    // and the tolerance checks.
    l.setTransparent(false);
    l.setColor(Qt::black);
    l.setAlignment(Qt::AlignCenter);
    l.setColourScheme(csCustom);
    l.setEffectStyle(esCustom);
    l.setFontColor(QColor(0, 0, 255));
    l.setColourShadow(QColor(255, 0, 0));
    l.setDirectionHighlight(edNone);
    l.setDepthHighlight(0);
    l.setDirectionShadow(edDownRight);
}
} // namespace

class TestLabelEffect : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void defaults();
    void effectStylePresets_data();
    void effectStylePresets();
    void colourSchemes_data();
    void colourSchemes();
    void customSchemeKeepsItsColours();
    void presetDrawsOnce();
    void asButtonFollowsTheMouse();
    void shadowIsOffsetByDepth();
    void extrusionFillsEveryStep();
    void graduatedFaceRunsFromStartColour();
    void angleTurnsTheCaption();
    void clamps();
};

void TestLabelEffect::defaults()
{
    TLabelEffect l;
    QCOMPARE(l.size(), QSize(142, 33));
    QCOMPARE(l.font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(l.effectStyle(), esRaised);
    QCOMPARE(l.colourScheme(), csWindows);
    QCOMPARE(l.depthHighlight(), 1);
    QCOMPARE(l.depthShadow(), 1);
    QCOMPARE(l.directionHighlight(), edUpLeft);
    QCOMPARE(l.directionShadow(), edDownRight);
    QCOMPARE(l.colourHighlight(), QColor(Qt::white));
    QCOMPARE(l.colourShadow(), QColor(Qt::black));
    QCOMPARE(l.fontColor(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(l.styleHighlight(), eoNormal);
    QCOMPARE(l.graduateFace(), goNone);
    QCOMPARE(l.graduateFrom(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(l.angle(), 0);
    QVERIFY(!l.asButton());
}

void TestLabelEffect::effectStylePresets_data()
{
    QTest::addColumn<TEffectStyle>("style");
    QTest::addColumn<TEffectDirection>("dirHigh");
    QTest::addColumn<TEffectDirection>("dirShadow");
    QTest::addColumn<int>("depthHigh");
    QTest::addColumn<int>("depthShadow");
    QTest::addColumn<bool>("asButtonKept");
    QTest::addColumn<QColor>("highlight");
    // Scheme csSteel: highlight aqua, shadow navy.
    const QColor aqua(0, 255, 255), navy(0, 0, 128);
    // Each row gives what survives setEffectStyle after magenta, edLeft/edDown and depths 3/4 were
    // set. Only "custom" keeps them all. Only raised and sunken keep asButton on. Every row resets
    // the highlight colour from the csSteel scheme, and only "flying" takes the scheme's shadow
    // colour, navy, instead of aqua.
    QTest::newRow("none") << esNone << edNone << edNone << 0 << 0 << false << aqua;
    QTest::newRow("custom") << esCustom << edLeft << edDown << 3 << 4 << false << aqua;
    QTest::newRow("raised") << esRaised << edUpLeft << edDownRight << 1 << 1 << true << aqua;
    QTest::newRow("sunken") << esSunken << edDownRight << edUpLeft << 1 << 1 << true << aqua;
    QTest::newRow("shadow") << esShadow << edNone << edDownRight << 0 << 2 << false << aqua;
    QTest::newRow("flying") << esFlying << edDownRight << edDownRight << 1 << 5 << false << navy;
}

void TestLabelEffect::effectStylePresets()
{
    QFETCH(TEffectStyle, style);
    TLabelEffect l;
    l.setColourScheme(csSteel);
    l.setAsButton(true);
    l.setDirectionHighlight(edLeft);
    l.setDirectionShadow(edDown);
    l.setDepthHighlight(3);
    l.setDepthShadow(4);
    l.setColourHighlight(Qt::magenta);
    l.setEffectStyle(style);
    QTEST(l.directionHighlight(), "dirHigh");
    QTEST(l.directionShadow(), "dirShadow");
    QTEST(l.depthHighlight(), "depthHigh");
    QTEST(l.depthShadow(), "depthShadow");
    QTEST(l.asButton(), "asButtonKept");
    QTEST(l.colourHighlight(), "highlight");
}

void TestLabelEffect::colourSchemes_data()
{
    QTest::addColumn<TColourScheme>("scheme");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("shadow");
    QTest::addColumn<QColor>("font");
    QTest::newRow("text") << csText << QColor(Qt::white) << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
    QTest::newRow("windows") << csWindows << QColor(Qt::white) << QColor(Qt::black) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("embossed") << csEmbossed << QColor(Qt::white) << QColor(Qt::black) << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("gold") << csGold << QColor(255, 255, 0) << QColor(Qt::black) << QColor(0x80, 0x80, 0);
    QTest::newRow("steel") << csSteel << QColor(0, 255, 255) << QColor(0, 0, 0x80) << QColor(0, 0x80, 0x80);
}

void TestLabelEffect::colourSchemes()
{
    QFETCH(TColourScheme, scheme);
    TLabelEffect l;
    l.setColourScheme(scheme);
    QTEST(l.colourHighlight(), "highlight");
    QTEST(l.colourShadow(), "shadow");
    QTEST(l.fontColor(), "font");
    // The scheme's colours become the custom ones.
    l.setColourScheme(csCustom);
    QTEST(l.colourHighlight(), "highlight");
    QTEST(l.colourShadow(), "shadow");
    QTEST(l.fontColor(), "font");
}

void TestLabelEffect::customSchemeKeepsItsColours()
{
    TLabelEffect l;
    l.setColourScheme(csCustom);
    l.setColourHighlight(Qt::red);
    l.setEffectStyle(esSunken); // takes the custom highlight: the one just set
    QCOMPARE(l.colourHighlight(), QColor(Qt::red));
    l.setColourScheme(csWindows);
    l.setColourHighlight(Qt::red);
    l.setEffectStyle(esRaised); // a named scheme puts its own highlight back
    QCOMPARE(l.colourHighlight(), QColor(Qt::white));
    l.setColourScheme(csCustom); // csWindows became the custom colours
    QCOMPARE(l.colourHighlight(), QColor(Qt::white));
}

// Two setters in a row must coalesce into one repaint. QTRY waits for that paint, and the 20 ms
// wait after it checks that no second paint arrives late. The host is shown because an unexposed
// widget is not painted.
void TestLabelEffect::presetDrawsOnce()
{
    QWidget host;
    auto *l = new TLabelEffect(&host);
    l->setCaption(QStringLiteral("RUM"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The baseline is read only after the first paint, so the exposure's own paint is not counted
    // as the preset's.
    QTRY_VERIFY(l->renderCount() >= 1);
    const int before = l->renderCount();
    l->setColourScheme(csGold);
    l->setEffectStyle(esFlying);
    QTRY_COMPARE(l->renderCount(), before + 1);
    QTest::qWait(20);
    QCOMPARE(l->renderCount(), before + 1);
}

void TestLabelEffect::asButtonFollowsTheMouse()
{
    TLabelEffect l;
    l.setEffectStyle(esNone);
    QSignalSpy down(&l, &GraphicControl::mouseDown);
    QSignalSpy up(&l, &GraphicControl::mouseUp);
    QSignalSpy clicked(&l, &GraphicControl::click);
    // Turning button mode on replaces esNone with esRaised.
    l.setAsButton(true);
    QCOMPARE(l.effectStyle(), esRaised);
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(l.effectStyle(), esSunken);
    // x = 300 lies outside the default 142-pixel width, so dragging off the label raises it again
    // while the button is held.
    QTest::mouseMove(&l, QPoint(300, 10));
    QCOMPARE(l.effectStyle(), esRaised);
    QTest::mouseMove(&l, QPoint(20, 10));
    QCOMPARE(l.effectStyle(), esSunken);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(l.effectStyle(), esRaised);
    // In button mode the press and release emit neither mouseDown nor mouseUp, only one click.
    QCOMPARE(down.count(), 0);
    QCOMPARE(up.count(), 0);
    QCOMPARE(clicked.count(), 1);

    l.setEnabled(false);
    // While disabled, a press must not sink the button.
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(l.effectStyle(), esRaised);
    QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(10, 10));

    l.setEnabled(true);
    l.setAsButton(false);
    // Out of button mode, a plain click emits mouseDown and mouseUp, and the style left by button
    // mode stays raised.
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(l.effectStyle(), esRaised);
}

void TestLabelEffect::shadowIsOffsetByDepth()
{
    TLabelEffect l;
    prepare(l);
    l.setDepthShadow(6);
    const QImage img = helper::render(&l);
    const QRect face = areaOf(img, QColor(0, 0, 255));
    const QRect shadow = areaOf(img, QColor(255, 0, 0));
    QVERIFY(!face.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The bottom-right corners are compared because a down-right shadow sticks out past the face
    // there. With depth 6 the offset is (6,6).
    QCOMPARE(shadow.bottomRight() - face.bottomRight(), QPoint(6, 6));
    // The highlight on the other side.
    l.setColourHighlight(QColor(0, 255, 0));
    l.setDirectionHighlight(edUp);
    l.setDepthHighlight(3);
    const QRect high = areaOf(helper::render(&l), QColor(0, 255, 0));
    // edUp moves the highlight only vertically: its top is 3 above the face, and its left edge
    // matches the face's.
    QCOMPARE(high.top() - face.top(), -3);
    QCOMPARE(high.left(), face.left());
}

void TestLabelEffect::extrusionFillsEveryStep()
{
    TLabelEffect l;
    prepare(l);
    l.setDepthShadow(8);
    const QImage single = helper::render(&l);
    const QRect face = areaOf(single, QColor(0, 0, 255));
    // Below the foot of the H's left stem, half way down the depth: a gap for one
    // copy at the full depth, the side of the letter for an extrusion.
    const QPoint between = QPoint(face.left() + 5, face.bottom() + 4);
    // With a single shadow copy at depth 8, the point 4 below the stem's foot falls in the gap
    // between face and shadow.
    QCOMPARE(QColor(single.pixel(between)), QColor(Qt::black));
    l.setStyleShadow(eoExtrude);
    const QImage extruded = helper::render(&l);
    QCOMPARE(QColor(extruded.pixel(between)), QColor(255, 0, 0));
    const int solid = countOf(extruded, QColor(255, 0, 0));
    // Graduated: the steps take colours between the face's and the shadow's.
    l.setStyleShadow(eoGraduated);
    const QImage grad = helper::render(&l);
    // Graduated steps mix the face and shadow colours, so fewer than half of the solid extrusion's
    // pure red pixels remain. Some pixel must lie within 60 of (200,0,55), a red-leaning mix.
    QVERIFY(countOf(grad, QColor(255, 0, 0)) < solid / 2);
    QVERIFY(!areaOf(grad, QColor(200, 0, 55), 60).isEmpty());
}

void TestLabelEffect::graduatedFaceRunsFromStartColour()
{
    TLabelEffect l;
    prepare(l);
    l.setDepthShadow(0);
    l.setGraduateFrom(QColor(255, 255, 0));
    // A vertical gradient runs from the start colour, yellow, at the top to the face colour, blue,
    // at the bottom. With depth 0 and no highlight, drawnArea is the face alone.
    l.setGraduateFace(goVertical);
    const QImage img = helper::render(&l);
    const QRect face = drawnArea(img);
    // The letter H has a full-height left stem: take its brightest pixel near the top and the bottom.
    auto brightest = [&](int y) {
        QColor best(Qt::black);
        // The brightest of the first 12 columns is taken so that dark anti-aliased pixels at the
        // stem's edge do not decide the colour.
        for (int x = face.left(); x < face.left() + 12; ++x) {
            const QColor c(img.pixel(x, y));
            if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                best = c;
        }
        return best;
    };
    const QColor top = brightest(face.top() + 4);
    const QColor bottom = brightest(face.bottom() - 4);
    QVERIFY(top.isValid() && bottom.isValid());
    QVERIFY2(top.red() > 180 && bottom.blue() > 180, qPrintable(top.name() + QLatin1Char(' ') + bottom.name()));
}

void TestLabelEffect::angleTurnsTheCaption()
{
    TLabelEffect l;
    prepare(l);
    l.setDepthShadow(0);
    l.resize(200, 200);
    QFont f = l.font();
    f.setPixelSize(30);
    l.setFont(f);
    l.setCaption(QStringLiteral("IIIIIIII"));
    const QRect flat = drawnArea(helper::render(&l));
    // Eight upright I's at 30 px make a row wider than twice its height. At 90 degrees the same
    // box must be taller than twice its width.
    QVERIFY(flat.width() > flat.height() * 2);
    l.setAngle(90);
    const QRect turned = drawnArea(helper::render(&l));
    QVERIFY(turned.height() > turned.width() * 2);
    // Upright letters along a vertical line: the I's stay thin upright strokes, so the
    // column is as narrow as one stroke, not as wide as a letter lying on its side.
    l.setKeepLettersVertical(true);
    const QRect column = drawnArea(helper::render(&l));
    QVERIFY2(column.height() > column.width() * 3 && column.width() < turned.width() * 2 / 3,
             qPrintable(QStringLiteral("turned %1x%2 column %3x%4").arg(turned.width()).arg(turned.height()).arg(column.width()).arg(column.height())));
}

void TestLabelEffect::clamps()
{
    TLabelEffect l;
    l.setDepthShadow(500);
    // Depths are clamped to 0..maxDepth. Angles wrap into 0..359, so 370 gives 10 and -90 gives
    // 270.
    QCOMPARE(l.depthShadow(), TLabelEffect::maxDepth);
    l.setDepthHighlight(-3);
    QCOMPARE(l.depthHighlight(), 0);
    l.setAngle(370);
    QCOMPARE(l.angle(), 10);
    l.setAngle(-90);
    QCOMPARE(l.angle(), 270);
    l.setCaption(QString());
    helper::render(&l); // an empty caption draws nothing
}

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT test class is
// declared in this .cpp.
QTEST_MAIN(TestLabelEffect)
#include "tst_lbleffct.moc"
