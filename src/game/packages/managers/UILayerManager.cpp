#include "game/packages/managers/UILayerManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "game/app/views/widgets/TouchLayer.h"
#include "game/packages/base/BaseScreenLayer.h"
#include "game/packages/base/PopWinUiManager.h"
#include "game/packages/managers/SchedulerManager.h"

namespace game {

namespace {

BaseScreenLayer* asScreen(engine::Node* layer) {
    return dynamic_cast<BaseScreenLayer*>(layer);
}

bool isDialog(engine::Node* layer) {
    BaseScreenLayer* screen = asScreen(layer);
    return screen && screen->isDialogLayer;
}

}  // namespace

UILayerManager& UILayerManager::instance() {
    static UILayerManager manager;
    return manager;
}

void UILayerManager::setRootNode(engine::Node* root) {
    rootNode = root;
}

void UILayerManager::pushLayer(engine::Ptr<engine::Node> layer, LAYER_ACTION_TYPE kind) {
    if (!layer) return;
    for (auto& listed : layerList) engine::Log::print("layerName ", listed->getName());
    engine::Log::print("UILayerManager:pushLayer layerNode ", layer->getName());
    if (rootNode) rootNode->addChild(layer, 0);
    layerList.push_back(layer);
    runLayerTransform(layer, Direction::PUSH, kind, [this] { showRecentLayer(false); });
}

void UILayerManager::popLayer(LAYER_ACTION_TYPE kind, bool refresh) {
    if (layerList.empty()) return;
    engine::Ptr<engine::Node> layer = layerList.back();
    engine::Log::print("UILayerManager:popLayer layerNode ", layer->getName());
    runLayerTransform(layer, Direction::POP, kind, [this, layer, refresh] {
        removeLayerWithLayerNode(layer, true);
        showRecentLayer(refresh);
    });
}

void UILayerManager::popTargetLayer(engine::Node* layer, LAYER_ACTION_TYPE kind, bool refresh) {
    if (!layer) return;
    engine::Ptr<engine::Node> keep(layer);
    runLayerTransform(layer, Direction::POP, kind, [this, keep, refresh] {
        for (engine::Node* member : getTargetLayerInfoVec(keep)) removeLayerWithLayerNode(member, true);
        showRecentLayer(refresh);
    });
}

void UILayerManager::removeLayerWithLayerNode(engine::Node* layer, bool flag) {
    if (!flag) return;
    auto it = std::find(layerList.begin(), layerList.end(), layer);
    if (it == layerList.end()) return;
    engine::Ptr<engine::Node> keep = *it;
    layerList.erase(it);
    keep->removeFromParent();
}

void UILayerManager::removeAllLayer(bool detach) {
    auto layers = std::move(layerList);
    layerList.clear();
    if (!detach) return;
    for (auto& layer : layers) layer->removeFromParent();
}

bool UILayerManager::isHaveTargetLayer(engine::Node* layer) const {
    return std::find(layerList.begin(), layerList.end(), layer) != layerList.end();
}

bool UILayerManager::isHaveTargetLayerName(const std::string& name) const {
    return std::any_of(layerList.begin(), layerList.end(), [&](auto& l) { return l->getName() == name; });
}

engine::Node* UILayerManager::getRecentLayer() const {
    return layerList.empty() ? nullptr : layerList.back().get();
}

std::vector<engine::Node*> UILayerManager::getBaseLayerVec() const {
    std::vector<engine::Node*> screens;
    for (auto& layer : layerList) {
        BaseScreenLayer* screen = asScreen(layer);
        if (screen && !screen->isDialogLayer) screens.push_back(layer);
    }
    return screens;
}

std::vector<engine::Node*> UILayerManager::getTargetLayerInfoVec(engine::Node* layer) const {
    auto it = std::find(layerList.begin(), layerList.end(), layer);
    if (it == layerList.end()) return {};
    std::vector<engine::Node*> group{layer};
    if (isDialog(layer)) return group;
    for (++it; it != layerList.end() && isDialog(*it); ++it) group.push_back(*it);
    return group;
}

void UILayerManager::showRecentLayer(bool refresh) {
    bool dialogShown = false, screenShown = false;
    // A refresh may change the list: walk a copy.
    auto layers = layerList;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        engine::Node* layer = *it;
        bool& shown = isDialog(layer) ? dialogShown : screenShown;
        auto& registry = SchedulerManager::instance();
        if (shown) {
            layer->setVisible(false);
            registry.pauseSchedulerWithNode(layer);
            continue;
        }
        shown = true;
        layer->setVisible(true);
        if (refresh)
            if (BaseScreenLayer* screen = asScreen(layer)) screen->refresh();
        registry.resumeSchedulerWithNode(layer);
    }
}

void UILayerManager::runLayerTransform(engine::Node* layer, Direction direction, LAYER_ACTION_TYPE kind,
                                       std::function<void()> done) {
    (void)layer;
    (void)direction;
    (void)kind;
    done();
}

void UILayerManager::showTouchNode(std::optional<float> seconds) {
    presentTouchNode(TouchLayer::create(), seconds);
}

void UILayerManager::showLoading(std::optional<float> seconds) {
    presentTouchNode(TouchLayer::create(), seconds);
}

void UILayerManager::presentTouchNode(engine::Ptr<PopWinLayer> node, std::optional<float> seconds) {
    removeTouchNode();
    touchNode = node;
    // A refused mask stays the touch node unattached: it blocks nothing, and its timer never runs.
    PopWinUiManager::getInstance().popWin(node);
    if (seconds && *seconds >= 0) node->scheduleOnce([this] { removeTouchNode(); }, *seconds);
}

void UILayerManager::removeTouchNode() {
    if (!touchNode) return;
    engine::Ptr<engine::Node> node = std::move(touchNode);
    touchNode = nullptr;
    node->stopAllActions();
    node->removeFromParent();
}

void UILayerManager::reset() {
    layerList.clear();
    rootNode = nullptr;
    touchNode = nullptr;
}

}  // namespace game
