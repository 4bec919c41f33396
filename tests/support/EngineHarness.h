#pragma once

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/nodes/Scene.h"

namespace test {

// Runs a scene on the headless backend and a virtual clock in frames of 1/60 s, and injects touches
// and keys at window points. Each harness starts from a fresh engine and leaves one behind.
class EngineHarness {
  public:
    static constexpr float kFrame = 1.f / 60.f;
    // What the wall clock reads at the start: a whole second, so that its whole seconds turn with the
    // engine's. It follows the virtual clock from there.
    static constexpr double kWallClockStart = 1'800'000'000;

    explicit EngineHarness(engine::Size winSize = {1024, 768});
    ~EngineHarness();

    engine::Director& director() { return engine::Director::getInstance(); }
    // The running scene: the harness's own until something runs another.
    engine::Scene* scene() { return director().getRunningScene(); }
    engine::HeadlessBackend& backend() { return backend_; }
    // Lines logged since the harness started.
    const std::vector<std::string>& logLines() const { return log_; }
    bool logged(const std::string& text) const;

    // One frame.
    void frame() { director().tick(kFrame); }
    // Whole frames until `seconds` have passed (rounded to the nearest frame).
    void advance(float seconds);

    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    void touchCancel();
    // Down, one frame, up.
    void tap(float x, float y);
    // Down at the start, moves over `seconds` in frame steps, up at the end.
    void drag(float x1, float y1, float x2, float y2, float seconds);
    void back();

  private:
    engine::HeadlessBackend backend_;
    engine::Ptr<engine::Scene> scene_;
    std::vector<std::string> log_;
};

}  // namespace test
