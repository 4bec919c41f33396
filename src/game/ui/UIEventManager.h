#pragma once

#include <functional>

#include "game/ui/EventBindingList.h"

namespace engine {
class Node;
}

namespace game {

// The UI bus: an event from one sender reaches the first receiver bound to that sender, visible or
// not. The game names no UI events of its own; screens only clear their bindings when they go.
class UIEventManager {
  public:
    using Handler = std::function<void(engine::Node* data)>;

    struct Binding {
        engine::Node* sendlayer;
        engine::Node* receivelayer;
        int eventMsg;
        Handler func;
    };

    static UIEventManager& instance();

    void bindUIEvent(engine::Node* sendlayer, engine::Node* receivelayer, int eventMsg, Handler func);
    void sendUIEvent(engine::Node* sendlayer, int eventMsg, engine::Node* data = nullptr);
    void removeUIEvent(engine::Node* sendlayer, int eventMsg);
    void removeUIEventWithMsg(int eventMsg);
    // Every binding in which the screen sends or receives.
    void removeUIEventWithLayer(engine::Node* layer);

    size_t bindingCount() const { return eventFuncList.size(); }
    void reset() { eventFuncList.clear(); }

  private:
    UIEventManager() = default;
    EventBindingList<Binding> eventFuncList;
};

}  // namespace game
