#include "game/ui/UIEventManager.h"

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace game {

UIEventManager& UIEventManager::instance() {
    static UIEventManager manager;
    return manager;
}

void UIEventManager::bindUIEvent(engine::Node* sendlayer, engine::Node* receivelayer, int eventMsg,
                                 Handler func) {
    eventFuncList.add({sendlayer, receivelayer, eventMsg, std::move(func)});
}

void UIEventManager::sendUIEvent(engine::Node* sendlayer, int eventMsg, engine::Node* data) {
    engine::Ptr<engine::Node> keepData(data);
    eventFuncList.send([&](const Binding& b) { return b.sendlayer == sendlayer && b.eventMsg == eventMsg; },
                       [&](const Binding& b) {
                           b.func(data);
                           return false;
                       });
}

void UIEventManager::removeUIEvent(engine::Node* sendlayer, int eventMsg) {
    eventFuncList.removeFirst(
        [&](const Binding& b) { return b.sendlayer == sendlayer && b.eventMsg == eventMsg; });
}

void UIEventManager::removeUIEventWithMsg(int eventMsg) {
    eventFuncList.removeAll([&](const Binding& b) { return b.eventMsg == eventMsg; });
}

void UIEventManager::removeUIEventWithLayer(engine::Node* layer) {
    eventFuncList.removeAll(
        [&](const Binding& b) { return b.sendlayer == layer || b.receivelayer == layer; });
}

}  // namespace game
