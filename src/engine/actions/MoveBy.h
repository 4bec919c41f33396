#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by an offset. It adds its own progress to wherever the target is at each frame,
// so it composes with other movements of the same node.
class MoveBy : public ActionInterval {
  public:
    static Ptr<MoveBy> create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, delta_); }

  private:
    Vec2 delta_;
    float previous_ = 0;  // the t of the last update
};

}  // namespace engine
