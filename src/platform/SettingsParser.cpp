#include "platform/SettingsParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <type_traits>

// The build's contact line (a CMake cache variable); a build without one has none.
#ifndef PUPCARE_DEFAULT_CONTACT
#define PUPCARE_DEFAULT_CONTACT ""
#endif

namespace platform {

namespace {

// What a setting does with its text; returns an error, or "" when the text is good.
using Apply = std::string (*)(Settings&, const std::string&);
// Empties a list setting.
using Clear = void (*)(Settings&);

struct Option {
    const char* flag;
    const char* env;
    const char* value;  // shown in --help; null for a switch
    const char* help;
    Apply apply;
    const char* switchSets = "on";  // what a switch given as a flag sets
    // A list: each flag adds a line (the first one replacing the environment's), and the variable holds
    // the lines separated by '|'.
    Clear clear = nullptr;
};

// The whole of `text` as a number from `least` to `most`, in `out`; false, and `out` as it was, otherwise.
template <class Number>
bool toWhole(const std::string& text, std::type_identity_t<Number> least, std::type_identity_t<Number> most,
             Number& out) {
    Number v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < least || v > most) return false;
    out = v;
    return true;
}

std::string toSize(int& out, const std::string& text) {
    if (!toWhole(text, 1, 16384, out)) return "'" + text + "' is not a size in points (1 to 16384)";
    return {};
}

std::string toBool(bool& out, const std::string& text) {
    static const char* const yes[] = {"1", "true", "yes", "on"};
    static const char* const no[] = {"0", "false", "no", "off"};
    for (auto* y : yes)
        if (text == y) return out = true, std::string();
    for (auto* n : no)
        if (text == n) return out = false, std::string();
    return "'" + text + "' is not on or off";
}

std::string toUrl(std::string& out, const std::string& text) {
    if (!text.empty() && text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0)
        return "'" + text + "' is not an http or https address";
    out = text;
    return {};
}

std::string toAds(Settings& s, const std::string& text) {
    if (text != "simulate" && text != "off") return "'" + text + "' is not simulate or off";
    s.ads = text == "simulate";
    return {};
}

std::string toPath(std::string& out, const std::string& text) {
    if (text.empty()) return "an empty path";
    out = text;
    return {};
}

const Option kOptions[] = {
    {"--width", "PUPCARE_WIDTH", "N", "window width in points (default 1024)",
     [](Settings& s, const std::string& v) { return toSize(s.windowWidth, v); }},
    {"--height", "PUPCARE_HEIGHT", "N", "window height in points (default 768)",
     [](Settings& s, const std::string& v) { return toSize(s.windowHeight, v); }},
    {"--fullscreen", "PUPCARE_FULLSCREEN", nullptr, "fill the screen",
     [](Settings& s, const std::string& v) { return toBool(s.fullscreen, v); }},
    {"--language", "PUPCARE_LANGUAGE", "1|2|3",
     "simplified Chinese, traditional Chinese or English (default: from the system locale)",
     [](Settings& s, const std::string& v) {
         if (v != "1" && v != "2" && v != "3") return "'" + v + "' is not 1, 2 or 3";
         s.language = v;
         return std::string();
     }},
    {"--platform", "PUPCARE_PLATFORM", "android|desktop",
     "behave as on that platform: android has the back key and no parents' button (default desktop)",
     [](Settings& s, const std::string& v) {
         if (v != "android" && v != "desktop") return "'" + v + "' is not android or desktop";
         s.platform = v == "desktop" ? "" : v;
         return std::string();
     }},
    {"--data-dir", "PUPCARE_DATA_DIR", "DIR", "where the database lives (default $XDG_DATA_HOME/pupcare)",
     [](Settings& s, const std::string& v) { return toPath(s.dataDir, v); }},
    {"--res-dir", "PUPCARE_RES_DIR", "DIR",
     "the one folder of the game's pictures, sounds and animations, which must exist and hold pictures "
     "(default: the res folder beside the program, where the build puts them)",
     [](Settings& s, const std::string& v) { return toPath(s.resDir, v); }},
    {"--promo-url", "PUPCARE_PROMO_URL", "URL",
     "base address of the promotion service (default none: offline)",
     [](Settings& s, const std::string& v) { return toUrl(s.promoUrl, v); }},
    {"--social-url", "PUPCARE_SOCIAL_URL", "URL", "the social-media page shown in the parents' area",
     [](Settings& s, const std::string& v) { return toUrl(s.socialUrl, v); }},
    {"--contact", "PUPCARE_CONTACT", "LINE",
     "a contact line of the parents' area in place of the build's (" PUPCARE_DEFAULT_CONTACT
     "); repeat for more, or give '' for none (the variable separates lines with |)",
     [](Settings& s, const std::string& v) {
         if (!v.empty()) s.contactLines.push_back(v);
         return std::string();
     },
     nullptr, [](Settings& s) { s.contactLines.clear(); }},
    {"--ads", "PUPCARE_ADS", "simulate|off",
     "simulate shows a stand-in banner and 2 s interstitial, for tests and demonstrations (default off: "
     "no ads, every interstitial not ready at once)",
     toAds},
    {"--no-ads", nullptr, nullptr, "the same as --ads off", toAds, "off"},
    {"--seed", "PUPCARE_SEED", "N",
     "seed the random draws with N (0 to 4294967295) instead of the clock, so a run replays the same",
     [](Settings& s, const std::string& v) {
         std::uint32_t n = 0;
         if (!toWhole(v, 0, std::numeric_limits<std::uint32_t>::max(), n))
             return "'" + v + "' is not a whole number from 0 to 4294967295";
         s.seed = n;
         return std::string();
     }},
    {"--minute-seconds", "PUPCARE_MINUTE_SECONDS", "S",
     "seconds a minute of the play-time limit lasts (default 60; shorter for tests and demonstrations)",
     [](Settings& s, const std::string& v) {
         int seconds = 0;
         if (!toWhole(v, 1, 60, seconds)) return "'" + v + "' is not a whole number of seconds from 1 to 60";
         s.playMinuteSeconds = float(seconds);
         return std::string();
     }},
    {"--picture-memory", "PUPCARE_PICTURE_MEMORY", "MB",
     "megabytes the decoded pictures may take together, 16 to 4096 (default 256); a picture beyond them "
     "shows as a placeholder",
     [](Settings& s, const std::string& v) {
         if (!toWhole(v, 16, 4096, s.pictureMemoryMB))
             return "'" + v + "' is not a whole number of megabytes from 16 to 4096";
         return std::string();
     }},
    {"--headless", "PUPCARE_HEADLESS", nullptr, "no window: draw offscreen on a virtual clock",
     [](Settings& s, const std::string& v) { return toBool(s.headless, v); }},
    {"--verbose", "PUPCARE_VERBOSE", nullptr, "print the log on the terminal too (headless runs always do)",
     [](Settings& s, const std::string& v) { return toBool(s.verbose, v); }},
    {"--script", nullptr, "FILE", "run the lines of FILE headless, then exit (implies --headless)",
     [](Settings& s, const std::string& v) {
         s.headless = true;
         return toPath(s.scriptPath, v);
     }},
    {"--shots", nullptr, "DIR", "folder for the PNGs of a script's shot lines",
     [](Settings& s, const std::string& v) { return toPath(s.shotsDir, v); }},
    {"--window", nullptr, nullptr, "replay the --script in a window on the real clock",
     [](Settings& s, const std::string& v) { return toBool(s.window, v); }},
    {"--renderer", "PUPCARE_RENDERER", "software|accelerated",
     "draw the window on the CPU or the GPU (default: the GPU where one draws)",
     [](Settings& s, const std::string& v) {
         if (v != "software" && v != "accelerated") return "'" + v + "' is not software or accelerated";
         s.renderer = v;
         return std::string();
     }},
    {"--frame-stats", nullptr, "FILE",
     "write each frame's tick, draw and present times to FILE as CSV, and a summary at exit",
     [](Settings& s, const std::string& v) { return toPath(s.frameStatsPath, v); }},
};

std::string applyList(const Option& o, Settings& s, const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, '|');)
        if (std::string error = o.apply(s, line); !error.empty()) return error;
    return {};
}

}  // namespace

