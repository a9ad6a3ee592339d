/*
 * Exercises TAnimate, a control that shows one frame at a time from a picture strip by moving a
 * source rectangle deltaX/deltaY per frame. Tests check how the last frame index follows strip
 * size, control size and step, and which setFrame calls are accepted and when frameChange fires.
 * They drive playback through Play, Next, Previous, Last, Pause, Resume and Stop, watching the
 * loop and done signals. Other tests cover source rectangles for negative steps,
 * transparent-colour painting and a failed picture load. Each test calls testsupport::initTest()
 * first through init().
 */
#include "controls/Anim32.h"
#include "helper_controls.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTest>

class TestAnimate : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    void lastFrame_data();
    void lastFrame();
    void lastFrameFollowsSizeAndDelta();
    void setFrameIgnoresBadValues();
    void emptyStripNeverStarts();
    void playRunsFromFrameZeroToDone();
    void loopWrapsAround();
    void previousMirrorsNext();
    void pauseAndResume();
    void negativeDeltaCountsFromTheFarEdge();
    void transparentColourShowsControlColour();
    void missingPictureLeavesStripEmpty();
};

void TestAnimate::lastFrame_data()
{
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("last");
    // The expected values fit (strip extent - control extent) / |delta|; here (660 - 110) / 110 =
    // 5, so frames 0 to 5 exist.
    QTest::newRow("report strip") << QSize(660, 307) << QSize(110, 307) << 110 << 0 << 5;
    QTest::newRow("report strip reversed") << QSize(660, 307) << QSize(110, 307) << -110 << 0 << 5;
    QTest::newRow("partial frame ignored") << QSize(700, 50) << QSize(100, 50) << 100 << 0 << 6;
    // Vertically the same rule gives (650 - 65) / 65 = 9.
    QTest::newRow("vertical") << QSize(65, 650) << QSize(65, 65) << 0 << 65 << 9;
    QTest::newRow("vertical from bottom") << QSize(65, 650) << QSize(65, 65) << 0 << -65 << 9;
    // The x axis gives (300 - 100) / 100 = 2 and the y axis (300 - 100) / 50 = 4; the smaller
    // count wins.
    QTest::newRow("smaller of both") << QSize(300, 300) << QSize(100, 100) << 100 << 50 << 2;
    QTest::newRow("no step") << QSize(300, 300) << QSize(100, 100) << 0 << 0 << 0;
    // The strip is narrower than the control, so no step fits and only frame 0 remains.
    QTest::newRow("strip smaller than control") << QSize(50, 50) << QSize(100, 100) << 10 << 0 << 0;
}

void TestAnimate::lastFrame()
{
    QFETCH(QSize, strip);
    QFETCH(QSize, control);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, last);
    TAnimate a;
    a.resize(control);
    a.setDeltaX(dx);
    a.setDeltaY(dy);
    QImage img(strip, QImage::Format_RGB32);
    // The fill is uniform because only the strip's geometry matters for lastFrame.
    img.fill(Qt::gray);
    a.setBitmap(img);
    QCOMPARE(a.lastFrame(), last);
}

void TestAnimate::lastFrameFollowsSizeAndDelta()
{
    TAnimate a;
    QCOMPARE(a.size(), QSize(65, 65));
    QCOMPARE(a.interval(), 100);
    QCOMPARE(a.lastFrame(), 0); // empty strip
    a.resize(110, 307);
    a.setDeltaX(110);
    a.setBitmap(helper::frameStrip(6, 110, 307));
    a.setFrame(5);
    // The same strip now gives (660 - 220) / 110 = 4.
    a.resize(220, 307); // fewer whole steps fit now
    QCOMPARE(a.lastFrame(), 4);
    // (660 - 220) / 220 = 2, and frame 5 is pulled down to the new last frame.
    a.setDeltaX(220); // and fewer still: the frame follows
    QCOMPARE(a.lastFrame(), 2);
    QCOMPARE(a.frame(), 2);
    // A null picture drops the count to a single frame and resets the current frame to 0.
    a.setBitmap(QImage());
    QCOMPARE(a.lastFrame(), 0);
    QCOMPARE(a.frame(), 0);
}

