/*
 * Builds the parents' screen: a back button and title at the top, the paragraphs about the game,
 * two logos and, where it applies, a button to a social page. The channel reported by the native
 * layer decides the store name in the text and parts of the layout. Going back is a round trip:
 * backFunc asks for an interstitial, and the native events for a closed or unready ad then call
 * leave, which replaces the whole layer stack with the main screen.
 */
#include "game/app/views/layers/ParentControlLayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/JsonFields.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/app/views/layers/MainLayer.h"
#include "game/app/views/popwins/PopWin_exitGameLayer.h"
#include "game/packages/doc/LanguageDict.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SoundManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "game/packages/util/GameTools.h"
#include "game/packages/util/GlobalV.h"
#include "game/packages/util/common.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

const std::string kDir = "images/layer/ParentControl/";
constexpr const char* kClick = "musics/effect_clickBtn.mp3";
constexpr const char* kFont = "Arial-BoldMT";
constexpr float kFontSize = 24;
constexpr engine::Color4B kTextColour{3, 67, 89, 255};
constexpr engine::Color4B kContactColour{1, 120, 241, 255};
constexpr engine::Color3B kInsetColour{1, 178, 241};
constexpr engine::Color3B kInsetPressedColour{255, 199, 27};
constexpr float kBackPressedStretch = 1.08f;
constexpr float kFaceBookPressedScale = 1.15f;
constexpr float kGameLogoScale = 0.15f;
constexpr float kTextLeft = 175;

std::string callNative(const std::string& name, const std::string& arg) {
    return platform::PlatformUtil::getInstance().callPlatformFunction(name, arg);
}

std::string channelOf(const std::string& systemInfo) {
    // Parsing is told not to throw, so malformed text from the native layer gives a discarded
    // value instead of an exception in the constructor.
    nlohmann::json info = nlohmann::json::parse(systemInfo, nullptr, false);
    return engine::jsonfields::textOrEmpty(info, "channel");
}

struct StoreName {
    const char* channel;
    const char* label;
};
constexpr StoreName kStores[] = {{"appstore", "App Store"}, {"google", "Google Play"}};

// The channel must match exactly: "google" gives "Google Play", while an unknown or empty channel
// gets the label naming both stores.
std::string storeLabelOf(const std::string& channel) {
    for (const auto& store : kStores)
        if (channel == store.channel) return store.label;
    return "App Store / Google Play";
}

// The back button's picture: the frame carrying the tinted inset and the arrow, all centred.
engine::Ptr<engine::Sprite> backPicture(engine::Color3B insetColour) {
    auto frame = engine::Sprite::create(kDir + "backBg.png");
    const engine::Size size = frame->getContentSize();
    auto inset = engine::Sprite::create(kDir + "backInsetBg.png");
    inset->setColor(insetColour);
    auto arrow = engine::Sprite::create(kDir + "back.png");
    // The inset is added before the arrow, so the arrow is drawn over it. Positions are in the
    // frame's coordinates, where half its size is the centre.
    for (auto& part : {inset, arrow}) {
        part->setPosition(size.width / 2, size.height / 2);
        frame->addChild(part);
    }
    return frame;
}

}  // namespace

ParentControlLayer::ParentControlLayer()
    : BaseScreenLayer({255, 255, 255, 0}, "", false, false, [] { PopWin_exitGameLayer::present(); }) {
    setName("ParentControlLayer");
    // Channel and store label must be set before initLayer, because content() reads both while
    // laying out the text.
    m_channel = channelOf(callNative("getSystemInfo", "{}"));
    m_storeLabel = storeLabelOf(m_channel);
    // Outside initLayer: a refresh rebuilds the anchored content only.
    GameTools::getInstance().addLayerBg(kDir + "bg.png", this);
    initData();
    initLayer();
    auto& events = GBEventManager::instance();
    // Both events end in leave(): the screen closes whether an ad was shown and closed or none was
    // ready.
    events.bindGBEvent(this, GBEventMsg::AdmobActivityClosed,
                       [this](engine::Node*) { onAdmobActivityClosed(); });
    events.bindGBEvent(this, GBEventMsg::AdmobActivityNoReady,
                       [this](engine::Node*) { onAdmobActivityNoReady(); });
}

void ParentControlLayer::initLayer() {
    addBackButton();
    engine::Node* top = getTop();
    auto title = engine::Sprite::create(kDir + GameTools::getInstance().getCurLanguageDict() + "about.png");
    title->setPosition(top->getContentSize().width / 2, top->getContentSize().height - 60);
    top->addChild(title);
    content();
}

