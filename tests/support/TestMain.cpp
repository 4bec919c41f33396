#include <cstdlib>

#include <gtest/gtest.h>

// Every test program runs SDL on its dummy drivers: no window, no sound card, the same on a desktop
// and on a build machine. A variable set by the caller wins.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
