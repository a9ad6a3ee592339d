#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace platform {

// The one time source of the game. Game time normally runs at real speed; tests
// run it faster and can jump it forward, so nothing ever has to sleep through a
// real game wait.
class TimeSource {
public:
    static TimeSource &instance();

    // Date-time as days since 30 December 1899 (the form stored in player files).
    double now() const;
    // Milliseconds of game time since the program started.
    qint64 tickCount() const;

    // Tests: factor > 1 makes every timer and wait run that much faster.
    void setSpeed(double factor);
    double speed() const { return m_speed; }
    // Tests: move game time forward (timers see it at their next tick).
    void advance(qint64 milliseconds);

    // Real milliseconds that correspond to an interval of game milliseconds.
    int realInterval(qint64 gameMilliseconds) const;

    static double toDays(const QDateTime &dt);
    static QDateTime fromDays(double days);

private:
    TimeSource();
    qint64 realElapsed() const;

    QElapsedTimer m_real;
    double m_speed = 1.0;
    qint64 m_gameAtChange = 0;  // game ms at the last speed change
    qint64 m_realAtChange = 0;  // real ms at the last speed change
    qint64 m_offset = 0;        // jumps made by advance()
    double m_startDays = 0;     // now() when the program started
};

// Returns after n seconds of game time while the event loop keeps running
// (timers tick, the screen stays alive). Returns early if the application quits.
void waitSeconds(double n);
void waitMilliseconds(qint64 n);
// The same length of time without processing any event: the screen freezes.
void busyWaitSeconds(double n);

// A timer whose interval is counted in game milliseconds.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr, int intervalMs = 1000, bool enabled = false);

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

signals:
    void timeout();

private:
    void restart();
    void fire();

    QTimer m_timer;
    int m_interval;
    bool m_enabled;
    qint64 m_due = 0;
};

} // namespace platform
