/*
 * Each update writes one property of the target outright, so running it again changes nothing
 * more.
 */
#include "engine/actions/InstantActions.h"

#include "engine/nodes/Node.h"

namespace engine {

void Show::update(float) {
    target_->setVisible(true);
}

void Hide::update(float) {
    target_->setVisible(false);
}

void Place::update(float) {
    target_->setPosition(position_);
}

}  // namespace engine
