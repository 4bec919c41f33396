#include "engine/WallClock.h"

#include <chrono>
#include <optional>

#include "engine/Director.h"

namespace engine {

namespace {

// What the clock read at engine time 0, while it follows the engine.
std::optional<double> engineOffset;

double systemSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

double WallClock::now() {
    if (!engineOffset) return systemSeconds();
    return *engineOffset + Director::getInstance().getTotalTime();
}

void WallClock::followEngineTime(double seconds) {
    engineOffset = seconds - Director::getInstance().getTotalTime();
}

void WallClock::useSystemClock() {
    engineOffset.reset();
}

}  // namespace engine
