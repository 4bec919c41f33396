#pragma once

#include <string>

namespace platform {

// The native helper object: one line in the device log, which on desktop is the game's log.
class GameHelper {
  public:
    static void logd(const std::string& text);
};

}  // namespace platform
