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

// The drawing of that name, or nullptr.
const Drawing* findDrawing(std::string_view name);

}  // namespace assetgen
