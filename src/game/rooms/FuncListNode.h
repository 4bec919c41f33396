#pragma once

#include <array>
#include <string>

#include "engine/nodes/Menu.h"
#include "engine/nodes/Node.h"

namespace game {

// The folding cluster of buttons in the top left corner of the rooms and the choose screen: folded it
// shows a settings button, unfolded the ways home, back, to the choose screen and to the other rooms.
class FuncListNode : public engine::Node {
  public:
    // Care games fold the list by passing CLOSE.
    enum class ListState { CLOSE = 1, OPEN = 2 };
    struct Params {
        std::string areaType;  // the kind of its screen (E_AREA_TYPE)
        engine::Node* tarLayer = nullptr;
    };
    static constexpr size_t kPlaces = 5;
    // Where its screens put it on their top anchor: near the top left corner.
    static constexpr engine::Vec2 kScreenPosition{80, 192 - 80};
    // kScreenPosition kept at its distance from the window's left and top edges (GameTools::leftEdge).
    static engine::Vec2 screenPosition();

    static engine::Ptr<FuncListNode> create(const Params& params) {
        return engine::make<FuncListNode>(params);
    }
    explicit FuncListNode(const Params& params);

    // CLOSE shows the settings button of the folded list, OPEN the one of the unfolded list.
    void changeSetBtnState(ListState state);
    // Moves the buttons out to their places and shows them, or hides them back under the settings.
    void setBtnListMoveEffect(ListState state);

    void clickHome();
    void clickBack();
    void clickChoose();
    void clickBathRoom();
    void clickYardRoom();
    void clickParlourRoom();

    std::string areaType;
    engine::Node* tarLayer;  // the screen, which owns the list
    // The rest are owned by the tree: every button sits in `menu`.
    engine::Node* menu = nullptr;
    struct {
        engine::Menu* closeBtn = nullptr;
        engine::Menu* openBtn = nullptr;
    } setBtnList;
    // By place 1 to 5; empty where the screen has no button.
    std::array<engine::Menu*, kPlaces> btnList{};

  private:
    void fold();
    // The sound of every choice but home and back, decoded while the list unfolds.
    void readRoomChangeAhead();
    void pushTransition(const std::string& destination, bool isPopLayer = false);
};

}  // namespace game
