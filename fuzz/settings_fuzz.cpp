// The command line and the environment: lines of the input, "NAME=VALUE" for a variable (NAME in capitals),
// anything else an argument. The settings parsed, the default data folder and the language of the locale.

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "engine/base/Log.h"
#include "platform/SettingsParser.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

bool isVariable(const std::string& line, size_t eq) {
    if (eq == std::string::npos || eq == 0 || !std::isupper(static_cast<unsigned char>(line[0])))
        return false;
    for (size_t i = 0; i < eq; ++i)
        if (!std::isupper(static_cast<unsigned char>(line[i])) && line[i] != '_') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> args;
    std::map<std::string, std::string> variables;
    for (std::string line; std::getline(in, line);) {
        size_t eq = line.find('=');
        if (isVariable(line, eq))
            variables[line.substr(0, eq)] = line.substr(eq + 1);
        else
            args.push_back(line);
    }
    auto environment = [&](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
    // Only the replay program keeps the line that says what the input parsed to.
    static const bool quiet = [] {
        engine::Log::setEcho(false);
        engine::Log::setSink(fuzz::logSink());
        return true;
    }();
    (void)quiet;
    const auto parsed = platform::SettingsParser::parse(args, environment);
    engine::Log::print("settings_fuzz: ", parsed.error.empty()
                                              ? "width " + std::to_string(parsed.settings.windowWidth)
                                              : parsed.error);
    platform::SettingsParser::defaultDataDir(environment);
    for (const char* locale : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = environment(locale)) platform::DesktopPlatform::languageForLocale(value);
    return 0;
}
