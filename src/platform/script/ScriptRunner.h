#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "platform/script/ScriptHooks.h"
#include "platform/script/ScriptLine.h"

namespace platform {

// Plays a parsed script on the engine's virtual clock, as fast as the machine goes: time advances in
// frames of 1/60 s, touches go to the event dispatcher at window points, and nothing is drawn except
// for a shot. Checks of what happened (logs, sounds, bridge calls) look at everything since the previous
// group of check lines; consecutive check lines form one group and see the same happenings, so
// "wait 2" followed by several expect lines checks those two seconds. The first group sees everything
// since the runner was made: make it before the program starts, so that start-up can be checked. The
// runner is the log's sink while it lives.
class ScriptRunner {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    struct Outcome {
        bool ok = true;
        std::string message;         // for a failure: "line N: ..."
        bool noShotsFolder = false;  // the run never started: the shots folder cannot be made
    };

    // Shots go to `shotsDir` (created if needed); without one, shot lines are skipped with a log line.
    ScriptRunner(ScriptHooks& hooks, std::string shotsDir);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    // Stops at the first failing check, or where the game ends (a failure when lines remain).
    Outcome run(const std::vector<ScriptLine>& lines);

  private:
    void advance(float seconds);
    // A touch moved in a straight line from one window point to another over `seconds`, a step a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    std::string execute(const ScriptLine& line);
    std::string check(const ScriptLine& line);
    void forgetWhatHappened();

    ScriptHooks& hooks_;
    std::string shotsDir_;
    std::vector<std::string> logs_, sounds_, calls_;
    engine::Log::Sink outerSink_;
};

}  // namespace platform
