// Skeletons, armatures and particles drawn by the SDL backend offscreen: real pixels, so that what
// the runtimes hand the renderer lands where and how it should.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/SdlHarness.h"

using namespace engine;

namespace {

constexpr Color4B kTopRed{255, 0, 0, 255}, kBottomBlue{0, 0, 255, 255}, kPageBlack{0, 0, 0, 255};

bool nearOnPage(Color4B a, Color4B b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// A page whose top half is red and bottom half blue: a region's colours show how it was mapped.
// "flat" is upright with red on top; "turned" is stored turned clockwise, so upright it is red on the
// left, blue on the right.
const char* kAtlas =
    "page halves.png\n"
    "flat 30 22 20 20\n"
    "turned 0 12 40 20 rotated\n";

const char* kSkeleton = R"({
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 60 },
    { "name": "stretch", "parent": "root", "y": -60, "scaleX": 2 },
    { "name": "leaf", "parent": "stretch", "rotation": 45 }
  ],
  "slots": [
    { "name": "flat", "bone": "root", "attachment": "flat" },
    { "name": "turned", "bone": "arm", "attachment": "turned" },
    { "name": "skewed", "bone": "leaf", "attachment": "flat" }
  ],
  "skins": { "default": {
    "flat": { "flat": {} }, "turned": { "turned": {} }, "skewed": { "flat": {} }
  } }
})";

}  // namespace

TEST(RuntimePixels, SkeletonRegionsLandUprightTurnedMirroredAndSkewed) {
    test::SdlHarness h;
    h.writePng("halves.png", 64, 64, kTopRed, kBottomBlue);
    std::string base = (h.folder() / "pixels").string();
    std::ofstream(base + ".atlas") << kAtlas;
    std::ofstream(base + ".json") << kSkeleton;
    auto node = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
    ASSERT_TRUE(node->isValid());
    node->setPosition(128, 128);
    h.scene()->addChild(node);

    auto p = h.draw();
    EXPECT_TRUE(nearOnPage(p.at(128, 134), kTopRed));
    EXPECT_TRUE(nearOnPage(p.at(128, 122), kBottomBlue));
    EXPECT_TRUE(nearOnPage(p.at(176, 128), kTopRed));
    EXPECT_TRUE(nearOnPage(p.at(200, 128), kBottomBlue));
    EXPECT_TRUE(nearOnPage(p.at(212, 128), kPageBlack));
    // The skewed copy at (128, 68): its top points up and to the right.
    EXPECT_TRUE(nearOnPage(p.at(135, 71), kTopRed));
    EXPECT_TRUE(nearOnPage(p.at(121, 65), kBottomBlue));

    node->setScaleX(-1);
    p = h.draw();
    EXPECT_TRUE(nearOnPage(p.at(56, 128), kBottomBlue));
    EXPECT_TRUE(nearOnPage(p.at(80, 128), kTopRed));
    EXPECT_TRUE(nearOnPage(p.at(128, 134), kTopRed));  // mirroring keeps up up
}

TEST(RuntimePixels, ArmatureAndParticlesShowWhereTheyAre) {
    test::SdlHarness h;
    const std::string logo = PUPCARE_SOURCE_DIR "/tests/data/armature/logo";
    ASSERT_TRUE(Director::getInstance().getArmatureDataManager().addArmatureFileInfo(
        logo + ".png", logo + ".plist", logo + ".ExportJson"));
    auto armature = Armature::create("logo");
    armature->setPosition(128, 160);
    armature->setScale(0.5f);
    h.scene()->addChild(armature);
    armature->playWithIndex(0);
    armature->update(5);

    auto stars = ParticleSystem::create(PUPCARE_SOURCE_DIR "/tests/data/particles/stars.plist");
    stars->setPosition(40, 20);
    h.scene()->addChild(stars);
    stars->update(0.1f);  // one star, 20 points wide, at the emitter

    auto p = h.draw();
    EXPECT_FALSE(nearOnPage(p.at(128, 160), kPageBlack));  // the badge, 60 points wide at half size
    EXPECT_FALSE(nearOnPage(p.at(128 + 25, 160), kPageBlack));
    EXPECT_TRUE(nearOnPage(p.at(128 + 35, 175), kPageBlack));
    EXPECT_FALSE(nearOnPage(p.at(40, 20), kPageBlack));
    EXPECT_TRUE(nearOnPage(p.at(40 + 14, 20), kPageBlack));
}
