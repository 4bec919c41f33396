#pragma once

#include <functional>

#include "game/ui/EventBindingList.h"
#include "game/ui/GBEventMsg.h"

namespace engine {
class Node;
}

namespace game {

// The global bus: a game event reaches every visible screen bound to it.
class GBEventManager {
  public:
    // The event's data, or null when it was sent without.
    using Handler = std::function<void(engine::Node* data)>;

    struct Binding {
        engine::Node* receivelayer;  // a key; screens unbind when they leave the scene
        GBEventMsg eventMsg;
        Handler func;
    };

    static GBEventManager& instance();

    void bindGBEvent(engine::Node* receivelayer, GBEventMsg eventMsg, Handler func);
    // Handlers run before this returns, in binding order; receivers that are hidden at their turn are
    // passed over.
    void sendGBEvent(GBEventMsg eventMsg, engine::Node* data = nullptr);
    void removeGBEvent(engine::Node* receivelayer, GBEventMsg eventMsg);
    void removeGBEventWithMsg(GBEventMsg eventMsg);
    void removeGBEventWithLayer(engine::Node* receivelayer);

    size_t bindingCount() const { return eventFuncList.size(); }
    void reset() { eventFuncList.clear(); }

  private:
    GBEventManager() = default;
    EventBindingList<Binding> eventFuncList;
};

}  // namespace game
