/*
 * Tests TURLLabel and the media command layer. For the label they check how the caption follows
 * the address, the address as a hint, opening the address on a left click through
 * QDesktopServices, and the single label that ShowLink shares between parents. For media they
 * check SendMediaCommand, MediaMode, MediaLength and PlayRange against controls::MediaDevices,
 * MIDI length parsing, a MIDI tune rendered to audio and measured with sox, and an ffmpeg-made AVI
 * clip that notifies when it ends. initTestCase() empties the MIDI cache so the first render in
 * this run is a real one, and cleanup() closes every device after each test.
 */
#include "controls/MediaDevices.h"
#include "controls/unWeb.h"
#include "helper_controls.h"

#include "TestSupport.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Takes the addresses the label opens instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestWeb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Without this, a render kept from an earlier run would be ready at once, and the
        // rendering test could not tell a fresh render from a kept one.
        QDir(controls::MediaDevices::midiCacheFolder()).removeRecursively();
    }
    void init() { testsupport::initTest(); }
    void cleanup() { SendMediaCommand(QStringLiteral("close all")); }

    void captionFollowsTheAddress();
    void clickOpensTheAddress();
    void showLinkPlacesTheSharedLabel();
    void midiLength_data();
    void midiLength();
    void unknownCommandsAnswerNothing_data();
    void unknownCommandsAnswerNothing();
    void midiIsRenderedToAudibleSound();
    void brokenMidiReportsStopped();
    void videoPlaysToItsEndAndNotifies();

private:
    UrlCatcher m_catcher;
};

void TestWeb::captionFollowsTheAddress()
{
    TURLLabel l;
    // A new label shows the up-arrow cursor and blue text before any address is set.
    QCOMPARE(l.cursor().shape(), Qt::UpArrowCursor);
    QCOMPARE(l.palette().color(QPalette::WindowText), QColor(Qt::blue));
    l.setURL(QStringLiteral("https://a.example/"));
    QCOMPARE(l.caption(), QStringLiteral("https://a.example/"));
    l.setURL(QStringLiteral("https://b.example/")); // still showing the old address: follows
    QCOMPARE(l.caption(), QStringLiteral("https://b.example/"));
    l.setCaption(QStringLiteral("Our pages"));
    l.setURL(QStringLiteral("https://c.example/")); // a caption of its own stays
    QCOMPARE(l.caption(), QStringLiteral("Our pages"));
    l.setCaption(QString()); // an empty caption shows the address
    QCOMPARE(l.caption(), QStringLiteral("https://c.example/"));
    // No tooltip is shown until URLAsHint is turned on. Turning it off clears the tooltip again.
    QVERIFY(l.toolTip().isEmpty());
    l.setURLAsHint(true);
    QCOMPARE(l.toolTip(), QStringLiteral("https://c.example/"));
    l.setURLAsHint(false);
    QVERIFY(l.toolTip().isEmpty());
}