std::string SettingsParser::defaultDataDir(const Environment& environment) {
    const char* xdg = environment("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/pupcare";
    const char* home = environment("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pupcare";
}

SettingsParser::Result SettingsParser::parse(const std::vector<std::string>& args,
                                             const Environment& environment) {
    Result result;
    Settings& s = result.settings;
    if (*PUPCARE_DEFAULT_CONTACT) s.contactLines = {PUPCARE_DEFAULT_CONTACT};

    // A variable that cannot be used is an error only when no flag gives the same setting.
    std::vector<std::pair<const Option*, std::string>> envErrors;
    for (const Option& o : kOptions) {
        const char* value = o.env ? environment(o.env) : nullptr;
        if (!value) continue;
        if (o.clear) o.clear(s);
        std::string error = o.clear ? applyList(o, s, value) : o.apply(s, value);
        if (!error.empty()) envErrors.emplace_back(&o, std::string(o.env) + ": " + error);
    }
    std::vector<const Option*> givenByFlag;

    // The command line replaces what the environment said, lists included.
    std::vector<const Option*> listsFromFlags;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        }
        if (arg == "--version") {
            result.version = true;
            return result;
        }
        std::string name = arg, value;
        size_t eq = arg.find('=');
        bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) name = arg.substr(0, eq), value = arg.substr(eq + 1);

        const Option* option = nullptr;
        for (const Option& o : kOptions)
            if (name == o.flag) option = &o;
        if (!option) return result.error = "unknown option '" + arg + "'", result;

        if (!option->value) {
            if (inlineValue) return result.error = name + " takes no value", result;
            value = option->switchSets;
        } else if (!inlineValue) {
            if (i + 1 >= args.size())
                return result.error = name + " needs a value (" + option->value + ")", result;
            value = args[++i];
        }
        if (option->clear &&
            std::find(listsFromFlags.begin(), listsFromFlags.end(), option) == listsFromFlags.end()) {
            option->clear(s);
            listsFromFlags.push_back(option);
        }
        if (std::string error = option->apply(s, value); !error.empty())
            return result.error = name + ": " + error, result;
        givenByFlag.push_back(option);
    }
    // An alias (--no-ads for --ads off) gives the same setting through the same apply.
    for (const auto& envError : envErrors) {
        auto sameSetting = [&](const Option* given) { return given->apply == envError.first->apply; };
        if (std::none_of(givenByFlag.begin(), givenByFlag.end(), sameSetting))
            return result.error = envError.second, result;
    }

    if (s.window) s.headless = false;
    // A replayed script starts from a fresh folder, in a window too.
    if (s.dataDir.empty() && !s.headless && s.scriptPath.empty()) s.dataDir = defaultDataDir(environment);
    return result;
}

std::string SettingsParser::usage() {
    std::ostringstream out;
    out << "usage: pupcare [options]\n\n"
           "Flags beat PUPCARE_* environment variables, which beat the defaults.\n\n";
    for (const Option& o : kOptions) {
        out << "  " << o.flag << (o.value ? std::string(" ") + o.value : std::string()) << "\n      "
            << o.help;
        if (o.env) out << "; " << o.env;
        out << "\n";
    }
    out << "  --help, -h\n      show this and exit\n"
           "  --version\n      print the version and exit\n"
           "\nA headless run without --data-dir keeps its data in a fresh temporary folder.\n"
           "\nExit codes: 0 every script line ran and every check held; 1 a check failed or the game could\n"
           "not start; 2 a bad flag, setting, resource folder or script (a malformed line, a script that\n"
           "is not a readable file); 3 the shots folder cannot be made.\n";
    return out.str();
}

}  // namespace platform
