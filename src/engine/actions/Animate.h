#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: frame i shows from i to i + 1 delays after the start, and the last
// frame stays at the end unless the animation restores the original one. An animation without frames
// ends at once; a target that is not a sprite is left alone. Stopped early, it leaves the frame it
// was showing.
class Animate : public ActionInterval {
  public:
    static Ptr<Animate> create(Ptr<Animation> animation) { return make<Animate>(std::move(animation)); }
    explicit Animate(Ptr<Animation> animation)
        : ActionInterval(animation->getDuration()), animation_(std::move(animation)) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(animation_); }

  private:
    Ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    Ptr<SpriteFrame> original_;
    int shown_ = -1;  // the index of the frame on show
};

}  // namespace engine
