#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one random generator of the game: seeded from the clock in play, seedable in tests.
class Random {
public:
    static Random &instance();
    void seed(std::uint32_t value);
    void randomize(); // seed from the clock
    // 0 <= result < n; 0 when n <= 0.
    int next(int n);
    // lo <= result <= hi
    int between(int lo, int hi);
    double nextReal(); // 0 <= result < 1

private:
    std::mt19937 m_engine{5489u};
};

inline int random(int n) { return Random::instance().next(n); }

} // namespace platform
