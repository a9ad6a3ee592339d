/*
 * Turns a film's frames into RGB pictures on the CPU and paints the latest one. Frames arrive
 * through the video sink, made on first request, whose videoFrameChanged signal calls showFrame.
 * showFrame converts each frame with toImage, keeps the result, counts it and asks for a repaint,
 * and paintEvent stretches that picture over the widget. toImage maps the frame read-only and
 * picks a sampler for each pixel layout that yields Y, U and V; convertYuv turns every sample into
 * RGB with a fixed-point matrix chosen from the frame's colour space and range. RGB layouts are
 * wrapped and copied, and Qt's own conversion takes anything left over.
 */
#include "controls/VideoSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <algorithm>

namespace controls {

namespace {

// YUV to RGB in fixed point (1024 = 1.0), per colour matrix and range.
struct YuvMatrix {
    // Coefficients are scaled by 1024; yOffset is taken off Y before y scales it, while convertYuv
    // centres U and V on 128 itself.
    int y, rv, gu, gv, bu, yOffset;
};

YuvMatrix matrixFor(const QVideoFrameFormat &format)
{
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    // The game's films are motion JPEG, which is full range; a frame that does not
    // say is taken as one of them.
    const bool video = format.colorRange() == QVideoFrameFormat::ColorRange_Video;
    // Only a frame that declares video range gets the offset matrices; full or unknown range uses
    // the second pair, and any colour space other than BT.709 takes the second matrix of each
    // pair.
    if (video)
        return bt709 ? YuvMatrix{1192, 1836, -218, -546, 2163, 16} : YuvMatrix{1192, 1634, -401, -833, 2066, 16};
    return bt709 ? YuvMatrix{1024, 1613, -192, -479, 1900, 0} : YuvMatrix{1024, 1436, -352, -731, 1815, 0};
}

inline uchar clampByte(int v) { return uchar(std::clamp(v, 0, 255)); }

// Fills out from a sampler that gives Y, U and V of a pixel.
template <typename Sample> void convertYuv(QImage &out, const YuvMatrix &m, Sample sample)
{
    for (int row = 0; row < out.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(row));
        for (int col = 0; col < out.width(); ++col) {
            int y, u, v;
            sample(col, row, y, u, v);
            const int c = (y - m.yOffset) * m.y;
            u -= 128;
            v -= 128;
            // Adding 512 before the shift by 10 rounds to nearest: full range, Y 200 and U, V 128
            // give (200·1024 + 512) >> 10 = 200 in each channel; clampByte keeps overshoot from
            // saturated pixels inside 0..255.
            line[col] = qRgb(clampByte((c + m.rv * v + 512) >> 10), clampByte((c + m.gu * u + m.gv * v + 512) >> 10),
                             clampByte((c + m.bu * u + 512) >> 10));
        }
    }
}

} // namespace

VideoSurface::VideoSurface(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers its whole area every time (black, or the picture over rect()), so Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The body runs before QObject deletes the child sink, so listeners can still reach it.
VideoSurface::~VideoSurface() { emit surfaceGoing(); }

QVideoSink *VideoSurface::videoSink()
{
    if (!m_sink) {
        m_sink = new QVideoSink(this);
        // The player may deliver from its own thread: the picture is taken here.
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoSurface::showFrame);
    }
    return m_sink;
}

void VideoSurface::clear()
{
    m_picture = QImage();
    update();
}

void VideoSurface::showFrame(const QVideoFrame &frame)
{
    // Invalid or unconvertible frames are dropped and the previous picture stays on screen.
    if (!frame.isValid())
        return;
    QImage picture = toImage(frame);
    if (picture.isNull())
        return;
    m_picture = std::move(picture);
    ++m_pictures;
    update();
    emit pictureShown();
}

