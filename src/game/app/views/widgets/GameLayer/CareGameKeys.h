#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/app/views/layers/AreaType.h"

namespace game {

// The care games of each room by game key, in the order of the room's list; the dog asks for them in
// the same order.
namespace CARE_GAME_KEYS_ {
inline constexpr const char* PARLOUR[] = {"food", "milk", "biscuit", "water", "paper"};
inline constexpr const char* BATH[] = {"soap", "brush", "shower", "blower"};
inline constexpr const char* YARD[] = {"ball", "frisbee", "palm", "tease"};
}  // namespace CARE_GAME_KEYS_

struct RoomCareGames {
    std::string_view areaType;
    std::span<const char* const> keys;
};

inline constexpr RoomCareGames ROOM_CARE_GAMES_[] = {
    {E_AREA_TYPE::PARLOUR_ROOM, CARE_GAME_KEYS_::PARLOUR},
    {E_AREA_TYPE::BATH_ROOM, CARE_GAME_KEYS_::BATH},
    {E_AREA_TYPE::YARD_ROOM, CARE_GAME_KEYS_::YARD},
};

// Empty for a kind of screen that is no room.
inline std::span<const char* const> careGamesOf(std::string_view areaType) {
    for (const RoomCareGames& room : ROOM_CARE_GAMES_)
        if (room.areaType == areaType) return room.keys;
    return {};
}

inline std::string smallIconOf(std::string_view key) {
    return "images/layer/gameLayer/BtnList/btn_gamelist_" + std::string(key) + ".png";
}

}  // namespace game
