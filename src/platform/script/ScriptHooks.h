#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace platform {

// What a scripted run needs from the program around it: the life-cycle and native entry points, a
// way to take a screenshot, and the facts only the game knows. Input, time and logs the runner
// handles itself through the engine.
class ScriptHooks {
  public:
    virtual ~ScriptHooks() = default;

    // One frame of the game; returns the seconds of engine time it ran. By default a tick of the
    // virtual clock (ScriptRunner::kFrame); a run in a window takes the real time a frame takes.
    virtual float frame();

    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    // A callLua message from the native layer.
    virtual void nativeMessage(const std::string& json) = 0;
    // Draws a frame and writes it to `path` as a PNG; false when it cannot.
    virtual bool shot(const std::string& path) = 0;

    // The name of the top layer of the screen stack.
    virtual std::string topLayerName() = 0;
    // Names of the bridge calls made since the previous take.
    virtual std::vector<std::string> takeBridgeCalls() = 0;
    // Effect and music files started since the previous take.
    virtual std::vector<std::string> takeSounds() = 0;
    // The strokes the parental gate on the screen still asks for, in order, each one window point long
    // (y up); none while no gate waits for strokes.
    virtual std::vector<engine::Vec2> gateStrokes() = 0;
};

}  // namespace platform
