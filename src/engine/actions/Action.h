#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action changes its target over time. The ActionManager steps every running action once per
// tick; composite actions (sequence, spawn, repeat, easing) drive their children through update().
//
// Life of an action: startWithTarget(node) -> step(dt)... -> stop(). stop() is called once, when the
// action finishes or is stopped from outside (the target may be in its destructor then): stop() must
// not touch the target, and after it no part of the action does.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isStopped() const { return stopped_; }

    // Each run needs its own copy: an action holds the state of one run.
    virtual Ptr<Action> clone() const = 0;

  protected:
    Node* target_ = nullptr;
    bool stopped_ = false;

  private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    bool queued_ = false;  // in the ActionManager's list
};

// An action with a duration, whose effect at any moment is update(t) with t in [0, 1] (easings may
// pass values outside that range).
class FiniteTimeAction : public Action {
  public:
    // Frame times are sums of floats: a moment counts as reached within this margin, in seconds.
    static constexpr double kTimeEpsilon = 1e-6;

    float getDuration() const { return duration_; }
    // Applies the state at fraction t of the duration.
    virtual void update(float t) = 0;
    Ptr<FiniteTimeAction> cloneFinite() const { return ptr_cast<FiniteTimeAction>(clone()); }

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

// Runs over its duration. Elapsed time is kept in double so that 60 frames of 1/60 s make 1 s.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
};

// Happens at once, at its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
    bool done_ = false;
};

}  // namespace engine
