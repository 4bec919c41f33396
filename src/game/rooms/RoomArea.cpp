/*
 * Builds one room from its RoomLook, filling the background of the room screen rather than the
 * room layer itself. The room picture goes in first, then the looping decorations, the small props
 * and last the dog, and this order decides what is drawn over what. The plain pointers kept along
 * the way serve later tap handling, while the tree owns the nodes.
 */
#include "game/rooms/RoomArea.h"

#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/GameTools.h"

namespace game {

namespace {
constexpr engine::Size kPetSize{300, 400};
constexpr engine::Vec2 kPetCorner{350, 230};
}  // namespace

RoomArea::RoomArea(AreaLayer& parent, const RoomLook& look)
    : engine::LayerColor({255, 255, 255, 0}), parent(&parent) {
    auto& tools = GameTools::getInstance();
    engine::Node* background = parent.m_background.get();
    const engine::Size size = background->getContentSize();
    width = size.width;
    height = size.height;
    setContentSize(size);
    setName(look.areaType);

    const std::string folder = look.folder;
    auto picture = engine::Sprite::create(folder + "/spr_background.png");
    picture->setPosition(width / 2, height / 2);
    background->addChild(picture);
    tools.widenToWindow(picture);

    for (const RoomDecoration& d : look.decorations) {
        // A child of the picture is placed in the picture's points and follows its scale.
        engine::Node* holder = d.onPicture ? picture.get() : background;
        const engine::Size room = holder->getContentSize();
        auto skeleton = tools.createBoneAnimationWithSpine(folder, d.skeleton);
        // Share 0.25, 0.5 with offset 0, -70 in a holder of 1000 by 700 gives 250, 280.
        skeleton->setPosition(room.width * d.share.x + d.offset.x, room.height * d.share.y + d.offset.y);
        skeleton->setScale(d.scale);
        skeleton->setAnimation(d.animation, true);
        holder->addChild(skeleton);
        decorations.push_back(skeleton.get());
    }

    // A view of the look's table, not a copy, so that table must outlive the room. Entry i here
    // belongs to props[i], so both must keep the same order and length.
    propLooks = look.props;
    for (const SmallProp& prop : look.props) {
        auto sprite = engine::Sprite::create(folder + "/" + prop.name + ".png");
        sprite->setName(prop.name);
        sprite->setPosition(prop.at);
        // Over the decorations (the bath's bubbles), under the dog.
        background->addChild(sprite);
        props.push_back(sprite.get());
    }

    auto pet = PetNode::create({&parent, look.areaType, kPetSize.width, kPetSize.height, look.isCanTouch});
    // A layer sits by its corner; the anchor is only where it scales about.
    pet->setAnchorPoint({0.5f, 0});
    pet->setPosition(kPetCorner);
    tools.scalePropScreen(pet, background);
    background->addChild(pet);
    pet->setTipsBubble();
    petNode = pet;
    parent.touchNodeList.push_back(pet.get());
}

}  // namespace game
