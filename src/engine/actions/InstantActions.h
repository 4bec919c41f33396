/*
 * Instant actions that set the target's visibility or position in their update; they have no
 * progress to show, so they ignore its argument.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    static Ptr<Show> create() { return make<Show>(); }
    void update(float) override;
    Ptr<Action> clone() const override { return create(); }
};

// Makes the target invisible.
class Hide : public ActionInstant {
  public:
    static Ptr<Hide> create() { return make<Hide>(); }
    void update(float) override;
    Ptr<Action> clone() const override { return create(); }
};

// Puts the target at a position.
class Place : public ActionInstant {
  public:
    static Ptr<Place> create(Vec2 position) { return make<Place>(position); }
    explicit Place(Vec2 position) : position_(position) {}
    void update(float) override;
    // The copy carries the same position, whichever target it later runs on.
    Ptr<Action> clone() const override { return create(position_); }

  private:
    // Passed to setPosition as it is, replacing the old position, not adding to it.
    Vec2 position_;
};

}  // namespace engine
