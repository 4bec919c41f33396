#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// `text` with every "$" followed by letters or digits replaced by the value of that name; a name
// without a value keeps its placeholder.
std::string expand(const std::string& text, const std::map<std::string, std::string>& values);
// `text` read as a whole decimal integer ("-" the only sign); nothing when anything else is in it or
// the value does not fit.
std::optional<int> wholeNumber(std::string_view text);

}  // namespace game
