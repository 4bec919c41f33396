#pragma once

#include <string>
#include <vector>

#include "AssetTable.h"
#include "Colour.h"

namespace assetgen {

// One particle emitter (docs/particle-format.md): name.plist and its texture name.png, painted from a
// drawing.
struct ParticleRow {
    std::string dir;  // ends in '/'
    std::string name;
    std::string drawing;
    int textureSize;  // pixels, square
    int maxParticles;
    float duration;  // -1: for ever
    float emissionRate, life, lifeVariance, speed, speedVariance, angle, angleVariance;
    float gravityX, gravityY, positionVarianceX, positionVarianceY;
    float startSize, startSizeVariance, endSize;
    Rgba startColor, endColor;
};

// A frame of an armature's sheet: a drawing, or the row's words when the drawing is "words".
struct ArmatureFrame {
    std::string name;  // ends in ".png"
    std::string drawing;
    int w, h;
};

struct ArmatureBone {
    std::string name;
    std::string parent;  // listed before; empty for a root
    std::string frame;
    float x, y;
    int z;
};

// A complete pose of a bone at a time (the format's keys).
struct ArmatureKey {
    float time, x, y, scale, rotation, opacity;
};

struct ArmatureTrack {
    std::string bone;
    std::vector<ArmatureKey> keys;
};

// An armature (docs/armature-format.md): name.png, name.plist and name.ExportJson, with one animation.
struct ArmatureRow {
    std::string dir;  // ends in '/'
    std::string name;
    Lang lang;  // Each: once in every language folder
    std::string words;
    std::vector<ArmatureFrame> frames;
    std::vector<ArmatureBone> bones;
    std::string animation;
    float duration;
    std::vector<ArmatureTrack> tracks;
};

const std::vector<ParticleRow>& particleTable();
const std::vector<ArmatureRow>& armatureTable();

}  // namespace assetgen
