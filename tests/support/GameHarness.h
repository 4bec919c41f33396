#pragma once

#include <string>

#include "platform/ScriptedPlatform.h"
#include "platform/Settings.h"
#include "support/EngineHarness.h"

namespace test {

// Virtual seconds from the boot until the launch screen has handed over to the home screen.
inline constexpr float kPastTheLaunch = 5.5f;

// The engine harness with the game's singletons emptied before and after, a scripted native layer
// installed and an empty writable folder of its own (removed afterwards) that holds the database: each
// test starts with no screens, timers, bindings or popups of an earlier one. boot() runs the real
// entry sequence, as the program does.
class GameHarness : public EngineHarness {
  public:
    // What the scripted native layer answers to the start-up calls unless a test says otherwise.
    static constexpr const char* kSystemInfo =
        R"({"channel":"appstore","version":"1.0.0","platform":"ios","deviceid":"test-device",)"
        R"("gameid":"pupcare","phoneModel":"harness","apkSign":""})";

    explicit GameHarness(engine::Size winSize = {1024, 768});
    ~GameHarness();

    // Ends with "/".
    const std::string& writablePath() const { return writablePath_; }

    platform::ScriptedPlatform& native() { return native_; }
    // The settings boot() starts the game with; dataDir is the writable folder.
    platform::Settings& settings() { return settings_; }
    // False when the entry sequence stopped on an error.
    bool boot();

    // The app goes to the background and comes back, as the backend reports it.
    void background();
    void foreground();
    // A report of the native layer (callLua).
    void nativeReport(const std::string& json);
    // Frames until the preloader has done all it was asked (at most 10 s of them), waiting for its
    // worker before each.
    void settlePreloads();

  private:
    static void resetGame();

    std::string writablePath_;
    platform::ScriptedPlatform native_;
    platform::Settings settings_;
};

}  // namespace test
