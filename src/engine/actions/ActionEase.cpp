#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::ActionEase(Ptr<FiniteTimeAction> inner)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (!stopped_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    inner_->update(t <= 0 || t >= 1 ? t : ease(t));
}

}  // namespace engine
