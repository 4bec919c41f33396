#include "game/ui/TurnMeCover.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace game {

namespace {

const std::string kDir = "images/layer/TurnMe/";
// Above every screen and popup.
constexpr int kCoverZ = 1 << 20;
constexpr engine::Color4B kWarm{255, 244, 220, 255};
// Each piece, with its margin, in a square this wide; two squares make the picture.
constexpr float kPieces = 320;
// One turn: the phone lies down, waits, stands up again, waits.
constexpr float kTurnSeconds = 0.8f, kRestSeconds = 0.7f;
// Points the warm colour reaches past each edge of the window.
constexpr float kReach = 4;

TurnMeCover* s_cover = nullptr;

engine::Ptr<engine::Action> forever(std::vector<engine::Ptr<engine::FiniteTimeAction>> steps) {
    return engine::RepeatForever::create(engine::Sequence::create(std::move(steps)));
}

}  // namespace

TurnMeCover::TurnMeCover() : engine::LayerColor(kWarm) {
    setName("TurnMeCover");
    const engine::Size win = engine::Director::getInstance().getWinSize();
    // A little past the window on every side: the letterbox's rounding can leave a sliver of the canvas
    // beyond it, and a cover that reaches every pixel is all the renderer draws.
    setPosition(-kReach, -kReach);
    setContentSize({win.width + 2 * kReach, win.height + 2 * kReach});
    // Side by side on a wide canvas, the puppy above the phone on a tall one.
    const bool tall = win.height > win.width;
    const engine::Size extent =
        tall ? engine::Size{kPieces, 2 * kPieces} : engine::Size{2 * kPieces, kPieces};
    const float scale = std::min(win.width / extent.width, win.height / extent.height);
    auto picture = engine::Node::create();
    picture->setPosition(kReach + win.width / 2, kReach + win.height / 2);
    picture->setScale(scale);
    addChild(picture);

    const engine::Vec2 step = tall ? engine::Vec2{0, kPieces / 2} : engine::Vec2{kPieces / 2, 0};
    auto dog = engine::Sprite::create(kDir + "dog.png");
    dog->setPosition(tall ? step : engine::Vec2{} - step);
    picture->addChild(dog);
    auto phone = engine::Sprite::create(kDir + "phone.png");
    phone->setPosition(tall ? engine::Vec2{} - step : step);
    picture->addChild(phone);
    auto arrow = engine::Sprite::create(kDir + "arrow.png");
    arrow->setPosition(phone->getPosition() + engine::Vec2{0, 150});
    picture->addChild(arrow);

    using engine::DelayTime;
    using engine::EaseInOut;
    using engine::RotateTo;
    phone->runAction(
        forever({EaseInOut::create(RotateTo::create(kTurnSeconds, 90), 2), DelayTime::create(kRestSeconds),
                 EaseInOut::create(RotateTo::create(kTurnSeconds, 0), 2), DelayTime::create(kRestSeconds)}));
    // The puppy tilts its head with the phone, as if to show how.
    dog->runAction(
        forever({EaseInOut::create(RotateTo::create(kTurnSeconds, 18), 2), DelayTime::create(kRestSeconds),
                 EaseInOut::create(RotateTo::create(kTurnSeconds, 0), 2), DelayTime::create(kRestSeconds)}));
    arrow->runAction(forever({engine::ScaleTo::create(kTurnSeconds, 1.15f), DelayTime::create(kRestSeconds),
                              engine::ScaleTo::create(kTurnSeconds, 1), DelayTime::create(kRestSeconds)}));

    auto swallow = engine::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](const engine::Touch&) { return true; };
    addEventListener(swallow);
}

TurnMeCover::~TurnMeCover() {
    if (s_cover == this) s_cover = nullptr;
}

void TurnMeCover::show() {
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = director.getRunningScene();
    if (s_cover || !scene) return;
    engine::Log::line("TurnMeCover:show");
    auto cover = engine::make<TurnMeCover>();
    scene->addChild(cover, kCoverZ);
    director.setCover(cover);
    s_cover = cover.get();
}

void TurnMeCover::hide() {
    if (!s_cover) return;
    engine::Log::line("TurnMeCover:hide");
    engine::Director::getInstance().setCover(nullptr);
    s_cover->removeFromParent();
    s_cover = nullptr;
}

bool TurnMeCover::isShowing() {
    return s_cover != nullptr;
}

}  // namespace game
