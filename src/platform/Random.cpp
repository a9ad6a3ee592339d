/*
 * Wraps one process-wide Mersenne Twister, which starts from its standard default seed until seed
 * or randomize is called, and draws bounded integers and reals from it with standard
 * distributions.
 */
#include "platform/Random.h"

#include <QDateTime>

namespace platform {

Random &Random::instance()
{
    static Random r;
    return r;
}

void Random::seed(std::uint32_t value) { m_engine.seed(value); }

void Random::randomize()
{
    seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

int Random::next(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int Random::between(int lo, int hi)
{
    // Swapped bounds work: between(5, 2) draws from 2 to 5.
    if (hi < lo)
        std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(m_engine);
}

double Random::nextReal() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

} // namespace platform
