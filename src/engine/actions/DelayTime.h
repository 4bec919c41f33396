/*
 * An interval whose update is empty: only its duration counts, for example as a gap between the
 * actions of a Sequence.
 */
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Waits; does nothing else.
class DelayTime : public ActionInterval {
  public:
    static Ptr<DelayTime> create(float duration) { return make<DelayTime>(duration); }
    explicit DelayTime(float duration) : ActionInterval(duration) {}

    void update(float) override {}
    Ptr<Action> clone() const override { return create(duration_); }
};

}  // namespace engine
