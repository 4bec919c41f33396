#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ScriptOp {
    // input and time
    Wait,
    Tap,
    Drag,
    Hold,
    Down,
    Move,
    Up,
    Cancel,
    Back,
    Background,
    Foreground,
    Resize,
    Native,
    AnswerGate,
    // output
    Shot,
    Log,
    // checks
    ExpectTop,
    ExpectLog,
    ExpectNoLog,
    ExpectSound,
    ExpectNoSound,
    ExpectCall,
    ExpectNoCall,
};

// One command of a script, as written on its line.
struct ScriptLine {
    int number = 0;  // 1-based line in the file
    ScriptOp op = ScriptOp::Wait;
    std::vector<float> numbers;  // coordinates in window points (y up), durations in seconds
    std::string text;            // NAME, TEXT, FILE, MESSAGE or JSON

    bool isCheck() const { return op >= ScriptOp::ExpectTop; }
};

}  // namespace platform