void TestAnimate::setFrameIgnoresBadValues()
{
    TAnimate a;
    a.resize(110, 307);
    a.setDeltaX(110);
    a.setBitmap(helper::frameStrip(6, 110, 307));
    QSignalSpy changed(&a, &TAnimate::frameChange);
    // 6 is one past the last frame (5), 50 is far beyond it, and -1 is below 0; all three leave
    // the frame unchanged.
    for (int bad : {6, 50, -1})
        a.setFrame(bad);
    QCOMPARE(a.frame(), 0);
    // Setting the frame already shown emits no frameChange.
    a.setFrame(0);
    QCOMPARE(changed.count(), 0);
    a.setFrame(3);
    QCOMPARE(a.frame(), 3);
    QCOMPARE(changed.count(), 1);
    a.setFrame(3);
    QCOMPARE(changed.count(), 1);
}

void TestAnimate::emptyStripNeverStarts()
{
    TAnimate a;
    // With no picture there is nothing to play, so the control stays inactive and stepping has no
    // frame to move to.
    a.Play();
    QVERIFY(!a.active());
    a.Next();
    a.Previous();
    a.Last();
    QCOMPARE(a.frame(), 0);
}

void TestAnimate::playRunsFromFrameZeroToDone()
{
    TAnimate a;
    a.resize(110, 307);
    a.setDeltaX(110);
    a.setBitmap(helper::frameStrip(6, 110, 307));
    a.setFrame(3);
    QList<int> seen;
    // Records every frame reported by frameChange, including the jump back to 0 that Play makes.
    connect(&a, &TAnimate::frameChange, &a, [&] { seen << a.frame(); });
    QSignalSpy done(&a, &TAnimate::done);
    a.Play();
    QCOMPARE(a.frame(), 0); // starting always begins at frame 0
    // Allows up to 5 s for the six frames at the default 100 interval to finish.
    QVERIFY(done.wait(5000));
    QCOMPARE(seen, QList<int>({0, 1, 2, 3, 4, 5}));
    QVERIFY(!a.active());
    QCOMPARE(done.count(), 1);
    // Playing again starts over.
    a.Play();
    QCOMPARE(a.frame(), 0);
    QVERIFY(done.wait(5000));
}

void TestAnimate::loopWrapsAround()
{
    TAnimate a;
    a.resize(30, 130);
    a.setDeltaX(30);
    // A 90-pixel strip in a 30-pixel control gives (90 - 30) / 30 = 2, so the frames are 0, 1 and
    // 2.
    a.setBitmap(helper::frameStrip(3, 30, 130));
    a.setLoop(true);
    QSignalSpy looped(&a, &TAnimate::loop);
    QSignalSpy done(&a, &TAnimate::done);
    a.Play();
    // When loop fires the animation has wrapped to frame 0 and keeps running instead of signalling
    // done.
    QVERIFY(looped.wait(5000));
    QCOMPARE(a.frame(), 0);
    QVERIFY(a.active());
    QCOMPARE(done.count(), 0);
    a.Stop();
    QVERIFY(!a.active());
}

void TestAnimate::previousMirrorsNext()
{
    TAnimate a;
    a.resize(10, 10);
    a.setDeltaX(10);
    a.setBitmap(helper::frameStrip(4, 10, 10));
    QSignalSpy looped(&a, &TAnimate::loop);
    a.setLoop(true);
    // Four 10-pixel frames give a last frame of 3.
    a.Previous(); // at 0 and looping: to the last frame
    QCOMPARE(a.frame(), 3);
    QCOMPARE(looped.count(), 1);
    a.Previous();
    QCOMPARE(a.frame(), 2);
    a.Next();
    QCOMPARE(a.frame(), 3);
    a.Next(); // at the end and looping: back to the first frame
    QCOMPARE(a.frame(), 0);
    QCOMPARE(looped.count(), 2);

    a.setLoop(false);
    a.Play();
    // The spy is created after Play so that only the done emitted by Last is counted.
    QSignalSpy done(&a, &TAnimate::done);
    a.Last();
    QCOMPARE(a.frame(), 3);
    QCOMPARE(done.count(), 1);
    QVERIFY(!a.active());
}

