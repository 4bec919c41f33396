/*
 * Turns the lather under the brush into big foam on each tick. The lather table is copied before
 * the tests, so big foam is judged by what showed at the start of the tick, and the dog's tables
 * are written once both tests are done.
 */
#include "game/care/washing/BrushGame.h"

#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kBrushRubSound = "musics/effect_rub_branch.mp3";
}  // namespace

BrushGame::BrushGame() : ToolGameLayer("BrushGame", "updateBrush") {}

void BrushGame::updateBrush() {
    PetNode& dog = pet();
    // Big foam goes only where lather showed before this tick.
    const PetNode::RectSet lather = dog.foamInfo;
    const HitResult small = hitBody(E_ANIMATION_TYPE::FOAM, false);
    const HitResult big = hitBigFoam(E_ANIMATION_TYPE::FOAM, true, {.quads = &lather});
    PetNode::setRectInfo(small.hits, dog.foamInfo, false);
    PetNode::setRectInfo(big.hits, dog.bigFoamInfo, true);
    // A hit on either layer counts as rubbing.
    rub(kBrushRubSound, !small.hits.empty() || !big.hits.empty());
}

}  // namespace game
