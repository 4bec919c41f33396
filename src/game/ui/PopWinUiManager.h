#pragma once

#include "engine/nodes/Layer.h"
#include "game/ui/BasePopWinLayer.h"

namespace game {

class PopWinLayer;

// Presents popups above every screen of the stack. While a high-permission popup (the exit
// confirmation, the touch mask) is registered, nothing else is presented and the back key closes
// nothing.
class PopWinUiManager : public engine::Layer {
  public:
    // Presented popups, in order of presentation.
    static inline PopWinList Dialog_PermissionHigh;
    static inline PopWinList Dialog_PermissionLow;
    // Server popups waiting for the low list to empty.
    static inline PopWinList Dialog_Cached;

    // Made and started on first use, and attached to the running scene whenever it is not in it.
    static PopWinUiManager& getInstance();
    // Drops the presenter and empties the lists: a fresh start for the next run.
    static void reset();

    PopWinUiManager();

    // Attaches the popup to `parent` (else the running scene) at its kind's z-order and grows its panel
    // to `targetScale`. False, attaching nothing, while a high-permission popup is registered.
    bool popWin(PopWinLayer* popup, engine::Node* parent = nullptr, float targetScale = 1);
    // The back key: true when no popup was open; otherwise closes the front low-permission popup, if
    // any is in the scene, and answers false.
    bool removeDialogFromFront();

    void onEnter() override;

  private:
    // Presents the first queued popup once the low list is empty.
    void presentQueued();

    engine::Scheduler::Handle m_check = 0;
};

}  // namespace game
