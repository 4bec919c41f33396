#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Pixels a backend decoded, already in the form its textures take, so that the engine thread only
// copies them. Made on any thread.
class PicturePixels {
  public:
    virtual ~PicturePixels() = default;
    // What the pixels take in memory.
    virtual size_t bytes() const = 0;
};

// A decoded picture on its way to becoming a texture: made on any thread, turned into a texture on
// the engine thread.
struct Picture {
    int width = 0, height = 0;
    std::shared_ptr<const PicturePixels> pixels;  // null in a backend that draws nothing

    size_t bytes() const { return pixels ? pixels->bytes() : 0; }
};

}  // namespace engine
