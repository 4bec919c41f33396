/*
 * Keeps a tree of nodes together with the actions, timers and listeners that hang on each of them.
 * Adding a child links it into a z-sorted list and, when the parent is running, enters it at once;
 * removing a running child calls its onExit before it is unlinked. Callbacks can change the tree
 * while it is being walked, so enter and exit go over copies of the child list. Actions and timers
 * are held both here and in the Director's action manager and scheduler, so the two sides are
 * updated together. Drawing walks down from parent to child, passing transform and opacity along.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/input/EventListener.h"

namespace engine {

// Children and listeners may be held elsewhere and outlive this node, so their back pointers are
// cleared. No onExit runs from here.
Node::~Node() {
    // Children outlive nothing of ours: they only point back at us.
    for (auto& c : children_) c->parent_ = nullptr;
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& l : listeners_) l->node_ = nullptr;
}

// --- tree

void Node::insertChild(Ptr<Node> child, int z) {
    child->localZ_ = z;
    // The upper bound lands after equal values: adding z 0 to children at 0, 0, 1 gives index 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int zz, const Ptr<Node>& n) { return zz < n->localZ_; });
    children_.insert(at, std::move(child));
}

void Node::addChild(Ptr<Node> child) {
    // z is read before the pointer is moved from; a null child goes on to the overload that
    // ignores it.
    int z = child ? child->localZ_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(Ptr<Node> child, int localZOrder) {
    // A child that already has a parent is refused silently, so moving a node means removing it
    // first.
    if (!child || child->parent_) return;
    Node* c = child.get();
    c->parent_ = this;
    insertChild(std::move(child), localZOrder);
    // The child is linked by now, so its onEnter can look up the tree. If this node isn't running,
    // its own onEnter will enter the child later.
    if (running_) {
        c->onEnter();
        c->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Ptr<Node> child, int localZOrder, int tag) {
    if (child) child->tag_ = tag;
    addChild(std::move(child), localZOrder);
}

void Node::addChild(Ptr<Node> child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(std::move(child), localZOrder);
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const Ptr<Node>& n) { return n == child; });
    if (it == children_.end()) return;
    // Holds the child through its callbacks and the erase, which may drop the last other
    // reference.
    Ptr<Node> keep = *it;
    if (keep->running_) keep->onExit();
    if (cleanupChild) keep->cleanup();
    // onExit may have changed the children: look again.
    it = std::find_if(children_.begin(), children_.end(), [&](const Ptr<Node>& n) { return n == child; });
    if (it != children_.end()) children_.erase(it);
    // Cleared last, so that onExit and cleanup still see the parent.
    keep->parent_ = nullptr;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    // Taking the list out first means a child added from an onExit callback goes into a fresh
    // list: it stays, and this loop is not disturbed.
    auto children = std::move(children_);
    children_.clear();
    for (auto& c : children) {
        if (c->running_) c->onExit();
        if (cleanupChildren) c->cleanup();
        c->parent_ = nullptr;
    }
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

void Node::removeChildByName(const std::string& name, bool cleanupChild) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanupChild);
}

// Looks at direct children only and returns the first match in drawing order. Tags start at -1, so
// asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        return;
    }
    // Re-inserting puts the node last among its new z, as if just added.
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const Ptr<Node>& n) { return n == this; });
    // The list may hold the last reference to this node; without this copy the erase could destroy
    // it in mid-call.
    Ptr<Node> self = *it;
    siblings.erase(it);
    parent_->insertChild(std::move(self), z);
}

// --- geometry

Affine Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Cancels the anchor shift below at scale 1 without rotation, which puts the bottom-left
    // corner on the position.
    if (ignoreAnchor_) x += anchor.x, y += anchor.y;
    // Clockwise degrees in a y-up space.
    float rad = rotation_ * std::numbers::pi_v<float> / 180.f;
    float cr = 1, sr = 0;
    if (rotation_ != 0) cr = std::cos(rad), sr = std::sin(rad);
    // With size 100x50, anchor (0.5, 0.5), scale 2, position (200, 100) and no rotation, the
    // anchor is (50, 25) and the translation ends as (200 - 100, 100 - 50) = (100, 50), so the
    // anchor lands on the position.
    Affine t{cr * scaleX_, -sr * scaleX_, sr * scaleY_, cr * scaleY_, x, y};
    // Then move the anchor to the origin.
    t.tx -= t.a * anchor.x + t.c * anchor.y;
    t.ty -= t.b * anchor.x + t.d * anchor.y;
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // The right-hand transform applies first, so each ancestor multiplies from the left.
    for (Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    Affine t = getNodeToParentTransform();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({0, size_.height}),
                       t.apply({size_.width, size_.height})};
    // Rotation can make any corner the extreme one: 100x50 turned 90 degrees about a corner at the
    // origin spans x 0 to 50 and y -100 to 0.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Node::containsWorldPoint(Vec2 point) const {
    const Size& size = getContentSize();
    // Testing in node space lets a plain rectangle cope with rotation and scale. Visibility plays
    // no part here; isShown answers that.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(point));
}

Vec2 Node::convertToNodeSpace(Vec2 p) const {
    return getWorldToNodeTransform().apply(p);
}
Vec2 Node::convertToWorldSpace(Vec2 p) const {
    return getNodeToWorldTransform().apply(p);
}
Vec2 Node::convertToNodeSpaceAR(Vec2 p) const {
    return convertToNodeSpace(p) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(Vec2 p) const {
    return convertToWorldSpace(p + getAnchorPointInPoints());
}

// --- running state

void Node::onEnter() {
    // Set before the callback, so a child or timer added there starts live. The loop below then
    // skips such a child because it is already running.
    running_ = true;
    pauseTimers(false);
    if (onEnterCallback_) onEnterCallback_();
    // The copy keeps the children alive and the loop valid while callbacks edit the tree; the
    // parent test skips those removed meanwhile.
    auto children = children_;
    for (auto& c : children)
        if (!c->running_ && c->parent_ == this) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    if (onEnterDoneCallback_) onEnterDoneCallback_();
    auto children = children_;
    for (auto& c : children)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
    auto children = children_;
    for (auto& c : children)
        if (c->running_) c->onExit();
    if (onExitCallback_) onExitCallback_();
    // Still true during the callback, so a timer scheduled there starts unpaused; pauseTimers then
    // catches it with the rest.
    running_ = false;
    pauseTimers(true);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    removeAllEventListeners();
    // The children stay attached and running_ is untouched; only what hangs on the nodes is
    // dropped.
    for (auto& c : children_) c->cleanup();
}

// --- actions

Action* Node::runAction(Ptr<Action> action) {
    if (!action) return nullptr;
    Action* a = action.get();
    // Listed before it starts, so stopAction can already find it from within startWithTarget.
    actions_.push_back(action);
    a->startWithTarget(this);
    Director::getInstance().getActionManager().add(std::move(action));
    return a;
}

void Node::stopAction(Action* action) {
    auto it =
        std::find_if(actions_.begin(), actions_.end(), [&](const Ptr<Action>& a) { return a == action; });
    if (it == actions_.end()) return;
    // Keeps the action alive for the calls below, since the erase may drop a last reference.
    Ptr<Action> keep = *it;
    actions_.erase(it);
    keep->stop();
    Director::getInstance().getActionManager().remove(keep);
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

// Ends because stopAction takes each action found out of the list.
void Node::stopAllActionsByTag(int tag) {
    while (Action* a = getActionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
    // Working on a detached list lets stop() start new actions without breaking the loop; those
    // are not stopped here.
    auto actions = std::move(actions_);
    actions_.clear();
    auto& manager = Director::getInstance().getActionManager();
    for (auto& a : actions) {
        a->stop();
        manager.remove(a);
    }
}

Action* Node::getActionByTag(int tag) const {
    for (auto& a : actions_)
        if (a->getTag() == tag && !a->isStopped()) return a;
    return nullptr;
}

// --- timers

Scheduler::Handle Node::schedule(Scheduler::Callback callback, float interval) {
    auto h = Director::getInstance().getScheduler().schedule(std::move(callback), interval, !running_);
    timers_.push_back(h);
    return h;
}

Scheduler::Handle Node::scheduleOnce(std::function<void()> callback, float delay) {
    auto& scheduler = Director::getInstance().getScheduler();
    auto h = scheduler.scheduleOnce(std::move(callback), delay);
    // Same rule as in schedule: a timer made outside the scene waits until onEnter resumes it.
    if (!running_) scheduler.pause(h);
    timers_.push_back(h);
    return h;
}

void Node::unschedule(Scheduler::Handle handle) {
    std::erase(timers_, handle);
    Director::getInstance().getScheduler().unschedule(handle);
}

void Node::unscheduleAllCallbacks() {
    auto& scheduler = Director::getInstance().getScheduler();
    for (auto h : timers_) scheduler.unschedule(h);
    timers_.clear();
}

// Runs on enter and exit only, so between those calls timers_ can still hold spent handles.
void Node::pauseTimers(bool paused) {
    auto& scheduler = Director::getInstance().getScheduler();
    // Spent one-shot timers are gone from the scheduler; forget them here too.
    std::erase_if(timers_, [&](Scheduler::Handle h) { return !scheduler.isScheduled(h); });
    for (auto h : timers_) paused ? scheduler.pause(h) : scheduler.resume(h);
}

// --- input

EventListener* Node::addEventListener(Ptr<EventListener> listener) {
    // A listener belongs to one node at a time; null tells the caller it was not added.
    if (!listener || listener->node_) return nullptr;
    listener->node_ = this;
    listeners_.push_back(listener);
    return listener;
}

void Node::removeEventListener(EventListener* listener) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Ptr<EventListener>& l) { return l == listener; });
    if (it == listeners_.end()) return;
    (*it)->node_ = nullptr;
    // The back pointer is reset first because this erase may destroy the listener.
    listeners_.erase(it);
}

void Node::removeAllEventListeners() {
    for (auto& l : listeners_) l->node_ = nullptr;
    listeners_.clear();
}

// --- drawing

void Node::visit(Renderer& renderer, const Affine& parentTransform, float parentOpacity) {
    // Hides the whole subtree, not just this node.
    if (!visible_) return;
    Affine t = parentTransform * getNodeToParentTransform();
    float opacity = parentOpacity * (opacity_ / 255.f);
    // Without cascading a child's opacity is its own.
    float childOpacity = cascadeOpacity_ ? opacity : 1.f;
    // Both loops share the index. As children are sorted by z, the first stops at z 0 or above:
    // with z -1, 0, 2 the order is -1, this node, 0, 2.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(renderer, t, childOpacity);
    draw(renderer, t, opacity);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, t, childOpacity);
}

// A plain node has no picture and serves to group, place and fade its children.
void Node::draw(Renderer&, const Affine&, float) {}

}  // namespace engine
