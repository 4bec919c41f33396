/*
 * Feeds hand-built SDL events straight to handle(), without SDL's queue, and checks what reaches
 * the engine's listeners. The fixture hangs a touch and a keyboard listener on the scene and sets
 * the director's lifecycle hooks. They append to one list, so a test compares both the content and
 * the order of what arrived.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/sdl/SdlInput.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

// which names the source device; SDL_TOUCH_MOUSEID there marks a mouse event SDL derived from a
// finger. Motion and button data are separate members of the event union, so the type decides
// which one is filled.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y running downwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() {
        auto touches = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so its later moves and its end come here too.
        touches->onTouchBegan = [this](const Touch& t) {
            seen.push_back("began " + where(t));
            return true;
        };
        touches->onTouchMoved = [this](const Touch& t) { seen.push_back("moved " + where(t)); };
        touches->onTouchEnded = [this](const Touch& t) { seen.push_back("ended " + where(t)); };
        touches->onTouchCancelled = [this](const Touch&) { seen.push_back("cancelled"); };
        h.scene()->addEventListener(touches);
        auto keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](KeyCode k) {
            seen.push_back(k == KeyCode::Back ? "back" : "other key");
        };
        h.scene()->addEventListener(keys);
        Director::getInstance().setLifecycleHandlers([this] { seen.push_back("background"); },
                                                     [this] { seen.push_back("foreground"); });
    }
    static std::string where(const Touch& t) {
        return std::to_string(int(t.getLocation().x)) + "," + std::to_string(int(t.getLocation().y));
    }
    // A true result means the program goes on; SDL_QUIT gives false, so it cannot be passed
    // through here.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) EXPECT_TRUE(input.handle(e));
    }

    // Declared before input because input takes its canvas during construction.
    test::SdlHarness h{{200, 100}};
    SdlInput input{h.backend().canvas(), Director::getInstance()};
    std::vector<std::string> seen;
};

TEST_F(SdlInputTest, MouseBecomesTheTouchInPointsFromTheBottom) {
    // Motion with no button held is dropped, both before the press and after the release. The y
    // axis flips on a height of 100: 20 becomes 80, 40 becomes 60, 90 becomes 10.
    feed({mouse(SDL_MOUSEMOTION, 5, 5), mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 30, 40),
          mouse(SDL_MOUSEBUTTONUP, 50, 90), mouse(SDL_MOUSEMOTION, 60, 60)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,80", "moved 30,60", "ended 50,10"}));
}

TEST_F(SdlInputTest, FirstFingerIsTheTouchAndOthersAreIgnored) {
    // Finger 7 at (0.5, 0.25) lands at 0.5 * 200 = 100 and (1 - 0.25) * 100 = 75.
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
          finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERMOTION, 7, 1, 1),
          finger(SDL_FINGERUP, 7, 1, 1)});
    EXPECT_EQ(seen, (std::vector<std::string>{"began 100,75", "moved 200,0", "ended 200,0"}));
}

TEST_F(SdlInputTest, BackgroundAndForegroundReachTheHooksOncePerChange) {
    // Minimising and the app event announce the same departure, so the second one changes nothing;
    // the repeated returns work alike.
    feed({mouse(SDL_MOUSEBUTTONDOWN, 10, 10), window(SDL_WINDOWEVENT_MINIMIZED),
          of(SDL_APP_DIDENTERBACKGROUND), mouse(SDL_MOUSEBUTTONUP, 10, 10), window(SDL_WINDOWEVENT_RESTORED),
          of(SDL_APP_WILLENTERFOREGROUND), window(SDL_WINDOWEVENT_RESTORED), of(SDL_APP_DIDENTERBACKGROUND),
          of(SDL_APP_WILLENTERFOREGROUND)});
    // The touch held while the app left is cancelled, and its release afterwards is nobody's.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,90", "cancelled", "background", "foreground",
                                              "background", "foreground"}));
}

TEST_F(SdlInputTest, AndroidBackIsTheBackKeyAndEscapeOnlyWhenPlayingAsOnAndroidAndClosingQuits) {
    feed({keyUp(SDLK_ESCAPE), keyUp(SDLK_AC_BACK), keyUp(SDLK_a)});
    EXPECT_EQ(seen, (std::vector<std::string>{"back"}));
    // Shares the director with input, so its keys append to the same list. With the flag set
    // Escape adds a back too, while the letter still adds nothing.
    SdlInput android(h.backend().canvas(), Director::getInstance(), true);
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a}) EXPECT_TRUE(android.handle(keyUp(k)));
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "back", "back"}));
    EXPECT_FALSE(input.handle(of(SDL_QUIT)));
}

}  // namespace
