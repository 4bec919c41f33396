#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {

SdlInput::SdlInput(const SdlCanvas& canvas, Director& director) : canvas_(canvas), director_(director) {
    // We read fingers ourselves: no mouse events made up from them, and no touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android: the back button arrives as a key, not as a request to quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

Vec2 SdlInput::fromWindowPoints(float x, float y) const {
    return {x, canvas_.sizeInPoints().height - y};
}

Vec2 SdlInput::fromNormalised(float x, float y) const {
    Size s = canvas_.sizeInPoints();
    return {x * s.width, (1 - y) * s.height};
}

void SdlInput::enterBackground() {
    if (background_) return;
    background_ = true;
    // A finger on the glass when the app leaves is a touch that will never end.
    if (director_.getEventDispatcher().isTouching()) director_.getEventDispatcher().touchCancelled();
    source_ = Source::None;
    director_.applicationDidEnterBackground();
}

void SdlInput::enterForeground() {
    if (!background_) return;
    background_ = false;
    director_.applicationWillEnterForeground();
}

bool SdlInput::handle(const SDL_Event& e) {
    EventDispatcher& touches = director_.getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                source_ == Source::None) {
                source_ = Source::Mouse;
                touches.touchBegan(fromWindowPoints(float(e.button.x), float(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (source_ == Source::Mouse && e.motion.which != SDL_TOUCH_MOUSEID)
                touches.touchMoved(fromWindowPoints(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && source_ == Source::Mouse) {
                source_ = Source::None;
                touches.touchEnded(fromWindowPoints(float(e.button.x), float(e.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
            if (source_ == Source::None) {
                source_ = Source::Finger;
                finger_ = e.tfinger.fingerId;
                touches.touchBegan(fromNormalised(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (source_ == Source::Finger && e.tfinger.fingerId == finger_)
                touches.touchMoved(fromNormalised(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (source_ == Source::Finger && e.tfinger.fingerId == finger_) {
                source_ = Source::None;
                touches.touchEnded(fromNormalised(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                touches.keyReleased(KeyCode::Back);
            else if (e.key.keysym.sym == SDLK_MENU)
                touches.keyReleased(KeyCode::Menu);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
