#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dog/PetNode.h"
#include "game/ui/AreaType.h"
#include "game/ui/SchedulerManager.h"
#include "platform/GameTool.h"
#include "support/GameHarness.h"
#include "support/Playing.h"
#include "support/ShownSlots.h"

using game::E_DIRECTION;
using game::E_PET_STATE;
using game::PetNode;
using game::E_ANIMATION_TYPE::CLIP;
using game::E_ANIMATION_TYPE::DIRTY;
using game::E_ANIMATION_TYPE::DROPS;
using game::E_ANIMATION_TYPE::FOAM;

namespace {

// The slots of a group that a decoded `rect` table holds a quad for.
std::set<std::string> quadsOf(const platform::SlotQuads& rect, const std::string& group) {
    std::set<std::string> slots;
    for (const auto& [slot, quad] : rect)
        if (slot.find(group) != std::string::npos) slots.insert(slot);
    return slots;
}

std::set<std::string> numbered(const std::string& group, int count) {
    std::set<std::string> slots;
    for (int i = 1; i <= count; ++i) slots.insert(group + "_" + std::to_string(i));
    return slots;
}

int skeletonsIn(const engine::Node& node) {
    int n = 0;
    for (const auto& child : node.getChildren())
        n += dynamic_cast<engine::SkeletonAnimation*>(child.get()) != nullptr;
    return n;
}

// A room screen stand-in holding one pet, in the scene from the first frame.
struct PetFixture {
    test::GameHarness h;
    engine::Ptr<engine::Layer> room = engine::Layer::create();
    engine::Ptr<PetNode> pet;

    explicit PetFixture(const std::string& areaType) {
        h.director().getFileUtils().addSearchPath(PUPCARE_RES_DIR "/");
        pet = PetNode::create({nullptr, areaType, 300, 400, areaType != game::E_AREA_TYPE::BATH_ROOM});
        room->addChild(pet);
    }
    void enter() {
        h.scene()->addChild(room);
        h.frame();
    }
};

}  // namespace

TEST(PetNode, EveryStatePlaysItsAnimationFromItsFamilyLoopedOrOnceAsCallersPlayIt) {
    PetFixture f(game::E_AREA_TYPE::PARLOUR_ROOM);
    f.enter();
    for (const auto& row : game::PET_STATES_) {
        SCOPED_TRACE(row.animation);
        const bool loop = row.playedAs == game::E_PLAYED_AS::LOOP;
        engine::SkeletonAnimation* before = f.pet->armature.get();
        f.pet->changeState(row.state, E_DIRECTION::RIGHT, loop);
        // Until the next frame the old skeleton stays on screen and the new one waits hidden.
        EXPECT_EQ(f.pet->armature.get(), before);
        ASSERT_NE(f.pet->tmpArmature, nullptr);
        EXPECT_FALSE(f.pet->tmpArmature->isVisible());
        f.h.frame();
        engine::SkeletonAnimation* now = f.pet->armature.get();
        ASSERT_NE(now, before);
        EXPECT_EQ(f.pet->tmpArmature, nullptr);
        EXPECT_TRUE(now->isVisible());
        EXPECT_EQ(now->getParent(), f.pet.get());
        EXPECT_EQ(skeletonsIn(*f.pet), 1);
        EXPECT_EQ(now->getSkeleton()->getData().file,
                  "images/layer/gameLayer/Pet/" + std::string(row.family) + ".json");
        EXPECT_EQ(game::PetNode::getFileNameWithStateType(row.state), row.family);
        EXPECT_EQ(test::playing(now), row.animation);
        EXPECT_EQ(now->getState().isLooping(), loop);
        f.h.advance(2.5f);
        EXPECT_EQ(now->getState().isComplete(), !loop);
        EXPECT_EQ(test::playing(now), row.animation);
    }
    // No missing picture, animation or slot on the way.
    EXPECT_FALSE(f.h.logged("skeleton \""));
    EXPECT_FALSE(f.h.logged("picture"));
}

