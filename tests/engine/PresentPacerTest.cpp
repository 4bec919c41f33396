#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {

// Says when a frame is drawn and when it is shown.
struct LoggingRenderer : test::RecordingRenderer {
    explicit LoggingRenderer(std::vector<std::string>& log) : log(log) {}
    void endFrame() override { log.push_back("drawn"); }
    void present() override { log.push_back("shown"); }
    std::vector<std::string>& log;
};

// A window's loop waits for its tick between a frame's drawing and its showing, and the wait is no part
// of the frame's times; a frame drawn on demand is shown at once.
TEST(PresentPacerTest, ATickWaitsBetweenDrawingAndShowingOutsideItsTimes) {
    test::EngineHarness h;
    std::vector<std::string> log;
    LoggingRenderer renderer(log);
    h.backend().setRenderer(&renderer);
    auto& director = h.director();
    director.setDrawEveryTick(true);
    constexpr auto kWait = std::chrono::milliseconds(200);
    director.setPresentPacer([&] {
        log.push_back("paced");
        std::this_thread::sleep_for(kWait);
    });
    FrameTimes times;
    director.setFrameObserver([&](const FrameTimes& t) { times = t; });

    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"drawn", "paced", "shown"}));
    EXPECT_LT(times.tick + times.draw + times.present, std::chrono::duration<double>(kWait).count());

    log.clear();
    director.drawScene();
    EXPECT_EQ(log, (std::vector<std::string>{"drawn", "shown"}));
    director.setPresentPacer(nullptr);
    director.setFrameObserver(nullptr);
    h.backend().setRenderer(nullptr);
}

}  // namespace
