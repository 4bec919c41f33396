#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace game {

// The texts of the language loaded at start-up: the parental gate's prompt, the parents' area's
// paragraphs and words, and the night's. Screens read the tables directly.
class LanguageDict {
  public:
    // The gate's prompt, three lines, for four strokes each 1 up, 2 down, 3 left or 4 right.
    static std::string gatePrompt(const std::array<int, 4>& ways);
    // Five paragraphs with their line breaks; the last one lists the maker's contact lines under its
    // heading, and is empty when there are none to list.
    static inline std::vector<std::string> ParentAbout;
    // The parents' area's captions, privacy line and play summary.
    struct ParentWords {
        std::string music, effects, language, playTime, playTimeOff, minutes, privacy, privacyWithService;
        std::string playedToday, playedThisWeek, playedWhat, playedNothing;
    };
    static inline ParentWords ParentTexts;
    // The name the play summary gives a room's or a care game's screen; "" for any other screen.
    static std::string playedName(const std::string& screen);
    // The names of those of `screens` that have one, in the summary's order, as a list; "" for none.
    static std::string playedNames(const std::set<std::string>& screens);
    // The words beside the night's two ways on.
    struct BedtimeWords {
        std::string playOn, close;
    };
    static inline BedtimeWords BedtimeTexts;

    // `language` "1", "2" or "3" (simplified Chinese, traditional Chinese, English); any other code
    // loads English. Outside simplified Chinese only the e-mail lines (those with an "@") are listed.
    static void load(const std::string& language, const std::vector<std::string>& contactLines);
    // True for the codes of the three languages the table holds.
    static bool isLanguage(const std::string& code);
};

}  // namespace game
