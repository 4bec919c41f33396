#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/ToolGameFixture.h"
#include "game/care/washing/BlowerGame.h"

using game::E_ANIMATION_TYPE::CLIP;
using game::E_ANIMATION_TYPE::DIRTY;
using game::E_ANIMATION_TYPE::DROPS;
using game::E_ANIMATION_TYPE::FOAM;

namespace {

const std::string kBlowerSound = "musics/effect_blower.mp3";
const std::string kHappySound = "musics/effect_happy_dog.mp3";
const std::string kPaperSound = "musics/effect_out_of_paper.mp3";
// Below and right of the whole bath dog: every patch is up and to the left.
constexpr engine::Vec2 kBelowRight{700, 200};

struct BlowerGameTest : test::ToolGameFixture {
    void SetUp() override {
        ToolGameFixture::SetUp();
        enter(game::E_AREA_TYPE::BATH_ROOM);
    }
    game::BlowerGame& blower() const { return dynamic_cast<game::BlowerGame&>(*game()); }
    // The shower's work: a drop on every drop patch; and one patch of lather.
    void wash() {
        press("shower");
        moveTool({700, 600});
        h.advance(kTick);
        release();
        show(pet().armature.get(), "hsq_bzm_bathpp_1");
        pet().foamInfo["hsq_bzm_bathpp_1"] = {};
        ASSERT_EQ(pet().dropsInfo.size(), 6u);
    }
};

struct RagGameTest : test::ToolGameFixture {
    void SetUp() override {
        ToolGameFixture::SetUp();
        enter(game::E_AREA_TYPE::PARLOUR_ROOM);
    }
};

}  // namespace

TEST_F(BlowerGameTest, ADogWithoutDropsOrFoamEnjoysTheAirAtTheFirstTickDirtOrNot) {
    clearSounds();
    press("blower");
    EXPECT_EQ(effectsOf(kBlowerSound), 1);
    EXPECT_TRUE(h.backend().audio().calls().back().loop);
    engine::ParticleSystem* air = particlesOnTool();
    ASSERT_NE(air, nullptr);
    EXPECT_TRUE(air->getConfig().has_value());
    EXPECT_EQ(air->getPosition(), engine::Vec2(-20, 90));

    EXPECT_FALSE(blower().isOver);
    h.advance(kTick);
    EXPECT_TRUE(blower().isOver);
    h.frame();
    EXPECT_EQ(playing(), "dog_bzm_chuifeng_2");
    EXPECT_TRUE(pet().armature->getState().isLooping());
    release();
}

TEST_F(BlowerGameTest, TheDogEnjoysTheAirOnceTheLastDropAndFoamAreBlownAway) {
    wash();
    press("blower");
    // Up and left of the tool only: the two left-hand drops, the left lather, the dirt there.
    moveTool({470, 300});
    h.advance(2 * kTick);
    EXPECT_EQ(keysOf(pet().dropsInfo), (std::set<std::string>{"hsq_bzm_bathsd_3", "hsq_bzm_bathsd_4",
                                                              "hsq_bzm_bathsd_5", "hsq_bzm_bathsd_6"}));
    EXPECT_TRUE(pet().foamInfo.empty());
    EXPECT_EQ(shownOnBody(DROPS).size(), 4u);
    EXPECT_FALSE(blower().isOver);
    h.frame();
    EXPECT_EQ(playing(), "dog_bzm_all");

    moveTool(kBelowRight);
    h.advance(kTick);
    EXPECT_TRUE(pet().dropsInfo.empty());
    EXPECT_TRUE(blower().isOver);
    h.frame();
    engine::SkeletonAnimation* drying = pet().armature.get();
    EXPECT_EQ(playing(), "dog_bzm_chuifeng_2");
    // The drying skeleton is a new one: what the washing and the blower took off stays off.
    for (const std::string group : {DIRTY, FOAM, DROPS}) EXPECT_TRUE(shownOnBody(group).empty()) << group;
    // Not started again.
    h.advance(5 * kTick);
    EXPECT_EQ(pet().armature.get(), drying);
    EXPECT_EQ(pet().tmpArmature, nullptr);
    release();
}

