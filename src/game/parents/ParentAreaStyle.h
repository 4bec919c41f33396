#pragma once

#include <string>

#include "engine/base/Geometry.h"

// What the parents' area and its settings columns share: the folder of their pictures, the click of
// their buttons, their font and their text colour.
namespace game::parentArea {

inline const std::string kDir = "images/layer/ParentControl/";
inline constexpr const char* kClick = "musics/effect_clickBtn.mp3";
inline constexpr const char* kFont = "Arial-BoldMT";
inline constexpr engine::Color4B kTextColour{3, 67, 89, 255};

}  // namespace game::parentArea