void TestWeb::clickOpensTheAddress()
{
    // Every https address opened through QDesktopServices goes to m_catcher instead of a browser
    // until the handler is unset at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    TURLLabel l;
    l.resize(200, 20);
    l.setURL(QString::fromLatin1(makerUrl));
    QSignalSpy clicked(&l, &TURLLabel::click);
    QTest::mouseClick(&l, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl(QString::fromLatin1(makerUrl))});
    QCOMPARE(clicked.count(), 1);
    // A right click opens nothing, so the list stays at one address.
    QTest::mouseClick(&l, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(m_catcher.opened.size(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestWeb::showLinkPlacesTheSharedLabel()
{
    auto *panel = new QWidget;
    // ShowLink parents the label to the given widget, places it at (94,88), and uses the address
    // as both caption and URL.
    TURLLabel *link = ShowLink(QString::fromLatin1(makerUrl), 94, 88, panel);
    QCOMPARE(link->parentWidget(), panel);
    QCOMPARE(link->pos(), QPoint(94, 88));
    QCOMPARE(link->caption(), QString::fromLatin1(makerUrl));
    QCOMPARE(link->url(), QString::fromLatin1(makerUrl));
    QVERIFY(!link->isHidden());
    auto *other = new QWidget;
    // A second call returns the same label, moves it to the new parent, and takes over its text
    // and place.
    QCOMPARE(ShowLink(QStringLiteral("again"), 5, 6, other), link); // one shared label
    QCOMPARE(link->parentWidget(), other);
    QPointer<TURLLabel> gone(link);
    // The label now belongs to other, so deleting panel leaves it alive.
    delete panel;
    QVERIFY(!gone.isNull());
    delete other; // the label goes with the screen it stands on
    QVERIFY(gone.isNull());
    QWidget third;
    // Once the shared label is gone, ShowLink makes a new one.
    TURLLabel *fresh = ShowLink(QStringLiteral("x"), 1, 2, &third); // made anew
    QCOMPARE(fresh->parentWidget(), &third);
}

void TestWeb::midiLength_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("ms");
    // tinyMidi holds four quarter notes, and its argument is the tempo in microseconds per
    // quarter. 500000 gives 4 x 0.5 s = 2000 ms, and 1000000 gives 4000 ms.
    QTest::newRow("four quarters at 120") << helper::tinyMidi(500000) << qint64(2000);
    QTest::newRow("four quarters at 60") << helper::tinyMidi(1000000) << qint64(4000);
    QByteArray smpte = helper::tinyMidi();
    // Bytes 12 and 13 are the header's division field.
    smpte[12] = char(0xE7); // 25 frames a second
    smpte[13] = char(40);   // of 40 ticks: 1000 ticks a second, 4 x 480 ticks
    QTest::newRow("time code division") << smpte << qint64(1920);
    // A header without its track, a wave header and an empty array all give -1.
    QTest::newRow("cut short") << helper::tinyMidi().left(30) << qint64(-1);
    QTest::newRow("not a MIDI file") << QByteArray("RIFF....WAVEfmt ") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestWeb::midiLength()
{
    QFETCH(QByteArray, file);
    QTEST(controls::MediaDevices::midiLength(file), "ms");
}

void TestWeb::unknownCommandsAnswerNothing_data()
{
    QTest::addColumn<QString>("command");
    // An unknown alias, a missing file, an unknown verb, an empty command and play on a device
    // that was never opened all answer with an empty string. An unknown alias also reports length
    // 0.
    QTest::newRow("no alias") << "status NOPE mode";
    QTest::newRow("missing file") << "open /nowhere/x.mid type sequencer alias MIDI";
    QTest::newRow("no verb") << "frobnicate MIDI";
    QTest::newRow("empty") << "";
    QTest::newRow("play nothing") << "play AVI from 0 to 10 notify";
}

void TestWeb::unknownCommandsAnswerNothing()
{
    QFETCH(QString, command);
    QCOMPARE(SendMediaCommand(command), QString());
    QCOMPARE(MediaLength(QStringLiteral("NOPE")), 0);
}

void TestWeb::midiIsRenderedToAudibleSound()
{
    QTemporaryDir dir;
    const QString midi = helper::writeFile(dir, QStringLiteral("tune.mid"), helper::tinyMidi());
    // A successful open answers with a non-empty string, and the length is known at once from the
    // file even before rendering finishes.
    QVERIFY(!SendMediaCommand(QStringLiteral("open \"%1\" type sequencer alias MIDI").arg(midi)).isEmpty());
    QCOMPARE(MediaLength(QStringLiteral("MIDI")), 2000);
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));
    // Rendering runs in the background. status ready turns "true" when it is done, and the test
    // allows up to 60 s for that.
    QTRY_COMPARE_WITH_TIMEOUT(SendMediaCommand(QStringLiteral("status MIDI ready")), QStringLiteral("true"), 60000);
    const QString wav = controls::MediaDevices::instance().renderedAudio(QStringLiteral("MIDI"));
    QVERIFY(QFileInfo(wav).size() > 44100); // at least a quarter of a second of stereo sound

    QProcess sox;
    // sox prints its statistics on standard error. An RMS amplitude above 0.01 shows the audio is
    // not silent, and a length of at least 2 s matches the tune's 2000 ms.
    sox.start(QStringLiteral("sox"), {wav, QStringLiteral("-n"), QStringLiteral("stat")});
    QVERIFY(sox.waitForFinished(30000));
    const QString stat = QString::fromLocal8Bit(sox.readAllStandardError());
    const auto rms = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)")).match(stat);
    QVERIFY2(rms.hasMatch(), qPrintable(stat));
    QVERIFY2(rms.captured(1).toDouble() > 0.01, qPrintable(stat));
    const auto length = QRegularExpression(QStringLiteral("Length \\(seconds\\):\\s+([0-9.]+)")).match(stat);
    QVERIFY(length.captured(1).toDouble() >= 2.0);

    // Playing: the device is busy with it (or, without a sound device, has stopped).
    PlayRange(QStringLiteral("MIDI"), 0, MediaLength(QStringLiteral("MIDI")));
    const QString mode = MediaMode(QStringLiteral("MIDI"));
    QVERIFY2(mode == QLatin1String("playing") || mode == QLatin1String("stopped"), qPrintable(mode));
    SendMediaCommand(QStringLiteral("stop MIDI"));
    QTRY_COMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));

    // The same tune opened again is ready at once: the rendering was kept.
    SendMediaCommand(QStringLiteral("close MIDI"));
    QVERIFY(!SendMediaCommand(QStringLiteral("open \"%1\" alias MIDI").arg(midi)).isEmpty());
    QCOMPARE(SendMediaCommand(QStringLiteral("status MIDI ready")), QStringLiteral("true"));
}

