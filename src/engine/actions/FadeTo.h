#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Changes the target's opacity from its value at the start to a value, ending exactly there.
class FadeTo : public ActionInterval {
  public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, end_); }

  private:
    uint8_t start_ = 255, end_;
};

}  // namespace engine
