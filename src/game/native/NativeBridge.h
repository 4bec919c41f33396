#pragma once

#include <string>

namespace game {

// The route of the start-up calls and the exit request to the native layer. A phone build would send
// them to its platform class here; the desktop and test builds have only the native object.
class NativeBridge {
  public:
    static std::string callPlatformFunction(const std::string& name, const std::string& arg);
};

}  // namespace game
