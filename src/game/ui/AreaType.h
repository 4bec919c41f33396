#pragma once

namespace game {

// The kinds of screen the game moves between; each value is also the name of that screen on the
// screen stack.
namespace E_AREA_TYPE {
inline constexpr const char* PARLOUR_ROOM = "ParlourRoomArea";
inline constexpr const char* BATH_ROOM = "BathRoomArea";
inline constexpr const char* YARD_ROOM = "YardRoomArea";
inline constexpr const char* CHOOSE_LAYER = "ChooseLayer";
inline constexpr const char* HOME_LAYER = "MainLayer";
}  // namespace E_AREA_TYPE

}  // namespace game
