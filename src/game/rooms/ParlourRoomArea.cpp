#include "game/rooms/ParlourRoomArea.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/dog/BowlNode.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/AreaType.h"
#include "game/ui/GameTools.h"

namespace game {

namespace {

constexpr float kClipDelay = 0.1f;
constexpr engine::Size kBowlSize{150, 100};
constexpr engine::Vec2 kBowlCorner{550, 190};

// On the parlour picture, in its own points.
constexpr RoomDecoration kParlourDecorations[] = {
    {"dog_shinei", "dog_shinei_cl", {0, 0}, {650, 500}, 1, true},
    // The clock stays left of the care-game list, whose first icon would hide it.
    {"dog_shinei", "dog_shinei_sunmaoj_1", {0, 0}, {840, 500}, 1, true},
    {"dog_shinei", "dog_shinei_sunfl", {0, 0}, {740, 350}, 1, true},
};

// A teddy on the rug, a toy box by the sofa, a bell by the window.
constexpr SmallProp kParlourSmallProps[] = {{"prop_teddy", {150, 200}, "musics/effect_prop_cushion.mp3"},
                                            {"prop_toybox", {840, 150}, "musics/effect_prop_knock.mp3"},
                                            {"prop_bell", {385, 668}, "musics/effect_prop_clock.mp3"}};

constexpr RoomLook kParlourLook{E_AREA_TYPE::PARLOUR_ROOM, "images/layer/gameLayer/ParlourRoom",
                                kParlourDecorations, true, kParlourSmallProps};

}  // namespace

ParlourRoomArea::ParlourRoomArea(AreaLayer& parent) : RoomArea(parent, kParlourLook) {
    engine::Node* background = parent.m_background.get();
    auto bowl = BowlNode::create({kBowlSize.width, kBowlSize.height});
    // Sits by its corner and scales about its bottom centre, like the dog, and is drawn above it.
    bowl->setAnchorPoint({0.5f, 0});
    bowl->setPosition(kBowlCorner);
    GameTools::getInstance().scalePropScreen(bowl, background);
    background->addChild(bowl);
    bowlNode = bowl.get();
    // Tried before the dog: an icon let go over both goes to the bowl.
    parent.touchNodeList.insert(parent.touchNodeList.begin(), bowl.get());
}

void ParlourRoomArea::resetState() {
    PetNode* pet = petNode;
    pet->runAction(engine::Sequence::create({
        engine::DelayTime::create(kClipDelay),
        engine::CallFunc::create([pet] { pet->setIsHaveClip(pet->isHaveClip); }),
    }));
}

}  // namespace game
