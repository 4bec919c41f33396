/*
 * Shows a hand that acts out a tap, a drag or a rub when a screen has gone untouched for a while.
 * The constructor schedules update, which counts idle time while mayShow allows it and, when a
 * hint is due, asks the finder for a gesture. play turns that gesture into one tagged action
 * sequence; showNow plays one without the wait. New touch activity hides the hand and starts the
 * count again.
 */
#include "game/ui/HintHand.h"

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr const char* kHandFile = "images/layer/gameLayer/Common/spr_hint_hand.png";
// The fingertip, as a share of the picture: the hand points up and a little left.
constexpr engine::Vec2 kFingertip{0.4f, 0.9f};
// Above everything a screen or a care game puts on itself.
constexpr int kHandZ = 15000;
constexpr int kHintTag = 0x41A7;
// Where the hand comes in from, beside and below the fingertip's point.
constexpr engine::Vec2 kApproach{40, -60};
constexpr float kFadeSeconds = 0.25f;
constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.15f;
constexpr float kDragSeconds = 1.1f;
constexpr float kRubRadius = 40;
constexpr float kRubStepSeconds = 0.18f;

const char* kindName(HintGesture::Kind kind) {
    switch (kind) {
        case HintGesture::Kind::TAP:
            return "tap";
        case HintGesture::Kind::DRAG:
            return "drag";
        case HintGesture::Kind::RUB:
            return "rub";
    }
    return "tap";
}

}  // namespace

HintHand* HintHand::addTo(BaseScreenLayer& screen, Finder finder) {
    auto hand = engine::make<HintHand>(screen, std::move(finder));
    screen.addChild(hand, kHandZ);
    // The screen holds the hand as its child; the caller gets a plain pointer that is good only
    // while the hand exists.
    return hand.get();
}

HintHand::HintHand(BaseScreenLayer& screen, Finder finder) : m_screen(&screen), m_finder(std::move(finder)) {
    setTexture(kHandFile);
    setAnchorPoint(kFingertip);
    setVisible(false);
    // Starts from the current count, so touches made before the hand existed don't register as new
    // activity.
    m_seenActivity = engine::Director::getInstance().getEventDispatcher().touchActivity();
    schedule([this](float dt) { update(dt); });
}

bool HintHand::mayShow() const {
    if (UILayerManager::instance().getRecentLayer() != m_screen) return false;
    if (UILayerManager::instance().getTouchNode()) return false;
    if (!PopWinUiManager::Dialog_PermissionHigh.empty() || !PopWinUiManager::Dialog_PermissionLow.empty())
        return false;
    const auto& bedtime = screenMakers().isBedtime;
    // An unset hook counts as not being bedtime.
    return !bedtime || !bedtime();
}

void HintHand::update(float dt) {
    const unsigned long long activity = engine::Director::getInstance().getEventDispatcher().touchActivity();
    if (activity != m_seenActivity) {
        m_seenActivity = activity;
        m_idle = 0;
        m_dueAt = kFirstSeconds;
        // Hiding alone would leave the sequence running on the unseen hand.
        stopActionByTag(kHintTag);
        setVisible(false);
        return;
    }
    // Only the count restarts here; a hint already playing runs to its end.
    if (!mayShow()) {
        // Time under a popup or a mask is not the child's hesitation.
        m_idle = 0;
        m_dueAt = kFirstSeconds;
        return;
    }
    m_idle += dt;
    if (m_idle < m_dueAt) return;
    // Moved on before the finder is asked, so a finder with nothing to show is asked again after
    // kRepeatSeconds, not on the next update.
    m_dueAt += kRepeatSeconds;
    if (m_finder)
        if (std::optional<HintGesture> gesture = m_finder()) play(*gesture);
}

void HintHand::showNow(const HintGesture& gesture) {
    m_idle = 0;
    // The hint shown now takes the place of the first one, so the next waits the repeat time on
    // top.
    m_dueAt = kFirstSeconds + kRepeatSeconds;
    play(gesture);
}

void HintHand::play(const HintGesture& gesture) {
    engine::Log::line("hint: " + m_screen->getName() + " " + kindName(gesture.kind) + " " + gesture.what);
    using namespace engine;
    // As large as the icons and props it points at.
    GameTools::getInstance().scaleFitOutScreen(this);
    // Read after the scale has been reset, since an interrupted press may have left the hand
    // smaller. press and lift scale to absolute values based on it.
    const float scale = getScaleX();
    // The hand is a child of the screen, so the gesture's points are converted into the screen's
    // space.
    const Vec2 from = m_screen->convertToNodeSpace(gesture.from);
    const Vec2 to = m_screen->convertToNodeSpace(gesture.to);
    // The hand is placed and made transparent before Show, so it doesn't flash up at its old spot.
    std::vector<Ptr<FiniteTimeAction>> steps = {
        Place::create(from + kApproach),
        FadeTo::create(0, 0),
        Show::create(),
        Spawn::create({FadeTo::create(kFadeSeconds, 255), MoveTo::create(kFadeSeconds, from)}),
    };
    auto press = [&] { steps.push_back(ScaleTo::create(kPressSeconds, scale * kPressedScale)); };
    auto lift = [&] { steps.push_back(ScaleTo::create(kPressSeconds, scale)); };
    switch (gesture.kind) {
        case HintGesture::Kind::TAP:
            // Two taps: with the fades this takes 0.25 + 4 * 0.15 + 0.25 = 1.1 s.
            for (int i = 0; i < 2; ++i) press(), lift();
            break;
        case HintGesture::Kind::DRAG:
            press();
            steps.push_back(EaseInOut::create(MoveTo::create(kDragSeconds, to), 2));
            lift();
            break;
        case HintGesture::Kind::RUB:
            press();
            // The four steps add up to zero, tracing a diamond through (40, 40), (80, 0), (40,
            // -40) and back to the start, so rounds don't drift.
            for (int round = 0; round < 2; ++round)
                for (Vec2 step : {Vec2{kRubRadius, kRubRadius}, Vec2{kRubRadius, -kRubRadius},
                                  Vec2{-kRubRadius, -kRubRadius}, Vec2{-kRubRadius, kRubRadius}})
                    steps.push_back(MoveBy::create(kRubStepSeconds, step));
            lift();
            break;
    }
    steps.push_back(FadeTo::create(kFadeSeconds, 0));
    steps.push_back(Hide::create());
    // Ends an earlier hint first, as two sequences would pull the hand both ways.
    stopActionByTag(kHintTag);
    auto sequence = Sequence::create(std::move(steps));
    sequence->setTag(kHintTag);
    runAction(sequence);
}

}  // namespace game
