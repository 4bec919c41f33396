#pragma once

#include "engine/nodes/MenuItem.h"

namespace engine {

// A menu item shown by pictures: the normal one, the selected one while a finger is down on it and
// the disabled one while it is disabled; either of the last two may be missing, and the normal
// picture stands in. The item is as large as the normal picture. The pictures are placed by their
// bottom-left corner at the position they carry, so an enlarged copy can be shifted to stay centred.
class MenuItemSprite : public MenuItem {
  public:
    static Ptr<MenuItemSprite> create(Ptr<Node> normal, Ptr<Node> selected = nullptr,
                                      Ptr<Node> disabled = nullptr, Callback callback = nullptr);

    void setNormalImage(Ptr<Node> image);
    void setSelectedImage(Ptr<Node> image);
    void setDisabledImage(Ptr<Node> image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replaceImage(Ptr<Node>& slot, Ptr<Node> image);
    void updateImagesVisibility();

    Ptr<Node> normal_, selected_, disabled_;
};

}  // namespace engine
