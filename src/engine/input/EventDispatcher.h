#pragma once

#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Node;

// Delivers touches and keys to the listeners of the nodes in the running scene, topmost first in
// drawing order. One finger at a time: a second finger down while one is held is ignored.
class EventDispatcher {
  public:
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void keyReleased(KeyCode key);
    bool isTouching() const { return touching_; }

  private:
    // Listeners of the running scene, topmost first.
    std::vector<Ptr<EventListener>> collect(EventListener::Type type);
    void deliverToClaimers(void (*call)(EventListenerTouchOneByOne&, const Touch&));

    Touch touch_;
    bool touching_ = false;
    std::vector<Ptr<EventListenerTouchOneByOne>> claimers_;
};

}  // namespace engine
