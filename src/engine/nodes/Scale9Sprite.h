#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A picture that stretches to any size without stretching its border: the cap insets cut it into
// nine pieces; the corners keep their size, the edges stretch along their length and the centre both
// ways. Insets are the centre piece's rectangle in picture points from the top-left corner; an empty
// one takes the middle third each way. The content size is the preferred size, the picture's own
// size until one is set. When the preferred size is smaller than the corners, they shrink to fit.
class Scale9Sprite : public Node {
  public:
    // A picture file along the search paths; a missing one shows a placeholder.
    static Ptr<Scale9Sprite> create(const std::string& file, Rect capInsets = {});
    static Ptr<Scale9Sprite> createWithSpriteFrame(Ptr<SpriteFrame> frame, Rect capInsets = {});
    static Ptr<Scale9Sprite> createWithSpriteFrameName(const std::string& name, Rect capInsets = {});
    Scale9Sprite();

    void setSpriteFrame(Ptr<SpriteFrame> frame);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setCapInsets(Rect insets) { insets_ = insets; }
    Rect getCapInsets() const { return insets_; }
    // The picture's own size.
    Size getOriginalSize() const;
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    void draw(Renderer& renderer, const Affine& transform, float opacity) override;

  private:
    Ptr<SpriteFrame> frame_;
    Rect insets_;
};

}  // namespace engine
