#include "game/text/TextValues.h"

#include <cctype>
#include <charconv>

namespace game {

std::string expand(const std::string& text, const std::map<std::string, std::string>& values) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        while (text[i] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        if (end > i + 1) {
            auto it = values.find(text.substr(i + 1, end - i - 1));
            out += it != values.end() ? it->second : text.substr(i, end - i);
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game
