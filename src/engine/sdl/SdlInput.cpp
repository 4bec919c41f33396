#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {

SdlInput::SdlInput(SdlCanvas& canvas, Director& director, bool escapeIsBack)
    : canvas_(canvas), director_(director), escapeIsBack_(escapeIsBack) {
    // We read fingers ourselves: no mouse events made up from them, and no touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android: the back button arrives as a key, not as a request to quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

Vec2 SdlInput::fromWindowPoints(float x, float y) const {
    const float pixels = canvas_.pixelsPerWindowPoint();
    return canvas_.letterbox().toDesign(x * pixels, y * pixels);
}

Vec2 SdlInput::fromNormalised(float x, float y) const {
    const Size s = canvas_.sizeInPixels();
    return canvas_.letterbox().toDesign(x * s.width, y * s.height);
}

void SdlInput::keyDown(const SDL_Event& e) {
    const SDL_Keycode key = e.key.keysym.sym;
    const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (e.key.repeat) return;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
        canvas_.setFullscreen(!canvas_.isFullscreen());
    else if (key == SDLK_ESCAPE && !escapeIsBack_ && canvas_.isFullscreen())
        canvas_.setFullscreen(false);
}

void SdlInput::keyUp(const SDL_Event& e) {
    const SDL_Keycode key = e.key.keysym.sym;
    if (key == SDLK_AC_BACK || (key == SDLK_ESCAPE && escapeIsBack_))
        director_.getEventDispatcher().keyReleased(KeyCode::Back);
    else if (key == SDLK_MENU)
        director_.getEventDispatcher().keyReleased(KeyCode::Menu);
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
        case SDL_KEYDOWN:
            keyDown(e);
            break;
        case SDL_KEYUP:
            keyUp(e);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            // What the window showed may be gone: the next frame is drawn whole.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                canvas_.picturesChanged();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) enterForeground();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                director_.windowShapeChanged(canvas_.sizeInPixels());
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
