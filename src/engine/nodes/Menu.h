#pragma once

#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/nodes/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;

// Holds menu items and taps them. A touch that goes down on an enabled, visible item is claimed (and
// swallowed) and selects that item while the finger stays on it; lifting the finger on the same item
// activates it, lifting it anywhere else does nothing. The menu hears no touch unless it is enabled
// and it and all its ancestors are visible. A window-sized layer whose bottom-left corner is at its
// position, at (0, 0) until placed.
class Menu : public Layer {
  public:
    static Ptr<Menu> create();
    static Ptr<Menu> createWithArray(const std::vector<Ptr<MenuItem>>& items);
    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;

  private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch);
    // The topmost enabled, visible item under the point.
    MenuItem* itemForTouch(Vec2 point) const;
    // Still ours and in the scene: a handler may have removed it while the finger was down.
    bool isTrackedItemHere() const;
    void stopTracking();

    Ptr<EventListenerTouchOneByOne> listener_;
    Ptr<MenuItem> tracked_;
    bool enabled_ = true;
};

}  // namespace engine