TEST_F(BlowerGameTest, LetGoTheDogJumpsForJoyThenLoopsItsBathIdleCleanAndTheGameCloses) {
    wash();
    press("blower");
    moveTool({470, 300});
    h.advance(kTick);
    auto* oldBigFoam = pet().bigFoamArmature.get();
    engine::Ptr<game::BlowerGame> opened(&blower());
    clearSounds();
    release();
    EXPECT_TRUE(effectsStopped());
    h.frame();  // the happy jump starts
    h.frame();  // and shows
    EXPECT_EQ(playing(), "dog_bzm_happy");
    EXPECT_FALSE(pet().armature->getState().isLooping());
    EXPECT_EQ(effectsOf(kHappySound), 1);

    // Still open for a while: it swallows the next touch, and its tick does nothing, even with nothing
    // left to dry.
    h.advance(0.7f);
    EXPECT_TRUE(listed(opened.get()));
    pet().dropsInfo.clear();
    h.touchDown(1024 - 70, 768 / 2 + 270 - 110 + 10);
    EXPECT_EQ(tool(), nullptr);
    h.touchUp(1024 - 70, 768 / 2 + 270 - 110 + 10);
    h.advance(0.7f);
    EXPECT_FALSE(opened->isOver);
    EXPECT_EQ(playing(), "dog_bzm_happy");
    EXPECT_TRUE(listed(opened.get()));

    h.advance(0.1f + kTick);
    EXPECT_FALSE(listed(opened.get()));
    EXPECT_EQ(playing(), "dog_bzm_all");
    EXPECT_TRUE(pet().armature->getState().isLooping());
    EXPECT_NE(pet().bigFoamArmature.get(), oldBigFoam);
    for (const std::string group : {DIRTY, FOAM, DROPS}) EXPECT_TRUE(shownOnBody(group).empty()) << group;
    EXPECT_TRUE(shownOnBigFoam(FOAM).empty());
    EXPECT_TRUE(pet().dropsInfo.empty());
    EXPECT_TRUE(pet().foamInfo.empty());
    EXPECT_TRUE(pet().bigFoamInfo.empty());
    h.advance(0.5f);
    EXPECT_TRUE(listsHome());
}

TEST_F(RagGameTest, ThePaperWipesTheClipOffAndItStaysOffAfterTheRoomRefreshes) {
    pet().setIsHaveClip(true);
    press("paper");
    EXPECT_EQ(game()->getName(), "RagGame");
    h.frame();  // the opener stood the dog up; its tables are read again
    ASSERT_EQ(shownOnBody(CLIP).size(), 1u);
    const engine::Vec2 clip = centreOf(CLIP);
    // Beside the clip, farther than its reach: the fur is rubbed, with one rustle, but the clip stays.
    moveTool(clip + engine::Vec2(0, 60));
    clearSounds();
    h.advance(2 * kTick);
    EXPECT_EQ(shownOnBody(CLIP).size(), 1u);
    EXPECT_EQ(effectsOf(kPaperSound), 1);

    clearSounds();
    moveTool(clip);
    h.advance(kTick);
    EXPECT_TRUE(shownOnBody(CLIP).empty());
    EXPECT_FALSE(pet().isHaveClip);
    EXPECT_EQ(effectsOf(kPaperSound), 1);
    // Every tick over it wipes again.
    h.advance(kTick);
    EXPECT_EQ(effectsOf(kPaperSound), 2);

    moveTool({200, 600});
    h.advance(kTick);
    release();
    h.frame();
    EXPECT_EQ(playing(), "hsq_bzm_stand");
    EXPECT_TRUE(pet().armature->getState().isLooping());
    h.advance(0.5f);  // past the parlour's re-applying of the clip
    EXPECT_TRUE(shownOnBody(CLIP).empty());
    EXPECT_FALSE(pet().isHaveClip);
}

TEST_F(RagGameTest, ThePaperOnADogWithoutTheClipRustlesAndShinesButWipesNothing) {
    press("paper");
    h.frame();
    // Where the clip would be, had the dog eaten.
    pet().setIsHaveClip(true);
    const auto shown = platform::GameTool::getRectVecWithSpineSkeleton(pet().armature.get());
    pet().setIsHaveClip(false);
    const engine::Vec2 clip = centreOf(CLIP, &shown);
    moveTool(clip);
    clearSounds();
    h.advance(kTick);
    EXPECT_EQ(effectsOf(kPaperSound), 1);
    size_t shines = 0;
    for (const auto& child : h.scene()->getChildren())
        shines += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
    EXPECT_GT(shines, 0u);
    // Held still, it neither rustles nor shines again.
    h.advance(3 * kTick);
    EXPECT_EQ(effectsOf(kPaperSound), 1);
    EXPECT_TRUE(shownOnBody(CLIP).empty());
    release();
}
