#include "game/parents/ParentControlLayer.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/JsonFields.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/parents/ParentAreaStyle.h"
#include "game/parents/ParentSettingsNode.h"
#include "game/store/ParentEntity.h"
#include "game/text/LanguageDict.h"
#include "game/text/TextValues.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

constexpr float kParentScreenFontSize = 20;
constexpr engine::Color4B kContactColour{1, 120, 241, 255};
constexpr engine::Color3B kInsetColour{1, 178, 241};
constexpr engine::Color3B kInsetPressedColour{255, 199, 27};
constexpr float kBackPressedStretch = 1.08f;
constexpr float kFaceBookPressedScale = 1.15f;
constexpr float kGameLogoScale = 0.15f;
constexpr float kParentScreenTextLeft = 50;
// Below the title: where the left column's first paragraph starts, from the middle anchor's top.
constexpr float kTextTop = 135;
// The right column's margin, and its rows at the bottom.
constexpr float kColumnRight = 20;
constexpr float kColumnGap = 10;
constexpr engine::Color4B kSummaryColour{160, 70, 20, 255};
constexpr float kSocialRow = 175;
constexpr float kLogoRow = 70;

std::string channelOf(const std::string& systemInfo) {
    nlohmann::json info = nlohmann::json::parse(systemInfo, nullptr, false);
    return engine::jsonfields::textOrEmpty(info, "channel");
}

struct StoreName {
    const char* channel;
    const char* label;
};
constexpr StoreName kStores[] = {{"appstore", "App Store"}, {"google", "Google Play"}};

std::string storeLabelOf(const std::string& channel) {
    for (const auto& store : kStores)
        if (channel == store.channel) return store.label;
    return "App Store / Google Play";
}

// The back button's picture: the frame carrying the tinted inset and the arrow, all centred.
engine::Ptr<engine::Sprite> backPicture(engine::Color3B insetColour) {
    auto frame = engine::Sprite::create(parentArea::kDir + "backBg.png");
    const engine::Size size = frame->getContentSize();
    auto inset = engine::Sprite::create(parentArea::kDir + "backInsetBg.png");
    inset->setColor(insetColour);
    auto arrow = engine::Sprite::create(parentArea::kDir + "back.png");
    for (auto& part : {inset, arrow}) {
        part->setPosition(size.width / 2, size.height / 2);
        frame->addChild(part);
    }
    return frame;
}

}  // namespace

ParentControlLayer::ParentControlLayer()
    : BaseScreenLayer({255, 255, 255, 0}, "", false, false, [] { ExitDialog::present(); }) {
    setName("ParentControlLayer");
    m_channel = channelOf(NativeBridge::callPlatformFunction("getSystemInfo", "{}"));
    m_storeLabel = storeLabelOf(m_channel);
    // Outside initLayer: a refresh rebuilds the anchored content only.
    GameTools::getInstance().addLayerBg(parentArea::kDir + "bg.png", this);
    // Two columns of text and controls: on a wide window the width scale would push the top rows out.
    fitAnchorsInWindow();
    initData();
    initLayer();
    auto& events = GBEventManager::instance();
    events.bindGBEvent(this, GBEventMsg::AdmobActivityClosed,
                       [this](engine::Node*) { onAdmobActivityClosed(); });
    events.bindGBEvent(this, GBEventMsg::AdmobActivityNoReady,
                       [this](engine::Node*) { onAdmobActivityNoReady(); });
}

void ParentControlLayer::initLayer() {
    addBackButton();
    engine::Node* top = getTop();
    auto title = engine::Sprite::create(parentArea::kDir + GameTools::getInstance().getCurLanguageDict() +
                                        "about.png");
    title->setPosition(top->getContentSize().width / 2, top->getContentSize().height - 60);
    top->addChild(title);
    content();
}

void ParentControlLayer::addBackButton() {
    auto normal = backPicture(kInsetColour);
    auto pressed = backPicture(kInsetPressedColour);
    engine::Size size = normal->getContentSize();
    pressed->setScaleY(kBackPressedStretch);
    pressed->setPosition(0, (size.height - size.height * kBackPressedStretch) / 2);
    auto item =
        engine::MenuItemSprite::create(normal, pressed, nullptr, [this](engine::MenuItem*) { backFunc(); });
    engine::Node* top = getTop();
    item->setPosition(80, top->getContentSize().height - 60);
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(item);
    top->addChild(menu);
}

