/*
 * Sets up the shared Director with a headless backend, a wall clock tied to engine time and a
 * captured log, and undoes this on destruction. Input goes straight to the event dispatcher, while
 * time passes through frame(), so a test decides how the two interleave. As the Director is
 * shared, two harnesses must not be alive at once.
 */
#include "support/EngineHarness.h"

#include <algorithm>
#include <cmath>

#include "engine/WallClock.h"
#include "engine/base/Log.h"

namespace test {

using namespace engine;

EngineHarness::EngineHarness(Size winSize) {
    auto& d = director();
    d.reset();
    d.setBackend(&backend_);
    d.setWinSize(winSize);
    WallClock::followEngineTime(kWallClockStart);
    Log::setEcho(false);
    // The line is copied because the view need not outlive the call. The sink captures this
    // harness, so the destructor removes it.
    Log::setSink([this](std::string_view line) { log_.emplace_back(line); });
    scene_ = Scene::create();
    d.runWithScene(scene_);
}

EngineHarness::~EngineHarness() {
    // Reset comes while the backend still exists; backend_ is destroyed after this body.
    director().reset();
    director().setBackend(nullptr);
    WallClock::useSystemClock();
    Log::setSink(nullptr);
    Log::setEcho(true);
}

bool EngineHarness::logged(const std::string& text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void EngineHarness::advance(float seconds) {
    // Rounding absorbs float error in the quotient: 0.01 s gives 1 frame, 0.008 s gives none.
    int frames = int(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) frame();
}

void EngineHarness::touchDown(float x, float y) {
    director().getEventDispatcher().touchBegan({x, y});
}
void EngineHarness::touchMove(float x, float y) {
    director().getEventDispatcher().touchMoved({x, y});
}
void EngineHarness::touchUp(float x, float y) {
    director().getEventDispatcher().touchEnded({x, y});
}
void EngineHarness::touchCancel() {
    director().getEventDispatcher().touchCancelled();
}

void EngineHarness::tap(float x, float y) {
    touchDown(x, y);
    frame();
    touchUp(x, y);
}

void EngineHarness::drag(float x1, float y1, float x2, float y2, float seconds) {
    touchDown(x1, y1);
    // At least one step, so even a drag of no duration moves and the division below is valid. 0.05
    // s gives 3 steps, at 1/3, 2/3 and the exact end.
    int steps = std::max(1, int(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        frame();
        float t = float(i) / steps;
        touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    touchUp(x2, y2);
}

void EngineHarness::back() {
    director().getEventDispatcher().keyReleased(KeyCode::Back);
}

}  // namespace test
