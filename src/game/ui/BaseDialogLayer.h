#pragma once

#include "game/ui/BaseScreenLayer.h"

namespace game {

// A black translucent layer over the whole window that swallows every touch while it is in the scene,
// and ticks every frame. Every dialog is built on it.
class BaseDialogLayer : public BaseScreenLayer {
  public:
    BaseDialogLayer();

    bool onTouchBegan(const engine::Touch&) override;
    void onTouchMoved(const engine::Touch&) override;
    void onTouchEnded(const engine::Touch&) override;

    void onEnter() override;
    void onExit() override;

  protected:
    virtual void onEnterFinish() {}
    virtual void onExitFinish() {}
    // The backdrop's own listener: on while in the scene.
    engine::EventListenerTouchOneByOne* touchListener() const { return m_touchListener; }

  private:
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};

}  // namespace game
