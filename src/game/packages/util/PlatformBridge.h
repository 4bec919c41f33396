#pragma once

#include <string>

namespace game {

// The one string-based way into the app's native layer: a function name and an argument in, one
// text out, answered at once.
class PlatformBridge {
  public:
    virtual ~PlatformBridge() = default;
    virtual std::string callPlatformFunction(const std::string& name, const std::string& args) = 0;
};

}  // namespace game
