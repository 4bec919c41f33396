#pragma once

#include <array>

namespace game {

// The words of one language, from which LanguageDict builds its tables.
struct LanguageTexts {
    const char* gateFirstLine;
    std::array<const char*, 4> gateSecondLines;  // up, down, left, right
    std::array<const char*, 4> aboutParagraphs;  // the maker, the series, for parents, write to us
    const char* contactHeading;
    bool contactEmailOnly;
};

namespace doc::cn_ {
extern const LanguageTexts texts;
}
namespace doc::tw_ {
extern const LanguageTexts texts;
}
namespace doc::en_ {
extern const LanguageTexts texts;
}

}  // namespace game
