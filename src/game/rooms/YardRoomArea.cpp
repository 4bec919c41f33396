#include "game/rooms/YardRoomArea.h"

#include "game/ui/AreaType.h"

namespace game {

namespace {

// In the background's points: shares of its size plus offsets.
constexpr RoomDecoration kYardDecorations[] = {
    {"dog_huwai", "dog_huwai_hua", {0.25f, 0.5f}, {0, -70}, 1, false},
    {"dog_huwai", "dog_huwai_mg", {0.75f, 0.5f}, {-25, -25}, 1, false},
};

// A watering can on the grass, a bird on the fence.
constexpr SmallProp kYardSmallProps[] = {{"prop_wateringcan", {300, 190}, "musics/effect_prop_splash.mp3"},
                                         {"prop_bird", {850, 445}, "musics/effect_prop_flower.mp3"}};

constexpr RoomLook kYardLook{E_AREA_TYPE::YARD_ROOM, "images/layer/gameLayer/YardRoom", kYardDecorations,
                             true, kYardSmallProps};

}  // namespace

YardRoomArea::YardRoomArea(AreaLayer& parent) : RoomArea(parent, kYardLook) {}

}  // namespace game
