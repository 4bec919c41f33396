#pragma once

#include <cstddef>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture being made from a decoded picture a piece at a time, so that a big picture's copy is spread
// over frames. Engine thread only.
class TextureMaking {
  public:
    virtual ~TextureMaking() = default;
    // Does the next piece of the work, about `bytes` of pixels (at least one piece) and says how many
    // it did.
    virtual size_t step(size_t bytes) = 0;
    // All done: texture() holds the texture, or null when it could not be made.
    virtual bool done() const = 0;
    virtual Ptr<Texture> texture() const = 0;
};

// A texture that was made whole at once.
class MadeTexture : public TextureMaking {
  public:
    explicit MadeTexture(Ptr<Texture> texture) : texture_(std::move(texture)) {}
    size_t step(size_t) override { return 0; }
    bool done() const override { return true; }
    Ptr<Texture> texture() const override { return texture_; }

  private:
    Ptr<Texture> texture_;
};

}  // namespace engine
