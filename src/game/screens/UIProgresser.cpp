#include "game/screens/UIProgresser.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/GameTools.h"
#include "game/ui/ResManager.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

const std::string kProgresserDir = "images/layer/gameLayer/Common/";
constexpr engine::Vec2 kBottomCentre{0.5f, 0};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kLeftMiddle{0, 0.5f};
constexpr float kEndWait = 0.25f;
constexpr int kFillTag = 1;

// A picture of the scene, placed in the content node; `fromBarLeft` positions count from the bar's
// left end rather than from the centre.
struct Piece {
    const char* file;
    engine::Vec2 anchor;
    bool fromBarLeft;
    engine::Vec2 at;
    std::optional<engine::Vec2> driftTo;  // where it moves during the fill
};

// In drawing order, bottom first; the running dog and the bar go above them.
const std::array<Piece, 7> kScenery{{
    {"spr_tree.png", kBottomCentre, true, {110, 20}, {}},
    {"spr_room.png", kBottomCentre, true, {10, 20}, {}},
    {"spr_underbrush.png", kBottomCentre, true, {110, 0}, {}},
    {"spr_cloudOne.png", kBottomCentre, true, {50, 180}, engine::Vec2{-40, 180}},
    {"spr_cloudTwo.png", kBottomCentre, true, {-40, 150}, engine::Vec2{-90, 150}},
    {"spr_progress_mainbg.png", kCentre, false, {0, 0}, {}},
    {"spr_progress_highlight.png", kCentre, false, {-20, 20}, {}},
}};
constexpr size_t kHouseRow = 1;

constexpr const char* kDogDir = "images/layer/gameLayer/Pet";
constexpr const char* kDogSkeleton = "hsq_qcm";
constexpr const char* kDogRun = "hsq_qcm_run";
constexpr float kDogScale = 0.4f;
constexpr engine::Vec2 kDogStart{220, 50};
constexpr engine::Vec2 kDogEnd{0, 50};

constexpr float kBounceDelay = 1;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceScale = 1.2f;

}  // namespace

UIProgresser::UIProgresser(float curProgress, float tarProgress, const std::string& curLayer,
                           const std::string& addLayer, bool isPopLayer)
    : PopWinLayer({.type = PopWinDomain_type::PopWinType_noticeDialog, .opacity = 100}),
      curProgress(curProgress),
      tarProgress(tarProgress),
      curLayer(curLayer),
      addLayer(addLayer),
      isPopLayer(isPopLayer) {
    setName("UIProgresser");
    auto& tools = GameTools::getInstance();
    auto content = engine::Node::create();
    content->setPosition(tools.winSize.width / 2, tools.winSize.height / 2);
    tools.scaleFitOutScreen(content);
    addChild(content);

    auto barBackground = engine::Sprite::create(kProgresserDir + "spr_progress_bg.png");
    const float barWidth = barBackground->getContentSize().width;
    addScenery(content, barWidth);
    barBackground->setAnchorPoint(kCentre);
    barBackground->setPosition(0, 0);
    content->addChild(barBackground);
    addBar(content, barWidth);
    updateProgress(curProgress, tarProgress);
    // The screen at the end of the bar is read while the bar fills (once the bar holds its own
    // pictures, which reading ahead would otherwise let go).
    if (!addLayer.empty()) ResManager::getInstance().preloadScreen(addLayer);
}

void UIProgresser::addScenery(engine::Node* content, float barWidth) {
    std::vector<engine::Sprite*> pieces;
    for (const Piece& piece : kScenery) {
        const engine::Vec2 origin = piece.fromBarLeft ? engine::Vec2{-barWidth / 2, 0} : engine::Vec2{};
        auto sprite = engine::Sprite::create(kProgresserDir + piece.file);
        sprite->setAnchorPoint(piece.anchor);
        sprite->setPosition(origin + piece.at);
        if (piece.driftTo) sprite->runAction(engine::MoveTo::create(progressTime, origin + *piece.driftTo));
        content->addChild(sprite);
        pieces.push_back(sprite);
    }
    m_house = pieces[kHouseRow];

    auto dog = GameTools::getInstance().createBoneAnimationWithSpine(kDogDir, kDogSkeleton);
    dog->setAnimation(kDogRun, true);
    dog->setScale(kDogScale);
    dog->setPosition(kDogStart);
    content->addChild(dog);
    m_dog = dog;
}

void UIProgresser::addBar(engine::Node* content, float barWidth) {
    auto bar = engine::Node::create();
    bar->setPosition(-barWidth / 2, 0);
    content->addChild(bar);
    auto piece = [&](const char* file) {
        auto sprite = engine::Sprite::create(kProgresserDir + file);
        sprite->setAnchorPoint(kLeftMiddle);
        bar->addChild(sprite);
        return sprite.get();
    };
    m_barLeft = piece("spr_progress_left.png");
    m_barMid = piece("spr_progress_mid.png");
    m_barRight = piece("spr_progress_right.png");
    // Two left-cap widths come off the track: what is left is the middle piece's when full.
    const float capWidth = m_barLeft->getContentSize().width;
    maxScaleX = (barWidth - 2 * capWidth) / m_barMid->getContentSize().width;
}

void UIProgresser::placeBar(float scale) {
    const float capWidth = m_barLeft->getContentSize().width;
    m_barLeft->setPosition(0, 0);
    m_barMid->setPosition(capWidth, 0);
    m_barMid->setScaleX(scale);
    m_barRight->setPosition(capWidth + m_barMid->getContentSize().width * scale, 0);
}

void UIProgresser::updateProgress(float from, float to) {
    using namespace engine;
    const float fromScale = maxScaleX * from / 100;
    const float toScale = maxScaleX * to / 100;
    placeBar(fromScale);

    std::vector<Ptr<FiniteTimeAction>> fill;
    if (fromScale != toScale) fill.push_back(ScaleTo::create(progressTime, toScale, m_barMid->getScaleY()));
    fill.push_back(DelayTime::create(kEndWait));
    fill.push_back(CallFunc::create([this] { endStep(); }));
    auto sequence = Sequence::create(std::move(fill));
    sequence->setTag(kFillTag);
    m_barMid->stopActionByTag(kFillTag);
    m_barMid->runAction(sequence);

    const float capWidth = m_barLeft->getContentSize().width;
    m_barRight->runAction(
        MoveTo::create(progressTime, {capWidth + m_barMid->getContentSize().width * toScale, 0}));
    m_dog->runAction(MoveTo::create(progressTime, kDogEnd));
    m_house->runAction(
        Sequence::create({DelayTime::create(kBounceDelay), ScaleTo::create(kBounceSeconds, kBounceScale),
                          ScaleTo::create(kBounceSeconds, 1)}));
}

void UIProgresser::endStep() {
    if (curLayer.empty() || addLayer.empty()) return;
    // Leaving the stack drops the last hold on this screen while its members are still needed.
    engine::Ptr<UIProgresser> keep(this);
    auto& stack = UILayerManager::instance();
    stack.popTargetLayer(this);
    if (isPopLayer) {
        stack.popLayer();
    } else if (stack.isHaveTargetLayerName(addLayer)) {
        while (stack.getRecentLayer()->getName() != addLayer) stack.popLayer();
    } else {
        stack.pushLayer(AreaLayer::create(addLayer));
    }
}

}  // namespace game
