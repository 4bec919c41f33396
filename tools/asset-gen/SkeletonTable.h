#pragma once

#include <string>
#include <vector>

#include "Motion.h"

namespace assetgen {

// A bone of a generated skeleton. Its role says which waves of a motion move it.
struct RigBone {
    std::string name;
    std::string parent;  // empty for the root
    float x = 0, y = 0;
    Role role = Role::None;
    float phase = 0;   // added to every wave's phase, so twins do not move in step
    float scaleX = 1;  // -1 on the root draws the whole skeleton facing the other way
};

// A slot with its one attachment of the same name, a picture drawn into the atlas page.
struct RigPart {
    std::string slot;
    std::string bone;
    std::string drawing;  // from the part drawings; painted at the part's size
    float x = 0, y = 0;   // centre in the bone's space
    float w = 0, h = 0;   // points
    float rotation = 0;   // degrees clockwise
    std::string group;    // parts of a group are shown only by the animations that name it
    bool setup = true;    // shown in the setup pose (ungrouped parts only)
};

// A skin: for each slot it names, the attachment shows another drawing.
struct RigSkin {
    std::string name;
    std::vector<std::pair<std::string, std::string>> slotDrawings;  // slot, drawing
};

// An animation: a motion style over a duration, and the part groups it shows or hides at its start.
struct RigAnimation {
    std::string name;
    float duration;
    Motion motion;
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

struct Rig {
    std::vector<RigBone> bones;  // parents first
    std::vector<RigPart> parts;  // in drawing order, back first
};

// One skeleton: name.json and name.atlas with its atlas page name.png, in one folder.
struct SkeletonRow {
    std::string dir;  // ends in '/'
    std::string name;
    Rig rig;
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;
    std::string words;  // drawn into the parts whose drawing is "words"
};

const std::vector<SkeletonRow>& skeletonTable();

}  // namespace assetgen
