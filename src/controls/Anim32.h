#pragma once
#include "controls/GraphicControl.h"

#include <QPixmap>

namespace platform {
class Timer;
}

// Plays an animation whose frames lie side by side (or one below the other) in
// one picture, the frame strip. The control shows a window of its own size onto
// the strip and moves it DeltaX, DeltaY pixels per frame.
class TAnimate : public GraphicControl {
    Q_OBJECT
public:
    explicit TAnimate(QWidget *parent = nullptr);
    ~TAnimate() override;

    bool active() const { return m_active; }
    void setActive(bool on);

    const QImage &bitmap() const { return m_bitmap; }
    void setBitmap(const QImage &strip);
    // Loads the strip from a picture file; a missing file leaves the strip empty.
    bool loadBitmap(const QString &path);

    int deltaX() const { return m_deltaX; }
    void setDeltaX(int pixels);
    int deltaY() const { return m_deltaY; }
    void setDeltaY(int pixels);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    int lastFrame() const;
    bool isLoop() const { return m_loop; }
    void setLoop(bool on) { m_loop = on; }

    int frame() const { return m_frame; }
    void setFrame(int frame);

    // An invalid colour means none.
    QColor transparentColor() const { return m_transparentColor; }
    void setTransparentColor(const QColor &color);

    void Play() { setActive(true); }
    void Stop() { setActive(false); }
    void Pause();
    void Resume();
    void First();
    void Previous();
    void Next();
    void Last();

    // The part of the strip that frame n shows (in strip coordinates).
    QRect sourceRect(int frame) const;

signals:
    void done();
    void loop();
    void frameChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clampFrame();
    void prepareStrip();
    void changeFrame(int frame);

    QImage m_bitmap;
    QPixmap m_drawn; // the strip as painted: see-through where the transparent colour is
    platform::Timer *m_timer = nullptr;
    bool m_active = false;
    int m_deltaX = 0;
    int m_deltaY = 0;
    int m_interval = 100;
    bool m_loop = false;
    int m_frame = 0;
    QColor m_transparentColor;
};
