/*
 * Gives the parlour its look for the shared RoomArea and, on a reset, makes the dog's clip
 * attachment agree with its isHaveClip flag after a short delay.
 */
#include "game/app/views/layers/GameLayer/Area/ParlourRoomArea.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/app/views/layers/AreaType.h"
#include "game/app/views/widgets/GameLayer/PetNode.h"

namespace game {

namespace {

constexpr float kClipDelay = 0.1f;

// On the parlour picture, in its own points.
constexpr RoomDecoration kDecorations[] = {
    {"dog_shinei", "dog_shinei_cl", {0, 0}, {650, 500}, 1, true},
    {"dog_shinei", "dog_shinei_sunmaoj_1", {0, 0}, {960, 500}, 1, true},
    {"dog_shinei", "dog_shinei_sunfl", {0, 0}, {740, 350}, 1, true},
};

constexpr RoomLook kLook{E_AREA_TYPE::PARLOUR_ROOM, "images/layer/gameLayer/ParlourRoom", kDecorations, true};

}  // namespace

ParlourRoomArea::ParlourRoomArea(AreaLayer& parent) : RoomArea(parent, kLook) {}

void ParlourRoomArea::resetState() {
    PetNode* pet = petNode;
    // The flag is read when the callback runs, 0.1 s later, so a change made during the wait is
    // the one applied; setIsHaveClip then rewrites the attachment on the dog's skeletons.
    pet->runAction(engine::Sequence::create({
        engine::DelayTime::create(kClipDelay),
        engine::CallFunc::create([pet] { pet->setIsHaveClip(pet->isHaveClip); }),
    }));
}

}  // namespace game
