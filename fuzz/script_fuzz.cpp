// The lines of a headless run's script. What parses is played, when its time is short, on an engine with
// an empty scene.

#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"

namespace {

// Stands for the program: nothing of the game is there to answer.
class NoGame : public platform::ScriptHooks {
  public:
    void didEnterBackground() override {}
    void willEnterForeground() override {}
    void nativeMessage(const std::string&) override {}
    bool shot(const std::string&) override { return true; }
    std::string topLayerName() override { return ""; }
    std::vector<std::string> takeBridgeCalls() override { return {}; }
    std::vector<std::string> takeSounds() override { return {}; }
    std::vector<engine::Vec2> gateStrokes() override { return {}; }
};

// Seconds of virtual time the lines would take; beyond a few, playing them tells nothing new.
constexpr float kPlayedSeconds = 30;

float secondsOf(const std::vector<platform::ScriptLine>& lines) {
    float total = 0;
    for (const auto& line : lines) {
        using Op = platform::ScriptOp;
        if (line.op == Op::Wait || line.op == Op::Hold || line.op == Op::Drag) total += line.numbers.back();
        if (line.op == Op::Tap) total += platform::ScriptRunner::kFrame;
    }
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEngine::get();
    auto parsed = platform::ScriptParser::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.error.empty() || secondsOf(parsed.lines) > kPlayedSeconds) return 0;
    NoGame game;
    platform::ScriptRunner runner(game, "");
    runner.run(parsed.lines);
    return 0;
}
