#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions together; it lasts as long as the longest. Each shorter action is brought to its
// end with update(1) and stopped when its own time is up; the longest end only with the spawn.
class Spawn : public ActionInterval {
  public:
    static Ptr<Spawn> create(std::vector<Ptr<FiniteTimeAction>> actions);
    explicit Spawn(std::vector<Ptr<FiniteTimeAction>> actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Ptr<Action> clone() const override;

  private:
    std::vector<Ptr<FiniteTimeAction>> actions_;
    std::vector<bool> running_;
};

}  // namespace engine
