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
    // Five paragraphs with their line breaks; the last one lists the maker's contact lines.
    static inline std::vector<std::string> ParentAbout;

    // `language` "1", "2" or "3" (simplified Chinese, traditional Chinese, English); any other code
    // loads English. Outside simplified Chinese only the e-mail lines (those with an "@") are listed.
    static void load(const std::string& language, const std::vector<std::string>& contactLines);
};

}  // namespace game
