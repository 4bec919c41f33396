/*
 * Throws the ball to the dog on a tap and sends it back to the other half or off the left edge.
 * onTouchEnded judges the tap against the half where the ball lies, and runBallAction plays the
 * whole throw as one sequence under a touch mask. curLocation links one throw to the next: it
 * picks the flight and the half to tap, and is flipped at launch.
 */
#include "game/care/yard/BallGame.h"

#include <array>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/care/CareRoom.h"
#include "game/dog/PetNode.h"
#include "game/ui/NodeArea.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr const char* kBallFile = "images/layer/gameLayer/BtnList/btn_gamelist_Bigball.png";
constexpr const char* kHeadSound = "musics/effect_top_ball.mp3";
// Taps throw at least this many whole seconds apart; the first counts from the game's start.
constexpr int kBallThrowSeconds = 2;
constexpr float kThrowMaskSeconds = 1.2f;
constexpr float kLandedWait = 0.5f;

constexpr float W = ThrowGame::W, H = ThrowGame::H;
constexpr engine::Vec2 beginPos_up{W / 6, 3 * H / 4};
constexpr engine::Vec2 midPos_up{W / 3, H};
constexpr engine::Vec2 endPos{W / 2, 3 * H / 4};
constexpr engine::Vec2 beginPos_down{W / 6, H / 4};
constexpr engine::Vec2 midPos_down{W / 3, 3 * H / 4};
constexpr engine::Vec2 midPos_throw{W / 6, H};
constexpr engine::Vec2 endPos_throw{-W / 6, 3 * H / 4};

// By where the ball lies: its flight to the dog, and back into the other half when the tap hit.
struct BallThrow {
    ThrowGame::Path out;
    ThrowGame::Path hitBack;
};
// Indexed by curLocation. Each hitBack ends where the other row's out begins, so after a hit the
// ball already lies at the start of its next flight.
constexpr std::array<BallThrow, 2> kThrows{{
    {{beginPos_up, midPos_up, endPos}, {endPos, midPos_down, beginPos_down}},  // UP
    {{beginPos_down, midPos_down, endPos}, {endPos, midPos_up, beginPos_up}},  // DOWN
}};
// A miss, from either half: off the left edge.
constexpr ThrowGame::Path kMissBack{endPos, midPos_throw, endPos_throw};

}  // namespace

BallGame::BallGame() : ThrowGame("BallGame", kBallThrowSeconds, 0) {}

void BallGame::initProps() {
    mBall = addProp(kBallFile, beginPos_up);
}

void BallGame::initButton() {
    ThrowGame::initButton();
    const engine::Size size = getContentSize();
    for (auto* half : {&mTouchArea_Up, &mTouchArea_Down}) {
        *half = engine::Layer::create();
        (*half)->setContentSize({size.width, size.height / 2});
        addChild(*half);
    }
    // The lower half keeps its default position at the layer's origin.
    mTouchArea_Up->setPosition(0, size.height / 2);
}

void BallGame::onTouchEnded(const engine::Touch& touch) {
    engine::Layer* half = curLocation == E_THROW_LOCATION::UP ? mTouchArea_Up.get() : mTouchArea_Down.get();
    // The tap is judged before the throw starts, since runBallAction flips curLocation.
    runBallAction(isInArea(half, half, touch.getLocation()));
}

void BallGame::runBallAction(bool isHit) {
    // A tap that comes too soon is dropped here, before the ball or curLocation changes.
    if (!acceptThrow()) return;
    const BallThrow& ballThrow = kThrows[static_cast<size_t>(curLocation)];
    auto& layers = UILayerManager::instance();
    // The callbacks below hold this Ptr, so the game stays alive for as long as the sequence may
    // still call them.
    engine::Ptr<BallGame> self(this);
    mBall->runAction(engine::Sequence::create({
        engine::CallFunc::create([&layers] { layers.showTouchNode(kThrowMaskSeconds); }),
        flight(ballThrow.out),
        engine::CallFunc::create([self] {
            SoundManager::instance().playEffect(kHeadSound);
            self->pet().changeState(E_PET_STATE::YARD_JUMPBALL, E_DIRECTION::LEFT, false);
        }),
        flight(isHit ? ballThrow.hitBack : kMissBack),
        engine::DelayTime::create(kLandedWait),
        engine::CallFunc::create([&layers, self, isHit] {
            // Taps are let through again after the landing wait, whether the throw was a hit or a
            // miss.
            layers.removeTouchNode();
            if (isHit) return;
            // A miss leaves the ball off the left edge and the flip made at launch no longer fits,
            // so both are put back to the upper start.
            self->mBall->setPosition(beginPos_up);
            self->curLocation = E_THROW_LOCATION::UP;
        }),
    }));
    // Flipped at once, not on landing, and after ballThrow was picked. A hit from UP sets DOWN
    // here, which is where hitBack brings the ball; after a miss the last callback overrides it
    // with UP.
    flipLocation();
}

}  // namespace game
