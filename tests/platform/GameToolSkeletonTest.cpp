/*
 * Loads one small skeleton from the test data folder and checks what GameTool's static calls
 * report about it and change on it. Both readings come back as JSON text and are parsed before
 * comparing: one names the attachment of each slot, the other gives the corners of what is shown
 * at that moment. The tests alternate a change, by attachment name or by animation, with a fresh
 * reading, since a parsed reading is a copy that later changes do not reach.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameTool.h"
#include "support/EngineHarness.h"

using engine::SkeletonAnimation;
using nlohmann::json;
using platform::GameTool;

namespace {

const std::string kData = PUPCARE_SOURCE_DIR "/tests/data/skeleton/";

class GameToolSkeletonTest : public ::testing::Test {
  protected:
    engine::Ptr<SkeletonAnimation> pup() {
        return SkeletonAnimation::createWithJsonFile(kData + "pup.json", kData + "pup.atlas");
    }
    static json info(SkeletonAnimation* s) {
        return json::parse(GameTool::getAttachmentWithSpineSkeleton(s));
    }
    static json rects(SkeletonAnimation* s) { return json::parse(GameTool::getRectVecWithSpineSkeleton(s)); }
    // The tolerance absorbs float rounding, and the whole point is printed when either coordinate
    // is off.
    static void expectCorner(const json& p, float x, float y) {
        EXPECT_NEAR(p["x"].get<float>(), x, 1e-3) << p;
        EXPECT_NEAR(p["y"].get<float>(), y, 1e-3) << p;
    }

    test::EngineHarness h;
};

}  // namespace

TEST_F(GameToolSkeletonTest, InfoNamesWhatEachSlotShowsOrWouldShowWhenTurnedOn) {
    auto s = pup();
    json i = info(s);
    EXPECT_EQ(i.size(), 5u);
    EXPECT_EQ(i["eye"], (json{{"SlotName", "eye"}, {"AttachName", "eye_open"}}));
    // Empty in the setup pose, yet it has something to show.
    EXPECT_EQ(i["foam_1"]["AttachName"], "foam_1");

    // Turning a group off and on again through what info reports, as the bath does.
    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "nil");
    GameTool::setAttachmentWithSpineSkeleton(s, "eye", "nil");
    EXPECT_FALSE(rects(s).contains("eye"));
    // Taken while both slots are empty, so it has to give eye_open and foam_1 rather than nil, or
    // the loop below would put nothing back.
    json all = info(s);
    for (const auto& [key, member] : all.items())
        GameTool::setAttachmentWithSpineSkeleton(s, member["SlotName"], member["AttachName"]);
    EXPECT_TRUE(rects(s).contains("eye"));
    EXPECT_TRUE(rects(s).contains("foam_1"));

    // An animation's switch shows in the next reading.
    s->setAnimation("blink", false);
    s->update(0.15f);
    EXPECT_EQ(info(s)["eye"]["AttachName"], "eye_closed");
}

TEST_F(GameToolSkeletonTest, RectsAreTheShownCornersInSkeletonUnitsInTheCurrentPose) {
    auto s = pup();
    s->setPosition(300, 200);
    s->setScaleX(-1);  // where and how the node is shown does not matter
    h.scene()->addChild(s);
    json r = rects(s);
    EXPECT_FALSE(r.contains("foam_1"));
    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "foam_1");
    r = rects(s);
    ASSERT_TRUE(r.contains("foam_1"));
    const json& foam = r["foam_1"];
    EXPECT_EQ(foam["name"], "foam_1");
    EXPECT_EQ(foam.size(), 5u);
    // p1 and p3 are opposite corners of a 16 x 16 square: 18 - 2 and 68 - 52. Had the node's
    // position and flip counted, p1 would be at (298, 252).
    expectCorner(foam["p1"], 2, 52);
    expectCorner(foam["p3"], 18, 68);

    s->setAnimation("jump", false);
    s->update(0.25f);
    // A quarter second into the jump the pose lifts the corner by 50, from 52 to 102, while x
    // stays.
    expectCorner(rects(s)["foam_1"]["p1"], 2, 102);

    GameTool::setAttachmentWithSpineSkeleton(s, "foam_1", "nil");
    EXPECT_FALSE(rects(s).contains("foam_1"));
}

TEST_F(GameToolSkeletonTest, EmptyOrBrokenSkeletonsGiveEmptyObjects) {
    auto broken = SkeletonAnimation::createWithJsonFile(kData + "none.json", kData + "pup.atlas");
    EXPECT_EQ(GameTool::getAttachmentWithSpineSkeleton(broken), "{}");
    EXPECT_EQ(GameTool::getRectVecWithSpineSkeleton(nullptr), "{}");
    // These two calls pass by returning at all, as there is no slot to change.
    GameTool::setAttachmentWithSpineSkeleton(broken, "eye", "nil");
    GameTool::setAttachmentWithSpineSkeleton(nullptr, "eye", "nil");
}
