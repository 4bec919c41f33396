#pragma once

#include <string>
#include <vector>

namespace game {

// The texts of the language loaded at start-up: the parental gate's prompts and the parents' area's
// paragraphs. Screens read the two tables directly.
class LanguageDict {
  public:
    struct Tip {
        std::string name;  // two lines
    };

    // Swipe up, down, left, right.
    static inline std::vector<Tip> ParentControlTips;
    // Five paragraphs with their line breaks; the last one lists the maker's contact lines under its
    // heading, and is empty when there are none to list.
    static inline std::vector<std::string> ParentAbout;
    // The parents' area's captions and privacy line.
    struct ParentWords {
        std::string music, effects, language, playTime, playTimeOff, minutes, privacy, privacyWithService;
    };
    static inline ParentWords ParentTexts;

    // `language` "1", "2" or "3" (simplified Chinese, traditional Chinese, English); any other code
    // loads English. Outside simplified Chinese only the e-mail lines (those with an "@") are listed.
    static void load(const std::string& language, const std::vector<std::string>& contactLines);
    // True for the codes of the three languages the table holds.
    static bool isLanguage(const std::string& code);
};

}  // namespace game
