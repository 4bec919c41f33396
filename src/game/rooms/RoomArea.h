#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

namespace game {

class AreaLayer;
class BowlNode;
class PetNode;

// One skeleton decoration of a room, playing its animation in a loop. Its place is a share of its
// parent's size plus an offset, the parent being the room picture or the background.
struct RoomDecoration {
    const char* skeleton;
    const char* animation;
    engine::Vec2 share;
    engine::Vec2 offset;
    float scale;
    bool onPicture;
};

// A small prop of the room, a picture of its own for the child to tap: a picture of the room's folder,
// centred on `at` (the room picture's points, which are the background's), its node named after it.
struct SmallProp {
    const char* name;  // the node's name; the picture is folder + "/" + name + ".png"
    engine::Vec2 at;
    const char* sound;  // what it says when a tap wiggles it
};

// What tells one room from another.
struct RoomLook {
    const char* areaType;  // also the room node's name
    const char* folder;    // holds the room picture and the decorations' skeletons
    std::span<const RoomDecoration> decorations;
    bool isCanTouch;  // whether the dog answers gestures
    std::span<const SmallProp> props = {};
};

// A room of the house, as a transparent layer of the background's size. Its pictures, decorations and
// dog go into the room screen's background, beneath it; the dog is the room's drop target.
class RoomArea : public engine::LayerColor {
  public:
    RoomArea(AreaLayer& parent, const RoomLook& look);

    float width;
    float height;
    AreaLayer* parent;                       // the room screen, which owns this room through its background
    PetNode* petNode = nullptr;              // owned by the background
    BowlNode* bowlNode = nullptr;            // the parlour's, owned by the background; no other room has one
    std::vector<engine::Sprite*> props;      // the small props, owned by the background, in the look's order
    std::span<const SmallProp> propLooks;    // the look's small props, the pictures' rows
    std::vector<engine::Node*> decorations;  // owned by the picture or the background
};

}  // namespace game
