#include "engine/nodes/Menu.h"

namespace engine {

Ptr<Menu> Menu::create() {
    return make<Menu>();
}

Ptr<Menu> Menu::createWithArray(const std::vector<Ptr<MenuItem>>& items) {
    auto menu = make<Menu>();
    for (const auto& item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() : listener_(EventListenerTouchOneByOne::create()) {
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](const Touch& t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    addEventListener(listener_);
}

void Menu::onEnter() {
    // Clean-up on an earlier removal took the listener away; a menu added again taps again.
    if (!listener_->getNode()) addEventListener(listener_);
    Layer::onEnter();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(Vec2 point) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::isTrackedItemHere() const {
    return tracked_ && tracked_->getParent() == this && tracked_->isRunning();
}

void Menu::stopTracking() {
    if (tracked_ && tracked_->isSelected()) tracked_->unselected();
    tracked_ = nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracked_ || !enabled_ || !isShown()) return false;
    MenuItem* item = itemForTouch(touch.getLocation());
    if (!item) return false;
    tracked_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (!isTrackedItemHere()) return;
    bool inside = tracked_->containsWorldPoint(touch.getLocation());
    if (inside != tracked_->isSelected()) inside ? tracked_->selected() : tracked_->unselected();
}

void Menu::onTouchEnded(const Touch& touch) {
    Ptr<Menu> keep(this);  // the item's callback may remove the menu
    Ptr<MenuItem> item = tracked_;
    bool here = isTrackedItemHere();
    stopTracking();
    if (here && item->isEnabled() && item->containsWorldPoint(touch.getLocation())) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    stopTracking();
}

}  // namespace engine
