/*
 * Shows one sprite frame as a quad. Whether it starts from a file, a texture or a frame name, the
 * picture ends up as a SpriteFrame in the pointer overload of setSpriteFrame, which also sets the
 * content size. A whole texture is wrapped in a frame covering all of it, so draw has a single
 * case to handle.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// The texture must not be null. Its size is read before the pointer is moved away.
Ptr<SpriteFrame> wholeTexture(Ptr<Texture> texture) {
    Size s = texture->getContentSize();
    return SpriteFrame::create(std::move(texture), {0, 0, s.width, s.height});
}
}  // namespace

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<Sprite> Sprite::create() {
    return make<Sprite>();
}

Ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

Ptr<Sprite> Sprite::createWithTexture(Ptr<Texture> texture) {
    auto sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(Ptr<SpriteFrame> frame) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

void Sprite::setSpriteFrame(Ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Replaces any content size set earlier; without a frame the size becomes 0.
    setContentSize(frame_ ? frame_->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    auto& director = Director::getInstance();
    if (SpriteFrame* frame = director.getSpriteFrameCache().getSpriteFrameByName(frameName)) {
        setSpriteFrame(Ptr<SpriteFrame>(frame));
        return;
    }
    director.getSpriteFrameCache().reportMissing(frameName);
    // Each miss makes a new placeholder texture, which is not stored in the frame cache here.
    auto placeholder = director.getBackend().createPlaceholderTexture(TextureCache::kPlaceholderSize,
                                                                      TextureCache::kPlaceholderSize);
    placeholder->markPlaceholder();
    setSpriteFrame(wholeTexture(placeholder));
}

void Sprite::setTexture(Ptr<Texture> texture) {
    // Null empties the sprite and must not reach wholeTexture, which reads the texture's size.
    setSpriteFrame(texture ? wholeTexture(std::move(texture)) : nullptr);
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::getInstance().getTextureCache().addImage(file));
}

void Sprite::draw(Renderer& renderer, const Affine& transform, float opacity) {
    if (!frame_ || opacity <= 0) return;
    // The quad below takes its size from the frame, so a different content size moves the picture
    // but does not stretch it.
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // A trimmed frame covers only part of the untrimmed size, shifted by its offset from the centre.
    Size trimmed = frame_->isRotated() ? Size(frame_->getRect().size.height, frame_->getRect().size.width)
                                       : frame_->getRect().size;
    // A 60x40 piece of a 100x80 picture with offset (5, -10) starts at (20 + 5, 20 - 10) = (25,
    // 10).
    Vec2 origin{(size.width - trimmed.width) / 2 + frame_->getOffset().x,
                (size.height - trimmed.height) / 2 + frame_->getOffset().y};
    // A scale of -1 alone would throw the quad to the other side of its origin, so the origin
    // moves by the trimmed size. With origin 25 and width 60, x 0 maps to 85 and x 60 to 25.
    Affine local{flipX_ ? -1.f : 1.f,
                 0,
                 0,
                 flipY_ ? -1.f : 1.f,
                 origin.x + (flipX_ ? trimmed.width : 0),
                 origin.y + (flipY_ ? trimmed.height : 0)};
    Color3B c = getColor();
    // Adding a half rounds to the nearest step: opacity 0.5 gives 128.
    renderer.drawQuad({frame_->getTexture(),
                       frame_->getRect(),
                       frame_->isRotated(),
                       transform * local,
                       trimmed,
                       {c.r, c.g, c.b, uint8_t(opacity * 255.f + 0.5f)}});
}

}  // namespace engine
