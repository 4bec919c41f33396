#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformUtil.h"

// Passes every bridge call on to the real native layer and remembers its name, for the expect-call
// checks of scripted runs.
class BridgeRecorder : public platform::PlatformUtil {
  public:
    explicit BridgeRecorder(platform::PlatformUtil& inner) : inner_(inner) {}

    std::string callPlatformFunction(const std::string& name, const std::string& arg) override {
        names_.push_back(name);
        return inner_.callPlatformFunction(name, arg);
    }
    // The names since the previous take.
    std::vector<std::string> take() { return std::exchange(names_, {}); }

  private:
    platform::PlatformUtil& inner_;
    std::vector<std::string> names_;
};
