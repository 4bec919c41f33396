#include "platform/script/ScriptParser.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace platform {

namespace {

enum class Text { None, Required };

struct Command {
    const char* name;
    ScriptOp op;
    int numbers;
    Text text;
    const char* usage;
};

const Command kCommands[] = {
    {"wait", ScriptOp::Wait, 1, Text::None, "wait S"},
    {"tap", ScriptOp::Tap, 2, Text::None, "tap X Y"},
    {"drag", ScriptOp::Drag, 5, Text::None, "drag X1 Y1 X2 Y2 S"},
    {"hold", ScriptOp::Hold, 3, Text::None, "hold X Y S"},
    {"down", ScriptOp::Down, 2, Text::None, "down X Y"},
    {"move", ScriptOp::Move, 2, Text::None, "move X Y"},
    {"up", ScriptOp::Up, 2, Text::None, "up X Y"},
    {"cancel", ScriptOp::Cancel, 0, Text::None, "cancel"},
    {"back", ScriptOp::Back, 0, Text::None, "back"},
    {"background", ScriptOp::Background, 0, Text::None, "background"},
    {"foreground", ScriptOp::Foreground, 0, Text::None, "foreground"},
    {"resize", ScriptOp::Resize, 2, Text::None, "resize W H"},
    {"native", ScriptOp::Native, 0, Text::Required, "native JSON"},
    {"answer-gate", ScriptOp::AnswerGate, 0, Text::None, "answer-gate"},
    {"shot", ScriptOp::Shot, 0, Text::Required, "shot NAME"},
    {"log", ScriptOp::Log, 0, Text::Required, "log MESSAGE"},
    {"expect-top", ScriptOp::ExpectTop, 0, Text::Required, "expect-top NAME"},
    {"expect-log", ScriptOp::ExpectLog, 0, Text::Required, "expect-log TEXT"},
    {"expect-no-log", ScriptOp::ExpectNoLog, 0, Text::Required, "expect-no-log TEXT"},
    {"expect-sound", ScriptOp::ExpectSound, 0, Text::Required, "expect-sound FILE"},
    {"expect-no-sound", ScriptOp::ExpectNoSound, 0, Text::Required, "expect-no-sound FILE"},
    {"expect-call", ScriptOp::ExpectCall, 0, Text::Required, "expect-call NAME"},
    {"expect-no-call", ScriptOp::ExpectNoCall, 0, Text::Required, "expect-no-call NAME"},
};

// Which numbers are durations, and so may not be negative.
bool lastIsDuration(ScriptOp op) {
    return op == ScriptOp::Wait || op == ScriptOp::Drag || op == ScriptOp::Hold;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The most virtual time one line may take: longer is a typing slip, not a scenario.
constexpr float kMostSeconds = 24 * 60 * 60;

// The line without a trailing comment: a '#' after a space or tab starts one. A `native` line's
// comment starts at the first such '#' before which the text is JSON, so a '#' inside the JSON stays.
std::string withoutComment(const std::string& rest, ScriptOp op) {
    for (size_t at = rest.find('#', 1); at != std::string::npos; at = rest.find('#', at + 1)) {
        if (rest[at - 1] != ' ' && rest[at - 1] != '\t') continue;
        std::string before = trim(rest.substr(0, at));
        if (op != ScriptOp::Native || nlohmann::json::accept(before)) return before;
    }
    return rest.empty() || rest[0] != '#' ? rest : std::string();
}

// A plain decimal (no sign but "-", no spaces), read in the classic locale; float from_chars is not in
// every standard library the program is built with.
bool toNumber(const std::string& word, float& out) {
    if (word.empty() || word[0] == '+' || std::isspace(static_cast<unsigned char>(word[0]))) return false;
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Parses one non-blank, non-comment line; returns an error or "".
std::string parseLine(const std::string& line, ScriptLine& out) {
    size_t space = line.find_first_of(" \t");
    std::string name = line.substr(0, space),
                rest = space == std::string::npos ? "" : trim(line.substr(space));
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (name == c.name) command = &c;
    if (!command) return "unknown command '" + name + "'";
    out.op = command->op;
    rest = withoutComment(rest, out.op);

    if (command->text == Text::Required) {
        if (rest.empty()) return std::string("missing text: ") + command->usage;
        if (out.op == ScriptOp::Native && !nlohmann::json::accept(rest)) return "native: not JSON: " + rest;
        if (out.op == ScriptOp::Shot && !ScriptParser::isSafeShotName(rest))
            return "shot: '" + rest + "' is not a plain file name (letters, digits, _ - .)";
        out.text = rest;
        return {};
    }

    std::istringstream words(rest);
    for (std::string word; words >> word;) {
        float v = 0;
        if (!toNumber(word, v)) return "'" + word + "' is not a number: " + command->usage;
        out.numbers.push_back(v);
    }
    if (int(out.numbers.size()) != command->numbers) return std::string("expected ") + command->usage;
    if (lastIsDuration(out.op) && out.numbers.back() < 0)
        return std::string("negative time: ") + command->usage;
    if (lastIsDuration(out.op) && out.numbers.back() > kMostSeconds)
        return std::string("time beyond 24 h (86400 s): ") + command->usage;
    return {};
}

}  // namespace

bool ScriptParser::isSafeShotName(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.size() > 200) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

ScriptParser::Result ScriptParser::parse(const std::string& script) {
    Result result;
    // A byte-order mark some editors put first is no part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(script.starts_with(bom) ? script.substr(bom.size()) : script);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ScriptLine parsed;
        parsed.number = number;
        if (std::string error = parseLine(line, parsed); !error.empty()) {
            result.lines.clear();
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
        result.lines.push_back(std::move(parsed));
    }
    return result;
}

}  // namespace platform
