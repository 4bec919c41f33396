#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Sequence.h"

namespace game {

// A timeline game's course as one action: each step runs at its time from the action's start, in order.
class GameTimeline {
  public:
    struct Step {
        float at;  // seconds from the start
        std::function<void()> run;
    };

    static engine::Ptr<engine::Sequence> create(const std::vector<Step>& steps);
};

}  // namespace game