void ParentControlLayer::addBackButton() {
    auto normal = backPicture(kInsetColour);
    auto pressed = backPicture(kInsetPressedColour);
    engine::Size size = normal->getContentSize();
    pressed->setScaleY(kBackPressedStretch);
    // Half of the extra height goes below the normal picture and half above: at a height of 100
    // the pressed one is 108 high and y is (100 - 108) / 2 = -4.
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

    // The App Store's Chinese pages leave out the first paragraph.
    const std::vector<std::string>& about = LanguageDict::ParentAbout;
    const bool chinese = GlobalV.language == "1" || GlobalV.language == "2";
    // With three paragraphs on the App Store in language "1" the loop starts at index 1. The size
    // check keeps a lone paragraph, which would otherwise leave the page without text.
    const size_t first = m_channel == "appstore" && about.size() > 1 && chinese ? 1 : 0;
    // The upper edge of the first paragraph. With an area 640 high and a gap of 10 it is 640 - 125
    // - 60 - 10 = 445.
    float top = area.height - 125 - 60 - gap;
    for (size_t i = first; i < about.size(); ++i) {
        auto text = engine::Label::createWithSystemFont(expand(about[i], {{"channelStore", m_storeLabel}}),
                                                        kFont, kFontSize);
        // The last paragraph holds the contact details and gets its own colour; a lone paragraph
        // counts as the last.
        text->setTextColor(i + 1 == about.size() ? kContactColour : kTextColour);
        text->setAnchorPoint({0, 1});
        text->setPosition(kTextLeft, top);
        mid->addChild(text);
        // Labels hang from their upper left corner, so top moves down by the label's real height
        // plus the gap: from 445, a label 60 high leaves 375. After the loop top lies one gap
        // below the text, and the button's position below relies on that.
        top -= text->getContentSize().height + gap;
    }

    const float row = m_channel == "google" ? 170 : 170 + 60;
    auto makerLogo = engine::Sprite::create(kDir + tools.getCurLanguageDict() + "logo.png");
    makerLogo->setAnchorPoint({1, 0.5f});
    makerLogo->setPosition(area.width - 20, row);
    mid->addChild(makerLogo);
    auto gameLogo =
        engine::Sprite::create("images/layer/MainLayer/" + tools.getCurLanguageDict() + "spr_main_logo.png");
    gameLogo->setScale(kGameLogoScale);
    gameLogo->setAnchorPoint({1, 0.5f});
    // The game logo ends 10 to the left of the maker's logo: with an area 1000 wide and a maker's
    // logo of 200 that is 1000 - 20 - 200 - 10 = 770.
    const float gameLogoRight = area.width - 20 - makerLogo->getContentSize().width - 10;
    gameLogo->setPosition(gameLogoRight, row);
    mid->addChild(gameLogo);

    // Cleared before the early return, so a rebuild that makes no button leaves no pointer to the
    // previous one.
    m_faceBook = nullptr;
    // Without a configured page the button would open nothing (the native layer refuses an empty
    // address) and still spare the next return its interstitial.
    if (simplifiedChinese || GlobalV.socialUrl.empty()) return;
    auto button = tools.createSpriteItem(kDir + "en_/facebook.png", kFaceBookPressedScale,
                                         [this](engine::MenuItem*) { goToFaceBook(); });
    // Placed by its upper right corner. The content size ignores scaling, hence the factor on the
    // logo's width: a logo 400 wide takes up 60. With row at 230 the upper edge is 260, or 200 if
    // the text already reaches down to 200.
    button->setAnchorPoint({1, 1});
    // Beside the logos, unless the text (long with several contact lines) comes down that far: then
    // under its last line, which it would otherwise cover.
    button->setPosition(gameLogoRight - gameLogo->getContentSize().width * kGameLogoScale - 10,
                        std::min(row + 30, top));
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    mid->addChild(menu);
    m_faceBook = button;
}

void ParentControlLayer::onEnter() {
    BaseScreenLayer::onEnter();
    // The banner belongs to the time on stage: onExit hides it again, so the two calls must stay
    // paired.
    callNative("showBanner", "true");
}

void ParentControlLayer::onExit() {
    callNative("hideBanner", "{}");
    BaseScreenLayer::onExit();
}

void ParentControlLayer::backFunc() {
    engine::Log::line("ParentControlLayer:backFunc");
    auto& sound = SoundManager::instance();
    sound.pauseBackgroundMusic();
    sound.pauseAllEffects();
    // Played after the pause, which would otherwise silence the click as well.
    sound.playEffect(kClick);
    callNative("showInterstitialAds", "{}");
    // For this ad choice the screen leaves at once instead of waiting for an ad event. Keep this
    // last: leave() may give up the final hold on the screen.
    if (callNative("getUmengState", "adChoose") == "adupward") onAdmobActivityNoReady();
}

void ParentControlLayer::goToFaceBook() {
    engine::Log::line("ParentControlLayer:goToFaceBook");
    isShowAds = false;
    // Built as JSON rather than pasted into a template, so no address can break out of its field.
    callNative("turnToUrl", nlohmann::json{{"url", GlobalV.socialUrl}}.dump());
}

void ParentControlLayer::onAdmobActivityClosed() {
    leave();
}

void ParentControlLayer::onAdmobActivityNoReady() {
    leave();
}

// The main screen is pushed only after the stack is emptied, or it would be removed with the rest.
// Once this returns the screen may be gone, so callers must not touch its members afterwards.
void ParentControlLayer::leave() {
    // Emptying the stack drops the stack's hold on this screen while its handler still runs.
    engine::Ptr<ParentControlLayer> keep(this);
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(MainLayer::create());
}

}  // namespace game
