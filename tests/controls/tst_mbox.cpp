/*
 * Qt Test suite for TMediaBox, a widget that paints one of two pictures inside a bevel and an
 * optional border and switches between them with an animated transition. It also opens MIDI, AVI
 * and wave files through the shared controls::MediaDevices. The tests cover defaults and property
 * clamping, the painted layout, and switching: back and forth, re-entered, and with the box
 * deleted during the switch. They also cover auto sizing, missing pictures, media file names, MIDI
 * looping and AVI end notices. Standard paths run in test mode, and cleanup() closes every media
 * device so an open device never carries over into the next test.
 */
#include "controls/MediaDevices.h"
#include "controls/Mbox.h"
#include "controls/unWeb.h"
#include "helper_controls.h"

#include "TestSupport.h"
#include "platform/Time.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {
QImage plain(QSize s, QColor c)
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A box of 70 x 30 inside a bevel of 1 with a red first and a blue second picture.
void prepare(TMediaBox &box)
{
    box.resize(72, 32);
    box.setPicture1(plain(QSize(70, 30), Qt::red));
    box.setPicture2(plain(QSize(70, 30), Qt::blue));
}

// Each call renders the whole box afresh, so it reflects the state right after the last switch.
QColor shownAt(TMediaBox &box, int x, int y) { return QColor(helper::render(&box).pixel(x, y)); }
} // namespace

class TestMediaBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { testsupport::initTest(); }
    void cleanup() { SendMediaCommand(QStringLiteral("close all")); }

    void defaults();
    void clamps_data();
    void clamps();
    void paintsBevelBorderAndPicture();
    void twoSwitchesComeBack();
    void hoverBoxOpensFromTheCentre();
    void largerSpeedIsSlower();
    void switchDuringASwitch();
    void boxFreedDuringASwitch();
    void autoSize();
    void missingPictureShowsNothing();
    void mediaNamesMustExist();
    void loopMidiRestartsTheMusic();
    void aviNotifyWhenTheVideoStops();
};

