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
    // The parents' area's own words: captions of its switches and choices, and the privacy line as it
    // is without and with a promotion service.
    const char* music;
    const char* effects;
    const char* language;
    const char* playTime;
    const char* playTimeOff;
    const char* minutes;
    const char* privacy;
    const char* privacyWithService;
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
