#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Director.h"
#include "engine/base/Log.h"

namespace platform {

namespace {
bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A sound check names a file: "dog_bark.mp3" matches ".../sound/dog_bark.mp3".
bool anySound(const std::vector<std::string>& paths, const std::string& file) {
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        return p == file ||
               (p.size() > file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0 &&
                p[p.size() - file.size() - 1] == '/');
    });
}

void append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// answer-gate's strokes, as a grown-up makes them: from the window's middle, this many points, over
// this many seconds, with this pause between two.
constexpr float kGateStrokePoints = 80;
constexpr float kGateStrokeSeconds = 0.05f;
constexpr float kGatePauseSeconds = 0.2f;
}  // namespace

ScriptRunner::ScriptRunner(ScriptHooks& hooks, std::string shotsDir)
    : hooks_(hooks), shotsDir_(std::move(shotsDir)) {
    // The lines still reach the sink the run found (a window run's log file), which comes back after.
    outerSink_ = engine::Log::setSink([this](std::string_view line) {
        logs_.emplace_back(line);
        if (outerSink_) outerSink_(line);
    });
}

ScriptRunner::~ScriptRunner() {
    engine::Log::setSink(std::move(outerSink_));
}

float ScriptHooks::frame() {
    engine::Director::getInstance().tick(ScriptRunner::kFrame);
    return ScriptRunner::kFrame;
}

// As long as `seconds` in whole virtual frames: that many frames on the virtual clock, and real frames
// to the same time, to the nearest frame, on the real clock.
void ScriptRunner::advance(float seconds) {
    const double due = double(std::lround(seconds / kFrame)) * kFrame;
    auto& director = engine::Director::getInstance();
    for (double passed = 0; passed < due - kFrame / 2 && !director.isEnded();) passed += hooks_.frame();
}

void ScriptRunner::drag(engine::Vec2 from, engine::Vec2 to, float seconds) {
    auto& input = engine::Director::getInstance().getEventDispatcher();
    input.touchBegan(from);
    const long steps = std::max(1L, std::lround(seconds / kFrame));
    for (long i = 1; i <= steps; ++i) {
        advance(kFrame);
        input.touchMoved(from + (to - from) * (float(i) / float(steps)));
    }
    input.touchEnded(to);
}

void ScriptRunner::forgetWhatHappened() {
    logs_.clear();
    sounds_.clear();
    calls_.clear();
    hooks_.takeSounds();
    hooks_.takeBridgeCalls();
}

ScriptRunner::Outcome ScriptRunner::run(const std::vector<ScriptLine>& lines) {
    if (!shotsDir_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(shotsDir_, error);
        if (error) return {false, "cannot make the shots folder " + shotsDir_ + ": " + error.message(), true};
    }
    Outcome outcome;
    bool afterCheck = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ScriptLine& line = lines[i];
        if (!line.isCheck() && afterCheck) forgetWhatHappened();
        afterCheck = line.isCheck();
        std::string failure = line.isCheck() ? check(line) : execute(line);
        // Lines that can no longer run must not pass for lines that passed; checks of what happened
        // up to the end still can.
        if (failure.empty() && engine::Director::getInstance().isEnded() &&
            std::any_of(lines.begin() + long(i) + 1, lines.end(),
                        [](const ScriptLine& l) { return !l.isCheck(); }))
            failure = "the game ended here; the lines after it were not run";
        if (!failure.empty()) {
            outcome = {false, "line " + std::to_string(line.number) + ": " + failure};
            break;
        }
    }
    return outcome;
}

std::string ScriptRunner::execute(const ScriptLine& line) {
    auto& input = engine::Director::getInstance().getEventDispatcher();
    const auto& n = line.numbers;
    switch (line.op) {
        case ScriptOp::Wait:
            advance(n[0]);
            break;
        case ScriptOp::Tap:
            input.touchBegan({n[0], n[1]});
            advance(kFrame);
            input.touchEnded({n[0], n[1]});
            break;
        case ScriptOp::Drag:
            drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
            break;
        case ScriptOp::Hold:
            input.touchBegan({n[0], n[1]});
            advance(n[2]);
            input.touchEnded({n[0], n[1]});
            break;
        case ScriptOp::Down:
            input.touchBegan({n[0], n[1]});
            break;
        case ScriptOp::Move:
            input.touchMoved({n[0], n[1]});
            break;
        case ScriptOp::Up:
            input.touchEnded({n[0], n[1]});
            break;
        case ScriptOp::Cancel:
            input.touchCancelled();
            break;
        case ScriptOp::Back:
            input.keyReleased(engine::KeyCode::Back);
            break;
        case ScriptOp::Background:
            hooks_.didEnterBackground();
            break;
        case ScriptOp::Foreground:
            hooks_.willEnterForeground();
            break;
        case ScriptOp::Resize:
            // The window takes a new shape, as a turned device or a resized desktop window reports it.
            engine::Director::getInstance().windowShapeChanged({n[0], n[1]});
            break;
        case ScriptOp::Native:
            hooks_.nativeMessage(line.text);
            break;
        case ScriptOp::AnswerGate: {
            // What the gate asks is read as it stands: its draw depends on how many frames ran before,
            // which the real clock of a window run does not repeat.
            const std::vector<engine::Vec2> strokes = hooks_.gateStrokes();
            if (strokes.empty()) return "answer-gate: no parental gate waits for strokes";
            const engine::Size win = engine::Director::getInstance().getWinSize();
            const engine::Vec2 middle{win.width / 2, win.height / 2};
            for (size_t i = 0; i < strokes.size(); ++i) {
                if (i > 0) advance(kGatePauseSeconds);
                drag(middle, middle + strokes[i] * kGateStrokePoints, kGateStrokeSeconds);
            }
            break;
        }
        case ScriptOp::Shot: {
            if (shotsDir_.empty()) {
                engine::Log::print("shot ", line.text, " skipped: no --shots folder");
                break;
            }
            std::string file = line.text;
            if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
            std::string path = (std::filesystem::path(shotsDir_) / file).string();
            if (!hooks_.shot(path)) return "cannot write " + path;
            break;
        }
        case ScriptOp::Log:
            engine::Log::line(line.text);
            break;
        default:
            break;
    }
    return {};
}

std::string ScriptRunner::check(const ScriptLine& line) {
    append(sounds_, hooks_.takeSounds());
    append(calls_, hooks_.takeBridgeCalls());
    const std::string& t = line.text;
    switch (line.op) {
        case ScriptOp::ExpectTop: {
            std::string top = hooks_.topLayerName();
            return top == t ? "" : "expect-top " + t + ": the top layer is '" + top + "'";
        }
        case ScriptOp::ExpectLog:
            return anyContains(logs_, t) ? "" : "expect-log " + t + ": no such log line";
        case ScriptOp::ExpectNoLog:
            return !anyContains(logs_, t) ? "" : "expect-no-log " + t + ": it was logged";
        case ScriptOp::ExpectSound:
            return anySound(sounds_, t) ? "" : "expect-sound " + t + ": not started";
        case ScriptOp::ExpectNoSound:
            return !anySound(sounds_, t) ? "" : "expect-no-sound " + t + ": it was started";
        case ScriptOp::ExpectCall:
            return std::count(calls_.begin(), calls_.end(), t) ? ""
                                                               : "expect-call " + t + ": no such bridge call";
        case ScriptOp::ExpectNoCall:
            return !std::count(calls_.begin(), calls_.end(), t) ? ""
                                                                : "expect-no-call " + t + ": it was called";
        default:
            return {};
    }
}

}  // namespace platform
