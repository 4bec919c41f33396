#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

Ptr<MenuItem> MenuItem::create(Callback callback) {
    auto item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the item or replace its own callback.
    Ptr<MenuItem> keep(this);
    Callback callback = callback_;
    callback(this);
}

}  // namespace engine