void TestWeb::brokenMidiReportsStopped()
{
    QTemporaryDir dir;
    // Cut at 25 bytes, the file still opens, but play is refused at once. The device stays
    // stopped, ready stays "false", and no notice comes within 200 ms.
    const QString bad = helper::writeFile(dir, QStringLiteral("bad.mid"), helper::tinyMidi().left(25));
    QVERIFY(!SendMediaCommand(QStringLiteral("open \"%1\" alias MIDI").arg(bad)).isEmpty());
    QSignalSpy notified(&controls::MediaDevices::instance(), &controls::MediaDevices::notify);
    PlayRange(QStringLiteral("MIDI"), 0, MediaLength(QStringLiteral("MIDI")));
    QCOMPARE(MediaMode(QStringLiteral("MIDI")), QStringLiteral("stopped"));
    QCOMPARE(SendMediaCommand(QStringLiteral("status MIDI ready")), QStringLiteral("false"));
    QVERIFY(!notified.wait(200)); // refused at once: nothing to loop on
}

void TestWeb::videoPlaysToItsEndAndNotifies()
{
    // The test is skipped where ffmpeg cannot make the clip.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QSKIP("ffmpeg (a build dependency) is not installed");
    QTemporaryDir dir;
    const QString avi = dir.path() + QStringLiteral("/clip.avi");
    QProcess ffmpeg;
    // ffmpeg writes one second of its lavfi test pattern, 64x48 at 10 frames a second, as MJPEG
    // into an AVI file.
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                                            QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10:duration=1"),
                                            QStringLiteral("-c:v"), QStringLiteral("mjpeg"), avi});
    QVERIFY(ffmpeg.waitForFinished(60000));
    QVERIFY(QFileInfo(avi).size() > 0);
    QWidget surface;
    surface.resize(64, 48);
    QVERIFY(!SendMediaCommand(QStringLiteral("open \"%1\" type avivideo alias AVI").arg(avi)).isEmpty());
    // The video is given a widget to draw on before it plays.
    controls::MediaDevices::instance().setDisplay(QStringLiteral("AVI"), &surface);
    QSignalSpy notified(&controls::MediaDevices::instance(), &controls::MediaDevices::notify);
    SendMediaCommand(QStringLiteral("play AVI from 0 notify"));
    QVERIFY(notified.wait(30000));
    // The notice's first argument is the alias of the device that finished, and the device has
    // stopped.
    QCOMPARE(notified.first().first().toString(), QStringLiteral("AVI"));
    QCOMPARE(MediaMode(QStringLiteral("AVI")), QStringLiteral("stopped"));
}

QTEST_MAIN(TestWeb)
#include "tst_unweb.moc"
