#include "game/screens/RateLayer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "game/native/GlobalV.h"
#include "game/native/NativeBridge.h"
#include "game/parents/ParentalGate.h"
#include "game/ui/GameTools.h"
#include "platform/PlatformUtil.h"

namespace game {

namespace {

const std::string kRateDir = "images/layer/RateLayer/";
constexpr float kButtonScale = 0.8f;
constexpr float kSlideDelay = 1;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

RateLayer::RateLayer() : BaseScreenLayer({255, 255, 255, 0}, "", true) {
    setName("RateLayer");
    initData();
    initLayer();
}

void RateLayer::initLayer() {
    m_rateButton = nullptr;
    if (GlobalV.rateURL.empty()) return;
    if (NativeBridge::callPlatformFunction("getFacebookStatus", "{}") == "false") return;

    auto& tools = GameTools::getInstance();
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    getBottom()->addChild(menu);

    auto button =
        tools.createSpriteItem(kRateDir + "bg_rateUs.png", 1, [this](engine::MenuItem*) { rateFunc(); });
    engine::Size size = button->getContentSize();
    auto label = engine::Sprite::create(kRateDir + tools.getCurLanguageDict() + "rateUs.png");
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label);
    button->setAnchorPoint({0, 0});
    button->setScale(kButtonScale);
    const float left = tools.leftEdge();
    button->setPosition(left - size.width, tools.bottomInset());
    menu->addChild(button);
    m_rateButton = button;

    button->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSlideDelay),
        engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, {left, tools.bottomInset()})),
    }));
}

void RateLayer::rateFunc() {
    ParentalGate::present(openRatePage);
}

void RateLayer::openRatePage() {
    NativeBridge::callPlatformFunction("turnToUrl", nlohmann::json{{"url", GlobalV.rateURL}}.dump());
    NativeBridge::callPlatformFunction("reportActionLog", R"({"reportType":"event", "id":"e5"})");
}

}  // namespace game
