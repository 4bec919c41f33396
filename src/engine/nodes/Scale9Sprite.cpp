#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// One axis of the cut: the three source spans (in picture points, from the picture's start) and
// where they land in the node.
struct Spans {
    float src[4];   // boundaries 0, cap start, cap end, full
    float dest[4];  // the same boundaries in the node
};

Spans cut(float full, float capStart, float capLength, float target) {
    if (capLength <= 0 || capStart < 0 || capStart + capLength > full)
        capStart = full / 3, capLength = full / 3;
    float head = capStart, tail = full - capStart - capLength;
    float middle = target - head - tail;
    if (middle < 0) {
        // Too small even for the borders: shrink them in proportion and drop the centre.
        float k = head + tail > 0 ? target / (head + tail) : 0;
        head *= k, tail *= k, middle = 0;
    }
    return {{0, capStart, capStart + capLength, full}, {0, head, head + middle, head + middle + tail}};
}
}  // namespace

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Scale9Sprite> Scale9Sprite::create(const std::string& file, Rect capInsets) {
    // A sprite already knows how to find a picture or stand in for a missing one.
    auto picture = Sprite::create(file);
    return createWithSpriteFrame(picture->getSpriteFrame(), capInsets);
}

Ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(Ptr<SpriteFrame> frame, Rect capInsets) {
    auto sprite = make<Scale9Sprite>();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

Ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect capInsets) {
    auto picture = Sprite::createWithSpriteFrameName(name);
    return createWithSpriteFrame(picture->getSpriteFrame(), capInsets);
}

Size Scale9Sprite::getOriginalSize() const {
    if (!frame_) return {};
    const Size& s = frame_->getRect().size;
    return frame_->isRotated() ? Size(s.height, s.width) : s;
}

void Scale9Sprite::setSpriteFrame(Ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setContentSize(getOriginalSize());
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (!frame_ || opacity <= 0) return;
    Size picture = getOriginalSize(), size = getContentSize();
    if (picture.width <= 0 || picture.height <= 0 || size.width <= 0 || size.height <= 0) return;
    Spans xs = cut(picture.width, insets_.origin.x, insets_.size.width, size.width);
    // Vertically the insets count from the top, the node from the bottom.
    Spans ys = cut(picture.height, insets_.origin.y, insets_.size.height, size.height);
    const Rect& sheet = frame_->getRect();
    Color3B c = getColor();
    Color4B color{c.r, c.g, c.b, uint8_t(opacity * 255.f + 0.5f)};
    for (int row = 0; row < 3; ++row) {
        float srcTop = ys.src[row], srcHeight = ys.src[row + 1] - ys.src[row];
        float destHeight = ys.dest[row + 1] - ys.dest[row];
        float destY = size.height - ys.dest[row + 1];
        for (int col = 0; col < 3; ++col) {
            float srcLeft = xs.src[col], srcWidth = xs.src[col + 1] - xs.src[col];
            float destWidth = xs.dest[col + 1] - xs.dest[col];
            if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) continue;
            // A frame stored turned clockwise has the picture's top-left at the sheet rect's top-right.
            Rect source = frame_->isRotated()
                              ? Rect(sheet.origin.x + picture.height - srcTop - srcHeight,
                                     sheet.origin.y + srcLeft, srcHeight, srcWidth)
                              : Rect(sheet.origin.x + srcLeft, sheet.origin.y + srcTop, srcWidth, srcHeight);
            Affine place{1, 0, 0, 1, xs.dest[col], destY};
            renderer.drawQuad({frame_->getTexture(),
                               source,
                               frame_->isRotated(),
                               transform * place,
                               {destWidth, destHeight},
                               color});
        }
    }
}

}  // namespace engine
