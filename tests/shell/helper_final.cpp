/*
 * Timer-driven test aids: one advances the platform time source by 100 every millisecond, the
 * other runs a probe on each event-loop turn.
 */
#include "helper_final.h"

#include "platform/Time.h"

namespace finaltest {

TimeJumps::TimeJumps()
{
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [] { platform::TimeSource::instance().advance(100); });
    m_timer.start();
}

Watch::Watch(const std::function<void()> &probe)
{
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, probe);
    m_timer.start();
}

} // namespace finaltest