void ParentControlLayer::content() {
    auto& tools = GameTools::getInstance();
    const bool simplifiedChinese = tools.getCurLanguageDict() == "cn_/";
    const float gap = simplifiedChinese ? 4 : 10;
    engine::Node* mid = getMid();
    const engine::Size area = mid->getContentSize();

    // The left column: the about text, the contact lines (when there are any), the play summary and the
    // privacy line.
    // The App Store's Chinese pages leave out the first paragraph.
    const std::vector<std::string>& about = LanguageDict::ParentAbout;
    const bool chinese = GlobalV.language == "1" || GlobalV.language == "2";
    const size_t first = m_channel == "appstore" && about.size() > 1 && chinese ? 1 : 0;
    const bool withService = !GlobalV.connectUtil.HOST_URL_GET_PROMOTIN.empty();
    struct Text {
        std::string words;
        engine::Color4B colour;
        float width = 0;  // 0: as wide as its lines
    };
    std::vector<Text> texts;
    for (size_t i = first; i < about.size(); ++i)
        if (!about[i].empty())
            texts.push_back({expand(about[i], {{"channelStore", m_storeLabel}}),
                             i + 1 == about.size() ? kContactColour : parentArea::kTextColour});
    const auto& words = LanguageDict::ParentTexts;
    // The list of what was played may run long: it wraps short of the right column.
    texts.push_back(
        {playSummary(), kSummaryColour,
         area.width - kColumnRight - ParentSettingsNode::kWidth - kColumnGap - kParentScreenTextLeft});
    texts.push_back({withService ? words.privacyWithService : words.privacy, parentArea::kTextColour});
    float top = area.height - kTextTop - gap;
    for (const auto& [words, colour, width] : texts) {
        auto text =
            engine::Label::createWithSystemFont(words, parentArea::kFont, kParentScreenFontSize, {width, 0});
        text->setTextColor(colour);
        text->setAnchorPoint({0, 1});
        text->setPosition(kParentScreenTextLeft, top);
        mid->addChild(text);
        top -= text->getContentSize().height + gap;
    }

    // The right column: the parents' controls, then the social link and the logos at the bottom, so
    // that nothing of the left column's, however long, can lie under them.
    auto settings = ParentSettingsNode::create([this] { scheduleOnce([this] { refresh(); }, 0); });
    settings->setPosition(area.width - kColumnRight - ParentSettingsNode::kWidth, 0);
    mid->addChild(settings);
    m_settings = settings.get();

    auto makerLogo = engine::Sprite::create(parentArea::kDir + tools.getCurLanguageDict() + "logo.png");
    makerLogo->setAnchorPoint({1, 0.5f});
    makerLogo->setPosition(area.width - kColumnRight, kLogoRow);
    mid->addChild(makerLogo);
    auto gameLogo =
        engine::Sprite::create("images/layer/MainLayer/" + tools.getCurLanguageDict() + "spr_main_logo.png");
    gameLogo->setScale(kGameLogoScale);
    gameLogo->setAnchorPoint({1, 0.5f});
    const float gameLogoRight = area.width - kColumnRight - makerLogo->getContentSize().width - 10;
    gameLogo->setPosition(gameLogoRight, kLogoRow);
    mid->addChild(gameLogo);

    m_faceBook = nullptr;
    // Without a configured page the button would open nothing (the native layer refuses an empty
    // address) and still spare the next return its interstitial.
    if (simplifiedChinese || GlobalV.socialUrl.empty()) return;
    auto button = tools.createSpriteItem(parentArea::kDir + "en_/facebook.png", kFaceBookPressedScale,
                                         [this](engine::MenuItem*) { goToFaceBook(); });
    button->setAnchorPoint({1, 0.5f});
    button->setPosition(area.width - kColumnRight, kSocialRow);
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    mid->addChild(menu);
    m_faceBook = button;
}

std::string ParentControlLayer::playSummary() {
    const PlayLog& log = ParentEntity::instance().playLog;
    const std::string today = ParentEntity::today();
    const std::string monday = PlayLog::weekStart(today);
    auto minutes = [](double seconds) { return std::to_string(std::lround(seconds / 60)); };
    const auto& words = LanguageDict::ParentTexts;
    const std::string played = LanguageDict::playedNames(log.playedSince(monday));
    return expand(words.playedToday, {{"minutes", minutes(log.secondsOn(today))}}) + "    " +
           expand(words.playedThisWeek, {{"minutes", minutes(log.secondsSince(monday))}}) + "\n" +
           words.playedWhat + " " + (played.empty() ? words.playedNothing : played);
}

void ParentControlLayer::onEnter() {
    BaseScreenLayer::onEnter();
    NativeBridge::callPlatformFunction("showBanner", "true");
}

void ParentControlLayer::onExit() {
    NativeBridge::callPlatformFunction("hideBanner", "{}");
    BaseScreenLayer::onExit();
}

void ParentControlLayer::backFunc() {
    engine::Log::line("ParentControlLayer:backFunc");
    auto& sound = SoundManager::instance();
    sound.pauseBackgroundMusic();
    sound.pauseAllEffects();
    sound.playEffect(parentArea::kClick);
    m_leaving = true;
    NativeBridge::callPlatformFunction("showInterstitialAds", "{}");
    if (NativeBridge::callPlatformFunction("getUmengState", "adChoose") == "adupward")
        onAdmobActivityNoReady();
}

void ParentControlLayer::goToFaceBook() {
    engine::Log::line("ParentControlLayer:goToFaceBook");
    isShowAds = false;
    // Built as JSON rather than pasted into a template, so no address can break out of its field.
    NativeBridge::callPlatformFunction("turnToUrl", nlohmann::json{{"url", GlobalV.socialUrl}}.dump());
}

// Only the report of the back button's own interstitial leaves: the life cycle's interstitial on a
// return from the background reports the same events, and must leave the parent where they were.
void ParentControlLayer::onAdmobActivityClosed() {
    if (m_leaving) leave();
}

void ParentControlLayer::onAdmobActivityNoReady() {
    if (m_leaving) leave();
}

void ParentControlLayer::leave() {
    // Emptying the stack drops the stack's hold on this screen while its handler still runs.
    engine::Ptr<ParentControlLayer> keep(this);
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(screenMakers().home());
}

}  // namespace game
