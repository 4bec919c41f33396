#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Steps every running action once per tick, in the order the actions were started, so that
// zero-delay steps requested in one frame run at the next tick in request order. An action steps only
// while its target is in the running scene; actions started during a tick first step at the next.
class ActionManager {
  public:
    void add(Ptr<Action> action);
    // Called by Node when it stops an action or is destroyed.
    void remove(Action* action);
    void update(float dt);
    // Steps only the actions whose target is `under` or one of its descendants.
    void update(float dt, const Node* under);
    size_t size() const { return actions_.size(); }
    // The targets of the actions not stopped, for checks that no action is left on a node that has
    // left the scene.
    std::vector<Node*> runningTargets() const;

  private:
    std::vector<Ptr<Action>> actions_;
    size_t removed_ = 0;
};

}  // namespace engine
