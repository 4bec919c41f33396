/*
 * Plays the pup skeleton from the test data through SkeletonAnimation and compares what comes out
 * with poses worked out by hand. The tests step a node with update() or, once it is in the scene,
 * with the harness clock, then read bones and slots from its live skeleton, or the quads a
 * recording renderer caught in one drawn frame. Poses, queued animations, skins and quads are
 * covered in turn. The last test writes broken skeleton and atlas files to a temporary directory
 * and expects one log line for each and an empty picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kData = PUPCARE_SOURCE_DIR "/tests/data/skeleton/";

// Drawing goes to the recording renderer, so a test can read a frame's quads as data.
class SkeletonTest : public ::testing::Test {
  protected:
    SkeletonTest() { h.backend().setRenderer(&renderer); }

    Ptr<SkeletonAnimation> pup() {
        return SkeletonAnimation::createWithJsonFile(kData + "pup.json", kData + "pup.atlas");
    }
    // The name must exist: the index findBone gives is used unchecked. That index serves both the
    // shared data and this node's own bones, which are kept in the same order. The reference is to
    // the live bone, so it shows the pose as of the last update.
    const Skeleton::Bone& bone(SkeletonAnimation& node, const char* name) {
        return node.getSkeleton()->getBones()[node.getSkeleton()->getData().findBone(name)];
    }
    // Null when the slot shows nothing; the slot itself must exist, as with bone().
    const SkeletonData::Attachment* shown(SkeletonAnimation& node, const char* slot) {
        return node.getSkeleton()->getSlots()[node.getSkeleton()->getData().findSlot(slot)].attachment;
    }
    // Turns a bare slot into an empty name, so a failed comparison prints both names and no null
    // is followed.
    std::string shownName(SkeletonAnimation& node, const char* slot) {
        auto* a = shown(node, slot);
        return a ? a->name : "";
    }
    // beginFrame comes first so that quads describes the latest frame alone: the mirroring test
    // draws twice and counts four quads each time.
    void drawFrame() {
        renderer.beginFrame();
        h.director().drawScene();
    }

    test::EngineHarness h;
    test::RecordingRenderer renderer;
};

// The tolerance absorbs the float rounding of sines and cosines along the bone chain.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST_F(SkeletonTest, SetupPoseOrdersParentsFirstAndShowsDefaultAttachments) {
    auto node = pup();
    ASSERT_TRUE(node->isValid());
    // "head" comes before its parent "body" in the file.
    expectNear(bone(*node, "head").world.apply({0, 0}), {40, 80});
    EXPECT_EQ(shownName(*node, "eye"), "eye_open");
    // The slot exists but is bare in the setup pose; a test further down fills it by hand.
    EXPECT_EQ(shown(*node, "foam_1"), nullptr);
}

TEST_F(SkeletonTest, LinearKeysInterpolateAndChildrenFollow) {
    auto node = pup();
    node->setAnimation("wag", true);
    node->update(0.25f);
    const auto& tail = bone(*node, "tail");
    // 20 degrees at 0.25 s here and 40 at 0.5 s in the quad test: the linear key turns the tail 80
    // degrees a second over that stretch.
    EXPECT_FLOAT_EQ(tail.rotation, 20);
    // Clockwise: the tail's +x dips below the body.
    float rad = 20 * 3.14159265f / 180;
    // The tail bone sits at (-50, 50) and a positive rotation is clockwise, so its point (10, 0)
    // lands at about (-40.6, 46.6).
    expectNear(tail.world.apply({10, 0}), {-50 + 10 * std::cos(rad), 50 - 10 * std::sin(rad)});
}

TEST_F(SkeletonTest, SteppedKeysHoldUntilTheNextKey) {
    auto node = pup();
    node->setAnimation("nod", false);
    node->update(0.49f);
    EXPECT_FLOAT_EQ(bone(*node, "head").rotation, 0);
    // Brings the clock from 0.49 to 0.5 s, the key's own time: the rotation jumps from 0 to 20
    // there, with nothing in between.
    node->update(0.01f);
    EXPECT_FLOAT_EQ(bone(*node, "head").rotation, 20);
    // The translate keys beside them stay linear.
    EXPECT_FLOAT_EQ(bone(*node, "head").x, 45);
    EXPECT_FLOAT_EQ(bone(*node, "head").y, 25);
}

TEST_F(SkeletonTest, QueuedAnimationsPlayInOrderAndTheLastHoldsItsLastFrame) {
    auto node = pup();
    node->setAnimation("jump", false);
    node->addAnimation("nod", false);
    node->addAnimation("blink", false);
    // Halfway through jump's 0.5 s, root is halfway to the 100 it holds at the end.
    node->update(0.25f);
    EXPECT_EQ(node->getState().getCurrent()->name, "jump");
    EXPECT_FLOAT_EQ(bone(*node, "root").y, 50);
    // Jump ends at 0.5; nod takes over with the rest of the step, and root is back in its setup pose.
    node->update(0.5f);
    EXPECT_EQ(node->getState().getCurrent()->name, "nod");
    EXPECT_FLOAT_EQ(bone(*node, "root").y, 0);
    // 0.75 s have passed and jump took 0.5 of them, so nod is at 0.25 s. Its linear x key, 45 at
    // 0.5 s, gives 42.5 here; dropping the rest of the step would leave nod at its start.
    EXPECT_FLOAT_EQ(bone(*node, "head").x, 42.5f);
    node->update(1.f);
    EXPECT_EQ(node->getState().getCurrent()->name, "blink");
    EXPECT_EQ(shownName(*node, "eye"), "eye_closed");
    // Nothing is queued after blink, so its time stops at its length, 0.5 s, however long the
    // step.
    node->update(10.f);
    EXPECT_EQ(node->getState().getCurrent()->name, "blink");
    EXPECT_FLOAT_EQ(node->getState().getTime(), 0.5f);
    EXPECT_TRUE(node->getState().isComplete());
    EXPECT_EQ(shownName(*node, "eye"), "eye_open");

    // Replaces the finished blink at once. The 3 s run far past jump's end, and root keeps the
    // last key's height.
    node->setAnimation("jump", false);
    node->update(3.f);
    EXPECT_FLOAT_EQ(bone(*node, "root").y, 100);
}

TEST_F(SkeletonTest, AnimationQueuedAfterALoopStartsAtTheEndOfTheRound) {
    auto node = pup();
    node->setAnimation("wag", true);
    node->addAnimation("jump", false);
    node->update(0.75f);
    EXPECT_EQ(node->getState().getCurrent()->name, "wag");
    // The clock is at 1.25 s. The loop is left at the end of its round, at 1 s, so jump is 0.25 s
    // in and root is at 50; the tail, which jump does not move, is back in its setup pose.
    node->update(0.5f);
    EXPECT_EQ(node->getState().getCurrent()->name, "jump");
    EXPECT_FLOAT_EQ(bone(*node, "root").y, 50);
    EXPECT_FLOAT_EQ(bone(*node, "tail").rotation, 0);
}

TEST_F(SkeletonTest, AttachmentSwitchesFireEachRoundAndLeaveOtherChangesAlone) {
    auto node = pup();
    node->setAnimation("blink", true);
    // Blink lasts 0.5 s. The steps reach 0.15, 0.35 and 0.65 s, and the last must close the eye
    // again in the second round.
    node->update(0.15f);
    EXPECT_EQ(shownName(*node, "eye"), "eye_closed");
    node->update(0.2f);
    EXPECT_EQ(shownName(*node, "eye"), "eye_open");
    node->update(0.3f);  // wraps to 0.15
    EXPECT_EQ(shownName(*node, "eye"), "eye_closed");

    // A slot the animation does not switch keeps what it was given.
    ASSERT_TRUE(node->setAttachment("foam_1", "foam_1"));
    node->update(2.f);
    EXPECT_EQ(shownName(*node, "foam_1"), "foam_1");
    // An empty name clears the slot and counts as success, unlike the refusals below.
    EXPECT_TRUE(node->setAttachment("foam_1", ""));
    EXPECT_EQ(shown(*node, "foam_1"), nullptr);
    // An attachment is looked up for its own slot: eye_open belongs to the eye, so foam_1 refuses
    // it.
    EXPECT_FALSE(node->setAttachment("foam_1", "eye_open"));
    EXPECT_FALSE(node->setAttachment("whiskers", "foam_1"));
    // A refused animation leaves the current one playing.
    EXPECT_FALSE(node->setAnimation("fly", true));
    EXPECT_EQ(node->getState().getCurrent()->name, "blink");
}

TEST_F(SkeletonTest, SkinsReplaceTheirSlotsAndFallBackToTheDefault) {
    auto node = pup();
    // The collar is in the spotted skin alone: nothing until that skin is on.
    EXPECT_EQ(shown(*node, "collar"), nullptr);
    ASSERT_TRUE(node->setSkin("spotted"));
    EXPECT_EQ(shown(*node, "body")->source, Rect(0, 60, 100, 60));
    EXPECT_EQ(shownName(*node, "collar"), "collar");
    // The spotted skin has no eye of its own, so the default skin's picture stays.
    EXPECT_EQ(shown(*node, "eye")->source, Rect(100, 28, 10, 10));
    // Setting the attachment again by name must go through the skin that is on: "body" gives the
    // spotted rectangle at y 60, not the default one at y 0.
    node->setAttachment("body", "");
    node->setAttachment("body", "body");
    EXPECT_EQ(shown(*node, "body")->source, Rect(0, 60, 100, 60));
    ASSERT_TRUE(node->setSkin("default"));
    EXPECT_EQ(shown(*node, "body")->source, Rect(0, 0, 100, 60));
    EXPECT_EQ(shown(*node, "collar"), nullptr);
    ASSERT_TRUE(node->setSkin("spotted"));
    EXPECT_EQ(shownName(*node, "collar"), "collar");
    // An unknown skin is refused with a log line.
    EXPECT_FALSE(node->setSkin("striped"));
    EXPECT_TRUE(h.logged("has no skin \"striped\""));
}

TEST_F(SkeletonTest, QuadsFollowThePoseInSlotOrderAndMirrorUnderNegativeScale) {
    auto node = pup();
    node->setPosition(500, 100);
    h.scene()->addChild(node);
    node->setAnimation("wag", true);
    h.advance(0.5f);  // ticks while in the scene: the tail is turned 40 degrees
    drawFrame();
    ASSERT_EQ(renderer.quads.size(), 4u);
    const Quad& tail = renderer.quads[0];
    EXPECT_EQ(tail.source, Rect(100, 40, 10, 20));  // stored turned in the atlas
    EXPECT_TRUE(tail.sourceRotated);
    EXPECT_EQ(tail.size, Size(20, 10));
    float rad = 40 * 3.14159265f / 180;
    // The node at (500, 100) plus the tail bone's (-50, 50).
    Vec2 tailBone{450, 150};
    Vec2 centre = tail.transform.apply({10, 5});
    // The quad is 20 x 10, so (10, 5) is its middle. It lies 10 behind the bone along the bone's
    // own axis, which at 40 degrees clockwise is about (442.3, 156.4).
    expectNear(centre, tailBone + Vec2(-10 * std::cos(rad), 10 * std::sin(rad)));
    EXPECT_EQ(renderer.quads[1].source, Rect(0, 0, 100, 60));  // body, then head and eye
    EXPECT_EQ(renderer.quads[3].size, Size(10, 10));

    node->setScaleX(-1);
    drawFrame();
    ASSERT_EQ(renderer.quads.size(), 4u);
    // Mirroring about the node's x of 500 takes x to 1000 - x: about 442.3 becomes 557.7, and the
    // height stays.
    expectNear(renderer.quads[0].transform.apply({10, 5}), {1000 - centre.x, centre.y});
    const Affine& m = renderer.quads[1].transform;
    EXPECT_LT(m.a * m.d - m.b * m.c, 0);  // drawn mirrored
    // The body's corner would be at (450, 120) unmirrored; 1000 - 450 gives 550.
    expectNear(m.apply({0, 0}), {550, 120});
}

TEST_F(SkeletonTest, SkewedAttachmentsAreQuadsThatKeepTheirSkew) {
    auto node = pup();
    h.scene()->addChild(node);
    node->setAnimation("stretch", true);
    drawFrame();
    // Body and tail are only stretched; the turned head under a stretched body is skewed, and so is the
    // eye on it.
    ASSERT_EQ(renderer.quads.size(), 4u);
    // The dot product of the transform's two axes: zero while they are at right angles, whatever
    // their lengths, so turning and stretching alone do not count as skew.
    auto skew = [](const Affine& m) { return std::fabs(m.a * m.c + m.b * m.d); };
    EXPECT_LT(skew(renderer.quads[0].transform), 1e-4f);
    EXPECT_LT(skew(renderer.quads[1].transform), 1e-4f);
    const Quad& head = renderer.quads[2];
    EXPECT_GT(skew(head.transform), 0.1f);
    EXPECT_EQ(head.source, Rect(100, 0, 28, 28));
    expectNear(head.transform.apply({head.size.width / 2, head.size.height / 2}), {80, 80});
}

TEST_F(SkeletonTest, DataIsReadOnceAndShared) {
    auto a = pup(), b = pup();
    // Equal addresses prove one shared copy. What a slot shows belongs to the node, so clearing
    // a's eye must leave b's open.
    EXPECT_EQ(&a->getSkeleton()->getData(), &b->getSkeleton()->getData());
    a->setAttachment("eye", "");
    EXPECT_EQ(shownName(*b, "eye"), "eye_open");
}

namespace {

// One broken pair of files and the words its log line must contain.
struct BadFile {
    const char* label;
    std::string json;   // empty: no skeleton file
    std::string atlas;  // empty: no atlas file
    const char* fault;
};

// A sound atlas with the single region "body", for rows whose fault lies in the skeleton file.
const std::string kAtlas = "page pup.png\nbody 0 0 10 10\n";

// Each row is meant to fail for one reason. The number rows differ in where they fail: 1e300 fits
// a double but not a float, so it parses and is refused as not finite, while 1e400 is beyond a
// double and already fails as JSON.
const BadFile kBadFiles[] = {
    {"unknown parent", R"({"bones":[{"name":"root"},{"name":"a","parent":"nope"}]})", kAtlas,
     "bone \"a\" has unknown parent \"nope\""},
    {"cycle", R"({"bones":[{"name":"a","parent":"b"},{"name":"b","parent":"a"}]})", kAtlas,
     "bones form a cycle"},
    {"slot on missing bone", R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"leg"}]})", kAtlas,
     "slot \"s\" is on missing bone \"leg\""},
    {"missing region",
     R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],"skins":{"default":{"s":{"a":{"region":"nose"}}}}})",
     kAtlas, "needs region \"nose\""},
    {"negative size",
     R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],"skins":{"default":{"s":{"body":{"width":-4}}}}})",
     kAtlas, "negative size"},
    {"number beyond float", R"({"bones":[{"name":"root","x":1e300}]})", kAtlas, "not a finite number"},
    {"number beyond double", R"({"bones":[{"name":"root","x":1e400}]})", kAtlas, "is not valid JSON"},
    {"region beyond any picture", R"({"bones":[]})", "page pup.png\nbody 0 0 1e20 10\n", "broken atlas"},
    {"number of the wrong kind", R"({"bones":[{"name":"root","rotation":"left"}]})", kAtlas,
     "\"rotation\" that is not a number"},
    {"truncated file", R"({"bones":[{"name":"root"},{"na)", kAtlas, "is not valid JSON"},
    {"unknown setup attachment",
     R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"x"}]})", kAtlas,
     "shows unknown attachment \"x\""},
    {"keys out of order",
     R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
     kAtlas, "out of time order"},
    {"broken atlas", R"({"bones":[]})", "page pup.png\nbody 0 0 ten 10\n", "broken atlas"},
    {"missing atlas", R"({"bones":[]})", "", "has no atlas"},
    {"missing file", "", kAtlas, "is missing"},
};

}  // namespace

TEST_F(SkeletonTest, BadFilesLogOneLineAndShowNothing) {
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-skeleton-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The atlases name pup.png as their page, so it has to be there, or a missing picture could be
    // the fault reported.
    std::filesystem::copy_file(kData + "pup.png", dir / "pup.png",
                               std::filesystem::copy_options::overwrite_existing);
    int n = 0;
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.label);
        // A fresh name for each row: skeleton data is kept once read, so a reused path could
        // answer with an earlier row's result.
        std::string base = (dir / ("bad" + std::to_string(n++))).string();
        if (!bad.json.empty()) std::ofstream(base + ".json") << bad.json;
        if (!bad.atlas.empty()) std::ofstream(base + ".atlas") << bad.atlas;
        size_t before = h.logLines().size();
        auto node = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
        // Loading the same bad pair again must add no second line, which is why the count below
        // grows by one for both loads.
        auto again = SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
        EXPECT_FALSE(node->isValid());
        ASSERT_EQ(h.logLines().size(), before + 1);
        const std::string& line = h.logLines().back();
        EXPECT_NE(line.find(base + ".json"), std::string::npos) << line;
        EXPECT_NE(line.find(bad.fault), std::string::npos) << line;
        EXPECT_FALSE(node->setAnimation("a", true));
        EXPECT_FALSE(node->setAttachment("s", "body"));
        // A node without a skeleton must still get through a tick and a draw, adding no quads.
        h.scene()->addChild(node);
        h.frame();
        drawFrame();
        EXPECT_TRUE(renderer.quads.empty());
        // Leaves the scene empty for the next row's frame.
        node->removeFromParent();
    }
    std::filesystem::remove_all(dir);
}
