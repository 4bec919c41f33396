#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/nodes/Scene.h"

namespace engine {

namespace {
// Walks the tree in drawing order, gathering the listeners of one type.
void gather(Node* node, EventListener::Type type, std::vector<Ptr<EventListener>>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) gather(children[i], type, out);
    for (const auto& l : node->getEventListeners())
        if (l->getType() == type && l->isEnabled()) out.push_back(l);
    for (; i < children.size(); ++i) gather(children[i], type, out);
}
}  // namespace

std::vector<Ptr<EventListener>> EventDispatcher::collect(EventListener::Type type) {
    std::vector<Ptr<EventListener>> out;
    Node* scene = Director::getInstance().getRunningScene();
    if (!scene || !scene->isRunning()) return out;
    gather(scene, type, out);
    std::reverse(out.begin(), out.end());
    return out;
}

void EventDispatcher::touchBegan(Vec2 location) {
    if (touching_) return;
    touching_ = true;
    ++touchActivity_;
    touch_ = {0, location, location, location};
    claimers_.clear();
    for (auto& l : collect(EventListener::Type::Touch)) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
        // An earlier handler may have removed this node or listener from the scene.
        if (!listener->getNode() || !listener->getNode()->isRunning() || !listener->isEnabled()) continue;
        if (!listener->onTouchBegan || !listener->onTouchBegan(touch_)) continue;
        claimers_.emplace_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    lastTouchTaken_ = !claimers_.empty();
}

void EventDispatcher::deliverToClaimers(void (*call)(EventListenerTouchOneByOne&, const Touch&)) {
    auto claimers = claimers_;  // a handler may start a new touch or clear the list
    for (auto& l : claimers) {
        if (!l->getNode() || !l->getNode()->isRunning()) continue;
        call(*l, touch_);
    }
}

void EventDispatcher::touchMoved(Vec2 location) {
    if (!touching_) return;
    ++touchActivity_;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    deliverToClaimers([](EventListenerTouchOneByOne& l, const Touch& t) {
        if (l.onTouchMoved) l.onTouchMoved(t);
    });
}

void EventDispatcher::touchEnded(Vec2 location) {
    if (!touching_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    touching_ = false;
    deliverToClaimers([](EventListenerTouchOneByOne& l, const Touch& t) {
        if (l.onTouchEnded) l.onTouchEnded(t);
    });
    claimers_.clear();
}

void EventDispatcher::touchCancelled() {
    if (!touching_) return;
    touching_ = false;
    deliverToClaimers([](EventListenerTouchOneByOne& l, const Touch& t) {
        if (l.onTouchCancelled) l.onTouchCancelled(t);
    });
    claimers_.clear();
}

void EventDispatcher::keyReleased(KeyCode key) {
    for (auto& l : collect(EventListener::Type::Key)) {
        auto* listener = static_cast<EventListenerKeyboard*>(l.get());
        if (!listener->getNode() || !listener->getNode()->isRunning() || !listener->isEnabled()) continue;
        if (listener->onKeyReleased) listener->onKeyReleased(key);
    }
}

}  // namespace engine
