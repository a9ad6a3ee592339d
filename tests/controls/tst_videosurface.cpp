#include "controls/VideoSurface.h"

#include "TestSupport.h"

#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cmath>
#include <functional>

using controls::VideoSurface;
using Format = QVideoFrameFormat::PixelFormat;

namespace {

// A 4x2 frame whose pixels all differ in brightness, with a different colour in its
// left and right halves, so that a plane, row or byte read from the wrong place shows.
int lumaAt(int x, int y) { return 40 + 50 * x + 20 * y; }
int blueAt(int x) { return x < 2 ? 128 : 200; }
int redAt(int x) { return x < 2 ? 200 : 128; }

// What the frame should look like, in floating point (BT.601).
QColor expected(int x, int y, bool videoRange)
{
    const double Y = videoRange ? (lumaAt(x, y) - 16) * 255.0 / 219.0 : lumaAt(x, y);
    const double k = videoRange ? 255.0 / 224.0 : 1.0;
    const double U = (blueAt(x) - 128) * k, V = (redAt(x) - 128) * k;
    const auto c = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return QColor(c(Y + 1.402 * V), c(Y - 0.344136 * U - 0.714136 * V), c(Y + 1.772 * U));
}

using Writer = std::function<void(QVideoFrame &)>;
} // namespace
Q_DECLARE_METATYPE(Writer)
namespace {

QVideoFrame makeFrame(Format format, bool videoRange, const Writer &write)
{
    QVideoFrameFormat f(QSize(4, 2), format);
    f.setColorRange(videoRange ? QVideoFrameFormat::ColorRange_Video : QVideoFrameFormat::ColorRange_Full);
    QVideoFrame frame(f);
    if (!frame.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    write(frame);
    frame.unmap();
    return frame;
}

// Three planes: Y, then the chroma planes in the order given, chroma rows halved or not.
Writer planar(bool vFirst, bool halfRows)
{
    return [=](QVideoFrame &f) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                f.bits(0)[y * f.bytesPerLine(0) + x] = uchar(lumaAt(x, y));
        for (int y = 0; y < (halfRows ? 1 : 2); ++y)
            for (int x = 0; x < 2; ++x) {
                f.bits(vFirst ? 2 : 1)[y * f.bytesPerLine(vFirst ? 2 : 1) + x] = uchar(blueAt(2 * x));
                f.bits(vFirst ? 1 : 2)[y * f.bytesPerLine(vFirst ? 1 : 2) + x] = uchar(redAt(2 * x));
            }
    };
}

Writer semiPlanar(bool vFirst)
{
    return [=](QVideoFrame &f) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                f.bits(0)[y * f.bytesPerLine(0) + x] = uchar(lumaAt(x, y));
        for (int x = 0; x < 2; ++x) {
            f.bits(1)[2 * x + (vFirst ? 1 : 0)] = uchar(blueAt(2 * x));
            f.bits(1)[2 * x + (vFirst ? 0 : 1)] = uchar(redAt(2 * x));
        }
    };
}

Writer packed(bool uyvy)
{
    return [=](QVideoFrame &f) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; x += 2) {
                uchar *p = f.bits(0) + y * f.bytesPerLine(0) + x * 2;
                const uchar y0 = uchar(lumaAt(x, y)), y1 = uchar(lumaAt(x + 1, y)), u = uchar(blueAt(x)), v = uchar(redAt(x));
                const uchar uyvyBytes[4] = {u, y0, v, y1}, yuyvBytes[4] = {y0, u, y1, v};
                std::copy_n(uyvy ? uyvyBytes : yuyvBytes, 4, p);
            }
    };
}

} // namespace

