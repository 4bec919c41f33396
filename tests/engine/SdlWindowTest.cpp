// A real window on SDL's dummy video driver (a window with a software framebuffer and no display): resized to
// other proportions or made full screen, the picture laid out at the opening size keeps its proportions
// between bars of the background colour, and clicks reach what the picture shows under them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlInput.h"
#include "support/PngBytes.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

constexpr Color4B kBars{255, 244, 220, 255}, kPictureRed{255, 0, 0, 255};

bool nearInWindow(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

SDL_Event click(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    return e;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym, e.key.keysym.mod = mod;
    return e;
}

// Opens the video subsystem on the dummy driver first and closes it last. (The offscreen driver's GL
// surface keeps its first size, and the GL drivers it loads leak at exit.)
struct OffscreenDisplay {
    OffscreenDisplay() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    ~OffscreenDisplay() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::shared_ptr<SdlCanvas> window200x100() {
    SdlCanvas::WindowOptions o;
    o.width = 200, o.height = 100, o.vsync = false, o.background = kBars;
    return SdlCanvas::createWindow(o);
}

// A red picture filling the 200 x 100 layout, and a 40 x 20 button centred at (150, 50) of it.
class SdlWindowTest : public ::testing::Test {
  protected:
    SdlWindowTest() {
        auto red = Sprite::create(h.writePng("red.png", 200, 100, kPictureRed));
        red->setPosition(100, 50);
        h.scene()->addChild(red);
        auto menu = Menu::create();
        auto button = h.writePng("button.png", 40, 20, kPictureRed);
        menu->addChild(MenuItemSprite::create(Sprite::create(button), Sprite::create(button), nullptr,
                                              [this](MenuItem*) { ++presses; }));
        menu->setPosition(150, 50);
        h.scene()->addChild(menu);
    }
    // As the main loop would, takes the events the change makes, which the renderer follows.
    void resize(int w, int h) {
        SDL_SetWindowSize(canvas().window(), w, h);
        settle();
    }
    void settle() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_Rect windowRect() {
        SDL_Rect r{};
        SDL_GetWindowPosition(canvas().window(), &r.x, &r.y);
        SDL_GetWindowSize(canvas().window(), &r.w, &r.h);
        return r;
    }
    SdlCanvas& canvas() { return h.backend().canvas(); }
    void press(int x, int y) {
        EXPECT_TRUE(input.handle(click(SDL_MOUSEBUTTONDOWN, x, y)));
        EXPECT_TRUE(input.handle(click(SDL_MOUSEBUTTONUP, x, y)));
    }

    OffscreenDisplay video;
    test::SdlHarness h{window200x100()};
    SdlInput input{canvas(), Director::getInstance()};
    int presses = 0;
};

TEST_F(SdlWindowTest, AWiderWindowShowsTheWholePictureBetweenBarsAndClicksFollowIt) {
    ASSERT_EQ(canvas().sizeInPoints(), Size(200, 100));
    resize(400, 100);
    EXPECT_EQ(canvas().sizeInPoints(), Size(200, 100));  // the layout stays
    auto p = h.draw();
    ASSERT_EQ(p.width, 400);
    EXPECT_TRUE(nearInWindow(p.at(50, 50), kBars));
    EXPECT_TRUE(nearInWindow(p.at(101, 50), kPictureRed));
    EXPECT_TRUE(nearInWindow(p.at(298, 50), kPictureRed));
    EXPECT_TRUE(nearInWindow(p.at(350, 50), kBars));
    // The button at (150, 50) of the layout shows at (250, 50) of the window: a click there presses it,
    // a click where it would be without the bars does not.
    press(250, 50);
    EXPECT_EQ(presses, 1);
    press(150, 50);
    EXPECT_EQ(presses, 1);
}

TEST_F(SdlWindowTest, ATallerWindowScalesThePictureAndPutsBarsAboveAndBelow) {
    resize(400, 400);
    const auto box = canvas().letterbox();
    EXPECT_FLOAT_EQ(box.scale, 2);
    EXPECT_FLOAT_EQ(box.y, 100);
    auto p = h.draw();
    EXPECT_TRUE(nearInWindow(p.at(200, 350), kBars));  // y up: the top bar
    EXPECT_TRUE(nearInWindow(p.at(200, 200), kPictureRed));
    EXPECT_TRUE(nearInWindow(p.at(200, 50), kBars));
    press(300, 200);  // the button's centre, scaled: (150 * 2, 100 + 50 * 2)
    EXPECT_EQ(presses, 1);
}

TEST_F(SdlWindowTest, F11AndAltEnterToggleFullScreenAndEscapeLeavesIt) {
    auto full = [this] { return canvas().isFullscreen(); };
    input.handle(key(SDLK_F11));
    EXPECT_TRUE(full());
    input.handle(key(SDLK_F11));
    EXPECT_FALSE(full());
    input.handle(key(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(full());
    input.handle(key(SDLK_RETURN));  // Enter alone does nothing
    EXPECT_TRUE(full());
    input.handle(key(SDLK_ESCAPE));
    EXPECT_FALSE(full());
    input.handle(key(SDLK_ESCAPE));
    EXPECT_FALSE(full());  // Escape never enters it
}

// Where no window manager does full screen (X11 without one), the window covers the display itself,
// shows the whole picture there, and F11 or Escape put it back where it was, at its size.
TEST_F(SdlWindowTest, WithoutAWindowManagerTheWindowCoversTheDisplayAndGoesBack) {
    SDL_SetWindowPosition(canvas().window(), 30, 40);
    settle();
    const SDL_Rect before = windowRect();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    for (SDL_Keycode leave : {SDLK_F11, SDLK_ESCAPE}) {
        canvas().setFullscreen(true, false);
        settle();
        EXPECT_TRUE(canvas().isFullscreen());
        EXPECT_EQ(SDL_GetWindowFlags(canvas().window()) & SDL_WINDOW_FULLSCREEN, 0u);
        const SDL_Rect covering = windowRect();
        EXPECT_EQ(covering.x, display.x);
        EXPECT_EQ(covering.y, display.y);
        EXPECT_EQ(covering.w, display.w);
        EXPECT_EQ(covering.h, display.h);
        EXPECT_EQ(canvas().sizeInPoints(), Size(200, 100));
        const auto p = h.draw();
        ASSERT_EQ(p.width, display.w);
        EXPECT_TRUE(nearInWindow(p.at(display.w / 2, display.h / 2), kPictureRed));
        EXPECT_TRUE(nearInWindow(p.at(display.w / 2, 2), kBars));  // wider than the display is tall

        input.handle(key(leave));
        settle();
        EXPECT_FALSE(canvas().isFullscreen()) << SDL_GetKeyName(leave);
        const SDL_Rect after = windowRect();
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.w, 200);
        EXPECT_EQ(after.h, 100);
    }
}

// The window icon is read and checked as every picture is: one larger than an X server takes, one
// whose data runs past the file and a missing one leave SDL's own icon, each with one line naming it.
TEST(SdlWindowIcon, TakesOnlyAPictureThatPassesTheChecks) {
    OffscreenDisplay video;
    const auto dir = std::filesystem::temp_directory_path() / ("pupcare-icon-" + std::to_string(::getpid()));
    test::writePng((dir / "icon.png").string(), 128, 128);
    test::writePng((dir / "vast.png").string(), 2048, 2048);
    std::ofstream(dir / "endless.png", std::ios::binary)
        << test::with32At(test::pngBytes(48, 40), test::kPngDataLengthAt, 0x7fffffff);
    const std::pair<const char*, const char*> cases[] = {
        {"icon.png", nullptr},
        {"vast.png", "(2048 x 2048, more than 512 a side)"},
        {"endless.png", "(its chunks do not end within the file)"},
        {"missing.png", "(not a file that can be read)"},
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> lines;
        auto previous = Log::setSink([&lines](std::string_view line) {
            if (line.starts_with("window icon:")) lines.emplace_back(line);
        });
        SdlCanvas::WindowOptions o;
        o.width = 64, o.height = 64, o.vsync = false, o.icon = (dir / name).string();
        EXPECT_TRUE(SdlCanvas::createWindow(o));
        Log::setSink(previous);
        if (!why) {
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "window icon: " + o.icon + " " + why);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(SdlLetterboxTest, FitsWholeAndCentredAndMapsBack) {
    struct Case {
        Size pixels;
        float scale, x, y;
    };
    const Case cases[] = {
        {{1024, 768}, 1, 0, 0},    {{2048, 1536}, 2, 0, 0},    {{1280, 768}, 1, 128, 0},
        {{1024, 1024}, 1, 0, 128}, {{512, 600}, 0.5f, 0, 108},
    };
    for (const Case& c : cases) {
        const auto box = SdlLetterbox::fit({1024, 768}, c.pixels);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.x, c.x);
        EXPECT_FLOAT_EQ(box.y, c.y);
        // The picture's top-left pixel is the layout's top-left point, y up.
        const Vec2 corner = box.toDesign(c.x, c.y);
        EXPECT_FLOAT_EQ(corner.x, 0);
        EXPECT_FLOAT_EQ(corner.y, 768);
    }
}

}  // namespace
