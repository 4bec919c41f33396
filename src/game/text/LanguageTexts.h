#pragma once

#include <array>

namespace game {

// The rooms and care games the parents' area names in its play summary, by the names of their screens,
// in the order it lists them.
inline constexpr std::array<const char*, 16> kPlayedScreens = {
    "ParlourRoomArea", "BathRoomArea", "YardRoomArea", "FoodGame",  "MilkGame",   "BiscuitGame",
    "WaterGame",       "RagGame",      "SoapGame",     "BrushGame", "ShowerGame", "BlowerGame",
    "BallGame",        "FrisbeeGame",  "PalmGame",     "TeaseGame",
};

// The words of one language, from which LanguageDict builds its tables.
struct LanguageTexts {
    // The gate's prompt: the first line, then the four strokes on two lines, "$first" to "$fourth"
    // filled with words for up, down, left and right.
    const char* gateFirstLine;
    const char* gateStrokes;
    std::array<const char*, 4> gateWays;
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
    // The play summary: minutes today and this week ("$minutes"), the heading of what was played, what
    // it says when nothing was, and the names of kPlayedScreens.
    const char* playedToday;
    const char* playedThisWeek;
    const char* playedWhat;
    const char* playedNothing;
    const char* playedSeparator;
    std::array<const char*, kPlayedScreens.size()> playedNames;
    // The words beside the night's two ways on.
    const char* playOn;
    const char* close;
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
