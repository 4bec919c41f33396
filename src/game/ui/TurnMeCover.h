#pragma once

#include "engine/nodes/Layer.h"

namespace game {

// "Turn me": while the window is taller than wide, a picture without words (the puppy beside a phone
// that turns a quarter and back) covers the game and takes every touch, and the engine holds the game's
// time still below it (Director::setCover). Taking it away resumes everything where it stood.
class TurnMeCover : public engine::LayerColor {
  public:
    // Over the running scene, once; nothing without a scene.
    static void show();
    static void hide();
    static bool isShowing();

    TurnMeCover();
    ~TurnMeCover() override;
};

}  // namespace game
