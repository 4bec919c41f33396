#pragma once

#include <string_view>
#include <vector>

#include "Shape.h"

namespace assetgen {

// A named picture made of shapes, in its own box of w x h units; a picture row fits it into its area.
struct Drawing {
    std::string_view name;
    float w = 100, h = 100;
    std::vector<Shape> shapes;
};

constexpr float kLine = 3;                   // outline width of icons, in their 100-unit box
inline constexpr Rgba kEdge = palette::ink;  // the dark outline every cartoon shape shares

// Shapes that read as one figure: one outline around all of them, then their fills.
std::vector<Shape> figure(std::vector<Shape> parts, float width = kLine, Rgba edge = kEdge);
std::vector<Shape> join(std::initializer_list<std::vector<Shape>> groups);

// The pieces skeletons, armatures and particles are cut from (PartDrawings.cpp).
const std::vector<Drawing>& partDrawings();
// The parents' corner: switches, choices and the night picture (ParentDrawings.cpp).
const std::vector<Drawing>& parentDrawings();
// The "turn me" picture's pieces (TurnMeDrawings.cpp).
const std::vector<Drawing>& turnMeDrawings();
// The rooms' small props (PropDrawings.cpp).
const std::vector<Drawing>& propDrawings();

// The drawing of that name, among the pictures' drawings and the pieces, or nullptr.
const Drawing* findDrawing(std::string_view name);

}  // namespace assetgen
