#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

namespace game {

// A window-sized colour layer that every full screen and, through the dialog base, every dialog is
// built on, with an optional background picture stretched over the window. Leaving the scene drops the
// screen's timers and event bindings; `refresh` rebuilds what the screen put on its anchor nodes.
class BaseScreenLayer : public engine::LayerColor {
  public:
    static constexpr int zorder_top = 1001;
    static constexpr int zorder_bottom = 1001;
    static constexpr int zorder_mid = 1000;

    BaseScreenLayer(engine::Color4B color = {255, 255, 255, 0}, const std::string& bgFile = "",
                    bool tickFlag = false, bool touchFlag = false, std::function<void()> backFunc = {});

    // false for full screens; the dialog classes set it.
    bool isDialogLayer = false;
    // The full-window picture, when the screen has one (dialogs animate this node instead of themselves).
    engine::Ptr<engine::Node> m_background;
    engine::Ptr<engine::Node> m_background_base;

    // Anchor nodes carrying design space: 1024 x 192 on the window's top and bottom edges, 1024 x 768
    // on its centre, all scaled by the width scale (no larger than at 16:9; GameTools::sideRoom).
    engine::Node* getTop() const { return m_top; }
    engine::Node* getMid() const { return m_mid; }
    engine::Node* getBottom() const { return m_bottom; }

    // For screens whose whole design height must show (text, controls): the anchors take the fit-in
    // scale and widen to the window's width, up to 16:9, so nothing on them leaves a wide window at the
    // top or bottom, and what is placed against their right edge stays against the window's (or, wider
    // than 16:9, against the right edge of a centred 16:9 area).
    void fitAnchorsInWindow();

    // Clears the background's and the anchor nodes' children, then builds the content again.
    virtual void refresh();
    virtual void initData() {}
    virtual void initLayer() {}
    // Every frame while in the scene, when the tick flag is on.
    virtual void tick(float /*elapsed*/) {}

    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch&) {}
    virtual void onTouchCancelled(const engine::Touch&) {}

    // Screens that extend onEnter call the base first, those that extend onExit call it last.
    void onEnter() override;
    // The default clean-up, then leaveScene().
    void onExit() override;

  protected:
    // Entering and leaving proper: the engine's part and the tick. A screen that replaces the default
    // clean-up of onExit still ends with leaveScene().
    void enterScene();
    void leaveScene();
    // What onExit clears by default: the timers and event bindings of this screen.
    void removeBindings();
    // A single-touch listener that hands the touch to the on-touch operations; not yet attached.
    engine::Ptr<engine::EventListenerTouchOneByOne> createTouchForwarder(bool swallow);

  private:
    // Android only: the back key runs `backFunc` when no popup was open to close instead.
    void listenForBackKey(std::function<void()> backFunc);

    bool m_tickFlag;
    engine::Ptr<engine::Node> m_top, m_mid, m_bottom;
    engine::Scheduler::Handle m_tickHandle = 0;
};

}  // namespace game
