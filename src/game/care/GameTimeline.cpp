/*
 * Turns steps with absolute times into one sequence of waits and calls.
 */
#include "game/care/GameTimeline.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"

namespace game {

engine::Ptr<engine::Sequence> GameTimeline::create(const std::vector<Step>& steps) {
    std::vector<engine::Ptr<engine::FiniteTimeAction>> actions;
    float now = 0;
    for (const Step& step : steps) {
        // Steps must come in rising order: 0, 0.2 and 2.2 give waits of 0.2 and 2.0, and equal
        // times get none.
        if (step.at > now) actions.push_back(engine::DelayTime::create(step.at - now));
        now = step.at;
        actions.push_back(engine::CallFunc::create(step.run));
    }
    return engine::Sequence::create(std::move(actions));
}

}  // namespace game
