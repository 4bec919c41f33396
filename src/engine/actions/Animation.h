#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Sprite frames shown one after another, each for the same time. Animate plays it on a sprite.
class Animation : public Ref {
  public:
    static Ptr<Animation> create(std::vector<Ptr<SpriteFrame>> frames, float delayPerUnit) {
        return make<Animation>(std::move(frames), delayPerUnit);
    }
    Animation(std::vector<Ptr<SpriteFrame>> frames, float delayPerUnit)
        : frames_(std::move(frames)), delayPerUnit_(delayPerUnit < 0 ? 0 : delayPerUnit) {}

    const std::vector<Ptr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getDuration() const { return delayPerUnit_ * float(frames_.size()); }
    // Whether the sprite shows the frame it had before once the animation has played to its end.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

  private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delayPerUnit_;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