void VideoSurface::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_picture.isNull()) {
        p.fillRect(event->rect(), Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the widget's rectangle; the picture's aspect ratio is not kept.
    p.drawImage(rect(), m_picture);
}

QImage VideoSurface::toImage(const QVideoFrame &source)
{
    // A local copy is mapped because the source is const; it is unmapped before the fallback
    // conversion runs.
    QVideoFrame frame(source);
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return QImage();
    const QVideoFrameFormat format = frame.surfaceFormat();
    const int w = frame.width(), h = frame.height();
    const auto plane = [&](int i) { return frame.bits(i); };
    const auto stride = [&](int i) { return frame.bytesPerLine(i); };
    QImage out;
    const auto yuv = [&](auto sample) {
        out = QImage(w, h, QImage::Format_RGB32);
        convertYuv(out, matrixFor(format), sample);
    };

    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_YUV422P: {
        // Three planes; YV12 has V before U. 4:2:0 halves the chroma rows, 4:2:2 does not.
        const bool yv12 = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
        const int rowShift = frame.pixelFormat() == QVideoFrameFormat::Format_YUV422P ? 0 : 1;
        const uchar *yp = plane(0), *up = plane(yv12 ? 2 : 1), *vp = plane(yv12 ? 1 : 2);
        const int ys = stride(0), us = stride(yv12 ? 2 : 1), vs = stride(yv12 ? 1 : 2);
        if (!yp || !up || !vp)
            break;
        yuv([&](int x, int y, int &Y, int &U, int &V) {
            Y = yp[y * ys + x];
            // Each chroma sample covers two columns, and 4:2:0 also shares it between two rows:
            // pixel (5, 3) reads chroma (2, 1), while 4:2:2 reads (2, 3).
            U = up[(y >> rowShift) * us + (x >> 1)];
            V = vp[(y >> rowShift) * vs + (x >> 1)];
        });
        break;
    }
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: {
        const bool nv21 = frame.pixelFormat() == QVideoFrameFormat::Format_NV21;
        const uchar *yp = plane(0), *cp = plane(1);
        const int ys = stride(0), cs = stride(1);
        if (!yp || !cp)
            break;
        yuv([&](int x, int y, int &Y, int &U, int &V) {
            Y = yp[y * ys + x];
            // U and V are interleaved in one plane, so columns 4 and 5 share the pair that starts
            // at byte 4; NV21 stores V first.
            const uchar *c = cp + (y >> 1) * cs + (x & ~1);
            U = c[nv21 ? 1 : 0];
            V = c[nv21 ? 0 : 1];
        });
        break;
    }
    case QVideoFrameFormat::Format_UYVY:
    case QVideoFrameFormat::Format_YUYV: {
        const bool uyvy = frame.pixelFormat() == QVideoFrameFormat::Format_UYVY;
        const uchar *p0 = plane(0);
        const int s0 = stride(0);
        if (!p0)
            break;
        yuv([&](int x, int y, int &Y, int &U, int &V) {
            const uchar *pair = p0 + y * s0 + (x & ~1) * 2; // two pixels in four bytes
            if (uyvy) {
                // Pixel 5 uses the four bytes from offset 8; UYVY takes its Y from byte 3 there,
                // YUYV from byte 2.
                U = pair[0], Y = pair[1 + (x & 1) * 2], V = pair[2];
            } else {
                Y = pair[(x & 1) * 2], U = pair[1], V = pair[3];
            }
        });
        break;
    }
    case QVideoFrameFormat::Format_Y8: {
        const uchar *p0 = plane(0);
        const int s0 = stride(0);
        if (!p0)
            break;
        yuv([&](int x, int y, int &Y, int &U, int &V) {
            Y = p0[y * s0 + x];
            // Neutral chroma makes every pixel grey.
            U = V = 128;
        });
        break;
    }
    default: {
        const QImage::Format imageFormat = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
        if (imageFormat != QImage::Format_Invalid && plane(0)) {
            // A deep copy: the frame's memory goes back to the player below.
            const QImage wrapped(plane(0), w, h, stride(0), imageFormat);
            out = imageFormat == QImage::Format_RGB32 ? wrapped.copy() : wrapped.convertToFormat(QImage::Format_RGB32);
        }
        break;
    }
    }
    frame.unmap();
    // A null plane or an unlisted layout leaves out null; the fallback runs only when the frame
    // has some pixel format.
    if (out.isNull() && frame.pixelFormat() != QVideoFrameFormat::Format_Invalid) {
        // A layout not handled above: Qt's own conversion knows more of them.
        out = source.toImage();
        if (!out.isNull())
            out = out.convertToFormat(QImage::Format_RGB32);
    }
    return out;
}

} // namespace controls
