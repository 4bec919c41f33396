#include "game/packages/base/BaseScreenLayer.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UIEventManager.h"

namespace game {

namespace {
constexpr float kTouchSetUpDelay = 0.1f;

engine::Ptr<engine::Node> fitNode(engine::Size size, engine::Vec2 anchor, engine::Vec2 position) {
    auto node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setScale(engine::Director::getInstance().getWinSize().width / 1024);
    return node;
}
}  // namespace

BaseScreenLayer::BaseScreenLayer(engine::Color4B color, const std::string& bgFile, bool tickFlag,
                                 bool touchFlag, std::function<void()> backFunc)
    : engine::LayerColor(color), m_tickFlag(tickFlag) {
    (void)bgFile;
    (void)backFunc;
    engine::Size win = getContentSize();
    m_top = fitNode({1024, 192}, {0.5f, 1}, {win.width / 2, win.height});
    m_bottom = fitNode({1024, 192}, {0.5f, 0}, {win.width / 2, 0});
    m_mid = fitNode({1024, 768}, {0.5f, 0.5f}, {win.width / 2, win.height / 2});
    addChild(m_top, zorder_top);
    addChild(m_bottom, zorder_bottom);
    addChild(m_mid, zorder_mid);
    if (touchFlag) {
        scheduleOnce([this] { addEventListener(createTouchForwarder(false)); }, kTouchSetUpDelay);
    }
}

BaseScreenLayer::~BaseScreenLayer() = default;

void BaseScreenLayer::refresh() {
    if (m_background) m_background->removeAllChildren();
    if (m_background_base) m_background_base->removeAllChildren();
    for (auto& anchor : {m_top, m_mid, m_bottom}) anchor->removeAllChildren();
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

engine::Ptr<engine::EventListenerTouchOneByOne> BaseScreenLayer::createTouchForwarder(bool swallow) {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](const engine::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const engine::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const engine::Touch& t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](const engine::Touch& t) { onTouchCancelled(t); };
    return listener;
}

void BaseScreenLayer::removeBindings() {
    GBEventManager::instance().removeGBEventWithLayer(this);
    UIEventManager::instance().removeUIEventWithLayer(this);
    SchedulerManager::instance().unscheduleWithNode(this);
}

}  // namespace game
