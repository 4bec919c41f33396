#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The entry points the native layer calls, and two text helpers.

// False until the first return to the foreground; while false, a return shows no interstitial. The
// parents' area clears it before it sends the player out of the app.
extern bool isShowAds;

void applicationDidEnterBackground();
void applicationWillEnterForeground();
// A report of the native layer: a JSON object whose `fun` names it.
void callLua(const std::string& param);
// One call of the native layer's bridge, and its answer.
std::string callNative(const std::string& name, const std::string& arg);

// `text` with every "$" followed by letters or digits replaced by the value of that name; a name
// without a value keeps its placeholder.
std::string expand(const std::string& text, const std::map<std::string, std::string>& values);
// `text` read as a whole decimal integer ("-" the only sign); nothing when anything else is in it or
// the value does not fit.
std::optional<int> wholeNumber(std::string_view text);

namespace common {
// Clears isShowAds and installs the entry points with the engine and the native layer.
void load();
}  // namespace common

}  // namespace game
