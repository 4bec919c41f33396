#include "game/screens/PromoteLayerPop.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/nodes/MenuItemSprite.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/parents/ParentalGate.h"
#include "game/text/TextValues.h"
#include "game/ui/GameTools.h"
#include "platform/GameTool.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

const std::string kPromoteDir = "images/layer/PopWinLayer/promote/";
constexpr float kPromoteCloseScale = 1.1f;
// Android builds on the store's channel that may not reach the social-media site promote as this one.
constexpr const char* kRestrictedChannel = "47215";

// The language the game shows, as a number: the parents' choice, a setting's or the system's, as
// start-up and the parents' area settled it. The native layer's own answer knows nothing of the choice.
int languageNumber() {
    return wholeNumber(GlobalV.language).value_or(0);
}

// Window points as plain numbers: whole values without a decimal point.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", static_cast<double>(value));
    return text;
}

}  // namespace

PromoteLayerPop* PromoteLayerPop::shown = nullptr;

PromoteLayerPop::PromoteLayerPop()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_noticeDialog, .opacity = 100}) {
    setName("PromoteLayerPop");
    GlobalV.isInPromote = true;
    shown = this;
    addBackground();
    addBanner();
    requestWebView();
}

void PromoteLayerPop::addBackground() {
    auto& tools = GameTools::getInstance();
    auto background = engine::Sprite::create(kPromoteDir + "promote_bg.png");
    background->setPosition(tools.winSize.width / 2, tools.winSize.height / 2);
    tools.scaleFitOutScreen(background);
    tools.widenToWindow(background);
    addChild(background);
}

void PromoteLayerPop::addBanner() {
    auto& tools = GameTools::getInstance();
    const engine::Size win = tools.winSize;
    auto holder = tools.createFitNode({1024, 0}, {0.5f, 1}, {win.width / 2, win.height}, 0);
    addChild(holder);

    auto banner = engine::Sprite::create(kPromoteDir + "banner.png");
    banner->setAnchorPoint({0.5f, 1});
    banner->setPosition(512, 0);
    holder->addChild(banner);
    m_banner = banner;

    auto buttons = engine::Menu::create();
    buttons->setPosition(0, 0);
    banner->addChild(buttons);
    auto close = tools.createSpriteItem(kPromoteDir + "close.png", kPromoteCloseScale,
                                        [this](engine::MenuItem*) { closeFunc(); });
    close->setAnchorPoint({1, 0.5f});
    engine::Size bannerSize = banner->getContentSize();
    close->setPosition(bannerSize.width - close->getContentSize().width / 2, bannerSize.height / 2);
    buttons->addChild(close);
    m_closeButton = close;
}

std::string PromoteLayerPop::promoteURL() {
    std::string channel = GlobalV.channel;
    std::string deviceType = "phone";
    if (GameTools::getInstance().isAndroid()) {
        if (GlobalV.channel == "google" && GlobalV.GFW == "false") channel = kRestrictedChannel;
    } else {
        deviceType = NativeBridge::callPlatformFunction("getDeviceType", "");
    }
    using platform::GameTool;
    return GlobalV.connectUtil.HOST_URL_GET_PROMOTE_PAGE + "appId=" + GameTool::urlEncode(GlobalV.gameid) +
           "&channel=" + GameTool::urlEncode(channel) + "&lang=" + std::to_string(languageNumber()) +
           "&deviceType=" + GameTool::urlEncode(deviceType);
}

void PromoteLayerPop::requestWebView() {
    auto& tools = GameTools::getInstance();
    const std::string url = promoteURL();
    engine::Log::line(url);
    // Window points from the top-left corner: the page fills what the banner leaves below it.
    const float top = m_banner->getContentSize().height * getMid()->getScale();
    const float width = getMid()->getContentSize().width * getMid()->getScale();
    const float height = tools.winSize.height - top;
    // Centred under the banner: wider than 16:9 the banner does not reach the side edges.
    const float left = (tools.winSize.width - width) / 2;
    // The address goes in as a JSON string so that a configured base cannot break the request.
    NativeBridge::callPlatformFunction("getPromoteHTML",
                                       "{\"url\":" + nlohmann::json(url).dump() + ", \"x\":" + number(left) +
                                           ", \"y\":" + number(top) + ", \"width\":" + number(width) +
                                           ", \"height\":" + number(height) + "}");
}

PromoteLayerPop::~PromoteLayerPop() {
    if (shown == this) shown = nullptr;
}

void PromoteLayerPop::closeFunc() {
    engine::Ptr<PromoteLayerPop> keep(this);  // leaving the stack may drop the last hold on the page
    if (shown == this) shown = nullptr;
    NativeBridge::callPlatformFunction("closePromote", "{}");
    PopBack(true);
    GlobalV.isInPromote = false;
}

void PromoteLayerPop::linkOut(const std::string& url) {
    if (!shown) {
        engine::Log::print("PromoteLayerPop:linkOut refused, no page open: ", url);
        return;
    }
    engine::Log::print("PromoteLayerPop:linkOut ", url);
    // The gate is drawn in the game, which the page's frame would cover.
    shown->closeFunc();
    // While the gates are shut after a miss, the link is let go like any other touch would be.
    ParentalGate::present([url] {
        NativeBridge::callPlatformFunction("turnToUrl", nlohmann::json{{"url", url}}.dump());
    });
}

}  // namespace game
