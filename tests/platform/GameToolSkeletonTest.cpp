/*
 * Tests how GameTool reads and switches what a skeleton's slots show. Each test loads its own
 * skeleton, changes it through setAttachmentWithSpineSkeleton or an animation, and reads the
 * result back from tables keyed by slot name. The expected names and corners belong to the pup
 * files in the test data and must change with them.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameTool.h"
#include "support/EngineHarness.h"

using engine::SkeletonAnimation;
using platform::GameTool;

namespace {

const std::string kData = PUPCARE_SOURCE_DIR "/tests/data/skeleton/";

class GameToolSkeletonTest : public ::testing::Test {
  protected:
    engine::Ptr<SkeletonAnimation> pup() {
        return SkeletonAnimation::createWithJsonFile(kData + "pup.json", kData + "pup.atlas");
    }
    static platform::SlotAttachments info(SkeletonAnimation* s) {
        return GameTool::getAttachmentWithSpineSkeleton(s);
    }
    static platform::SlotQuads rects(SkeletonAnimation* s) {
        return GameTool::getRectVecWithSpineSkeleton(s);
    }
    static void expectCorner(engine::Vec2 p, float x, float y) {
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
    }

    // Built before each test's body and destroyed after it, so it outlives the skeletons held
    // there.
    test::EngineHarness h;
};

}  // namespace

TEST_F(GameToolSkeletonTest, InfoNamesWhatEachSlotShowsOrWouldShowWhenTurnedOn) {
    auto s = pup();
    platform::SlotAttachments i = info(s);
    EXPECT_EQ(i.size(), 5u);
    EXPECT_EQ(i["eye"], "eye_open");
    // Empty in the setup pose, yet it has something to show.
    EXPECT_EQ(i["foam_1"], "foam_1");

    // Turning a group off and on again through what info reports, as the bath does.
    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "");
    // An empty name turns the slot off.
    GameTool::setAttachmentWithSpineSkeleton(s, "eye", "");
    EXPECT_FALSE(rects(s).contains("eye"));
    // info() still names an attachment for a slot that is off, so feeding its table back turns on
    // both slots, foam_1 included. The loop runs over a finished table, which the calls inside do
    // not alter.
    for (const auto& [slot, attachment] : info(s))
        GameTool::setAttachmentWithSpineSkeleton(s, slot, attachment);
    EXPECT_TRUE(rects(s).contains("eye"));
    EXPECT_TRUE(rects(s).contains("foam_1"));

    // An animation's switch shows in the next reading.
    s->setAnimation("blink", false);
    s->update(0.15f);
    EXPECT_EQ(info(s)["eye"], "eye_closed");
}

TEST_F(GameToolSkeletonTest, RectsAreTheShownCornersInSkeletonUnitsInTheCurrentPose) {
    auto s = pup();
    s->setPosition(300, 200);
    s->setScaleX(-1);  // where and how the node is shown does not matter
    h.scene()->addChild(s);
    EXPECT_FALSE(rects(s).contains("foam_1"));
    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "foam_1");
    platform::SlotQuads r = rects(s);
    ASSERT_TRUE(r.contains("foam_1"));
    // Corners 0 and 2 are opposite ones, 16 units apart each way. The node's position and
    // mirroring leave them as they are.
    expectCorner(r["foam_1"][0], 2, 52);
    expectCorner(r["foam_1"][2], 18, 68);

    s->setAnimation("jump", false);
    s->update(0.25f);
    // A quarter of a second into the jump the corner is 50 units higher, 52 to 102, with x
    // unchanged.
    expectCorner(rects(s)["foam_1"][0], 2, 102);

    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "");
    EXPECT_FALSE(rects(s).contains("foam_1"));
}

TEST_F(GameToolSkeletonTest, EmptyOrBrokenSkeletonsGiveEmptyTables) {
    auto broken = SkeletonAnimation::createWithJsonFile(kData + "none.json", kData + "pup.atlas");
    EXPECT_TRUE(GameTool::getAttachmentWithSpineSkeleton(broken).empty());
    EXPECT_TRUE(GameTool::getRectVecWithSpineSkeleton(nullptr).empty());
    // Nothing is expected of these two calls except that they return.
    GameTool::setAttachmentWithSpineSkeleton(broken, "eye", "");
    GameTool::setAttachmentWithSpineSkeleton(nullptr, "eye", "");
}
