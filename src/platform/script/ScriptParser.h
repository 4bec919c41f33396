#pragma once

#include <string>
#include <vector>

#include "platform/script/ScriptLine.h"

namespace platform {

// Reads the line-based script of a headless run. Blank lines and lines starting with # are skipped;
// after a command with numbers or none, a # starts a comment; a command that takes text takes the
// rest of its line as it stands. The first malformed line stops parsing with an error naming it.
class ScriptParser {
  public:
    struct Result {
        std::vector<ScriptLine> lines;
        std::string error;  // "line N: ..." or empty
    };

    static Result parse(const std::string& script);
    // Shot names become file names: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool isSafeShotName(const std::string& name);
};

}  // namespace platform
