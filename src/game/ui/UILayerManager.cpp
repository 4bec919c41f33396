#include "game/ui/UILayerManager.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"
#include "game/GameConfig.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TouchLayer.h"

namespace game {

namespace {

BaseScreenLayer* asScreen(engine::Node* layer) {
    return dynamic_cast<BaseScreenLayer*>(layer);
}

bool isDialog(engine::Node* layer) {
    BaseScreenLayer* screen = asScreen(layer);
    return screen && screen->isDialogLayer;
}

// A node is marked while its transition animation runs: the animation carries this tag.
constexpr int kTransitionTag = 0x5C3E;
constexpr float kTransitionSeconds = 1;
constexpr float kScaleTail = 0.25f;
constexpr float kMaskSeconds = 1;

bool isSlide(LAYER_ACTION_TYPE kind) {
    return kind >= LAYER_ACTION_TYPE::ACTION_LEFT_TO_RIGHT && kind <= LAYER_ACTION_TYPE::ACTION_BOTTOM_TO_TOP;
}

bool isScale(LAYER_ACTION_TYPE kind) {
    return kind == LAYER_ACTION_TYPE::ACTION_SCALE_SMALL_TO_BIG ||
           kind == LAYER_ACTION_TYPE::ACTION_SCALE_BIG_TO_SMALL;
}

// Where an incoming node starts, relative to where it ends; an outgoing node ends the other way.
engine::Vec2 slideOffset(LAYER_ACTION_TYPE kind) {
    engine::Size win = engine::Director::getInstance().getWinSize();
    switch (kind) {
        case LAYER_ACTION_TYPE::ACTION_RIGHT_TO_LEFT:
            return {win.width, 0};
        case LAYER_ACTION_TYPE::ACTION_LEFT_TO_RIGHT:
            return {-win.width, 0};
        case LAYER_ACTION_TYPE::ACTION_TOP_TO_BOTTOM:
            return {0, win.height};
        case LAYER_ACTION_TYPE::ACTION_BOTTOM_TO_TOP:
            return {0, -win.height};
        default:
            return {};
    }
}

void runMarked(engine::Node* node, engine::Ptr<engine::FiniteTimeAction> animation) {
    animation->setTag(kTransitionTag);
    node->runAction(animation);
}

}  // namespace

UILayerManager& UILayerManager::instance() {
    static UILayerManager manager;
    return manager;
}

void UILayerManager::setRootNode(engine::Node* root) {
    rootNode = root;
}

void UILayerManager::pushLayer(engine::Ptr<engine::Node> layer, LAYER_ACTION_TYPE kind) {
    if (!layer) return;
    for (auto& listed : layerList) engine::Log::print("layerName ", listed->getName());
    engine::Log::print("UILayerManager:pushLayer layerNode ", layer->getName());
    if (rootNode) rootNode->addChild(layer, 0);
    layerList.push_back(layer);
    runLayerTransform(layer, Direction::PUSH, kind, [this] { showRecentLayer(false); });
}

void UILayerManager::popLayer(LAYER_ACTION_TYPE kind, bool refresh) {
    if (layerList.empty()) return;
    engine::Ptr<engine::Node> layer = layerList.back();
    engine::Log::print("UILayerManager:popLayer layerNode ", layer->getName());
    runLayerTransform(layer, Direction::POP, kind, [this, layer, refresh] {
        removeLayerWithLayerNode(layer, true);
        showRecentLayer(refresh);
    });
}

void UILayerManager::popTargetLayer(engine::Node* layer, LAYER_ACTION_TYPE kind, bool refresh) {
    if (!isHaveTargetLayer(layer)) return;
    engine::Ptr<engine::Node> keep(layer);
    runLayerTransform(layer, Direction::POP, kind, [this, keep, refresh] {
        for (engine::Node* member : getTargetLayerInfoVec(keep)) removeLayerWithLayerNode(member, true);
        showRecentLayer(refresh);
    });
}

void UILayerManager::removeLayerWithLayerNode(engine::Node* layer, bool flag) {
    if (!flag) return;
    auto it = std::find(layerList.begin(), layerList.end(), layer);
    if (it == layerList.end()) return;
    engine::Ptr<engine::Node> keep = *it;
    layerList.erase(it);
    keep->removeFromParent();
}

void UILayerManager::removeAllLayer(bool detach) {
    auto layers = std::move(layerList);
    layerList.clear();
    if (!detach) return;
    for (auto& layer : layers) layer->removeFromParent();
}

bool UILayerManager::isHaveTargetLayer(engine::Node* layer) const {
    return std::find(layerList.begin(), layerList.end(), layer) != layerList.end();
}

bool UILayerManager::isHaveTargetLayerName(const std::string& name) const {
    return std::any_of(layerList.begin(), layerList.end(), [&](auto& l) { return l->getName() == name; });
}

engine::Node* UILayerManager::getRecentLayer() const {
    return layerList.empty() ? nullptr : layerList.back().get();
}

std::vector<engine::Node*> UILayerManager::getBaseLayerVec() const {
    std::vector<engine::Node*> screens;
    for (auto& layer : layerList) {
        BaseScreenLayer* screen = asScreen(layer);
        if (screen && !screen->isDialogLayer) screens.push_back(layer);
    }
    return screens;
}

std::vector<engine::Node*> UILayerManager::getTargetLayerInfoVec(engine::Node* layer) const {
    auto it = std::find(layerList.begin(), layerList.end(), layer);
    if (it == layerList.end()) return {};
    std::vector<engine::Node*> group{layer};
    if (isDialog(layer)) return group;
    for (++it; it != layerList.end() && isDialog(*it); ++it) group.push_back(*it);
    return group;
}

void UILayerManager::showRecentLayer(bool refresh) {
    bool dialogShown = false, screenShown = false;
    // A refresh may change the list: walk a copy.
    auto layers = layerList;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        engine::Node* layer = *it;
        bool& shown = isDialog(layer) ? dialogShown : screenShown;
        auto& registry = SchedulerManager::instance();
        if (shown) {
            layer->setVisible(false);
            registry.pauseSchedulerWithNode(layer);
            continue;
        }
        shown = true;
        layer->setVisible(true);
        if (refresh)
            if (BaseScreenLayer* screen = asScreen(layer)) screen->refresh();
        registry.resumeSchedulerWithNode(layer);
    }
}

