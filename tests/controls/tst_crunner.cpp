/*
 * Tests TRunLabel, a scrolling label that renders its caption, effects and optional glyph into a
 * drawing image and moves it pixelsPerStep along a run of runLength positions. prepare() gives
 * every test the same 300 x 40 opaque black label with yellow 20-pixel text. The path tests call
 * step() directly, and the timer tests show the label. Further tests cover speed clamping, bounce,
 * static and label modes, and settings locked while running. The rest cover text effects, glyph
 * placement, blinking, accelerator characters, stretching and auto-size.
 */
#include "controls/CRunner.h"
#include "helper_controls.h"

#include "TestSupport.h"

#include <QTest>

// Needed so TRDirection can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TRDirection)

namespace {
// True when every pixel is black, the ground colour prepare() sets; it returns at the first other
// pixel, and an empty image counts as blank.
bool blank(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != QColor(Qt::black))
                return false;
    return true;
}

void prepare(TRunLabel &l)
{
    l.resize(300, 40);
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size, unlike a point size, keeps the text height independent of the screen's DPI.
    f.setPixelSize(20);
    l.setFont(f);
    l.setFontColor(Qt::yellow);
    l.setCaption(QStringLiteral("The Sphinx"));
    // An opaque black ground is what lets blank() tell an empty frame from one showing text.
    l.setTransparent(false);
    l.setColor(Qt::black);
}
} // namespace

class TestRunLabel : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void defaults();
    void speedIsClamped_data();
    void speedIsClamped();
    void runLengthAndPath_data();
    void runLengthAndPath();
    void bounceTurnsBackAtTheEnds();
    void staticAndLabelModesStandStill();
    void directionIsFixedWhileRunning();
    void runsOnItsTimerWhileVisible();
    void effectsDrawTheTextAnew();
    void glyphStandsBesideTheText();
    void blinkingHidesAndShows();
    void accelCharAndStretch();
};

