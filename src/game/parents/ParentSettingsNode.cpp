#include "game/parents/ParentSettingsNode.h"

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/GameConfig.h"
#include "game/native/GlobalV.h"
#include "game/parents/ParentAreaStyle.h"
#include "game/store/ParentEntity.h"
#include "game/text/LanguageDict.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr float kCaptionSize = 22;
constexpr float kChoiceSize = 24;
constexpr engine::Color4B kChosenText{255, 255, 255, 255};
constexpr engine::Color3B kChosenTint{79, 163, 224};
constexpr float kSettingsPressedScale = 1.08f;

// Each language's name in its own script, so a parent finds theirs whatever is shown now.
struct LanguageName {
    const char* code;
    const char* name;
};
constexpr LanguageName kLanguageNames[] = {{"1", "简体中文"}, {"2", "繁體中文"}, {"3", "English"}};

// Rows of the column, top-down, in the column's own points (the middle anchor's height).
constexpr float kSwitchRow = 610;
constexpr float kSwitchCaptionRow = 535;
constexpr float kLanguageCaptionRow = 480;
constexpr float kLanguageRow = 425;
constexpr float kLimitCaptionRow = 355;
constexpr float kLimitRow = 300;

}  // namespace

ParentSettingsNode::ParentSettingsNode(std::function<void()> onChanged) : m_onChanged(std::move(onChanged)) {
    setContentSize({kWidth, 768});
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    m_menu = menu.get();
    const auto& words = LanguageDict::ParentTexts;
    auto& sound = SoundManager::instance();

    musicSwitch =
        addSwitch("switchMusic.png", sound.isMusicOpen, kWidth / 4, words.music, [this] { toggleMusic(); });
    effectSwitch = addSwitch("switchEffect.png", sound.isEffectOpen, kWidth * 3 / 4, words.effects,
                             [this] { toggleEffects(); });

    addCaption(words.language, {0, kLanguageCaptionRow});
    const float languageStep = kWidth / 3;
    for (size_t i = 0; i < std::size(kLanguageNames); ++i) {
        const std::string code = kLanguageNames[i].code;
        languageChoices.push_back(addChoice(kLanguageNames[i].name, GlobalV.language == code,
                                            {languageStep * (float(i) + 0.5f), kLanguageRow}, 0.92f,
                                            [this, code] { chooseLanguage(code); }));
    }

    auto hourglass = engine::Sprite::create(parentArea::kDir + "playTime.png");
    hourglass->setAnchorPoint({0, 0.5f});
    hourglass->setScale(0.6f);
    hourglass->setPosition(0, kLimitCaptionRow);
    addChild(hourglass);
    addCaption(words.playTime + " (" + words.minutes + ")", {44, kLimitCaptionRow});
    const auto& limits = ParentEntity::kPlayTimeLimits;
    const float limitStep = kWidth / float(limits.size());
    for (size_t i = 0; i < limits.size(); ++i) {
        const int minutes = limits[i];
        const std::string text = minutes == 0 ? words.playTimeOff : std::to_string(minutes);
        limitChoices.push_back(addChoice(text, ParentEntity::instance().playTimeLimit == minutes,
                                         {limitStep * (float(i) + 0.5f), kLimitRow}, 0.7f,
                                         [this, minutes] { choosePlayTimeLimit(minutes); }));
    }
}

engine::MenuItem* ParentSettingsNode::addSwitch(const std::string& file, bool on, float x,
                                                const std::string& caption, std::function<void()> toggle) {
    auto item = GameTools::getInstance().createSpriteItem(parentArea::kDir + file, kSettingsPressedScale,
                                                          [toggle](engine::MenuItem*) { toggle(); });
    const engine::Size size = item->getContentSize();
    auto slash = engine::Sprite::create(parentArea::kDir + "switchOff.png");
    slash->setName("off");
    slash->setPosition(size.width / 2, size.height / 2);
    slash->setVisible(!on);
    item->addChild(slash, 1);
    item->setPosition(x, kSwitchRow);
    m_menu->addChild(item);

    auto label = engine::Label::createWithSystemFont(caption, parentArea::kFont, kCaptionSize);
    label->setTextColor(parentArea::kTextColour);
    label->setPosition(x, kSwitchCaptionRow);
    addChild(label);
    return item.get();
}

engine::MenuItem* ParentSettingsNode::addChoice(const std::string& text, bool chosen, engine::Vec2 at,
                                                float scale, std::function<void()> choose) {
    auto item = GameTools::getInstance().createSpriteItem(
        parentArea::kDir + "choiceBg.png", kSettingsPressedScale, [choose](engine::MenuItem*) { choose(); });
    if (chosen)
        for (engine::Node* picture : {item->getNormalImage(), item->getSelectedImage()})
            picture->setColor(kChosenTint);
    const engine::Size size = item->getContentSize();
    // The same size of words on every choice, whatever the scale of its button.
    auto label = engine::Label::createWithSystemFont(text, parentArea::kFont, kChoiceSize / scale);
    label->setTextColor(chosen ? kChosenText : parentArea::kTextColour);
    label->setPosition(size.width / 2, size.height / 2 + 3);
    item->addChild(label, 1);
    item->setScale(scale);
    item->setPosition(at);
    m_menu->addChild(item);
    return item.get();
}

void ParentSettingsNode::addCaption(const std::string& text, engine::Vec2 at) {
    auto label = engine::Label::createWithSystemFont(text, parentArea::kFont, kCaptionSize);
    label->setTextColor(parentArea::kTextColour);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    addChild(label);
}

void ParentSettingsNode::toggleMusic() {
    engine::Log::line("ParentSettingsNode:toggleMusic");
    auto& sound = SoundManager::instance();
    const bool on = !sound.isMusicOpen;
    sound.setIsMusicOpen(on);
    if (on) {
        // The parents' area is reached from the home screen, whose track the switch brings back.
        sound.setMusicVolume(GameConfig::MUSIC_::VOLUME_);
        sound.playMusic(GameConfig::MUSIC_::HOME_);
    } else {
        sound.stopMusic();
    }
    changed();
}

void ParentSettingsNode::toggleEffects() {
    engine::Log::line("ParentSettingsNode:toggleEffects");
    auto& sound = SoundManager::instance();
    const bool on = !sound.isEffectOpen;
    sound.setIsEffectOpen(on);
    if (!on) sound.stopAllEffects();
    changed();
}

void ParentSettingsNode::chooseLanguage(const std::string& code) {
    engine::Log::print("ParentSettingsNode:chooseLanguage ", code);
    ParentEntity::instance().setLanguage(code);
    changed();
}

void ParentSettingsNode::choosePlayTimeLimit(int minutes) {
    engine::Log::print("ParentSettingsNode:choosePlayTimeLimit ", minutes);
    ParentEntity::instance().setPlayTimeLimit(minutes);
    changed();
}

void ParentSettingsNode::changed() {
    SoundManager::instance().playEffect(parentArea::kClick);
    if (m_onChanged) m_onChanged();
}

}  // namespace game
