#pragma once
#include <QImage>
#include <QWidget>

class QVideoFrame;
class QVideoSink;

namespace controls {

// A plain widget that shows a film: the player hands its pictures to the widget's
// video sink, and the widget paints the latest one, scaled smoothly into its
// rectangle (black until the first picture comes). Painting on the CPU keeps
// OpenGL and its shader compiler out of the game: the films are small.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget *parent = nullptr);
    ~VideoSurface() override;

    // Made on first use: the sink brings up the multimedia backend, which a
    // screen should not pay for before it has a film to show.
    QVideoSink *videoSink();
    bool hasSink() const { return m_sink != nullptr; }

    // The picture shown now (null before the first one) and how many came.
    const QImage &picture() const { return m_picture; }
    int picturesShown() const { return m_pictures; }
    // Forgets the picture (a film that ends leaves the surface black).
    void clear();
    // Shows one picture, as the sink does with each frame it is given.
    void showFrame(const QVideoFrame &frame);

    // A film's frame as an RGB picture, converted on the CPU (the usual planar and
    // packed YUV layouts and the RGB ones); a null picture when it cannot be read.
    static QImage toImage(const QVideoFrame &frame);

signals:
    void pictureShown();
    // Said while the sink still exists: a player must let go of it now.
    void surfaceGoing();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVideoSink *m_sink = nullptr;
    QImage m_picture;
    int m_pictures = 0;
};

} // namespace controls
