#include "game/parents/ParentalGate.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "game/parents/GateLock.h"
#include "game/parents/ParentControlLayer.h"
#include "game/text/LanguageDict.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

const std::string kGateDir = "images/layer/ParentControl/";
constexpr const char* kGateFont = "Arial-BoldMT";
constexpr float kGateFontSize = 40;
constexpr engine::Color4B kGateTextColour{255, 255, 255, 255};
// The prompt box around the text: its margins, and where the text starts in it.
constexpr engine::Size kBoxMargin{180, 90};
constexpr float kGateTextLeft = 50;
constexpr float kFingerGap = 5;
constexpr uint8_t kBackdropOpacity = 150;
constexpr int kWays = 4;
// Each way's direction, up, down, left and right, in window points (y up).
constexpr engine::Vec2 kDirections[kWays] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

bool ParentalGate::present(std::function<void()> onPass) {
    if (GateLock::isLocked()) return false;
    auto gate = create();
    if (onPass) gate->getInParentControlLayer = std::move(onPass);
    return PopWinUiManager::getInstance().popWin(gate);
}

ParentalGate* ParentalGate::showing() {
    for (auto& popup : PopWinUiManager::Dialog_PermissionLow)
        if (auto* gate = dynamic_cast<ParentalGate*>(popup.get()); gate && gate->isRunning()) return gate;
    return nullptr;
}

ParentalGate::ParentalGate()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_noticeDialog,
                   .tag = PopWinDomain_Tag::PopWinTag_parentControl_,
                   .opacity = kBackdropOpacity}) {
    setName("PopWin_ParentControlPop");
    for (int& way : ways) way = engine::Random::between(1, kWays);
    initLayer();
}

void ParentalGate::initLayer() {
    // The box is centred on the panel, itself centred on the screen.
    auto box = engine::Scale9Sprite::create(kGateDir + "noticeBg.png");
    auto text = engine::Label::createWithSystemFont(LanguageDict::gatePrompt(ways), kGateFont, kGateFontSize);
    text->setTextColor(kGateTextColour);
    const engine::Size textSize = text->getContentSize();
    box->setPreferredSize({textSize.width + kBoxMargin.width, textSize.height + kBoxMargin.height});
    popwinBg->addChild(box);
    // Three lines stand taller than the picture: they sit in the middle of the grown box.
    const float middle = box->getContentSize().height / 2;

    text->setAnchorPoint({0, 0.5f});
    text->setPosition(kGateTextLeft, middle);
    box->addChild(text);

    auto finger = engine::Sprite::create(kGateDir + "finger.png");
    finger->setAnchorPoint({0, 0.5f});
    finger->setPosition(kGateTextLeft + textSize.width + kFingerGap, middle);
    box->addChild(finger);
}

int ParentalGate::wayOf(float dx, float dy, float offset) {
    const bool upright = std::abs(dy) > std::abs(dx);
    const float along = upright ? std::abs(dy) : std::abs(dx);
    const float across = upright ? std::abs(dx) : std::abs(dy);
    if (along <= offset || across >= along / 2) return 0;
    if (upright) return dy > 0 ? 1 : 2;
    return dx < 0 ? 3 : 4;
}

engine::Vec2 ParentalGate::directionOf(int way) {
    return kDirections[way - 1];
}

bool ParentalGate::onTouchBegan(const engine::Touch& touch) {
    startPos = touch.getLocation();
    return true;
}

void ParentalGate::onTouchEnded(const engine::Touch& touch) {
    endPos = touch.getLocation();
    if (disarmed) return;
    if (wayOf(endPos.x - startPos.x, endPos.y - startPos.y, offset) != ways[size_t(done)]) {
        miss();
        return;
    }
    if (++done < int(ways.size())) return;
    engine::Log::line("ParentalGate: passed");
    GateLock::passed();
    // Both the success action and the close may drop the last holders of this popup.
    engine::Ptr<ParentalGate> keep(this);
    getInParentControlLayer();
    PopBack(true);
}

void ParentalGate::miss() {
    engine::Log::line("ParentalGate: missed");
    GateLock::missed();
    // A miss is the gate's last chance, even while its panel still grows and a close would be ignored:
    // random strokes in quick succession must not find the asked ones.
    disarmed = true;
    if (popwinBg->getNumberOfRunningActions() == 0) {
        engine::Ptr<ParentalGate> keep(this);
        PopBack();
        return;
    }
    auto closing = std::make_shared<engine::Scheduler::Handle>();
    *closing = schedule([this, closing](float) {
        if (popwinBg->getNumberOfRunningActions() > 0) return;
        unschedule(*closing);
        PopBack();
    });
}

void ParentalGate::openParentArea() {
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(ParentControlLayer::create());
}

}  // namespace game
