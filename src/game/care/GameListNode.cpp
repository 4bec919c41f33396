#include "game/care/GameListNode.h"

#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/MenuItem.h"
#include "game/care/CareRoom.h"
#include "game/ui/GameTools.h"
#include "game/ui/ListButtonMotion.h"

namespace game {

namespace {

const std::string kButtonFile = GAME_ICON_DIR_ + "btn_gamelist_btnbg.png";
constexpr float kGameListPressedScale = 1.05f;
constexpr float kIconLift = 10;
// Above the buttons.
constexpr int kDragLayerZ = 1400;

// The distance between two list places: the parlour's five buttons sit closer.
float listStep(const std::string& areaType) {
    return areaType == E_AREA_TYPE::PARLOUR_ROOM ? 90.f : 110.f;
}

// The wiggle: a rock either way and back, twice.
constexpr float kWiggleDegrees = 14;
constexpr float kWiggleSeconds = 0.08f;
constexpr int kWiggleTag = 0x3A1C;

}  // namespace

engine::Vec2 GameListNode::screenPosition() {
    return kScreenPosition + engine::Vec2(GameTools::getInstance().rightEdge() - GameTools::designWidth, 0);
}

GameIcon* GameListNode::iconOf(const std::string& gameKey) const {
    for (GameIcon* icon : gameNodeList)
        if (icon->gameType == gameKey) return icon;
    return nullptr;
}

void GameListNode::wiggle(const std::string& gameKey) const {
    GameIcon* icon = iconOf(gameKey);
    if (!icon || icon->getActionByTag(kWiggleTag)) return;
    std::vector<engine::Ptr<engine::FiniteTimeAction>> rocks;
    for (int i = 0; i < 2; ++i)
        for (float to : {kWiggleDegrees, -kWiggleDegrees})
            rocks.push_back(engine::RotateTo::create(kWiggleSeconds, to));
    rocks.push_back(engine::RotateTo::create(kWiggleSeconds, 0));
    auto steps = engine::Sequence::create(std::move(rocks));
    steps->setTag(kWiggleTag);
    icon->runAction(steps);
}

engine::Ptr<GameListNode> GameListNode::create(const Params& params) {
    return engine::make<GameListNode>(params);
}

GameListNode::GameListNode(const Params& params) : areaType(params.areaType), tarLayer(params.tarLayer) {
    initLayer();
}

void GameListNode::initLayer() {
    menu = engine::Node::create();
    menu->setPosition(0, 0);
    addChild(menu);

    const auto rows = gameKeysOf(areaType);
    for (size_t i = 0; i < rows.size() && i < btnList.size(); ++i) addButton(i, *rows[i]);

    const float step = listStep(areaType);
    for (size_t i = 0; i < btnList.size(); ++i)
        if (btnList[i]) btnList[i]->runAction(ListButtonMotion::unfold({0, -step * float(i + 1)}));

    // Beside the list in the room's middle anchor rather than in the list: a tool game slides the list
    // away while its tool stays under the finger.
    mDragLayer = engine::Layer::create();
    tarLayer->roomScreen().getMid()->addChild(mDragLayer, kDragLayerZ);
    mGameNode = GameNode::create({gameNodeList, mDragLayer.get(), tarLayer});
    addChild(mGameNode);
}

void GameListNode::addButton(size_t place, const GameKeyRow& row) {
    // The button round the icon answers a tap as the icon does; the icon itself is taken by the handler.
    auto button = GameTools::getInstance().createSpriteMenu(
        kButtonFile, kGameListPressedScale, [this, key = std::string(row.key)](engine::MenuItem*) {
            if (mGameNode) mGameNode->answerTap(key);
        });
    button->setPosition(0, 0);
    button->setVisible(false);
    menu->addChild(button);
    btnList[place] = button.get();

    auto* item = button->getChildByName("MenuItem");
    const engine::Size& size = item->getContentSize();
    auto icon = GameIcon::create(gameIconFile(row.key), row.key, row.opens != E_GAME_OPENS::ON_RELEASE);
    icon->setPosition(size.width / 2, size.height / 2 + kIconLift);
    item->addChild(icon);
    gameNodeList.push_back(icon.get());
}

}  // namespace game
