#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture on its way to becoming a texture: made on any thread, turned into a texture on
// the engine thread. 0xAARRGGBB row by row from the top; empty in a backend that draws nothing.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};

}  // namespace engine
