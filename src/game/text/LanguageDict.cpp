#include "game/text/LanguageDict.h"

#include <map>
#include <utility>

#include "game/text/LanguageTexts.h"
#include "game/text/TextValues.h"

namespace game {

namespace {

const std::pair<const char*, const LanguageTexts*> kTextsByLanguage[] = {
    {"1", &doc::cn_::texts},
    {"2", &doc::tw_::texts},
    {"3", &doc::en_::texts},
};

const LanguageTexts& textsOf(const std::string& language) {
    for (const auto& [code, texts] : kTextsByLanguage)
        if (language == code) return *texts;
    return doc::en_::texts;
}

const LanguageTexts* s_loaded = &doc::en_::texts;

}  // namespace

void LanguageDict::load(const std::string& language, const std::vector<std::string>& contactLines) {
    const LanguageTexts& texts = textsOf(language);
    s_loaded = &texts;

    ParentAbout.assign(texts.aboutParagraphs.begin(), texts.aboutParagraphs.end());
    std::string contact;
    for (const std::string& line : contactLines)
        if (!texts.contactEmailOnly || line.find('@') != std::string::npos) contact += "\n" + line;
    ParentAbout.push_back(contact.empty() ? contact : texts.contactHeading + contact);

    ParentTexts = {texts.music,       texts.effects,        texts.language,   texts.playTime,
                   texts.playTimeOff, texts.minutes,        texts.privacy,    texts.privacyWithService,
                   texts.playedToday, texts.playedThisWeek, texts.playedWhat, texts.playedNothing};
    BedtimeTexts = {texts.playOn, texts.close};
}

std::string LanguageDict::gatePrompt(const std::array<int, 4>& ways) {
    static constexpr const char* kPlaces[] = {"first", "second", "third", "fourth"};
    std::map<std::string, std::string> words;
    for (size_t i = 0; i < ways.size(); ++i)
        words[kPlaces[i]] = ways[i] >= 1 && ways[i] <= 4 ? s_loaded->gateWays[size_t(ways[i]) - 1] : "";
    return std::string(s_loaded->gateFirstLine) + "\n" + expand(s_loaded->gateStrokes, words);
}

std::string LanguageDict::playedName(const std::string& screen) {
    for (size_t i = 0; i < kPlayedScreens.size(); ++i)
        if (screen == kPlayedScreens[i]) return s_loaded->playedNames[i];
    return "";
}

std::string LanguageDict::playedNames(const std::set<std::string>& screens) {
    std::string list;
    for (size_t i = 0; i < kPlayedScreens.size(); ++i)
        if (screens.count(kPlayedScreens[i]))
            list += (list.empty() ? "" : s_loaded->playedSeparator) + std::string(s_loaded->playedNames[i]);
    return list;
}

bool LanguageDict::isLanguage(const std::string& code) {
    for (const auto& row : kTextsByLanguage)
        if (code == row.first) return true;
    return false;
}

}  // namespace game