bool UILayerManager::isPushOrPop(const engine::Node* node) {
    return node && node->getActionByTag(kTransitionTag) != nullptr;
}

void UILayerManager::runLayerTransform(engine::Node* layer, Direction direction, LAYER_ACTION_TYPE kind,
                                       std::function<void()> done) {
    if (kind == LAYER_ACTION_TYPE::ACTION_NONE || !rootNode) {
        done();
        return;
    }
    std::vector<engine::Node*> screens = getBaseLayerVec();
    engine::Node* top = screens.empty() ? nullptr : screens.back();
    engine::Node* second = screens.size() < 2 ? nullptr : screens[screens.size() - 2];
    BaseScreenLayer* screen = asScreen(layer);
    if (screen && !screen->isDialogLayer) {
        // A slide needs a partner; without one the change happens at once, unanimated.
        if (!second) return done();
        if (direction == Direction::PUSH)
            runBaseTransform(layer, second, kind, std::move(done));
        else
            runBaseTransform(second, layer, kind, std::move(done));
    } else {
        if (!top) return done();
        runDialogTransfrom(layer, top, direction, kind, std::move(done));
    }
}

void UILayerManager::runBaseTransform(engine::Node* incoming, engine::Node* outgoing, LAYER_ACTION_TYPE kind,
                                      std::function<void()> done) {
    if (isPushOrPop(incoming) || isPushOrPop(outgoing)) return;
    incoming->setPosition(0, 0);
    outgoing->setPosition(0, 0);
    showTouchNode(kMaskSeconds);
    float duration = 0;
    if (isSlide(kind)) {
        duration = kTransitionSeconds;
        moveAction(kind, incoming, outgoing, duration);
    }
    finishAfter(duration, std::move(done));
}

