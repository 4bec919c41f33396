#include "game/parents/ParentalGate.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/base/Random.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "game/parents/ParentControlLayer.h"
#include "game/text/LanguageDict.h"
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

// The asked directions 1 to 4 as unit steps in window points (y up): up, down, left, right.
struct Step {
    float x, y;
};
constexpr Step kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

}  // namespace

ParentalGate::ParentalGate()
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_noticeDialog,
                   .tag = PopWinDomain_Tag::PopWinTag_parentControl_,
                   .opacity = kBackdropOpacity}),
      n(engine::Random::between(1, int(std::size(kDirections)))) {
    setName("PopWin_ParentControlPop");
    initLayer();
}

void ParentalGate::initLayer() {
    const auto& tips = LanguageDict::ParentControlTips;
    const std::string prompt = size_t(n) <= tips.size() ? tips[size_t(n) - 1].name : "";

    // The box is centred on the panel, itself centred on the screen.
    auto box = engine::Scale9Sprite::create(kGateDir + "noticeBg.png");
    const float middle = box->getOriginalSize().height / 2;
    auto text = engine::Label::createWithSystemFont(prompt, kGateFont, kGateFontSize);
    text->setTextColor(kGateTextColour);
    const engine::Size textSize = text->getContentSize();
    box->setPreferredSize({textSize.width + kBoxMargin.width, textSize.height + kBoxMargin.height});
    popwinBg->addChild(box);

    text->setAnchorPoint({0, 0.5f});
    text->setPosition(kGateTextLeft, middle);
    box->addChild(text);

    auto finger = engine::Sprite::create(kGateDir + "finger.png");
    finger->setAnchorPoint({0, 0.5f});
    finger->setPosition(kGateTextLeft + textSize.width + kFingerGap, middle);
    box->addChild(finger);
}

bool ParentalGate::onTouchBegan(const engine::Touch& touch) {
    startPos = touch.getLocation();
    return true;
}

void ParentalGate::onTouchEnded(const engine::Touch& touch) {
    endPos = touch.getLocation();
    // Both the success action and the close may drop the last holders of this popup.
    engine::Ptr<ParentalGate> keep(this);
    if (disarmed) return;
    if (isSwipeAsked()) {
        getInParentControlLayer();
        PopBack(true);
        return;
    }
    // One miss is the gate's last chance, even while its panel still grows and a close would be
    // ignored: random swipes in quick succession must not find the asked way.
    disarmed = true;
    if (popwinBg->getNumberOfRunningActions() == 0) {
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

bool ParentalGate::isSwipeAsked() const {
    const Step d = kDirections[size_t(n) - 1];
    const float dx = endPos.x - startPos.x, dy = endPos.y - startPos.y;
    const float along = dx * d.x + dy * d.y;
    const float across = std::abs(dx * d.y - dy * d.x);
    return along > offset && across < 2 * offset;
}

void ParentalGate::openParentArea() {
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(ParentControlLayer::create());
}

}  // namespace game
