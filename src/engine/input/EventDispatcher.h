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
    // Touches begun and moves delivered since the start: a change tells a widget that the child touched
    // the screen without it taking part in the dispatch.
    unsigned long long touchActivity() const { return touchActivity_; }
    // Whether the last touch that began reached a handler that took it: nothing on the screen answered
    // a touch that no one took.
    bool lastTouchTaken() const { return lastTouchTaken_; }

  private:
    // Listeners of the running scene, topmost first.
    std::vector<Ptr<EventListener>> collect(EventListener::Type type);
    void deliverToClaimers(void (*call)(EventListenerTouchOneByOne&, const Touch&));

    Touch touch_;
    bool touching_ = false;
    bool lastTouchTaken_ = false;
    unsigned long long touchActivity_ = 0;
    std::vector<Ptr<EventListenerTouchOneByOne>> claimers_;
};

}  // namespace engine
