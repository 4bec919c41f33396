#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// One finger. Locations are window points, origin bottom-left, y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
};

enum class KeyCode { Back, Menu, Other };

class EventListener : public Ref {
  public:
    enum class Type { Touch, Key };
    explicit EventListener(Type type) : type_(type) {}

    Type getType() const { return type_; }
    Node* getNode() const { return node_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

  private:
    friend class Node;
    Type type_;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

// Single-touch listener. onTouchBegan returns true to claim the touch: the claimer alone then gets that
// touch's moves, end and cancel. With swallowing on, a claim also hides the touch from the listeners
// below.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static Ptr<EventListenerTouchOneByOne> create() { return make<EventListenerTouchOneByOne>(); }
    EventListenerTouchOneByOne() : EventListener(Type::Touch) {}

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

  private:
    bool swallow_ = false;
};

// Key listener: every running one hears each key, topmost first.
class EventListenerKeyboard : public EventListener {
  public:
    static Ptr<EventListenerKeyboard> create() { return make<EventListenerKeyboard>(); }
    EventListenerKeyboard() : EventListener(Type::Key) {}

    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
