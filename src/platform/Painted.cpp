/*
 * Detects when a widget has been painted, either with a callback (whenPainted, through a
 * self-deleting PaintWatch filter) or by running a local event loop (waitUntilPainted). It also
 * keeps an optional start-up timing log that is installed only when ZP_TIMING is set.
 * FirstPaintFilter watches the whole application for the first painted widget. The room timings
 * share one RoomWatch: roomOpening starts its clock, and watchRoom's one-shot filter prints the
 * elapsed time minus the paused time at the room screen's first paint. Each Pause adds its own
 * lifetime to paused.
 */
#include "platform/Painted.h"

#include "platform/Time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Watches one widget for its next paint.
class PaintWatch : public QObject {
public:
    // The watch is parented to context, so destroying context also destroys the watch and its
    // pending timers, and then never runs.
    PaintWatch(QWidget *widget, QObject *context, std::function<void()> then, int boundMs)
        : QObject(context), m_then(std::move(then))
    {
        widget->installEventFilter(this);
        if (boundMs > 0) {
            m_bound = new Timer(this, boundMs, true);
            // The bound and the paint both lead to fire, and whichever comes first wins.
            connect(m_bound, &Timer::timeout, this, &PaintWatch::fire);
        }
        // The watched widget may go first: the bound then still runs `then`.
        connect(widget, &QObject::destroyed, this, [this] { m_widgetGone = true; });
        // Raw pointer: m_widgetGone, set on destroyed, keeps fire from touching a dead widget.
        m_widget = widget;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first paint schedules fire, and the event is never consumed.
        if (event->type() == QEvent::Paint && watched == m_widget && !m_painted) {
            m_painted = true;
            // After this paint has been flushed to the screen.
            QTimer::singleShot(0, this, &PaintWatch::fire);
        }
        return false;
    }

private:
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        if (m_bound)
            m_bound->stop();
        if (m_widget && !m_widgetGone)
            m_widget->removeEventFilter(this);
        // The callback is moved to a local before deleteLater, so running it no longer depends on
        // this object's members.
        const std::function<void()> then = std::move(m_then);
        deleteLater();
        then();
    }

    std::function<void()> m_then;
    Timer *m_bound = nullptr;
    QWidget *m_widget = nullptr;
    bool m_widgetGone = false;
    bool m_painted = false;
    bool m_fired = false;
};

// ---- timing

qint64 startNanos()
{
    static const qint64 start = [] {
        // The variable must be entirely a positive decimal number. Otherwise the start is the
        // moment of the first call.
        if (const char *t0 = std::getenv("ZP_BENCH_T0")) {
            char *end = nullptr;
            const long long v = std::strtoll(t0, &end, 10);
            if (end && *end == '\0' && v > 0)
                return qint64(v);
        }
        return QDateTime::currentMSecsSinceEpoch() * 1000000; // the log was switched on: near enough the start
    }();
    return start;
}

double sinceStartMs()
{
    // Both times are in nanoseconds, but the current time has only millisecond resolution.
    const qint64 nowNs = qint64(QDateTime::currentMSecsSinceEpoch()) * 1000000;
    return double(nowNs - startNanos()) / 1e6;
}

struct RoomWatch {
    QElapsedTimer since; // from the dispatcher's opening
    qint64 paused = 0;   // real ms a screen waited for the pupil meanwhile
    int room = 0;
    QString kind;
    bool open = false;
};

RoomWatch &roomWatch()
{
    static RoomWatch w;
    return w;
}

class FirstPaintFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            std::fprintf(stderr, "timing first-paint %.1f\n", sinceStartMs());
            std::fflush(stderr);
            // Installed on the application, the filter sees every object, so it removes itself
            // after the first widget paint and prints only once.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

class RoomPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // parent() is the room screen the filter was created with.
        if (event->type() != QEvent::Paint || watched != parent())
            return false;
        RoomWatch &w = roomWatch();
        // Example: 900 ms since opening with 400 ms paused prints 500. Clearing open keeps a later
        // paint from printing again.
        if (w.open) {
            w.open = false;
            std::fprintf(stderr, "timing room %d %s %lld\n", w.room, qPrintable(w.kind),
                         static_cast<long long>(w.since.elapsed() - w.paused));
            std::fflush(stderr);
        }
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void whenPainted(QWidget *widget, QObject *context, std::function<void()> then, int boundMs)
{
    // With a null widget or context nothing is watched and then never runs.
    if (!widget || !context)
        return;
    new PaintWatch(widget, context, std::move(then), boundMs);
}

bool waitUntilPainted(QWidget *widget, int boundMs)
{
    if (!widget || !widget->isVisible())
        return false;
    QEventLoop loop;
    bool painted = false;
    QPointer<QWidget> alive(widget);
    whenPainted(widget, &loop, [&] {
        painted = true;
        loop.quit();
    }, 0);
    // Real time: the window system does not run on game time.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // If the widget is destroyed the wait ends at once, and alive turns null so the result is
    // false.
    QObject::connect(widget, &QObject::destroyed, &loop, &QEventLoop::quit);
    bound.start(boundMs);
    // ExcludeUserInputEvents holds back keys and clicks until the loop ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return painted && alive;
}

namespace timing {

bool enabled()
{
    // Read once and cached for the whole run.
    static const bool on = qEnvironmentVariableIsSet("ZP_TIMING");
    return on;
}

void watchFirstPaint()
{
    if (!enabled() || !QCoreApplication::instance())
        return;
    // Pins the start time now, before any paint can be timed.
    startNanos();
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter);
}

void roomOpening(int room, const QString &kind)
{
    if (!enabled())
        return;
    RoomWatch &w = roomWatch();
    w.since.start();
    w.paused = 0;
    w.room = room;
    w.kind = kind;
    w.open = true;
}

void watchRoom(QWidget *roomScreen)
{
    // Does nothing unless roomOpening has left a room open.
    if (!enabled() || !roomScreen || !roomWatch().open)
        return;
    roomScreen->installEventFilter(new RoomPaintFilter(roomScreen));
}

// -1 marks a pause begun with no room open; the destructor then adds nothing.
Pause::Pause() : m_from(roomWatch().open ? roomWatch().since.elapsed() : -1) {}

Pause::~Pause()
{
    RoomWatch &w = roomWatch();
    // Adds nothing if the room closed during the pause.
    if (m_from >= 0 && w.open)
        w.paused += w.since.elapsed() - m_from;
}

} // namespace timing

} // namespace platform
