#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/AreaType.h"

namespace game {

// When a care game opens once its icon is taken out of the list.
enum class E_GAME_OPENS {
    ON_BOWL_OR_DOG,  // when dropped on the parlour's bowl or on the dog; served in the bowl
    ON_DOG,          // when dropped on the dog
    AS_TOOL,         // at touch start, with the big icon as its tool; it ends on release
    ON_RELEASE,      // on release, wherever; the icon does not move
};

struct GameKeyRow {
    const char* key;
    const char* room;  // E_AREA_TYPE
    E_GAME_OPENS opens;
};

// Every care game, in list order within each room.
inline constexpr std::array<GameKeyRow, 13> GAME_KEYS_ = {{
    {"food", E_AREA_TYPE::PARLOUR_ROOM, E_GAME_OPENS::ON_BOWL_OR_DOG},
    {"milk", E_AREA_TYPE::PARLOUR_ROOM, E_GAME_OPENS::ON_BOWL_OR_DOG},
    {"biscuit", E_AREA_TYPE::PARLOUR_ROOM, E_GAME_OPENS::ON_BOWL_OR_DOG},
    {"water", E_AREA_TYPE::PARLOUR_ROOM, E_GAME_OPENS::ON_BOWL_OR_DOG},
    {"paper", E_AREA_TYPE::PARLOUR_ROOM, E_GAME_OPENS::AS_TOOL},
    {"soap", E_AREA_TYPE::BATH_ROOM, E_GAME_OPENS::AS_TOOL},
    {"brush", E_AREA_TYPE::BATH_ROOM, E_GAME_OPENS::AS_TOOL},
    {"shower", E_AREA_TYPE::BATH_ROOM, E_GAME_OPENS::AS_TOOL},
    {"blower", E_AREA_TYPE::BATH_ROOM, E_GAME_OPENS::AS_TOOL},
    {"ball", E_AREA_TYPE::YARD_ROOM, E_GAME_OPENS::ON_DOG},
    {"frisbee", E_AREA_TYPE::YARD_ROOM, E_GAME_OPENS::ON_DOG},
    {"palm", E_AREA_TYPE::YARD_ROOM, E_GAME_OPENS::ON_RELEASE},
    {"tease", E_AREA_TYPE::YARD_ROOM, E_GAME_OPENS::ON_RELEASE},
}};

// The room's care games in list order (also the order in which its dog asks for them); none for a
// screen that is no room.
inline std::vector<const GameKeyRow*> gameKeysOf(std::string_view room) {
    std::vector<const GameKeyRow*> rows;
    for (const auto& row : GAME_KEYS_)
        if (room == row.room) rows.push_back(&row);
    return rows;
}

// The row of a key; null for a key without a game.
inline const GameKeyRow* gameKeyRow(std::string_view key) {
    for (const auto& row : GAME_KEYS_)
        if (key == row.key) return &row;
    return nullptr;
}

inline const std::string GAME_ICON_DIR_ = "images/layer/gameLayer/BtnList/";

// The key's small list icon, also shown in the dog's want bubbles.
inline std::string gameIconFile(std::string_view key) {
    return GAME_ICON_DIR_ + "btn_gamelist_" + std::string(key) + ".png";
}

// The key's big icon, lifted out of the list.
inline std::string gameBigIconFile(std::string_view key) {
    return GAME_ICON_DIR_ + "btn_gamelist_Big" + std::string(key) + ".png";
}

}  // namespace game
