#include "game/ui/PopWinUiManager.h"

#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "game/ui/PopWinLayer.h"

namespace game {

namespace {
engine::Ptr<PopWinUiManager>& presenter() {
    static engine::Ptr<PopWinUiManager> p;
    return p;
}
}  // namespace

PopWinUiManager& PopWinUiManager::getInstance() {
    auto& p = presenter();
    if (!p) p = engine::make<PopWinUiManager>();
    // Start-up makes the presenter before the game's scene runs: it joins that scene at its first use
    // there, or its per-frame check would never run.
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene && p->getParent() != scene) {
        p->removeFromParentAndCleanup(false);
        scene->addChild(p);
    }
    return *p;
}

void PopWinUiManager::reset() {
    presenter() = nullptr;
    Dialog_PermissionHigh.clear();
    Dialog_PermissionLow.clear();
    Dialog_Cached.clear();
}

PopWinUiManager::PopWinUiManager() = default;

void PopWinUiManager::onEnter() {
    engine::Layer::onEnter();
    // The scene it stood in before may have been cleaned up, and its check with it.
    if (!engine::Director::getInstance().getScheduler().isScheduled(m_check))
        m_check = schedule([this](float) { presentQueued(); });
}

bool PopWinUiManager::popWin(PopWinLayer* popup, engine::Node* parent, float targetScale) {
    if (!popup || !Dialog_PermissionHigh.empty()) return false;
    engine::Ptr<PopWinLayer> keep(popup);
    popup->insertToManager();
    if (!parent) parent = engine::Director::getInstance().getRunningScene();
    if (parent) parent->addChild(keep, popup->getZOrder());
    popup->scaleIn(targetScale);
    return true;
}

bool PopWinUiManager::removeDialogFromFront() {
    if (!Dialog_PermissionHigh.empty()) return false;
    if (Dialog_PermissionLow.empty()) return true;
    auto low = Dialog_PermissionLow;  // PopBack may change the list
    for (auto it = low.rbegin(); it != low.rend(); ++it) {
        if (!(*it)->isRunning()) continue;
        if (auto* popup = dynamic_cast<PopWinLayer*>(it->get())) popup->PopBack();
        break;
    }
    return false;
}

void PopWinUiManager::presentQueued() {
    if (!Dialog_PermissionLow.empty() || Dialog_Cached.empty()) return;
    engine::Ptr<BasePopWinLayer> first = Dialog_Cached.front();
    auto* popup = dynamic_cast<PopWinLayer*>(first.get());
    if (popup && popWin(popup)) std::erase(Dialog_Cached, first);
}

}  // namespace game
