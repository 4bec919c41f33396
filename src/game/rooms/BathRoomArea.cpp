#include "game/rooms/BathRoomArea.h"

#include "game/dog/PetNode.h"
#include "game/ui/AreaType.h"

namespace game {

namespace {

// In the background's points: shares of its size plus offsets.
constexpr RoomDecoration kBathDecorations[] = {
    {"dog_jz", "dog_jz", {0.75f, 0.6f}, {0, -30}, 0.5f, false},
    {"wangwang_maojin_ani1", "work", {0.5f, 1}, {0, -150}, 0.5f, false},
    // The hand towel hangs beside the mirror.
    {"wangwang_maojin_ani2", "work", {0.37f, 0.5f}, {0, 60}, 0.5f, false},
};

// A duck on the bath water, shampoo on the tub's rim.
constexpr SmallProp kBathSmallProps[] = {{"prop_duck", {690, 410}, "musics/effect_prop_splash.mp3"},
                                         {"prop_shampoo", {850, 432}, "musics/effect_prop_bubble.mp3"}};

constexpr RoomLook kBathLook{E_AREA_TYPE::BATH_ROOM, "images/layer/gameLayer/BathRoom", kBathDecorations,
                             false, kBathSmallProps};

}  // namespace

BathRoomArea::BathRoomArea(AreaLayer& parent) : RoomArea(parent, kBathLook) {}

void BathRoomArea::onEnter() {
    RoomArea::onEnter();
    petNode->armature->setVisible(false);
    petNode->reset(true);
}

}  // namespace game
