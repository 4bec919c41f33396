#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target in a straight line from where it is when the action starts to a position, and
// ends exactly there.
class MoveTo : public ActionInterval {
  public:
    static Ptr<MoveTo> create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }
    MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, end_); }

  private:
    Vec2 start_, end_;
};

}  // namespace engine