void TestAnimate::pauseAndResume()
{
    TAnimate a;
    a.resize(10, 10);
    a.setDeltaX(10);
    // A long interval keeps the frame from moving on its own before Pause takes effect.
    a.setInterval(1000);
    a.setBitmap(helper::frameStrip(20, 10, 10));
    QSignalSpy changed(&a, &TAnimate::frameChange);
    a.Play();
    a.Pause();
    // Drops any frameChange emitted by Play resetting to frame 0, so only changes made while
    // paused would count.
    changed.clear();
    QVERIFY(!changed.wait(100)); // 20 game seconds at test speed, and no frame moved
    QVERIFY(a.active());
    a.Resume();
    QVERIFY(changed.wait(5000));
}

void TestAnimate::negativeDeltaCountsFromTheFarEdge()
{
    TAnimate a;
    a.resize(110, 307);
    a.setBitmap(helper::frameStrip(6, 110, 307));
    a.setDeltaX(-110);
    // With a negative step frame 0 starts at the far edge: 660 - 110 = 550, and frame 5 lands at x
    // = 0.
    QCOMPARE(a.sourceRect(0), QRect(550, 0, 110, 307));
    QCOMPARE(a.sourceRect(5), QRect(0, 0, 110, 307));
    // Frame 0 shows the last cell of the strip: its mark sits at x = 5.
    const QImage shown = helper::render(&a);
    QCOMPARE(QColor(shown.pixel(5, 0)), QColor(Qt::white));
    a.setDeltaX(0);
    a.setDeltaY(-65);
    a.resize(65, 65);
    // deltaY is set before the new strip, and the strip is 3 x 65 = 195 high, so frame 0 starts at
    // 195 - 65 = 130.
    a.setBitmap(helper::frameStrip(3, 65, 65, true));
    QCOMPARE(a.sourceRect(0), QRect(0, 130, 65, 65));
}

void TestAnimate::transparentColourShowsControlColour()
{
    // Two 10-pixel frames, all black except one red pixel in frame 0.
    QImage strip(20, 10, QImage::Format_RGB32);
    strip.fill(Qt::black);
    strip.setPixel(3, 3, qRgb(200, 0, 0));
    TAnimate a;
    a.resize(10, 10);
    a.setDeltaX(10);
    a.setBitmap(strip);
    a.setColor(QColor(0, 0, 200));
    // With no transparent colour set, black is drawn as it is rather than replaced by the control
    // colour.
    QCOMPARE(QColor(helper::render(&a).pixel(0, 0)), QColor(Qt::black));
    a.setTransparentColor(Qt::black);
    const QImage shown = helper::render(&a);
    // Once black is transparent, those pixels show the control colour while the red pixel stays.
    QCOMPARE(QColor(shown.pixel(0, 0)), QColor(0, 0, 200));
    QCOMPARE(QColor(shown.pixel(3, 3)), QColor(200, 0, 0));
}

void TestAnimate::missingPictureLeavesStripEmpty()
{
    TAnimate a;
    a.setBitmap(helper::frameStrip(3, 65, 65));
    // The expected warning is registered before the load; QTest fails the test if it never
    // arrives.
    helper::expectMissing(QStringLiteral("picture /nonexistent/zar306.bmp"));
    QVERIFY(!a.loadBitmap(QStringLiteral("/nonexistent/zar306.bmp")));
    // The failed load also discards the strip set just before it.
    QVERIFY(a.bitmap().isNull());
    a.Play();
    QVERIFY(!a.active());
    helper::render(&a); // paints nothing, and does not fail
}

QTEST_MAIN(TestAnimate)
#include "tst_anim32.moc"
