#include "game/parents/GateLock.h"

#include <algorithm>
#include <cmath>

#include "engine/WallClock.h"

namespace game {

bool GateLock::isLocked() {
    // A clock set back leaves the wait no longer than the longest.
    const double left = s_openAt - engine::WallClock::now();
    return left > 0 && left <= kLongestWait;
}

void GateLock::missed() {
    const double now = engine::WallClock::now();
    if (now - s_lastMiss >= kForgetAfter) s_misses = 0;
    ++s_misses;
    s_lastMiss = now;
    // Capped before it is raised, so that a long run of misses cannot overflow the doubling.
    const int doublings = std::min(s_misses - 1, 8);
    s_openAt = now + std::min(kFirstWait * std::pow(2.0, doublings), kLongestWait);
}

void GateLock::passed() {
    reset();
}

void GateLock::reset() {
    s_misses = 0;
    s_lastMiss = 0;
    s_openAt = 0;
}

}  // namespace game
