/*
 * Turns two sources of page settings into one form, a list of "--name=value" flags, letting
 * through only names on a fixed list for each source. Values are passed on as they are. A refused
 * entry is logged and skipped, so the others still count.
 */
#include "platform/PageFlags.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace platform {

namespace {

const char* const kAddressNames[] = {"language", "seed", "minute-seconds"};
const char* const kConfigNames[] = {"promo-url", "social-url", "contact", "ads", "platform"};

template <size_t N>
bool among(const char* const (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::vector<std::string> PageFlags::fromAddress(const std::vector<std::string>& flags) {
    std::vector<std::string> kept;
    for (const std::string& flag : flags) {
        // A search from position 0 makes rfind a plain prefix test. "--seed=7" is cut at the
        // equals sign to "--seed" and then to "seed"; "seed=7" gives the same name but fails the
        // prefix test below.
        const std::string name = flag.substr(0, flag.find('=')).substr(flag.rfind("--", 0) == 0 ? 2 : 0);
        if (flag.rfind("--", 0) == 0 && among(kAddressNames, name))
            kept.push_back(flag);
        else
            engine::Log::print("pupcare: the page's address may not set ", flag, ": left out");
    }
    return kept;
}

std::vector<std::string> PageFlags::fromConfig(const std::string& json) {
    std::vector<std::string> flags;
    if (json.empty()) return flags;
    // With exceptions off, malformed text yields a discarded value, which is no object, so it ends
    // in the same branch as valid JSON of another kind.
    const nlohmann::json config = nlohmann::json::parse(json, nullptr, false);
    if (!config.is_object()) {
        engine::Log::line("pupcare: the installed configuration is no JSON object: left out");
        return flags;
    }
    for (const auto& [name, value] : config.items()) {
        // Only "contact" may be a list, and one non-text item refuses the whole list. An empty
        // array passes, as all_of holds for no items.
        const bool list =
            name == "contact" && value.is_array() &&
            std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
        if (!among(kConfigNames, name) || !(value.is_string() || list)) {
            engine::Log::print("pupcare: the installed configuration may not set ", name, ": left out");
            continue;
        }
        if (!list) {
            flags.push_back("--" + name + "=" + value.get<std::string>());
            continue;
        }
        // No lines at all is a list too: the build's contact line goes.
        if (value.empty()) flags.push_back("--contact=");
        for (const auto& line : value) flags.push_back("--contact=" + line.get<std::string>());
    }
    return flags;
}

}  // namespace platform
