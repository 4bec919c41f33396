/*
 * Draws the bowl as two centred pictures on a transparent layer, claims touches that begin inside
 * its box and tells the room whether a dropped icon's game opens here. The same picture table
 * serves `addCopiesTo`, which rebuilds the bowl inside another node with the same depths.
 */
#include "game/dog/BowlNode.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Sprite.h"
#include "game/dog/GameKeyDomain.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

struct BowlPicture {
    const char* file;
    int z;
};
// Food put between the back and the front shows inside the bowl.
constexpr BowlPicture kPictures[] = {
    {"images/layer/gameLayer/ParlourRoom/spr_bowl_1.png", 10},  // the front
    {"images/layer/gameLayer/ParlourRoom/spr_bowl_2.png", 0},   // the back
};
constexpr float kCopiesBelow = 5;
// A tap: the bowl rings and hops.
constexpr const char* kTapSound = "musics/effect_prop_picture.mp3";
constexpr float kHop = 12;
constexpr float kHopSeconds = 0.1f;
constexpr int kHopTag = 0x60B1;

}  // namespace

engine::Ptr<BowlNode> BowlNode::create(const Params& params) {
    return engine::make<BowlNode>(params);
}

BowlNode::BowlNode(const Params& params)
    : engine::LayerColor({255, 255, 255, 0}), width(params.width), height(params.height) {
    setName("BowlNode");
    setContentSize({width, height});
    for (const BowlPicture& picture : kPictures) {
        auto sprite = engine::Sprite::create(picture.file);
        sprite->setPosition(width / 2, height / 2);
        addChild(sprite, picture.z);
    }

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        // A touch outside the box is refused and stays free for other nodes; one inside is
        // swallowed.
        if (!engine::Rect({}, getContentSize()).containsPoint(convertToNodeSpace(touch.getLocation())))
            return false;
        answerTap();
        return true;
    };
    addEventListener(listener);
}

void BowlNode::answerTap() {
    SoundManager::instance().playEffect(kTapSound);
    // A tap during a hop only rings, as a second hop would add its moves to the first. One hop
    // takes 0.2 s and ends where it began.
    if (getActionByTag(kHopTag)) return;
    auto hop = engine::Sequence::create(
        {engine::MoveBy::create(kHopSeconds, {0, kHop}), engine::MoveBy::create(kHopSeconds, {0, -kHop})});
    hop->setTag(kHopTag);
    runAction(hop);
}

bool BowlNode::runEventWithTouch(const DropSource& gameNode, bool) {
    // A missing drag sprite or an unknown key leaves the row null and the answer false; "milk"
    // gives true, "paper" false.
    const GameKeyRow* row = gameNode.mDragSprite ? gameKeyRow(gameNode.mDragSprite->gameType) : nullptr;
    return row && row->opens == E_GAME_OPENS::ON_BOWL_OR_DOG;
}

void BowlNode::addCopiesTo(engine::Node* holder) const {
    const engine::Node* background = getParent();
    // With a width of 200 and the bowl at (300, 80), the point is (400, 75) on the background,
    // then taken through world space into `holder`.
    const engine::Vec2 at = holder->convertToNodeSpace(
        background->convertToWorldSpace(getPosition() + engine::Vec2(width / 2, -kCopiesBelow)));
    for (const BowlPicture& picture : kPictures) {
        auto sprite = engine::Sprite::create(picture.file);
        sprite->setAnchorPoint({0.5f, 0});
        sprite->setPosition(at);
        GameTools::getInstance().scalePropScreen(sprite, background);
        // The copies keep z 10 and 0, so food added to `holder` at, say, z 5 is drawn between
        // them.
        holder->addChild(sprite, picture.z);
    }
}

}  // namespace game
