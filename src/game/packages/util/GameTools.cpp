#include "game/packages/util/GameTools.h"

#include <memory>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace game {

namespace {
std::unique_ptr<GameTools>& slot() {
    static std::unique_ptr<GameTools> tools;
    return tools;
}
}  // namespace

GameTools& GameTools::getInstance() {
    auto& tools = slot();
    if (!tools) {
        tools.reset(new GameTools());
        tools->computeScales();
    }
    return *tools;
}

void GameTools::reset() {
    slot().reset();
}

void GameTools::computeScales() {
    winSize = engine::Director::getInstance().getWinSize();
    fScaleX = winSize.width / default_width;
    fScaleY = winSize.height / default_height;
    // A window wider than the design letterboxes on its height and covers on its width.
    bool wider = winSize.width / winSize.height > default_width / default_height;
    m_fitInScale = wider ? fScaleY : fScaleX;
    m_fitOutScale = wider ? fScaleX : fScaleY;
    engine::Log::print("GameTools: winSize ", winSize.width, " x ", winSize.height, ", design size ",
                       default_width, " x ", default_height);
}

void GameTools::scaleFullScreen(engine::Node* node) const {
    node->setScale(fScaleX, fScaleY);
}
void GameTools::scaleFitInScreen(engine::Node* node) const {
    node->setScale(m_fitInScale);
}
void GameTools::scaleFitOutScreen(engine::Node* node) const {
    node->setScale(m_fitOutScale);
}
void GameTools::scaleXScreen(engine::Node* node) const {
    node->setScale(fScaleX);
}
void GameTools::scaleYScreen(engine::Node* node) const {
    node->setScale(fScaleY);
}

engine::Ptr<engine::Node> GameTools::createFitNodeByuser_defined(engine::Size size, engine::Vec2 anchorPoint,
                                                                 engine::Vec2 position, int mode) const {
    auto node = engine::Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchorPoint);
    node->setPosition(position);
    node->setScale(mode == 0 ? fScaleX : fScaleY);
    return node;
}

}  // namespace game
