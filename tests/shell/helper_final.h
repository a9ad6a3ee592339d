#pragma once
#include <QTimer>
#include <functional>

namespace finaltest {

// Game time moved forward a tenth of a second at every real millisecond, on top
// of the fast speed: the slow fades and the long waits of the endings pass at once.
class TimeJumps {
public:
    TimeJumps();

private:
    QTimer m_timer;
};

// Calls probe at every turn of the event loop while it lives (also inside the
// screens' waits and fades), so that a test sees every state of a show.
class Watch {
public:
    explicit Watch(const std::function<void()> &probe);

private:
    QTimer m_timer;
};

} // namespace finaltest
