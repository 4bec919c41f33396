#include "game/packages/util/GameTools.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "game/packages/util/PlatformBridge.h"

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

engine::Ptr<engine::MenuItemSprite> GameTools::createSpriteItem(const std::string& file, float pressedScale,
                                                                TapHandler handler) const {
    auto normal = engine::Sprite::create(file);
    auto pressed = engine::Sprite::create(file);
    engine::Size size = normal->getContentSize();
    pressed->setScale(pressedScale);
    pressed->setPosition((size.width - size.width * pressedScale) / 2,
                         (size.height - size.height * pressedScale) / 2);
    return engine::MenuItemSprite::create(normal, pressed, engine::Sprite::create(file), std::move(handler));
}

engine::Ptr<engine::Menu> GameTools::createSpriteMenu(const std::string& file, float pressedScale,
                                                      TapHandler handler) const {
    auto item = createSpriteItem(file, pressedScale, std::move(handler));
    item->setName("MenuItem");
    auto menu = engine::Menu::create();
    menu->setContentSize(item->getContentSize());
    menu->addChild(item);
    return menu;
}

engine::Ptr<engine::MenuItem> GameTools::createEmptySpriteItem(engine::Size size, engine::Vec2 anchorPoint,
                                                               engine::Vec2 position,
                                                               TapHandler handler) const {
    auto item = engine::MenuItem::create(std::move(handler));
    item->setContentSize(size);
    item->setAnchorPoint(anchorPoint);
    item->setPosition(position);
    return item;
}

void GameTools::addLayerBg(const std::string& file, engine::Node* layer) const {
    auto background = engine::Sprite::create(file);
    background->setPosition(winSize.width / 2, winSize.height / 2);
    layer->addChild(background);
    scaleFullScreen(background);
}

std::vector<int> GameTools::randFromDataForUniqueness(int n, int k) const {
    int m = std::min(n, k);
    if (m <= 0) return {};
    std::vector<int> pool(static_cast<size_t>(n));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> result;
    result.reserve(size_t(m));
    for (int i = 0; i < m; ++i) {
        auto at = pool.begin() + engine::Random::between(0, int(pool.size()) - 1);
        result.push_back(*at);
        pool.erase(at);
    }
    return result;
}

bool GameTools::isNetWorkOn() const {
    return m_bridge && m_bridge->callPlatformFunction("isNetworkOk", "{}") == "1";
}

}  // namespace game
