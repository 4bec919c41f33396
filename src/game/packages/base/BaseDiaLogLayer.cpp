#include "game/packages/base/BaseDiaLogLayer.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"

namespace game {

BaseDiaLogLayer::BaseDiaLogLayer() : BaseScreenLayer({0, 0, 0, 100}, "", true) {}

bool BaseDiaLogLayer::onTouchBegan(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchBegan");
    return true;
}

void BaseDiaLogLayer::onTouchMoved(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchMove");
}

void BaseDiaLogLayer::onTouchEnded(const engine::Touch&) {
    engine::Log::line("DialogLayer onTouchEnd");
}

void BaseDiaLogLayer::onEnter() {
    enterScene();
    auto listener = createTouchForwarder(true);
    m_touchListener = listener;
    addEventListener(listener);
    onEnterFinish();
}

void BaseDiaLogLayer::onExit() {
    removeBindings();
    if (m_touchListener) {
        removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
    onExitFinish();
    leaveScene();
}

}  // namespace game
