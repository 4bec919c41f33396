#include "game/care/yard/FrisbeeGame.h"

#include <array>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "game/dog/PetNode.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr const char* kFrisbeeFile = "images/layer/gameLayer/BtnList/btn_gamelist_Bigfrisbee.png";
constexpr const char* kCatchSound = "musics/effect_fribee.mp3";
constexpr const char* kRunSound = "musics/effect_run.mp3";
// Taps throw at least this many whole seconds apart; the first may come as soon as the dog sits.
constexpr int kFrisbeeThrowSeconds = 4;
constexpr float kRunSpeed = 600;  // points per second
// The timed mask lasts this much longer than the dog's two runs; the catch replaces it by one that
// lasts to the end.
constexpr float kThrowMaskExtra = 3;
constexpr float kCatchSeconds = 0.4f;  // from the catch to the dog running back with the frisbee
constexpr float kLandSeconds = 0.75f;  // from the jump at the thrower's spot to the run to the play position

// The throws' points in the play area (a unity batch shares the ball's file, whose points differ).
namespace frisbeePath {
constexpr float W = ThrowGame::W, H = ThrowGame::H;
constexpr engine::Vec2 beginPos{W / 6, 3 * H / 4};
constexpr engine::Vec2 midPos_up{W / 3, H};
constexpr engine::Vec2 endPos_up{7 * W / 12, 4 * H / 5};
constexpr engine::Vec2 midPos_down{2 * W / 3, H};
constexpr engine::Vec2 endPos_down{7 * W / 6, 3 * H / 4};
}  // namespace frisbeePath

// By curLocation: the short throw, then the long one.
constexpr std::array<ThrowGame::Path, 2> kPaths{{
    {frisbeePath::beginPos, frisbeePath::midPos_up, frisbeePath::endPos_up},      // UP
    {frisbeePath::beginPos, frisbeePath::midPos_down, frisbeePath::endPos_down},  // DOWN
}};

}  // namespace

FrisbeeGame::FrisbeeGame() : ThrowGame("FrisbeeGame", kFrisbeeThrowSeconds, kFrisbeeThrowSeconds) {}

void FrisbeeGame::initProps() {
    mFrisbee = addProp(kFrisbeeFile, frisbeePath::beginPos);
}

void FrisbeeGame::onTouchEnded(const engine::Touch&) {
    runFrisbeeAction();
}

void FrisbeeGame::runFrisbeeAction() {
    if (!acceptThrow()) return;
    const Path& path = kPaths[static_cast<size_t>(curLocation)];
    const engine::Vec2 end = path.endPosition, thrower = path.controlPoint1;
    // Both runs start from the play position.
    const float out = std::abs(end.x - curPetPos.x) / kRunSpeed;
    const float back = std::abs(thrower.x - curPetPos.x) / kRunSpeed;
    const E_DIRECTION outFacing = ThrowGame::W > end.x ? E_DIRECTION::LEFT : E_DIRECTION::RIGHT;
    auto& layers = UILayerManager::instance();
    engine::Ptr<FrisbeeGame> self(this);

    mFrisbee->runAction(engine::Sequence::create({
        engine::CallFunc::create(
            [&layers, out, back] { layers.showTouchNode(kThrowMaskExtra + out + back); }),
        flight(path),
    }));
    mFrisbee->runAction(engine::Sequence::create({
        engine::CallFunc::create([self, out, outFacing, end] {
            self->runPet(E_PET_STATE::YARD_RUN_EMPTY, outFacing, out, {end.x, self->curPetPos.y});
        }),
        engine::DelayTime::create(out),
        engine::CallFunc::create([&layers, self] {
            layers.showTouchNode();
            SoundManager::instance().playEffect(kCatchSound);
            self->pet().changeState(E_PET_STATE::YARD_JUMPFLY, E_DIRECTION::LEFT, false);
        }),
        engine::DelayTime::create(kCatchSeconds),
        engine::CallFunc::create([self, back, thrower] {
            self->mFrisbee->setVisible(false);
            SoundManager::instance().playEffect(kRunSound);
            self->runPet(E_PET_STATE::YARD_RUN_FULL, E_DIRECTION::LEFT, back, {thrower.x, self->curPetPos.y});
        }),
        engine::DelayTime::create(back),
        engine::CallFunc::create(
            [self] { self->pet().changeState(E_PET_STATE::YARD_JUMPFLY2, E_DIRECTION::LEFT, false); }),
        engine::DelayTime::create(kLandSeconds),
        engine::CallFunc::create([self, thrower] {
            self->mFrisbee->setPosition(thrower);
            self->runToPlay();
        }),
    }));
    flipLocation();
}

void FrisbeeGame::runPet(E_PET_STATE state, E_DIRECTION facing, float seconds, engine::Vec2 to) {
    PetNode& dog = pet();
    dog.changeState(state, facing);
    dog.runAction(engine::MoveTo::create(seconds, to));
}

}  // namespace game
