#include "game/ui/BaseScreenLayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/UIEventManager.h"

namespace game {

namespace {
constexpr float kTouchSetUpDelay = 0.1f;
}  // namespace

BaseScreenLayer::BaseScreenLayer(engine::Color4B color, const std::string& bgFile, bool tickFlag,
                                 bool touchFlag, std::function<void()> backFunc)
    : engine::LayerColor(color), m_tickFlag(tickFlag) {
    auto& tools = GameTools::getInstance();
    const engine::Size win = tools.winSize;
    if (!bgFile.empty()) {
        auto background = engine::Sprite::create(bgFile);
        background->setPosition(win.width / 2, win.height / 2);
        tools.scaleFullScreen(background);
        addChild(background);
        m_background = m_background_base = background;
    }
    m_top = tools.createFitNode({1024, 192}, {0.5f, 1}, {win.width / 2, win.height}, 0);
    m_bottom = tools.createFitNode({1024, 192}, {0.5f, 0}, {win.width / 2, 0}, 0);
    m_mid = tools.createFitNode({1024, 768}, {0.5f, 0.5f}, {win.width / 2, win.height / 2}, 0);
    addChild(m_top, zorder_top);
    addChild(m_bottom, zorder_bottom);
    addChild(m_mid, zorder_mid);
    if (backFunc && tools.isAndroid()) listenForBackKey(std::move(backFunc));
    if (touchFlag) scheduleOnce([this] { addEventListener(createTouchForwarder(false)); }, kTouchSetUpDelay);
}

void BaseScreenLayer::listenForBackKey(std::function<void()> backFunc) {
    auto keys = engine::EventListenerKeyboard::create();
    // Every screen with a back function asks the presenter; only the visible one acts on the answer.
    keys->onKeyReleased = [this, backFunc = std::move(backFunc)](engine::KeyCode key) {
        if (key != engine::KeyCode::Back) return;
        if (PopWinUiManager::getInstance().removeDialogFromFront() && isVisible()) backFunc();
    };
    addEventListener(keys);
}

void BaseScreenLayer::fitAnchorsInWindow() {
    auto& tools = GameTools::getInstance();
    for (auto& anchor : {m_top, m_mid, m_bottom}) {
        tools.scaleFitInScreen(anchor.get());
        // No wider than 16:9: on a phone's window the columns would drift apart, leaving a hole between.
        const float width = std::min(tools.winSize.width / anchor->getScale(),
                                     GameTools::designHeight * GameTools::widestCover);
        anchor->setContentSize({width, anchor->getContentSize().height});
    }
}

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
    // A tick may drop the last hold on its screen (a popup that closes itself): keep it until it returns.
    if (m_tickFlag && !m_tickHandle)
        m_tickHandle = schedule([this](float dt) {
            engine::Ptr<BaseScreenLayer> keep(this);
            tick(dt);
        });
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
