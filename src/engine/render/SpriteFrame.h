#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A named piece of a texture: a whole picture, or one frame of a sheet. `rect` is in texture pixels
// with the origin at the top-left; a rotated frame is stored turned 90 degrees clockwise. `offset`
// and `originalSize` describe transparent borders the sheet trimmed away.
class SpriteFrame : public Ref {
  public:
    static Ptr<SpriteFrame> create(Ptr<Texture> texture, Rect rect, bool rotated = false, Vec2 offset = {},
                                   Size originalSize = {});
    SpriteFrame(Ptr<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
        : texture_(std::move(texture)),
          rect_(rect),
          rotated_(rotated),
          offset_(offset),
          originalSize_(originalSize) {}

    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

  private:
    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

inline Ptr<SpriteFrame> SpriteFrame::create(Ptr<Texture> texture, Rect rect, bool rotated, Vec2 offset,
                                            Size originalSize) {
    if (originalSize.width == 0 && originalSize.height == 0)
        originalSize = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    return make<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

}  // namespace engine
