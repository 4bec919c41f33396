#include "game/ui/BaseDialogLayer.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"

namespace game {

BaseDialogLayer::BaseDialogLayer() : BaseScreenLayer({0, 0, 0, 100}, "", true) {}

bool BaseDialogLayer::onTouchBegan(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchBegan");
    return true;
}

void BaseDialogLayer::onTouchMoved(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchMove");
}

void BaseDialogLayer::onTouchEnded(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchEnd");
}

void BaseDialogLayer::onEnter() {
    enterScene();
    auto listener = createTouchForwarder(true);
    m_touchListener = listener;
    addEventListener(listener);
    onEnterFinish();
}

void BaseDialogLayer::onExit() {
    removeBindings();
    if (m_touchListener) {
        removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
    onExitFinish();
    leaveScene();
}

}  // namespace game
