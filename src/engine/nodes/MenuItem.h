#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace engine {

// Something a Menu can tap: an area of its content size, anchored at its centre. On its own it draws
// nothing, which makes an invisible hit area of any size.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem* sender)>;

    static Ptr<MenuItem> create(Callback callback = nullptr);
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback, if the item is enabled.
    virtual void activate();
    // A finger is down on the item / has left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
