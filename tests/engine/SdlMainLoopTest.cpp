/*
 * Runs the real main loop against a scheduled callback that records its frame times, stalls once
 * and finally ends the director so that run() returns.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

TEST(SdlMainLoopTest, StallDoesNotFastForwardAndTheGameEndingStopsTheLoop) {
    test::SdlHarness h;
    auto& director = Director::getInstance();
    SdlInput input(h.backend().canvas(), director);
    std::vector<float> steps;
    h.scene()->schedule([&](float dt) {
        steps.push_back(dt);
        // The delay falls inside the third step, so the long frame would show up in the fourth,
        // steps[3].
        if (steps.size() == 3) SDL_Delay(300);  // a blocking download, say
        if (steps.size() == 6) director.end();
    });
    SdlMainLoop(input).run();
    ASSERT_EQ(steps.size(), 6u);
    for (float dt : steps) EXPECT_LE(dt, SdlMainLoop::kMaxFrameTime + 1e-6);
    // The frame after the stall is clamped, not 0.3 s.
    EXPECT_NEAR(steps[3], SdlMainLoop::kMaxFrameTime, 1e-3);
}

}  // namespace
