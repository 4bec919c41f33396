/*
 * Builds a popup's panel from its parameters and runs its entrance and its closing. The close
 * button, a touch and the auto-close timer all end in PopBack, which chooses between leaving at
 * once, leaving through the screen stack and shrinking first. The actions running on the panel
 * double as the "busy" state: while there are some, an ordinary PopBack does nothing.
 */
#include "game/ui/PopWinLayer.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "game/ui/GameTools.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {
constexpr int kPanelZOrder = 10;
constexpr float kPanelSeconds = 0.5f;
constexpr const char* kTitleFont = "Arial-BoldMT";
constexpr float kTitleSize = 42;
constexpr const char* kCloseButton = "images/commonRes/closeBtn.png";
constexpr float kPopCloseScale = 1.1f;
}  // namespace

PopWinLayer::PopWinLayer(const PopWinParams& params) : BasePopWinLayer(params.type), m_params(params) {
    isDialogLayer = true;
    popwinBg = params.bgFile.empty() ? engine::Sprite::create() : engine::Sprite::create(params.bgFile);
    if (params.fitInWindow) fitAnchorsInWindow();
    const engine::Size mid = getMid()->getContentSize();
    popwinBg->setPosition(mid.width / 2, mid.height / 2);
    getMid()->addChild(popwinBg, kPanelZOrder);
    // Without a picture the panel's size is 0, so the title and the close button are then placed
    // relative to its origin alone.
    engine::Size panel = popwinBg->getContentSize();
    if (!params.title.empty()) {
        auto title = engine::Label::createWithSystemFont(params.title, kTitleFont, kTitleSize);
        title->setAnchorPoint({0.5f, 1});
        title->setPosition(panel.width / 2, panel.height - 6);
        popwinBg->addChild(title);
    }
    menu = engine::Menu::create();
    menu->setPosition(0, 0);
    popwinBg->addChild(menu);
    if (params.isClose) {
        closeItem = GameTools::getInstance().createSpriteItem(kCloseButton, kPopCloseScale,
                                                              [this](engine::MenuItem*) { PopBack(); });
        // The anchor is the button's top right corner: on an 800 by 600 panel that corner lies at
        // (755, 530).
        closeItem->setAnchorPoint({1, 1});
        closeItem->setPosition(panel.width - 45, panel.height - 70);
        menu->addChild(closeItem);
    }
}

void PopWinLayer::scaleIn(float targetScale) {
    // The scale starts at 0 so that the panel grows from nothing; the back ease carries it a
    // little past `targetScale` before it rests there.
    popwinBg->setScale(0);
    popwinBg->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kPanelSeconds, targetScale)));
}

void PopWinLayer::PopBack(bool isQuickDestroy) {
    engine::Log::print("opWinLayer:PopBack. isQuickDestroy== ", isQuickDestroy ? "true" : "false");
    // This also keeps a second tap during the shrink from starting another one, so `destroy` is
    // queued once.
    if (popwinBg->getNumberOfRunningActions() > 0 && !isQuickDestroy) return;
    auto& stack = UILayerManager::instance();
    bool stacked = stack.isHaveTargetLayer(this);
    // A quick close, a popup without a tag and the reckonTime popup go without the shrink.
    if (isQuickDestroy || m_params.tag.empty() || m_params.tag == PopWinDomain_Tag::PopWinTag_reckonTime_) {
        if (stacked)
            stack.popTargetLayer(this);
        else
            destroy();
    } else if (stacked) {
        stack.popTargetLayer(this, LAYER_ACTION_TYPE::ACTION_SCALE_BIG_TO_SMALL);
    } else {
        // The panel is a child of this popup: removing the popup stops the shrink with it.
        popwinBg->runAction(
            engine::Sequence::create({engine::EaseBackIn::create(engine::ScaleTo::create(kPanelSeconds, 0)),
                                      engine::CallFunc::create([this] { destroy(); })}));
    }
}

bool PopWinLayer::onTouchBegan(const engine::Touch&) {
    if (m_params.isTouchClose) PopBack();
    return true;
}

void PopWinLayer::tick(float elapsed) {
    timer += elapsed;
    if (m_params.closeTime && timer >= *m_params.closeTime) {
        PopBack();
        timer = 0;
    }
}

// The hook comes last, so a concrete popup can override the opacity and the touch setting made
// here.
void PopWinLayer::onEnterFinish() {
    setOpacity(m_params.opacity);
    touchListener()->setEnabled(!m_params.isCannotTouch);
    enterFunc();
}

void PopWinLayer::onExitFinish() {
    removeToManager();
    exitFunc();
}

}  // namespace game