TEST(PetNode, QueuedFollowUpsPlayInOrderAndTheLastStaysOnItsLastFrameUnlessItLoops) {
    struct Case {
        E_PET_STATE state;
        std::vector<PetNode::QueueEntry> queue;
        std::vector<std::string> played;  // at 0, then each follow-up's start
        bool endsLooping;
    };
    const std::vector<Case> cases = {
        {E_PET_STATE::HOME_MILK_START,
         {{E_PET_STATE::HOME_MILK_GOON, false},
          {E_PET_STATE::HOME_MILK_END, false},
          {E_PET_STATE::HOME_SHOUT, false}},
         {"hsq_bzm_milkstart", "hsq_bzm_milkgoon", "hsq_bzm_milkend", "hsq_bzm_shout"},
         false},
        {E_PET_STATE::HOME_WATER_START,
         {{E_PET_STATE::HOME_WATER_GOON, false},
          {E_PET_STATE::HOME_WATER_END, false},
          {E_PET_STATE::HOME_SHOUT, false}},
         {"hsq_bzm_waterstart", "hsq_bzm_watergoon", "hsq_bzm_waterend", "hsq_bzm_shout"},
         false},
        {E_PET_STATE::HELD_LIFT,
         {{E_PET_STATE::HELD_GOON, true}},
         {"hsq_cm_amazed_lift", "hsq_cm_amazed_goon"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played.front());
        PetFixture f(game::E_AREA_TYPE::PARLOUR_ROOM);
        f.enter();
        f.pet->changeState(c.state, E_DIRECTION::RIGHT, false, c.queue);
        f.h.frame();
        auto* dog = f.pet->armature.get();
        EXPECT_EQ(dog->getState().getQueueLength(), c.queue.size());
        for (const std::string& name : c.played) {
            EXPECT_EQ(test::playing(dog), name);
            f.h.advance(dog->getState().getCurrent()->duration - dog->getState().getTime() + 0.05f);
        }
        f.h.advance(3);
        EXPECT_EQ(test::playing(dog), c.played.back());
        EXPECT_EQ(dog->getState().isComplete(), !c.endsLooping);
    }
}

TEST(PetNode, FacingMirrorsOnlyTheHeldAndYardFamiliesAndTheYardOneTheOtherWay) {
    struct Case {
        E_PET_STATE state;
        std::optional<E_DIRECTION> direction;
        float scaleX;
    };
    const Case cases[] = {
        {E_PET_STATE::HELD_SIT, E_DIRECTION::LEFT, -1},
        {E_PET_STATE::HELD_SIT, E_DIRECTION::RIGHT, 1},
        {E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::LEFT, 1},
        {E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::RIGHT, -1},
        {E_PET_STATE::HOME_STAND, E_DIRECTION::LEFT, 1},
        {E_PET_STATE::HOME_HAPPY, E_DIRECTION::LEFT, 1},
        {E_PET_STATE::HELD_ENJOY, std::nullopt, 1},
        {E_PET_STATE::YARD_RUN_EMPTY, std::nullopt, 1},
    };
    PetFixture f(game::E_AREA_TYPE::YARD_ROOM);
    f.enter();
    for (const auto& c : cases) {
        // From a mirrored dog, so a kept scale of 1 is seen to be set.
        f.pet->changeState(E_PET_STATE::HELD_SIT, E_DIRECTION::LEFT);
        f.h.frame();
        f.pet->changeState(c.state, c.direction);
        f.h.frame();
        EXPECT_EQ(f.pet->armature->getScaleX(), c.scaleX) << petStateRow(c.state).animation;
    }
}

TEST(PetNode, AChangeToTheShownFamilyStillBuildsANewSkeletonAndReadsItsTables) {
    PetFixture f(game::E_AREA_TYPE::PARLOUR_ROOM);
    f.enter();
    // Held here so that the old skeleton can still be asked where it went once the pet drops it.
    const engine::Ptr<engine::SkeletonAnimation> first = f.pet->armature;
    ASSERT_EQ(test::playing(first.get()), "hsq_bzm_stand");
    // Something shown on the old skeleton only: its tables have it, the new skeleton's must not.
    platform::GameTool::setAttachmentWithSpineSkeleton(first.get(), CLIP, CLIP);
    f.pet->setArmatureData();
    f.h.frame();
    EXPECT_EQ(quadsOf(f.pet->armatureTables.rect, CLIP).size(), 1u);

    f.pet->changeState(E_PET_STATE::HOME_STAND);
    f.h.frame();
    EXPECT_NE(f.pet->armature.get(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(quadsOf(f.pet->armatureTables.rect, CLIP).empty());
    EXPECT_TRUE(f.pet->armatureTables.info.contains(CLIP));
    EXPECT_TRUE(f.pet->armatureTables.rect.contains("body"));
}

TEST(PetNode, OfTwoChangesInOneFrameOnlyTheSecondIsShownAndTheFirstIsDropped) {
    PetFixture f(game::E_AREA_TYPE::PARLOUR_ROOM);
    f.enter();
    f.pet->changeState(E_PET_STATE::HELD_LIFT, E_DIRECTION::LEFT);
    engine::Ptr<engine::SkeletonAnimation> superseded = f.pet->tmpArmature;
    f.pet->changeState(E_PET_STATE::HOME_EAT_START, std::nullopt, false);
    EXPECT_EQ(superseded->getParent(), nullptr);
    f.h.frame();
    EXPECT_EQ(test::playing(f.pet->armature.get()), "hsq_bzm_eatstart");
    EXPECT_FALSE(superseded->isVisible());
    EXPECT_EQ(skeletonsIn(*f.pet), 1);
}

TEST(PetNode, TheClipOverlayFollowsItsFlagOnBothSkeletonsAndSurvivesEveryChange) {
    PetFixture f(game::E_AREA_TYPE::PARLOUR_ROOM);
    f.enter();
    // The skeletons show the clip in their setup pose; the pet hides it until asked.
    EXPECT_TRUE(test::shownSlots(f.pet->armature.get(), CLIP).empty());
    f.pet->setIsHaveClip(true);
    EXPECT_EQ(test::shownSlots(f.pet->armature.get(), CLIP), std::set<std::string>{CLIP});

    for (E_PET_STATE state : {E_PET_STATE::HELD_ENJOY, E_PET_STATE::YARD_JUMPBALL, E_PET_STATE::HOME_BATH_ALL,
                              E_PET_STATE::HOME_STAND}) {
        SCOPED_TRACE(petStateRow(state).animation);
        f.pet->changeState(state, E_DIRECTION::LEFT);
        // From its first frame on.
        EXPECT_EQ(test::shownSlots(f.pet->tmpArmature.get(), CLIP).size(), 1u);
        f.h.frame();
        EXPECT_EQ(test::shownSlots(f.pet->armature.get(), CLIP).size(), 1u);
        EXPECT_EQ(quadsOf(f.pet->armatureTables.rect, CLIP).size(), 1u);
    }

    // Switched off between a change and its swap: off on both, and so on the one swapped in.
    f.pet->changeState(E_PET_STATE::HOME_EAT_GOON);
    auto* old = f.pet->armature.get();
    f.pet->setIsHaveClip(false);
    EXPECT_TRUE(test::shownSlots(old, CLIP).empty());
    EXPECT_TRUE(test::shownSlots(f.pet->tmpArmature.get(), CLIP).empty());
    f.h.frame();
    EXPECT_TRUE(test::shownSlots(f.pet->armature.get(), CLIP).empty());
    EXPECT_TRUE(quadsOf(f.pet->armatureTables.rect, CLIP).empty());
    EXPECT_FALSE(f.pet->isHaveClip);
}

TEST(PetNode, TheBathroomDogStartsWithAHiddenBigFoamSkeletonAboveTheBody) {
    PetFixture f(game::E_AREA_TYPE::BATH_ROOM);
    EXPECT_EQ(test::playing(f.pet->armature.get()), "dog_bzm_all");
    EXPECT_TRUE(f.pet->armature->getState().isLooping());
    auto* big = f.pet->getChildByName<engine::SkeletonAnimation>("paopaobigArmature");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big, f.pet->bigFoamArmature.get());
    EXPECT_EQ(big->getLocalZOrder(), 1);
    EXPECT_FALSE(big->isVisible());
    EXPECT_EQ(test::playing(big), "dog_bzm_paopao_1");

    f.pet->createBigFoam();
    EXPECT_NE(f.pet->bigFoamArmature.get(), big);
    EXPECT_EQ(skeletonsIn(*f.pet), 2);
    EXPECT_FALSE(f.pet->bigFoamArmature->isVisible());
}

TEST(PetNode, TheRoomsEntryResetLeavesTheDogDirtyWithEveryPatchQuadKnown) {
    PetFixture f(game::E_AREA_TYPE::BATH_ROOM);
    // As the bathroom does on entering, before the pet's own entry asks for its tables: the reset
    // hides foam and drops one step before they are read.
    f.room->setOnEnterCallback([&] {
        f.pet->armature->setVisible(false);
        f.pet->reset(true);
    });
    f.pet->foamInfo["hsq_bzm_bathpp_1"] = {};
    f.enter();

    auto* dog = f.pet->armature.get();
    auto* big = f.pet->bigFoamArmature.get();
    EXPECT_TRUE(dog->isVisible());
    EXPECT_TRUE(big->isVisible());
    EXPECT_EQ(test::shownSlots(dog, DIRTY), numbered(DIRTY, 6));
    EXPECT_TRUE(test::shownSlots(dog, FOAM).empty());
    EXPECT_TRUE(test::shownSlots(dog, DROPS).empty());
    EXPECT_TRUE(test::shownSlots(big, FOAM).empty());
    EXPECT_TRUE(f.pet->foamInfo.empty());
    // The games switch patches on where nothing shows: the quads of the hidden ones are known.
    EXPECT_EQ(quadsOf(f.pet->armatureTables.rect, DIRTY), numbered(DIRTY, 6));
    EXPECT_EQ(quadsOf(f.pet->armatureTables.rect, FOAM), numbered(FOAM, 6));
    EXPECT_EQ(quadsOf(f.pet->armatureTables.rect, DROPS), numbered(DROPS, 6));
    EXPECT_EQ(quadsOf(f.pet->bigFoamTables.rect, FOAM), numbered(FOAM, 6));
    for (const std::string group : {DIRTY, FOAM, DROPS})
        for (const auto& slot : numbered(group, 6))
            EXPECT_TRUE(f.pet->armatureTables.info.contains(slot)) << slot;
}

TEST(PetNode, TheBlowersEndLeavesAFreshCleanDogWhateverTheWashingLeft) {
    PetFixture f(game::E_AREA_TYPE::BATH_ROOM);
    f.room->setOnEnterCallback([&] { f.pet->reset(true); });
    f.enter();
    // Washed half way: lather, big foam and drops on show and counted.
    using platform::GameTool;
    GameTool::setAttachmentWithSpineSkeleton(f.pet->armature.get(), "hsq_bzm_bathpp_2", "hsq_bzm_bathpp_2");
    GameTool::setAttachmentWithSpineSkeleton(f.pet->armature.get(), "hsq_bzm_bathsd_3", "hsq_bzm_bathsd_3");
    GameTool::setAttachmentWithSpineSkeleton(f.pet->bigFoamArmature.get(), "hsq_bzm_bathpp_4",
                                             "hsq_bzm_bathpp_4");
    f.pet->foamInfo["hsq_bzm_bathpp_2"] = f.pet->armatureTables.rect["hsq_bzm_bathpp_2"];
    f.pet->dropsInfo["hsq_bzm_bathsd_3"] = f.pet->armatureTables.rect["hsq_bzm_bathsd_3"];
    f.pet->bigFoamInfo["hsq_bzm_bathpp_4"] = f.pet->bigFoamTables.rect["hsq_bzm_bathpp_4"];
    auto* oldBig = f.pet->bigFoamArmature.get();

    // In one frame, as the blower ends.
    f.pet->changeState(E_PET_STATE::HOME_BATH_ALL, E_DIRECTION::RIGHT);
    f.pet->createBigFoam();
    f.pet->reset(false);
    f.h.frame();

    auto* dog = f.pet->armature.get();
    auto* big = f.pet->bigFoamArmature.get();
    EXPECT_NE(big, oldBig);
    EXPECT_EQ(f.pet->getChildByName("paopaobigArmature"), big);
    EXPECT_EQ(skeletonsIn(*f.pet), 2);
    EXPECT_TRUE(big->isVisible());
    EXPECT_EQ(test::playing(dog), "dog_bzm_all");
    for (const std::string group : {DIRTY, FOAM, DROPS})
        EXPECT_TRUE(test::shownSlots(dog, group).empty()) << group;
    EXPECT_TRUE(test::shownSlots(big, FOAM).empty());
    EXPECT_TRUE(f.pet->foamInfo.empty());
    EXPECT_TRUE(f.pet->bigFoamInfo.empty());
    EXPECT_TRUE(f.pet->dropsInfo.empty());
    EXPECT_EQ(quadsOf(f.pet->bigFoamTables.rect, FOAM), numbered(FOAM, 6));
}

TEST(PetNode, SetRectInfoAddsAndRemovesTheListedKeysOnly) {
    // A quad told apart by one number.
    auto q = [](float v) { return platform::Quad{engine::Vec2(v, v), {}, {}, {}}; };
    PetNode::RectSet set = {{"a", q(1)}, {"b", q(2)}};
    PetNode::setRectInfo({}, set, true);
    PetNode::setRectInfo({}, set, false);
    EXPECT_EQ(set, (PetNode::RectSet{{"a", q(1)}, {"b", q(2)}}));
    PetNode::setRectInfo({{"c", q(3)}, {"a", q(9)}}, set, true);
    EXPECT_EQ(set, (PetNode::RectSet{{"a", q(9)}, {"b", q(2)}, {"c", q(3)}}));
    PetNode::setRectInfo({{"a", {}}, {"zz", {}}}, set, false);
    EXPECT_EQ(set, (PetNode::RectSet{{"b", q(2)}, {"c", q(3)}}));
}

TEST(PetNode, LeavingTheSceneDropsThePetsTimersAndAPendingSwapDiesWithIt) {
    PetFixture f(game::E_AREA_TYPE::YARD_ROOM);
    f.enter();
    auto& timers = game::SchedulerManager::instance();
    timers.schedule(
        f.pet.get(), "petTick", [](float) {}, 1);
    f.pet->changeState(E_PET_STATE::YARD_RUN_EMPTY, E_DIRECTION::LEFT);
    f.pet->reset(false);
    f.room->removeChild(f.pet.get());
    EXPECT_FALSE(timers.isHaveSchedulerInfo(f.pet.get(), "petTick"));
    f.pet = nullptr;
    f.h.advance(0.5f);
}

TEST(PetNode, RebuildingTheSkeletonOverAndOverKeepsOneSkeletonInTheTree) {
    PetFixture f(game::E_AREA_TYPE::BATH_ROOM);
    f.enter();
    for (int i = 0; i < 300; ++i) {
        const auto& row = game::PET_STATES_[i % game::PET_STATES_.size()];
        f.pet->changeState(row.state, i % 2 ? E_DIRECTION::LEFT : E_DIRECTION::RIGHT);
        if (i % 3 == 0) f.pet->createBigFoam();
        if (i % 5 == 0) f.pet->reset(i % 2 == 0);
        if (i % 4 != 0) f.h.frame();  // now and then two changes in one frame
    }
    f.h.frame();
    EXPECT_EQ(skeletonsIn(*f.pet), 2);
    EXPECT_EQ(f.pet->getChildrenCount(), 3u);  // with the shadow
}