void TestRunLabel::defaults()
{
    TRunLabel l;
    QCOMPARE(l.speed(), 50);
    QCOMPARE(l.pixelsPerStep(), 1);
    QCOMPARE(l.direction(), rdRightToLeft);
    QCOMPARE(l.runMode(), rmNormal);
    QCOMPARE(l.alignment(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(l.layout(), tlCenter);
    QVERIFY(l.transparent());
    QVERIFY(l.showAccelChar());
    QVERIFY(!l.autoSize());
    QCOMPARE(l.glyphNumber(), 1);
    QCOMPARE(l.glyphIndex(), 1);
    QCOMPARE(l.glyphLayout(), glLeft);
    QVERIFY(!l.glyphShow());
    const TEffects *e = l.effects();
    QCOMPARE(e->angle(), 0);
    QVERIFY(!e->blinking());
    QCOMPARE(e->blinkRate(), 500);
    QCOMPARE(e->colorHighlight(), QColor(Qt::white));
    QCOMPARE(e->colorShadow(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(e->colorGraduate(), QColor(Qt::blue));
    QCOMPARE(e->graduateStyle(), gsNone);
    QCOMPARE(e->graduateSteps(), 25);
    QCOMPARE(e->highlightDepth(), 0);
    QCOMPARE(e->shadowDepth(), 0);
    QCOMPARE(e->highlightEffect(), esNormal);
    QCOMPARE(e->directionHighlight(), edUpLeft);
    QCOMPARE(e->directionShadow(), edDownRight);
    QCOMPARE(e->labelStyle(), lsNormal);
    QCOMPARE(e->stretchMode(), smFixed);
    QCOMPARE(e->stretchRatioX(), 100);
    QCOMPARE(e->stretchRatioY(), 100);
}

void TestRunLabel::speedIsClamped_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    // The kept values show a clamp to the range 1 to 1000.
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("lowest") << 1 << 1;
    QTest::newRow("ordinary") << 200 << 200;
    QTest::newRow("highest") << 1000 << 1000;
    QTest::newRow("too slow") << 5000 << 1000;
}

void TestRunLabel::speedIsClamped()
{
    QFETCH(int, given);
    TRunLabel l;
    l.setSpeed(given);
    QTEST(l.speed(), "kept");
}

void TestRunLabel::runLengthAndPath_data()
{
    QTest::addColumn<TRDirection>("direction");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("sign"); // which way the drawing moves
    QTest::newRow("right to left") << rdRightToLeft << true << -1;
    QTest::newRow("left to right") << rdLeftToRight << true << 1;
    QTest::newRow("top to bottom") << rdTopToBottom << false << 1;
    QTest::newRow("bottom to top") << rdBottomToTop << false << -1;
}

void TestRunLabel::runLengthAndPath()
{
    QFETCH(TRDirection, direction);
    QFETCH(bool, horizontal);
    QFETCH(int, sign);
    TRunLabel l;
    prepare(l);
    l.setDirection(direction);
    l.setPixelsPerStep(3);
    const QSize d = l.drawing().size();
    const int length = l.runLength();
    // For example, a drawing 120 pixels wide in the 300-pixel label gives 420 positions.
    QCOMPARE(length, horizontal ? d.width() + l.width() : d.height() + l.height());
    // At the start the drawing lies just outside one edge, fully hidden.
    const QPoint start = l.drawingOrigin();
    const QRect startRect(start, d);
    QVERIFY(!startRect.intersects(l.rect()));
    // Depending on direction, the drawing starts either just past the far edge or ending at -1,
    // one pixel before the near edge.
    QVERIFY(horizontal ? startRect.left() == l.width() || startRect.right() == -1
                       : startRect.top() == l.height() || startRect.bottom() == -1);
    l.step();
    const QPoint moved = l.drawingOrigin() - start;
    QCOMPARE(moved, horizontal ? QPoint(3 * sign, 0) : QPoint(0, 3 * sign));
    // Run to the far end: fully out at the other edge, then it starts again.
    while (l.position() + 3 <= length)
        l.step();
    l.step();
    QCOMPARE(l.position(), 0);
    QCOMPARE(l.drawingOrigin(), start);
}

void TestRunLabel::bounceTurnsBackAtTheEnds()
{
    TRunLabel l;
    prepare(l);
    l.setRunMode(rmBounce);
    l.setPixelsPerStep(7);
    const int length = l.runLength();
    int steps = 0;
    // The step cap ends the loop if the position never reaches the length.
    while (l.position() < length && steps < 10000) {
        l.step();
        ++steps;
    }
    // Bounce lands exactly on the length even when it is not a multiple of 7.
    QCOMPARE(l.position(), length);
    l.step();
    // Past the end it turns back, one step of 7 below the length.
    QCOMPARE(l.position(), length - 7);
    while (l.position() > 0 && steps < 20000) {
        l.step();
        ++steps;
    }
    l.step();
    // At 0 it turns forward again, so the next step reaches 7.
    QCOMPARE(l.position(), 7);
}

void TestRunLabel::staticAndLabelModesStandStill()
{
    TRunLabel l;
    prepare(l);
    l.setAlignment(Qt::AlignRight);
    l.setLayout(tlBottom);
    l.setRunMode(rmLabel);
    const QSize d = l.drawing().size();
    // rmLabel does not scroll: right and bottom alignment put the drawing at (300 - width, 40 -
    // height).
    QCOMPARE(l.drawingOrigin(), QPoint(l.width() - d.width(), l.height() - d.height()));
    l.setRunMode(rmNormal);
    l.setDirection(rdStatic);
    // A static label has a run of a single position.
    QCOMPARE(l.runLength(), 1);
    l.setAlignment(Qt::AlignHCenter);
    l.setLayout(tlTop);
    // Integer division centres the drawing, rounding toward zero.
    QCOMPARE(l.drawingOrigin(), QPoint((l.width() - d.width()) / 2, 0));
    l.show();
    // Showing a static label does not start it running.
    QVERIFY(!l.isRunning());
}

void TestRunLabel::directionIsFixedWhileRunning()
{
    TRunLabel l;
    prepare(l);
    l.show();
    QVERIFY(l.isRunning());
    l.setDirection(rdLeftToRight);
    l.setRunMode(rmBounce);
    // Direction and run mode changes made while running are ignored.
    QCOMPARE(l.direction(), rdRightToLeft);
    QCOMPARE(l.runMode(), rmNormal);
    l.setActive(false);
    QVERIFY(!l.isRunning());
    l.setDirection(rdLeftToRight);
    // Once inactive, the same change is accepted.
    QCOMPARE(l.direction(), rdLeftToRight);
    l.hide();
    l.setActive(true);
    QVERIFY(!l.isRunning()); // hidden labels do not run
}

void TestRunLabel::runsOnItsTimerWhileVisible()
{
    TRunLabel l;
    prepare(l);
    l.setSpeed(10);
    l.show();
    // Waits, polling, until the label has moved more than 20 positions; restart() then puts it
    // back near the start.
    QTRY_VERIFY(l.position() > 20);
    l.restart();
    QVERIFY(l.position() < 20);
    QVERIFY(l.isRunning());
}

void TestRunLabel::effectsDrawTheTextAnew()
{
    TRunLabel l;
    prepare(l);
    const QSize plain = l.drawing().size();
    l.effects()->setLabelStyle(lsCustom);
    l.effects()->setShadowDepth(6);
    l.effects()->setDirectionShadow(edDown);
    l.effects()->setShadowEffect(esExtrude);
    l.effects()->setColorShadow(Qt::red);
    const QImage drawn = l.drawing();
    // A shadow depth of 6 adds 6 pixels on each side, 12 in all.
    QCOMPARE(drawn.width(), plain.width() + 12); // a margin of the depth on each side
    // The extruded shadow shows red below the letters.
    bool red = false;
    for (int y = 0; y < drawn.height() && !red; ++y)
        for (int x = 0; x < drawn.width() && !red; ++x)
            red = QColor::fromRgba(drawn.pixel(x, y)) == QColor(Qt::red);
    QVERIFY(red);
}

void TestRunLabel::glyphStandsBesideTheText()
{
    TRunLabel l;
    prepare(l);
    const int textWidth = l.drawing().width();
    // Three 16 x 16 frames side by side, each with its mark at x = frame index.
    l.setGlyph(helper::frameStrip(3, 16, 16));
    l.setGlyphNumber(3);
    // Glyph indexes start at 1, so index 2 selects frame 1.
    l.setGlyphIndex(2);
    QCOMPARE(l.drawing().width(), textWidth); // not shown yet
    l.setGlyphShow(true);
    const QImage d = l.drawing();
    // The glyph's 16 pixels plus a 4-pixel gap are added to the text width.
    QCOMPARE(d.width(), textWidth + 4 + 16);
    // Picture 2 of the strip is frame 1: its mark at x = 1.
    const int top = (d.height() - 16) / 2;
    QCOMPARE(QColor::fromRgba(d.pixel(1, top)), QColor(Qt::white));
    // The picture's ground (the colour of its bottom-left pixel) is see-through.
    QCOMPARE(qAlpha(d.pixel(5, top + 5)), 0);
    l.setGlyphLayout(glTop);
    // With the glyph on top the height holds at least the glyph, the gap and the 20-pixel text.
    QVERIFY(l.drawing().height() >= 16 + 4 + 20);
    l.setGlyphIndex(9);
    // An index past glyphNumber (3) is clamped to it.
    QCOMPARE(l.glyphIndex(), 3);
}

void TestRunLabel::blinkingHidesAndShows()
{
    TRunLabel l;
    prepare(l);
    l.setRunMode(rmLabel);
    l.show();
    QVERIFY(!blank(helper::render(&l)));
    l.effects()->setBlinkRate(100);
    l.effects()->setBlinking(true);
    // At a 100 ms blink rate the label goes fully blank within the polling timeout, then shows
    // again.
    QTRY_VERIFY(blank(helper::render(&l)));
    QTRY_VERIFY(!blank(helper::render(&l)));
    l.effects()->setBlinking(false);
    QVERIFY(!blank(helper::render(&l)));
}

void TestRunLabel::accelCharAndStretch()
{
    TRunLabel l;
    prepare(l);
    l.setCaption(QStringLiteral("&Go"));
    // With the accelerator shown, the ampersand is not drawn as a character, so this width is the
    // narrower one.
    const int hidden = l.drawing().width();
    l.setShowAccelChar(false); // the ampersand is drawn as a letter
    QVERIFY(l.drawing().width() > hidden);
    const QSize normal = l.drawing().size();
    l.effects()->setStretchMode(smVariable);
    l.effects()->setStretchRatioX(200);
    // A horizontal ratio of 200 doubles the width and leaves the height alone.
    QCOMPARE(l.drawing().size(), QSize(normal.width() * 2, normal.height()));
    l.setAutoSize(true);
    // Auto-size resizes the control to its drawing.
    QCOMPARE(l.size(), l.drawing().size());
}

QTEST_MAIN(TestRunLabel)
#include "tst_crunner.moc"
