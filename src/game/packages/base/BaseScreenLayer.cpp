#include "game/packages/base/BaseScreenLayer.h"

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"

namespace game {

namespace {
constexpr float kTouchSetUpDelay = 0.1f;
}

BaseScreenLayer::BaseScreenLayer(engine::Color4B color, const std::string& bgFile, bool tickFlag,
                                 bool touchFlag, std::function<void()> backFunc)
    : engine::LayerColor(color), m_tickFlag(tickFlag) {
    (void)bgFile;
    (void)backFunc;
    if (touchFlag) {
        scheduleOnce(
            [this] {
                auto listener = engine::EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
                listener->onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
                listener->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
                listener->onTouchCancelled = [this](const engine::Touch& t) { onTouchCancelled(t); };
                addEventListener(listener);
            },
            kTouchSetUpDelay);
    }
}

BaseScreenLayer::~BaseScreenLayer() = default;

void BaseScreenLayer::refresh() {
    if (m_background) m_background->removeAllChildren();
    if (m_background_base) m_background_base->removeAllChildren();
    initData();
    initLayer();
}

void BaseScreenLayer::onEnter() {
    enterScene();
}

void BaseScreenLayer::onExit() {
    engine::Log::print("self.name ", getName());
    removeBindings();
    leaveScene();
}

void BaseScreenLayer::enterScene() {
    engine::LayerColor::onEnter();
    if (m_tickFlag && !m_tickHandle) m_tickHandle = schedule([this](float dt) { tick(dt); });
}

void BaseScreenLayer::leaveScene() {
    engine::LayerColor::onExit();
    if (m_tickHandle) {
        unschedule(m_tickHandle);
        m_tickHandle = 0;
    }
}

void BaseScreenLayer::removeBindings() {
    GBEventManager::instance().removeGBEventWithLayer(this);
    UIEventManager::instance().removeUIEventWithLayer(this);
    SchedulerManager::instance().unscheduleWithNode(this);
}

}  // namespace game
