#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Settings.h"

namespace platform {

// Fills the Settings record from the command line and PUPCARE_* environment variables: flags beat the
// environment, which beats the defaults. Each setting is one row of a table that also writes --help.
class SettingsParser {
  public:
    // getenv, or a table in tests: null when the variable is not set.
    using Environment = std::function<const char*(const char*)>;

    struct Result {
        Settings settings;
        bool help = false;
        bool version = false;
        std::string error;  // empty when the settings are good
    };

    static Result parse(const std::vector<std::string>& args, const Environment& environment);
    static std::string usage();
    // $XDG_DATA_HOME/pupcare, or ~/.local/share/pupcare when that is unset or not absolute.
    static std::string defaultDataDir(const Environment& environment);
};

}  // namespace platform