class TestVideoSurface : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::initTest(); }

    // Each layout a player may hand over comes out as the same picture.
    void convertsTheLayouts_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("videoRange");
        QTest::addColumn<Writer>("write");
        QTest::newRow("I420") << int(QVideoFrameFormat::Format_YUV420P) << false << planar(false, true);
        QTest::newRow("I420 video range") << int(QVideoFrameFormat::Format_YUV420P) << true << planar(false, true);
        QTest::newRow("YV12") << int(QVideoFrameFormat::Format_YV12) << false << planar(true, true);
        QTest::newRow("4:2:2 planar") << int(QVideoFrameFormat::Format_YUV422P) << false << planar(false, false);
        QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12) << false << semiPlanar(false);
        QTest::newRow("NV21") << int(QVideoFrameFormat::Format_NV21) << false << semiPlanar(true);
        QTest::newRow("UYVY") << int(QVideoFrameFormat::Format_UYVY) << false << packed(true);
        QTest::newRow("YUYV") << int(QVideoFrameFormat::Format_YUYV) << false << packed(false);
    }
    void convertsTheLayouts()
    {
        QFETCH(int, format);
        QFETCH(bool, videoRange);
        QFETCH(Writer, write);
        const QVideoFrame frame = makeFrame(Format(format), videoRange, write);
        QVERIFY(frame.isValid());
        const QImage picture = VideoSurface::toImage(frame);
        QCOMPARE(picture.size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const QColor got(picture.pixel(x, y)), want = expected(x, y, videoRange);
                const bool close = std::abs(got.red() - want.red()) <= 2 && std::abs(got.green() - want.green()) <= 2
                                   && std::abs(got.blue() - want.blue()) <= 2;
                QVERIFY2(close, qPrintable(QStringLiteral("pixel %1,%2: %3, not %4")
                                               .arg(x).arg(y).arg(got.name(), want.name())));
            }
    }

    // RGB frames pass through as they are, whatever the byte order.
    void takesRgbFrames()
    {
        const QRgb colour = qRgb(10, 120, 230);
        for (Format format : {QVideoFrameFormat::Format_XRGB8888, QVideoFrameFormat::Format_BGRX8888,
                              QVideoFrameFormat::Format_RGBX8888}) {
            QImage filled(4, 2, QImage::Format_RGB32);
            filled.fill(colour);
            const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(format);
            if (imageFormat == QImage::Format_Invalid)
                continue; // not a layout of this machine's byte order
            const QImage bytes = filled.convertToFormat(imageFormat);
            const QVideoFrame frame = makeFrame(format, false, [&](QVideoFrame &f) {
                for (int y = 0; y < 2; ++y)
                    std::copy_n(bytes.constScanLine(y), 16, f.bits(0) + y * f.bytesPerLine(0));
            });
            QCOMPARE(VideoSurface::toImage(frame).pixel(3, 1), colour);
        }
        QVERIFY(VideoSurface::toImage(QVideoFrame()).isNull());
    }

    // Black until a picture comes, then the picture fills the rectangle; the sink, and
    // with it the multimedia backend, is made only when a player asks for it.
    void paintsThePictureScaled()
    {
        VideoSurface surface;
        surface.resize(96, 48);
        QVERIFY(!surface.hasSink());
        QCOMPARE(QColor(surface.grab().toImage().pixel(48, 24)), QColor(Qt::black));

        const QVideoFrame frame = makeFrame(QVideoFrameFormat::Format_YUV420P, false, planar(false, true));
        surface.showFrame(frame);
        QCOMPARE(surface.picturesShown(), 1);
        const QImage shown = surface.grab().toImage();
        // The left half shows the left colour, the right half the right one, to the edges.
        const QColor left(shown.pixel(2, 2)), right(shown.pixel(93, 45));
        QVERIFY2(left.red() > left.blue() + 40, qPrintable(left.name()));
        QVERIFY2(right.blue() > right.red() + 40, qPrintable(right.name()));
        QVERIFY(!surface.hasSink());

        surface.clear();
        QCOMPARE(QColor(surface.grab().toImage().pixel(48, 24)), QColor(Qt::black));
    }
};

QTEST_MAIN(TestVideoSurface)
#include "tst_videosurface.moc"