void UILayerManager::runDialogTransfrom(engine::Node* dialog, engine::Node* screen, Direction direction,
                                        LAYER_ACTION_TYPE kind, std::function<void()> done) {
    if (isPushOrPop(dialog) || isPushOrPop(screen)) return;
    BaseScreenLayer* layer = asScreen(dialog);
    engine::Node* node = layer && layer->m_background ? layer->m_background.get() : dialog;
    if (isPushOrPop(node)) return;
    showTouchNode(kMaskSeconds);
    float duration = 0;
    if (isScale(kind)) {
        duration = kTransitionSeconds;
        scaleAction(kind, node, duration);
    } else if (isSlide(kind)) {
        duration = kTransitionSeconds;
        if (direction == Direction::PUSH)
            moveAction(kind, node, nullptr, duration);
        else
            moveAction(kind, nullptr, node, duration);
    }
    finishAfter(duration, std::move(done));
}

void UILayerManager::finishAfter(float seconds, std::function<void()> done) {
    rootNode->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(done))}));
}

void UILayerManager::scaleAction(LAYER_ACTION_TYPE kind, engine::Node* node, float duration) {
    using namespace engine;
    bool grow = kind == LAYER_ACTION_TYPE::ACTION_SCALE_SMALL_TO_BIG;
    node->setScale(grow ? 0 : 1);
    Ptr<FiniteTimeAction> scale;
    if (grow)
        scale = EaseBackOut::create(ScaleTo::create(duration, 1));
    else
        scale = EaseBackIn::create(ScaleTo::create(duration - kScaleTail, 0));
    runMarked(node, Sequence::create({Show::create(), scale, DelayTime::create(kScaleTail)}));
}

void UILayerManager::moveAction(LAYER_ACTION_TYPE kind, engine::Node* incoming, engine::Node* outgoing,
                                float duration) {
    using namespace engine;
    Node* lead = incoming ? incoming : outgoing;
    Vec2 home = lead->getPosition();
    Vec2 offset = slideOffset(kind);
    lead->runAction(Sequence::create({DelayTime::create(duration / 2), CallFunc::create([] {
                                          SoundManager::instance().playEffect(
                                              std::string(GameConfig::RES_PACKAGEPATH_::RES_MUSIC_) +
                                              "switchLayer.mp3");
                                      })}));
    if (incoming)
        runMarked(incoming, Sequence::create({Hide::create(), Place::create(home + offset), Show::create(),
                                              EaseExponentialInOut::create(MoveTo::create(duration, home)),
                                              Place::create(home)}));
    if (outgoing)
        runMarked(outgoing,
                  Sequence::create({Show::create(),
                                    EaseExponentialInOut::create(MoveTo::create(duration, home - offset)),
                                    Hide::create(), Place::create(home)}));
}

void UILayerManager::showTouchNode(std::optional<float> seconds) {
    presentTouchNode(TouchLayer::create(), seconds);
}

void UILayerManager::showLoading(std::optional<float> seconds) {
    auto overlay = screenMakers().transition({}, {}, false);
    // Shown as the touch mask, it holds off other popups and the back key as the mask does: closed
    // early, it would let the child start another move for the pending change to land on.
    overlay->setTable(PopWinUiManager::Dialog_PermissionHigh);
    presentTouchNode(overlay, seconds);
}

void UILayerManager::presentTouchNode(engine::Ptr<PopWinLayer> node, std::optional<float> seconds) {
    removeTouchNode();
    touchNode = node;
    // A refused mask stays the touch node unattached: it blocks nothing and needs no delay.
    if (PopWinUiManager::getInstance().popWin(node) && seconds && *seconds >= 0)
        node->runAction(engine::Sequence::create(
            {engine::DelayTime::create(*seconds), engine::CallFunc::create([this] { removeTouchNode(); })}));
}

void UILayerManager::removeTouchNode() {
    if (!touchNode) return;
    engine::Ptr<engine::Node> node = std::move(touchNode);
    touchNode = nullptr;
    node->stopAllActions();
    node->removeFromParent();
}

void UILayerManager::reset() {
    layerList.clear();
    rootNode = nullptr;
    touchNode = nullptr;
}

}  // namespace game
