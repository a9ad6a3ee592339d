/*
 * Keeps a game clock that can run faster or slower than real time and be pushed ahead, and builds
 * waits and timers on it. tickCount() is game milliseconds since the source was made: the game
 * time stored at the last speed change, plus the real time since then times the speed, plus all
 * advances. now() gives the same clock as a day count from epoch(). Waits and timers turn their
 * remaining game time into real intervals and check the clock again when they wake, so a speed
 * change or advance made meanwhile is honoured.
 */
#include "platform/Time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const QDateTime &epoch()
{
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return e;
}
} // namespace

TimeSource &TimeSource::instance()
{
    static TimeSource source;
    return source;
}

TimeSource::TimeSource()
{
    m_real.start();
    m_startDays = toDays(QDateTime::currentDateTime());
}

double TimeSource::toDays(const QDateTime &dt)
{
    // Local wall-clock time counts, as the clock on the classroom wall does.
    const QDateTime wall(dt.date(), dt.time(), Qt::UTC);
    // Reading the local date and time as UTC leaves out the zone offset and daylight-saving
    // shifts, so only wall-clock time counts.
    return epoch().msecsTo(wall) / 86400000.0;
}

QDateTime TimeSource::fromDays(double days)
{
    const QDateTime wall = epoch().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
    // Built back as local time with the same date and time, the reverse of toDays.
    return QDateTime(wall.date(), wall.time());
}

qint64 TimeSource::realElapsed() const { return m_real.elapsed(); }

qint64 TimeSource::tickCount() const
{
    const qint64 realSince = realElapsed() - m_realAtChange;
    // Example: after 10000 real ms at speed 1, setSpeed(2) stores game time 10000; 500 real ms
    // later, with 3000 advanced, the count is 10000 + 1000 + 3000 = 14000.
    return m_gameAtChange + static_cast<qint64>(realSince * m_speed) + m_offset;
}

double TimeSource::now() const { return m_startDays + tickCount() / 86400000.0; }

void TimeSource::setSpeed(double factor)
{
    // The offset is kept apart from the stored game time, so it is taken out here and added back
    // by tickCount; speeds below 0.001 are raised to it so realInterval never divides by zero.
    const qint64 game = tickCount() - m_offset;
    m_gameAtChange = game;
    m_realAtChange = realElapsed();
    m_speed = std::max(0.001, factor);
}

// Negative steps are ignored, so the clock never runs backwards.
void TimeSource::advance(qint64 milliseconds) { m_offset += std::max<qint64>(0, milliseconds); }

int TimeSource::realInterval(qint64 gameMilliseconds) const
{
    if (gameMilliseconds <= 0)
        return 0;
    // Rounded up and at least 1 ms, so a wait does not wake before its game time is due; at speed
    // 4, 10 game ms gives 3 real ms.
    const double real = std::ceil(gameMilliseconds / m_speed);
    return static_cast<int>(std::clamp(real, 1.0, 2147483647.0));
}

void waitMilliseconds(qint64 n)
{
    TimeSource &time = TimeSource::instance();
    const qint64 target = time.tickCount() + n;
    // Checked again after each timer, since the speed may change or the clock be advanced during
    // the wait.
    while (time.tickCount() < target) {
        if (QCoreApplication::closingDown() || !QCoreApplication::instance())
            return;
        QEventLoop loop;
        bool expired = false;
        QTimer::singleShot(time.realInterval(target - time.tickCount()), &loop, [&] {
            expired = true;
            loop.quit();
        });
        loop.exec();
        // expired stays false only when the nested loop was left by something other than this
        // timer.
        if (!expired)
            return; // the application is quitting: every nested loop is being left
    }
}

void waitSeconds(double n) { waitMilliseconds(static_cast<qint64>(std::llround(n * 1000.0))); }

void busyWaitSeconds(double n)
{
    TimeSource &time = TimeSource::instance();
    const qint64 target = time.tickCount() + static_cast<qint64>(std::llround(n * 1000.0));
    // Sleeps the thread without processing events, so nothing is painted or handled until the
    // target passes.
    while (time.tickCount() < target)
        QThread::msleep(static_cast<unsigned long>(time.realInterval(target - time.tickCount())));
}

Timer::Timer(QObject *parent, int intervalMs, bool enabled)
    : QObject(parent), m_interval(std::max(0, intervalMs)), m_enabled(enabled)
{
    // Single-shot and started again on each fire, so each interval is converted with the speed in
    // force at that moment.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
    restart();
}

void Timer::setInterval(int ms)
{
    m_interval = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
}

void Timer::restart()
{
    m_timer.stop();
    if (!m_enabled || m_interval <= 0)
        return;
    // The due time is kept in game time, so fire() can tell a wake-up that came too early after a
    // speed change.
    m_due = TimeSource::instance().tickCount() + m_interval;
    m_timer.start(TimeSource::instance().realInterval(m_interval));
}

void Timer::fire()
{
    TimeSource &time = TimeSource::instance();
    const qint64 left = m_due - time.tickCount();
    if (left > 0) { // the speed changed since the timer was started
        m_timer.start(time.realInterval(left));
        return;
    }
    // Schedule the next tick before the handler runs: a handler may wait or stop us.
    m_due = time.tickCount() + m_interval;
    m_timer.start(time.realInterval(m_interval));
    emit timeout();
}

} // namespace platform
