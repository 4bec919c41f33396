#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace game {

class PopWinLayer;

// How a push or pop animates. The two scale kinds apply to dialogs only.
enum class LAYER_ACTION_TYPE {
    ACTION_NONE = 0,
    ACTION_LEFT_TO_RIGHT = 1,
    ACTION_RIGHT_TO_LEFT = 2,
    ACTION_TOP_TO_BOTTOM = 3,
    ACTION_BOTTOM_TO_TOP = 4,
    ACTION_SCALE_SMALL_TO_BIG = 5,
    ACTION_SCALE_BIG_TO_SMALL = 6,
};

// The game's one screen stack. It attaches full screens and dialogs to the root, keeps only the topmost
// full screen and the topmost dialog visible, refreshes what a pop uncovers, and owns the one touch
// mask. Popups presented by PopWinUiManager are not members.
//
// A layer that is not a BaseScreenLayer (the launch screen) has no dialog flag: it counts as a full
// screen for visibility, is left out of getBaseLayerVec, and animates like a dialog.
class UILayerManager {
  public:
    enum class Direction { PUSH = 1, POP = 2 };

    static UILayerManager& instance();

    void setRootNode(engine::Node* root);
    engine::Node* getRootNode() const { return rootNode; }

    // Attaches and appends the layer, runs the transition, then shows the top layers without refreshing.
    void pushLayer(engine::Ptr<engine::Node> layer, LAYER_ACTION_TYPE kind = LAYER_ACTION_TYPE::ACTION_NONE);
    // Removes the top layer after its transition; the layers it uncovers are refreshed unless
    // `refresh` is false. An empty stack is left alone.
    void popLayer(LAYER_ACTION_TYPE kind = LAYER_ACTION_TYPE::ACTION_NONE, bool refresh = true);
    // Removes the layer's group (a full screen takes the dialogs stacked directly on it along). A layer
    // that is not listed is left alone.
    void popTargetLayer(engine::Node* layer, LAYER_ACTION_TYPE kind = LAYER_ACTION_TYPE::ACTION_NONE,
                        bool refresh = true);
    void removeLayerWithLayerNode(engine::Node* layer, bool flag);
    // Empties the list; with `detach` the layers also leave the root.
    void removeAllLayer(bool detach);

    bool isHaveTargetLayer(engine::Node* layer) const;
    bool isHaveTargetLayerName(const std::string& name) const;
    engine::Node* getRecentLayer() const;
    const std::vector<engine::Ptr<engine::Node>>& getLayerList() const { return layerList; }
    std::vector<engine::Node*> getBaseLayerVec() const;
    std::vector<engine::Node*> getTargetLayerInfoVec(engine::Node* layer) const;
    // Walks the list from the top: the first dialog and the first other layer are shown (and refreshed
    // unless `refresh` is false), every other layer is hidden.
    void showRecentLayer(bool refresh);

    // Replaces any mask at once. With seconds (not negative) it removes itself after them.
    void showTouchNode(std::optional<float> seconds = std::nullopt);
    // The loading overlay: the transition's running dog without a destination, swallowing touches.
    void showLoading(std::optional<float> seconds = std::nullopt);
    void removeTouchNode();
    engine::Node* getTouchNode() const { return touchNode; }

    // Forgets the stack, the root and the mask: a fresh manager for the next run.
    void reset();

    // Whether a transition is moving the node now. A transition that finds its layers (or the dialog's
    // animated node) moving is dropped whole: no mask, no animation, no completion.
    static bool isPushOrPop(const engine::Node* node);

  private:
    UILayerManager() = default;
    void presentTouchNode(engine::Ptr<PopWinLayer> node, std::optional<float> seconds);
    // Animates a push or pop, then runs `done` from the root node (at once for ACTION_NONE).
    void runLayerTransform(engine::Node* layer, Direction direction, LAYER_ACTION_TYPE kind,
                           std::function<void()> done);
    void runBaseTransform(engine::Node* incoming, engine::Node* outgoing, LAYER_ACTION_TYPE kind,
                          std::function<void()> done);
    void runDialogTransfrom(engine::Node* dialog, engine::Node* screen, Direction direction,
                            LAYER_ACTION_TYPE kind, std::function<void()> done);
    void finishAfter(float seconds, std::function<void()> done);
    void scaleAction(LAYER_ACTION_TYPE kind, engine::Node* node, float duration);
    // Either node may be absent.
    void moveAction(LAYER_ACTION_TYPE kind, engine::Node* incoming, engine::Node* outgoing, float duration);

    std::vector<engine::Ptr<engine::Node>> layerList;
    engine::Ptr<engine::Node> rootNode;
    engine::Ptr<engine::Node> touchNode;
};

}  // namespace game
