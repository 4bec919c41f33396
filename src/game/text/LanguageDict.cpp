#include "game/text/LanguageDict.h"

#include <utility>

#include "game/text/LanguageTexts.h"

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

}  // namespace

void LanguageDict::load(const std::string& language, const std::vector<std::string>& contactLines) {
    const LanguageTexts& texts = textsOf(language);

    ParentControlTips.clear();
    for (const char* second : texts.gateSecondLines)
        ParentControlTips.push_back({std::string(texts.gateFirstLine) + "\n" + second});

    ParentAbout.assign(texts.aboutParagraphs.begin(), texts.aboutParagraphs.end());
    std::string contact;
    for (const std::string& line : contactLines)
        if (!texts.contactEmailOnly || line.find('@') != std::string::npos) contact += "\n" + line;
    ParentAbout.push_back(contact.empty() ? contact : texts.contactHeading + contact);

    ParentTexts = {texts.music,       texts.effects, texts.language, texts.playTime,
                   texts.playTimeOff, texts.minutes, texts.privacy,  texts.privacyWithService};
}

bool LanguageDict::isLanguage(const std::string& code) {
    for (const auto& row : kTextsByLanguage)
        if (code == row.first) return true;
    return false;
}

}  // namespace game