void TestMediaBox::defaults()
{
    TMediaBox box;
    QCOMPARE(box.imageShown(), 1);
    QCOMPARE(box.transformType(), ttWipeLeft);
    QCOMPARE(box.speed(), 2);
    QCOMPARE(box.transitionSize(), 4);
    QCOMPARE(box.bevelWidth(), 1);
    QCOMPARE(box.bevTopCol(), QColor(Qt::white));
    QCOMPARE(box.bevBotCol(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(box.borderStyle(), bsNone);
    QVERIFY(!box.autoSize());
    QVERIFY(!box.loopMidi());
    QVERIFY(box.aviFileName().isEmpty());
}

void TestMediaBox::clamps_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    // ImageShown accepts only 1 or 2 and ignores anything else. Speed raises negatives to 0 and
    // keeps 80. The transition Size has a floor of 2. BevelWidth is held to 0..10.
    QTest::newRow("ImageShown 3 ignored") << "ImageShown" << 3 << 1;
    QTest::newRow("ImageShown 0 ignored") << "ImageShown" << 0 << 1;
    QTest::newRow("ImageShown 2") << "ImageShown" << 2 << 2;
    QTest::newRow("Speed -5") << "Speed" << -5 << 0;
    QTest::newRow("Speed 80") << "Speed" << 80 << 80;
    QTest::newRow("Size 1") << "Size" << 1 << 2;
    QTest::newRow("Size 38") << "Size" << 38 << 38;
    QTest::newRow("BevelWidth 12") << "BevelWidth" << 12 << 10;
    QTest::newRow("BevelWidth -1") << "BevelWidth" << -1 << 0;
}

void TestMediaBox::clamps()
{
    QFETCH(QString, property);
    QFETCH(int, given);
    TMediaBox box;
    // -99 is never a valid kept value, so a branch that failed to read back would show up in the
    // comparison.
    int kept = -99;
    if (property == QLatin1String("ImageShown")) {
        box.setImageShown(given);
        kept = box.imageShown();
    } else if (property == QLatin1String("Speed")) {
        box.setSpeed(given);
        kept = box.speed();
    } else if (property == QLatin1String("Size")) {
        box.setSize(given);
        kept = box.transitionSize();
    } else {
        box.setBevelWidth(given);
        kept = box.bevelWidth();
    }
    QTEST(kept, "kept");
}

void TestMediaBox::paintsBevelBorderAndPicture()
{
    TMediaBox box;
    box.resize(30, 30);
    box.setBevelWidth(3);
    box.setBevTopCol(Qt::yellow);
    box.setBevBotCol(Qt::darkGreen);
    box.setBorderStyle(bsSingle);
    box.setColor(Qt::darkBlue);
    box.setPicture1(plain(QSize(10, 10), Qt::red));
    const QImage img = helper::render(&box);
    // With bevel 3, columns 0..2 are bevel, column 3 is the single border, and the picture starts
    // at 4. innerRect is 30 - 2*(3+1) = 22 wide, and the 10x10 picture leaves (20,20) to the box
    // colour.
    QCOMPARE(QColor(img.pixel(1, 15)), QColor(Qt::yellow));     // left bevel
    QCOMPARE(QColor(img.pixel(15, 28)), QColor(Qt::darkGreen)); // lower bevel
    QCOMPARE(QColor(img.pixel(3, 15)), QColor(Qt::black));      // the border inside the bevel
    QCOMPARE(QColor(img.pixel(4, 4)), QColor(Qt::red));         // the picture starts one further in
    QCOMPARE(QColor(img.pixel(20, 20)), QColor(Qt::darkBlue));  // beyond the picture: the box's colour
    QCOMPARE(box.innerRect(), QRect(4, 4, 22, 22));
}

void TestMediaBox::twoSwitchesComeBack()
{
    TMediaBox box;
    prepare(box);
    QCOMPARE(shownAt(box, 35, 15), QColor(Qt::red));
    // SwitchPicture returns only once the transition has run, so the new image number and pixels
    // are in place and switching() is already false.
    box.SwitchPicture();
    QCOMPARE(box.imageShown(), 2);
    QCOMPARE(shownAt(box, 35, 15), QColor(Qt::blue));
    QVERIFY(!box.switching());
    box.setTransformType(ttFade);
    box.SwitchPicture();
    QCOMPARE(box.imageShown(), 1);
    QCOMPARE(shownAt(box, 35, 15), QColor(Qt::red));
    box.setImageShown(2);
    box.SwitchPicture(); // from 2 back to 1
    QCOMPARE(box.imageShown(), 1);
}

void TestMediaBox::hoverBoxOpensFromTheCentre()
{
    TMediaBox box;
    prepare(box);
    box.setTransformType(ttHorzFrCenter);
    box.setSpeed(400);
    QImage during; // the first frame of the transition
    // The zero-delay timer fires from the event processing inside SwitchPicture, so it captures an
    // early frame. Speed 400 makes the steps slow enough that this frame is near the start.
    QTimer::singleShot(0, &box, [&] { during = helper::render(&box); });
    box.SwitchPicture();
    QVERIFY(!during.isNull());
    // Widget x = 36 is inner column 35, the centre of the 70-wide picture plus the 1-pixel bevel.
    // Columns near either edge have not been reached yet.
    QCOMPARE(QColor(during.pixel(36, 15)), QColor(Qt::blue)); // the centre line is new
    QCOMPARE(QColor(during.pixel(2, 15)), QColor(Qt::red));   // the edges are still old
    QCOMPARE(QColor(during.pixel(69, 15)), QColor(Qt::red));
    QCOMPARE(box.imageShown(), 2);
}

void TestMediaBox::largerSpeedIsSlower()
{
    // The pace of a step, not a measured switch: a loaded machine must not decide this.
    double previous = -1;
    // Step length must rise strictly with speed, including speed 0, and is checked through the
    // static pace alone.
    for (int speed : {0, 1, 2, 60, 180}) {
        const double step = TMediaBox::stepMilliseconds(speed);
        QVERIFY2(step > previous, qPrintable(QStringLiteral("speed %1 steps every %2 ms").arg(speed).arg(step)));
        previous = step;
    }
    // And a switch at the slowest of them does take its steps' time in game time.
    TMediaBox box;
    prepare(box);
    box.setTransformType(ttFade);
    box.setSpeed(60);
    platform::TimeSource &time = platform::TimeSource::instance();
    const qint64 start = time.tickCount();
    box.SwitchPicture();
    // The elapsed time is read from platform::TimeSource, the same clock the switch waits on, and
    // must cover at least one step.
    QVERIFY(time.tickCount() - start >= qint64(TMediaBox::stepMilliseconds(60)));
}

void TestMediaBox::switchDuringASwitch()
{
    TMediaBox box;
    prepare(box);
    box.setTransformType(ttFade);
    box.setSpeed(100);
    // A second switch is started from inside the first one's transition. Two switches from picture
    // 1 end back on picture 1, with nothing left running.
    QTimer::singleShot(0, &box, [&] { box.SwitchPicture(); });
    box.SwitchPicture();
    QCOMPARE(box.imageShown(), 1); // switched twice
    QVERIFY(!box.switching());
    QCOMPARE(shownAt(box, 35, 15), QColor(Qt::red));
}

void TestMediaBox::boxFreedDuringASwitch()
{
    QWidget screen;
    QPointer<TMediaBox> box = new TMediaBox(&screen);
    prepare(*box);
    box->setSpeed(100);
    // The box is deleted by an event handled during its own transition. The test checks that
    // SwitchPicture still returns and that the QPointer reports the box gone.
    QTimer::singleShot(0, &screen, [&] { delete box.data(); });
    box->SwitchPicture();
    QVERIFY(box.isNull());
}

void TestMediaBox::autoSize()
{
    TMediaBox box;
    box.setBevelWidth(3);
    box.setPicture1(plain(QSize(50, 40), Qt::red));
    box.setAutoSize(true);
    // QWidget::size is named explicitly to get the widget geometry: 50x40 plus 2 x bevel 3 =
    // 56x46. After switching to the 20x10 picture it becomes 26x16.
    QCOMPARE(box.QWidget::size(), QSize(56, 46));
    box.setPicture2(plain(QSize(20, 10), Qt::blue));
    box.SwitchPicture();
    QCOMPARE(box.QWidget::size(), QSize(26, 16));
}

void TestMediaBox::missingPictureShowsNothing()
{
    TMediaBox box;
    prepare(box);
    box.setColor(Qt::black);
    helper::expectMissing(QStringLiteral("picture /nowhere/butUp2.bmp"));
    // A failed load leaves picture 2 null, so after switching to it the centre shows only the box
    // colour.
    QVERIFY(!box.loadPicture2(QStringLiteral("/nowhere/butUp2.bmp")));
    QVERIFY(box.picture2().isNull());
    box.SwitchPicture();
    QCOMPARE(shownAt(box, 35, 15), QColor(Qt::black));
}

void TestMediaBox::mediaNamesMustExist()
{
    QTemporaryDir dir;
    const QString midi = helper::writeFile(dir, QStringLiteral("Egypt.mid"), helper::tinyMidi());
    helper::writeFile(dir, QStringLiteral("clip.avi"), QByteArray("not really a video"));
    helper::writeFile(dir, QStringLiteral("ding.wav"), QByteArray("RIFF"));
    TMediaBox box;
    box.setMidiFileName(dir.path() + QStringLiteral("/missing.mid"));
    QVERIFY(box.midiFileName().isEmpty());
    // Name lookup ignores case: EGYPT.MID finds Egypt.mid, the stored name is the file's real
    // path, and setting it opens the MIDI device.
    box.setMidiFileName(dir.path() + QStringLiteral("/EGYPT.MID")); // any case
    QCOMPARE(box.midiFileName(), midi);
    QVERIFY(controls::MediaDevices::instance().isOpen(QStringLiteral("MIDI")));
    // A file that does not exist is refused and leaves the name empty, just as a missing MIDI file
    // does.
    box.setAviFileName(dir.path() + QStringLiteral("\\nothing.avi"));
    QVERIFY(box.aviFileName().isEmpty());
    box.setAviFileName(dir.path() + QStringLiteral("/clip.avi"));
    QVERIFY(!box.aviFileName().isEmpty());
    box.setWaveFileName(dir.path() + QStringLiteral("/ding.wav"));
    QVERIFY(!box.waveFileName().isEmpty());
    // Clearing the MIDI name also closes the MIDI device.
    box.setMidiFileName(QString());
    QVERIFY(box.midiFileName().isEmpty());
    QVERIFY(!controls::MediaDevices::instance().isOpen(QStringLiteral("MIDI")));
}

void TestMediaBox::loopMidiRestartsTheMusic()
{
    QTemporaryDir dir;
    const QString midi = helper::writeFile(dir, QStringLiteral("egypt.mid"), helper::tinyMidi());
    TMediaBox box;
    box.setMidiFileName(midi);
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));
    auto &devices = controls::MediaDevices::instance();
    // Without LoopMidi the notice changes nothing.
    emit devices.notify(QStringLiteral("MIDI"));
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));
    // With it, the music is played again (from 0 to its length).
    box.setLoopMidi(true);
    emit devices.notify(QStringLiteral("AVI")); // another device's notice: not the music's
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));
    emit devices.notify(QStringLiteral("MIDI"));
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("playing"));
    // The test tune lasts 2000 ms, the same length the MIDI length tests expect from tinyMidi().
    QCOMPARE(MediaLength(QStringLiteral("MIDI")), 2000);
}

void TestMediaBox::aviNotifyWhenTheVideoStops()
{
    QTemporaryDir dir;
    const QString avi = helper::writeFile(dir, QStringLiteral("clip.avi"), QByteArray(4096, 'x'));
    TMediaBox box;
    QSignalSpy notified(&box, &TMediaBox::aviNotify);
    auto &devices = controls::MediaDevices::instance();
    // aviNotify needs both an open video and a notice for the AVI device; either alone emits
    // nothing.
    emit devices.notify(QStringLiteral("AVI")); // no video open: nothing has stopped
    QCOMPARE(notified.count(), 0);
    box.setAviFileName(avi);
    emit devices.notify(QStringLiteral("MIDI"));
    QCOMPARE(notified.count(), 0);
    // A clip that cannot be played: playing it ends at once, and the box says so.
    box.playAvi();
    // The 4 KB of filler is not a playable clip, so playing it ends at once. The wait allows up to
    // 20 s for the notice to arrive.
    QVERIFY(notified.wait(20000));
    QCOMPARE(MediaMode(QStringLiteral("AVI")), QStringLiteral("stopped"));
}

QTEST_MAIN(TestMediaBox)
#include "tst_mbox.moc"
