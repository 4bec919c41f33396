#pragma once

#include <string>
#include <vector>

#include "platform/script/ScriptLine.h"

namespace platform {

// Reads the line-based script of a headless run. A UTF-8 byte-order mark is skipped; blank lines and
// lines starting with # are skipped; after every command a # following a space or tab starts a comment
// (in a `native` line, the first such # after which the JSON is complete); a command that takes text
// takes the rest of its line up to that. A duration beyond 24 h (86400 s) is malformed. The first
// malformed line stops parsing with an error naming it.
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
