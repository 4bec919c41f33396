#include "game/ui/BasePopWinLayer.h"

#include <algorithm>

#include "game/ui/PopWinUiManager.h"

namespace game {

BasePopWinLayer::BasePopWinLayer(PopWinDomain_type type)
    : m_type(type),
      m_ZOrder(PopWinDomain_attribute(type).popWinDialog_ZOrder),
      m_managerTable(type == PopWinDomain_type::PopWinType_warnDialog
                         ? &PopWinUiManager::Dialog_PermissionHigh
                         : &PopWinUiManager::Dialog_PermissionLow) {
    // Queued server popups wait in the queue, which keeps them alive until they are presented.
    if (type == PopWinDomain_type::PopWinType_serverDialog) PopWinUiManager::Dialog_Cached.emplace_back(this);
}

void BasePopWinLayer::insertToManager() {
    m_managerTable->emplace_back(this);
}

void BasePopWinLayer::removeToManager() {
    auto it = std::find(m_managerTable->begin(), m_managerTable->end(), this);
    if (it != m_managerTable->end()) m_managerTable->erase(it);
}

void BasePopWinLayer::destroy() {
    engine::Ptr<BasePopWinLayer> keep(this);
    removeToManager();
    removeFromParentAndCleanup(true);
    std::erase(PopWinUiManager::Dialog_Cached, keep);
}

}  // namespace game
