/*
 * Keeps bindings of receiver, message and handler, and passes a sent message to the handlers bound
 * to it. Receivers are held as plain pointers, so they must be unbound before they are destroyed.
 */
#include "game/ui/GBEventManager.h"

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace game {

GBEventManager& GBEventManager::instance() {
    static GBEventManager manager;
    return manager;
}

void GBEventManager::bindGBEvent(engine::Node* receivelayer, GBEventMsg eventMsg, Handler func) {
    eventFuncList.add({receivelayer, eventMsg, std::move(func)});
}

void GBEventManager::sendGBEvent(GBEventMsg eventMsg, engine::Node* data) {
    // Holds the data for the whole round, so a handler that drops its last other reference leaves
    // it valid for the next one.
    engine::Ptr<engine::Node> keepData(data);
    eventFuncList.send([&](const Binding& b) { return b.eventMsg == eventMsg; },
                       [&](const Binding& b) {
                           if (b.receivelayer->isVisible()) {
                               // Keeps the receiver alive until its handler returns, even if the
                               // handler removes it.
                               engine::Ptr<engine::Node> keepReceiver(b.receivelayer);
                               b.func(data);
                           }
                           return true;
                       });
}

void GBEventManager::removeGBEvent(engine::Node* receivelayer, GBEventMsg eventMsg) {
    eventFuncList.removeFirst(
        [&](const Binding& b) { return b.receivelayer == receivelayer && b.eventMsg == eventMsg; });
}

void GBEventManager::removeGBEventWithMsg(GBEventMsg eventMsg) {
    eventFuncList.removeAll([&](const Binding& b) { return b.eventMsg == eventMsg; });
}

void GBEventManager::removeGBEventWithLayer(engine::Node* receivelayer) {
    eventFuncList.removeAll([&](const Binding& b) { return b.receivelayer == receivelayer; });
}

}  // namespace game
