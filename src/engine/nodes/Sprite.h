#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A picture: a whole texture or a sprite frame. Its content size is the frame's untrimmed size and
// its anchor the centre. An empty sprite has size 0 and draws nothing.
class Sprite : public Node {
  public:
    static Ptr<Sprite> create();
    // A picture file, looked up along the search paths; a missing one shows a placeholder.
    static Ptr<Sprite> create(const std::string& file);
    static Ptr<Sprite> createWithTexture(Ptr<Texture> texture);
    static Ptr<Sprite> createWithSpriteFrame(Ptr<SpriteFrame> frame);
    // A frame of the sprite-frame cache; a missing one shows a placeholder, with a log line.
    static Ptr<Sprite> createWithSpriteFrameName(const std::string& name);
    Sprite();

    void setSpriteFrame(Ptr<SpriteFrame> frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setTexture(Ptr<Texture> texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& transform, float opacity) override;

  private:
    Ptr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
