#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;

namespace engine {

class Director;
class SdlCanvas;

// Turns SDL's events into the engine's: the left mouse button or the first finger becomes the one
// touch (in window points, y up, whatever the display's pixel density), Escape and the Android back key
// become the back key, and the app going to the background or coming back (on a desktop: the window
// minimised or restored) reaches Director::applicationDidEnterBackground / WillEnterForeground, once
// per change.
class SdlInput {
  public:
    SdlInput(const SdlCanvas& canvas, Director& director);

    // False once the window is closed (or the app is told to quit).
    bool handle(const SDL_Event& event);
    bool isInBackground() const { return background_; }

  private:
    enum class Source { None, Mouse, Finger };

    Vec2 fromWindowPoints(float x, float y) const;
    Vec2 fromNormalised(float x, float y) const;
    void enterBackground();
    void enterForeground();

    const SdlCanvas& canvas_;
    Director& director_;
    Source source_ = Source::None;
    long long finger_ = 0;
    bool background_ = false;
};

}  // namespace engine
