/*
 * Keeps started actions in one list and steps them by index. Removal only raises a counter; a
 * stopped entry stays in place, skipped, until the sweep after the loop, so positions hold while
 * steps start or stop actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace engine {

void ActionManager::add(Ptr<Action> action) {
    if (action->queued_) return;  // stopped and restarted within one tick: the old entry serves
    action->queued_ = true;
    actions_.push_back(std::move(action));
}

void ActionManager::remove(Action*) {
    ++removed_;
}

std::vector<Node*> ActionManager::runningTargets() const {
    std::vector<Node*> targets;
    for (const Ptr<Action>& action : actions_)
        if (!action->isStopped()) targets.push_back(action->getTarget());
    return targets;
}

namespace {
bool isUnder(const Node* node, const Node* under) {
    for (; node; node = node->getParent())
        if (node == under) return true;
    return false;
}
}  // namespace

void ActionManager::update(float dt) {
    update(dt, nullptr);
}

void ActionManager::update(float dt, const Node* under) {
    // Taken before the loop, so actions a step appends wait for the next update; indexing also
    // survives the vector reallocating.
    const size_t count = actions_.size();
    for (size_t i = 0; i < count; ++i) {
        Ptr<Action> action = actions_[i];  // the step may stop it and drop every other reference
        if (action->isStopped()) continue;
        Node* target = action->getTarget();
        if (!target->isRunning() || (under && !isUnder(target, under))) continue;
        // The step may drop the last other reference to the node, which stopAction below still
        // needs.
        Ptr<Node> keep(target);
        action->step(dt);
        if (!action->isStopped() && action->isDone()) target->stopAction(action);
    }
    if (removed_ > 0) {
        removed_ = 0;
        std::erase_if(actions_, [](const Ptr<Action>& a) {
            if (!a->isStopped()) return false;
            // Without this, add() would ignore the action if it were started again later.
            a->queued_ = false;
            return true;
        });
    }
}

}  // namespace engine
