#pragma once

#include <functional>
#include <string>

namespace platform {

// The native layer as the game sees it: named calls with a text argument, each answered at once with
// a text, and one way back into the game (callLua) for what the native side reports later.
class PlatformUtil {
  public:
    using ReportHandler = std::function<void(const std::string& json)>;

    virtual ~PlatformUtil() = default;
    virtual std::string callPlatformFunction(const std::string& name, const std::string& arg) = 0;

    // The installed native layer (not owned). Until one is installed, a scripted layer that answers ""
    // stands in, so a call made too early is recorded rather than lost in a crash.
    static PlatformUtil& getInstance();
    static void setInstance(PlatformUtil* layer);

    // The game installs its entry point; native layers report through callLua, on the engine thread.
    static void setReportHandler(ReportHandler handler);
    static void callLua(const std::string& json);
};

}  // namespace platform
