#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMainLoop.h"
#include "support/SdlHarness.h"

TEST(SdlMainLoop, StopsAfterTheFrameInWhichTheDirectorIsEnded) {
    test::SdlHarness h;
    auto& director = engine::Director::getInstance();
    engine::SdlInput input(h.backend().canvas(), director.getEventDispatcher());
    int ticks = 0;
    director.getScheduler().schedule([&](float) {
        if (++ticks == 3) director.end();
        if (ticks == 600) engine::SdlMainLoop::quit();  // a stuck loop fails instead of hanging
    });
    engine::SdlMainLoop(input).run();
    EXPECT_EQ(ticks, 3);
}
