/*
 * Checks how the engine picks between a GL and a software renderer. The string and file system
 * checks need no window; the others create a small canvas and ask SDL which renderer it got. SDL
 * hints and the SDL_VIDEODRIVER variable belong to the whole process, so the tests that touch them
 * reset them for whatever runs next.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlRendererChoice.h"

using namespace engine;

namespace {

TEST(SdlRendererChoice, GlDrawnByTheCpuIsToldFromAGpu) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"", false},
    };
    // The Radeon entry mentions LLVM too, so that word alone cannot mark a CPU renderer; an empty
    // name is not taken for one either.
    for (const Case& c : cases) EXPECT_EQ(SdlRendererChoice::isCpuGl(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(SdlRendererChoice, AGpuIsKnownByItsDeviceNode) {
    const auto root = std::filesystem::temp_directory_path() / "pupcare-devices-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dri");
    // An empty dri folder is no sign of a GPU.
    EXPECT_FALSE(SdlRendererChoice::hasGpuDevice(root.string()));
    for (const char* node : {"dri/renderD128", "dri/card0", "nvidia0"}) {
        // A plain file serves as the device node, and it is removed before the next name so that
        // each is recognised on its own.
        std::ofstream(root / node).put('\n');
        EXPECT_TRUE(SdlRendererChoice::hasGpuDevice(root.string())) << node;
        std::filesystem::remove(root / node);
    }
    std::filesystem::remove_all(root);
}

SDL_RendererInfo infoOf(const SdlCanvas& canvas) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(canvas.renderer(), &info);
    return info;
}

// The test machine's video driver has no GPU: however asked, the window is drawn in software, straight
// into its pixels rather than through GL.
TEST(SdlRendererChoice, WithoutAGpuTheSoftwareRendererDrawsStraightIntoTheWindow) {
    for (RendererKind kind : {RendererKind::Automatic, RendererKind::Software, RendererKind::Accelerated}) {
        SdlCanvas::WindowOptions options;
        options.width = 64, options.height = 48;
        options.renderer = kind;
        auto canvas = SdlCanvas::createWindow(options);
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(infoOf(*canvas).flags & SDL_RENDERER_SOFTWARE) << int(kind);
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
        // Cleared so that the next kind starts with the hint unset and cannot pass on a value left
        // by this one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    }
}

// SDL's offscreen video driver draws GL through Mesa's EGL, on the CPU: a machine with GL and no GPU.
class OffscreenVideo : public ::testing::Test {
  protected:
    void SetUp() override { restart("offscreen"); }
    void TearDown() override { restart("dummy"); }
    // SDL counts video initialisations, so a single quit may not shut it down. The driver name is
    // read when video next starts, hence the full shutdown around the change of variable.
    static void restart(const char* driver) {
        while (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        setenv("SDL_VIDEODRIVER", driver, 1);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, nullptr);
    }
    static std::shared_ptr<SdlCanvas> window(RendererKind kind) {
        SdlCanvas::WindowOptions options;
        options.width = 64, options.height = 48;
        options.renderer = kind;
        return SdlCanvas::createWindow(options);
    }
};

TEST_F(OffscreenVideo, GlOnTheCpuGivesWayToSoftwareUnlessTheAcceleratedRendererIsAskedFor) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Mesa's GL driver leaks what it allocates; the plain build runs this";
#endif
    auto accelerated = window(RendererKind::Accelerated);
    ASSERT_NE(accelerated, nullptr);
    // Even an accelerated request can end in software; without GL there is no CPU-drawn GL to turn
    // down.
    if (infoOf(*accelerated).flags & SDL_RENDERER_SOFTWARE) GTEST_SKIP() << "no GL on this machine";
    EXPECT_EQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);
    accelerated.reset();

    // The accelerated request left the hint unset; turning GL down in favour of software sets it
    // to 0.
    auto chosen = window(RendererKind::Automatic);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(infoOf(*chosen).flags & SDL_RENDERER_SOFTWARE);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
}

}  // namespace
