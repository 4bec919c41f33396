#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;

namespace engine {

class Director;
class SdlCanvas;

// Turns SDL's events into the engine's: the left mouse button or the first finger becomes the one
// touch (in design points, y up, through the canvas's letterbox, whatever the display's pixel density),
// the Android back key becomes the back key (and Escape too, when the game plays as on Android), and
// the app going to the background or coming back (on a desktop: the window minimised or restored)
// reaches Director::applicationDidEnterBackground / WillEnterForeground, once per change. F11 and
// Alt+Enter toggle full screen; Escape leaves it when it is not the back key.
class SdlInput {
  public:
    SdlInput(SdlCanvas& canvas, Director& director, bool escapeIsBack = false);

    // False once the window is closed (or the app is told to quit).
    bool handle(const SDL_Event& event);
    bool isInBackground() const { return background_; }
    SdlCanvas& canvas() const { return canvas_; }

  private:
    enum class Source { None, Mouse, Finger };

    Vec2 fromWindowPoints(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    void enterBackground();
    void enterForeground();
    void keyDown(const SDL_Event& e);
    void keyUp(const SDL_Event& e);

    SdlCanvas& canvas_;
    Director& director_;
    bool escapeIsBack_;
    Source source_ = Source::None;
    long long finger_ = 0;
    bool background_ = false;
};

}  // namespace engine
