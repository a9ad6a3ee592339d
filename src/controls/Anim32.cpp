/*
 * TAnimate shows a window the size of the control onto a frame strip and shifts it deltaX, deltaY
 * pixels per frame. setBitmap keeps a premultiplied copy, and prepareStrip builds the painted
 * pixmap with the transparent colour cut out. lastFrame is worked out again from the current sizes
 * on every call. While the animation is active, a repeating Timer owned by the control calls Next,
 * which advances, wraps with loop, or stops and emits done.
 */
#include "controls/Anim32.h"

#include "platform/Time.h"

#include <QPainter>
#include <algorithm>
#include <climits>

TAnimate::TAnimate(QWidget *parent) : GraphicControl(parent)
{
    resize(65, 65);
}

TAnimate::~TAnimate() = default;

void TAnimate::setActive(bool on)
{
    // Returning early when nothing changes keeps a second timer from being created.
    if (on == m_active)
        return;
    if (on) {
        // Without a strip the control stays inactive.
        if (m_bitmap.isNull())
            return;
        m_active = true;
        m_timer = new platform::Timer(this, m_interval, true);
        connect(m_timer, &platform::Timer::timeout, this, &TAnimate::Next);
        // Playback restarts at the first frame; frameChange fires only if the frame was not
        // already 0.
        changeFrame(0);
        update();
    } else {
        m_active = false;
        delete m_timer;
        m_timer = nullptr;
    }
}

void TAnimate::setBitmap(const QImage &strip)
{
    m_bitmap = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Clearing the strip also stops playback, which deletes the timer.
    if (m_bitmap.isNull())
        setActive(false);
    prepareStrip();
    // A smaller strip can lower lastFrame, so the current frame is pulled back within range.
    clampFrame();
    update();
}

bool TAnimate::loadBitmap(const QString &path)
{
    setBitmap(controls::loadPicture(path));
    return !m_bitmap.isNull();
}

void TAnimate::setDeltaX(int pixels)
{
    m_deltaX = pixels;
    clampFrame();
    update();
}

void TAnimate::setDeltaY(int pixels)
{
    m_deltaY = pixels;
    clampFrame();
    update();
}

void TAnimate::setInterval(int milliseconds)
{
    // The interval is clamped to the range 0 to 65535.
    m_interval = std::clamp(milliseconds, 0, 65535);
    if (m_timer)
        m_timer->setInterval(m_interval);
}

void TAnimate::setFrame(int frame)
{
    // Requests for the same frame, or for one outside 0 to lastFrame, are ignored.
    if (m_bitmap.isNull() || frame == m_frame || frame < 0 || frame > lastFrame())
        return;
    changeFrame(frame);
}

void TAnimate::changeFrame(int frame)
{
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    emit frameChange();
}

void TAnimate::setTransparentColor(const QColor &color)
{
    m_transparentColor = color;
    prepareStrip();
    update();
}

// Pausing leaves m_active true, so Resume can start the existing timer again.
void TAnimate::Pause()
{
    if (m_timer)
        m_timer->setEnabled(false);
}

void TAnimate::Resume()
{
    if (m_active && m_timer)
        m_timer->setEnabled(true);
}

void TAnimate::First() { setFrame(0); }

void TAnimate::Last()
{
    setFrame(lastFrame());
    // A jump to the end stops playback only while playing and not looping.
    if (m_active && !m_loop) {
        Stop();
        emit done();
    }
}

void TAnimate::Next()
{
    if (m_bitmap.isNull())
        return;
    if (m_frame < lastFrame()) {
        setFrame(m_frame + 1);
        // Without looping, playback stops as soon as the last frame is shown, not on the next
        // tick.
        if (m_frame == lastFrame() && !m_loop) {
            Stop();
            emit done();
        }
    } else if (m_loop) {
        First();
        emit loop();
    } else if (m_active) {
        // A strip of one frame (or one moved to its end by hand) has nowhere to go:
        // the animation is over rather than ticking on for ever.
        Stop();
        emit done();
    }
}

void TAnimate::Previous()
{
    if (m_bitmap.isNull())
        return;
    if (m_frame > 0) {
        setFrame(m_frame - 1);
        // Backward playback mirrors Next: reaching frame 0 without looping ends it.
        if (m_frame == 0 && !m_loop) {
            Stop();
            emit done();
        }
    } else if (m_loop) {
        setFrame(lastFrame());
        emit loop();
    } else if (m_active) {
        Stop();
        emit done();
    }
}

int TAnimate::lastFrame() const
{
    // Worked out from the current size each time: a hidden control gets its resize
    // event only when it is shown, but the screens set sizes and strips before that.
    if (m_bitmap.isNull())
        return 0;
    // Worked example: a strip 650 wide, a control 65 wide and deltaX 65 give (650-65)/65 = 9, so
    // frames 0 to 9. With deltaX -65 the result is (65-650)/-65 = 9 as well. A zero delta puts no
    // limit on its axis.
    auto steps = [](int strip, int control, int delta) -> long long {
        if (delta > 0)
            return (strip - control) / delta;
        if (delta < 0)
            return (control - strip) / delta;
        return LLONG_MAX;
    };
    const long long across = steps(m_bitmap.width(), width(), m_deltaX);
    const long long down = steps(m_bitmap.height(), height(), m_deltaY);
    const long long last = std::min(across, down);
    // A strip smaller than the control, or no step at all, still has its one frame.
    return last == LLONG_MAX ? 0 : static_cast<int>(std::clamp<long long>(last, 0, INT_MAX));
}

void TAnimate::clampFrame()
{
    if (m_frame > lastFrame())
        changeFrame(lastFrame());
}

void TAnimate::prepareStrip()
{
    if (m_bitmap.isNull()) {
        m_drawn = QPixmap();
        return;
    }
    m_drawn = QPixmap::fromImage(controls::withTransparentColor(m_bitmap, m_transparentColor));
}

QRect TAnimate::sourceRect(int frame) const
{
    // A negative delta starts at the strip's far edge. For example, width 650, control 65, deltaX
    // -65 and frame 2 give x = 650-65-130 = 455.
    const int x = m_deltaX >= 0 ? m_deltaX * frame : m_bitmap.width() - width() + m_deltaX * frame;
    const int y = m_deltaY >= 0 ? m_deltaY * frame : m_bitmap.height() - height() + m_deltaY * frame;
    return QRect(x, y, width(), height());
}

void TAnimate::resizeEvent(QResizeEvent *event)
{
    GraphicControl::resizeEvent(event);
    clampFrame();
}

void TAnimate::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // With a transparent colour the control's colour is painted first, so it shows through the
    // cut-out pixels.
    if (m_transparentColor.isValid())
        p.fillRect(rect(), color());
    if (m_drawn.isNull())
        return;
    p.drawPixmap(QPoint(0, 0), m_drawn, sourceRect(m_frame));
}
