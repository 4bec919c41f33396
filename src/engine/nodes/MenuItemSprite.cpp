#include "engine/nodes/MenuItemSprite.h"

namespace engine {

Ptr<MenuItemSprite> MenuItemSprite::create(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled,
                                           Callback callback) {
    auto item = make<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::replaceImage(Ptr<Node>& slot, Ptr<Node> image) {
    if (slot == image) return;
    if (slot) removeChild(slot);
    slot = std::move(image);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        addChild(slot);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Ptr<Node> image) {
    replaceImage(normal_, std::move(image));
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Ptr<Node> image) {
    replaceImage(selected_, std::move(image));
}
void MenuItemSprite::setDisabledImage(Ptr<Node> image) {
    replaceImage(disabled_, std::move(image));
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
