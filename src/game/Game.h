#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "platform/Settings.h"

namespace game {

// The game's one door: what the programs and the tests start, stop and ask it.
class Game {
  public:
    // The entry sequence on the engine's backend (set beforehand); false when it stopped on an error.
    static bool start(const platform::Settings& settings);
    // Ends the game while the engine's backend still lives: downloads given up, screens and popups
    // dropped (their textures with them), the store closed with every save in its file.
    static void stop();
    // The name of the top of the screen stack; while it is empty, of the scene's topmost child; "" before
    // any scene. What a scripted run's expect-top and the page's test hook ask.
    static std::string topScreenName();
    // The strokes the parental gate on the screen still asks for, in order, each one window point long
    // (y up); none while no gate waits for strokes. What a scripted run's answer-gate makes.
    static std::vector<engine::Vec2> gateStrokes();
    // How many launches the store has counted, this one included once its logo is over.
    static int launchCount();
    // Where the home screen's files come after the first frame: whether they have (`needed` when the
    // launch waits for them to make way for home). Set before start; unset, they are always there.
    static void setHomeArrived(std::function<bool(bool needed)> arrived);
};

}  // namespace game
