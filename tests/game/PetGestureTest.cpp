#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/CountingLayer.h"
#include "game/app/views/layers/AreaType.h"
#include "game/app/views/widgets/GameLayer/PetNode.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "game/packages/util/GameTools.h"
#include "support/GameHarness.h"

using game::E_TOUCH_MODE_TYPE;
using game::PetNode;
using game::UILayerManager;
namespace E_AREA_TYPE = game::E_AREA_TYPE;

namespace {

// Where the rooms put the dog's lower-left corner; the box is 300 by 400, so its middle is (500, 430).
constexpr float kDogX = 350, kDogY = 230;
constexpr float kInX = 500, kInY = 430;

// A room screen stand-in on the screen stack, holding one dog placed as the rooms place it.
struct DogRoom {
    test::GameHarness h;
    engine::Ptr<test::CountingLayer> room;
    engine::Ptr<PetNode> pet;
    float clock = 0;  // seconds since the room was built

    explicit DogRoom(const std::string& areaType) : room(test::screen(areaType)) {
        h.director().getFileUtils().addSearchPath(PUPCARE_RES_DIR "/");
        pet = PetNode::create({room.get(), areaType, 300, 400, areaType != E_AREA_TYPE::BATH_ROOM});
        pet->setPosition({kDogX, kDogY});
        room->addChild(pet);
        pet->setTipsBubble();
        UILayerManager::instance().pushLayer(room);
        frame();
    }
    void frame() {
        h.frame();
        clock += test::EngineHarness::kFrame;
    }
    void advance(float seconds) {
        for (int i = int(std::lround(seconds / test::EngineHarness::kFrame)); i > 0; --i) frame();
    }
    std::string playing() const {
        const auto* current = pet->armature->getState().getCurrent();
        return current ? current->name : "";
    }
    int effects(const std::string& file) {
        int n = 0;
        for (const auto& call : h.backend().audio().calls())
            n += call.what == "playEffect" && call.path.ends_with(file);
        return n;
    }
    bool masked() const { return UILayerManager::instance().getTouchNode() != nullptr; }
};

constexpr const char* kCarry = "musics/effect_carry_dog.mp3";
constexpr const char* kCaress = "musics/effect_caress_dog.mp3";
constexpr const char* kDown = "musics/effect_down_dog.mp3";

}  // namespace

TEST(PetGesture, AShortTapChangesNothingAtAll) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    engine::SkeletonAnimation* dog = r.pet->armature.get();
    r.h.touchDown(kInX, kInY);
    r.advance(0.1f);
    r.h.touchMove(kInX + 3, kInY - 2);
    r.advance(0.05f);
    r.h.touchUp(kInX + 3, kInY - 2);
    r.advance(2);
    EXPECT_EQ(r.pet->armature.get(), dog);
    EXPECT_EQ(r.playing(), "hsq_bzm_stand");
    EXPECT_TRUE(r.h.backend().audio().calls().empty());
    EXPECT_FALSE(r.masked());
    EXPECT_TRUE(r.pet->isUpdate);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
}

TEST(PetGesture, AHoldLiftsTheDogAndMovingTheFingerThenKeepsThePress) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    r.h.touchDown(kInX, kInY);
    r.advance(0.15f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    r.advance(0.1f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCarry), 1);
    EXPECT_TRUE(r.masked());
    EXPECT_FALSE(r.pet->isUpdate);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_lift");
    EXPECT_EQ(r.pet->armature->getScaleX(), 1);  // facing right

    r.h.touchMove(kInX + 60, kInY + 40);
    r.advance(1);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCaress), 0);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_goon");  // dangling while held
    r.advance(0.5f);
    EXPECT_FALSE(r.masked());  // 1.5 s after the lift; the held touch still reaches the dog
    r.h.touchMove(kInX - 20, kInY);
    EXPECT_EQ(r.effects(kCaress), 0);
}

TEST(PetGesture, AStrokeMakesTheDogEnjoyAndTheHoldTimeRunningOutThenDoesNothing) {
    DogRoom r(E_AREA_TYPE::YARD_ROOM);
    r.h.touchDown(kInX, kInY);
    r.frame();
    r.h.touchMove(kInX + 4, kInY);  // short of the distance
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    r.h.touchMove(kInX + 3, kInY + 4);  // five points from the start
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::DRAG);
    EXPECT_EQ(r.effects(kCaress), 1);
    EXPECT_TRUE(r.masked());
    EXPECT_FALSE(r.pet->isUpdate);
    r.advance(0.5f);
    EXPECT_EQ(r.effects(kCarry), 0);
    EXPECT_EQ(r.playing(), "hsq_cm_enjoy");
    EXPECT_TRUE(r.pet->armature->getState().isLooping());
    r.h.touchMove(kInX + 50, kInY + 30);
    EXPECT_EQ(r.effects(kCaress), 1);
}

TEST(PetGesture, AReleasedPressPutsTheDogDownAndIsHeardHalfASecondLaterEvenUnderANewTouch) {
    DogRoom r(E_AREA_TYPE::YARD_ROOM);
    r.h.touchDown(kInX, kInY);
    r.advance(1.7f);  // past the lift's mask, so that a new touch reaches the dog
    r.h.touchUp(kInX, kInY);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    r.advance(0.35f);
    r.h.touchDown(kInX, kInY);  // a new touch begins before the put-down
    r.advance(0.1f);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_drop");
    EXPECT_EQ(r.effects(kDown), 0);
    r.advance(0.1f);
    EXPECT_EQ(r.effects(kDown), 1);
    r.advance(0.1f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCarry), 2);
}

TEST(PetGesture, OnlyATouchInTheBoxWhileTheRoomIsOnTopIsTheDogs) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    for (engine::Vec2 out : {engine::Vec2{kDogX - 5, kInY}, engine::Vec2{kInX, kDogY + 405}}) {
        r.h.touchDown(out.x, out.y);
        r.advance(0.5f);
        r.h.touchMove(out.x + 30, out.y);
        r.h.touchUp(out.x + 30, out.y);
    }
    EXPECT_TRUE(r.h.backend().audio().calls().empty());

    auto dialog = test::dialog("SomeGame");
    UILayerManager::instance().pushLayer(dialog);
    r.advance(0.5f);  // past the push's own mask
    r.h.touchDown(kInX, kInY);
    r.advance(0.5f);
    r.h.touchMove(kInX + 30, kInY);
    r.h.touchUp(kInX + 30, kInY);
    EXPECT_EQ(r.effects(kCarry) + r.effects(kCaress), 0);
    EXPECT_EQ(r.playing(), "hsq_bzm_stand");
}

TEST(PetGesture, TheBathroomDogAnswersNoTouch) {
    DogRoom r(E_AREA_TYPE::BATH_ROOM);
    EXPECT_TRUE(r.pet->getEventListeners().empty());
    r.h.touchDown(kInX, kInY);
    r.advance(0.5f);
    r.h.touchMove(kInX + 30, kInY);
    r.h.touchUp(kInX + 30, kInY);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    EXPECT_TRUE(r.h.backend().audio().calls().empty());
}

namespace {

struct Change {
    float at;
    std::string animation;
};

// Runs the room for `seconds`, noting each skeleton the dog swaps in and when the mask comes and goes.
struct Watch {
    std::vector<Change> states;
    std::vector<std::pair<float, bool>> masks;
};
Watch watch(DogRoom& r, float seconds) {
    Watch w;
    engine::SkeletonAnimation* shown = r.pet->armature.get();
    bool masked = r.masked();
    for (float end = r.clock + seconds; r.clock < end;) {
        r.frame();
        if (r.pet->armature.get() != shown) w.states.push_back({r.clock, r.playing()});
        if (r.masked() != masked) w.masks.emplace_back(r.clock, r.masked());
        shown = r.pet->armature.get();
        masked = r.masked();
    }
    return w;
}

const game::PetUpdateEntry* entryStartingWith(const std::string& animation) {
    for (const auto& entry : game::E_UPDATE_STATE)
        if (animation == game::petStateRow(entry.startAni.name).animation) return &entry;
    return nullptr;
}

// A few frames: the step that starts an animation runs a frame after the tick, the swap a frame later.
constexpr float kLag = 0.06f;

}  // namespace

TEST(PetIdle, LeftAloneTheParlourDogPerformsAtSecond14AndThenEvery15UnderTheMask) {
    engine::Random::seed(7);
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    constexpr int kCycles = 20;
    const Watch w = watch(r, 15 * kCycles + 10);  // the next would start at 14 + 15 * kCycles
    std::set<const game::PetUpdateEntry*> seen;
    size_t i = 0, m = 0;
    for (int k = 0; k < kCycles; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(i, w.states.size());
        const float start = 14.f + 15.f * k;
        const game::PetUpdateEntry* entry = entryStartingWith(w.states[i].animation);
        ASSERT_NE(entry, nullptr) << w.states[i].animation;
        seen.insert(entry);
        float at = start;
        for (const auto& step : {std::optional(entry->startAni), entry->loopAni, entry->endAni}) {
            if (!step) continue;
            ASSERT_LT(i, w.states.size());
            EXPECT_EQ(w.states[i].animation, game::petStateRow(step->name).animation);
            EXPECT_NEAR(w.states[i].at, at, kLag);
            at += step->time;
            ++i;
        }
        ASSERT_LT(i, w.states.size());
        EXPECT_EQ(w.states[i].animation, "hsq_bzm_stand");
        EXPECT_NEAR(w.states[i].at, at, kLag);
        ++i;
        // The mask covers the performance and goes with its end.
        ASSERT_LT(m + 1, w.masks.size());
        EXPECT_TRUE(w.masks[m].second);
        EXPECT_NEAR(w.masks[m].first, start, kLag);
        EXPECT_FALSE(w.masks[m + 1].second);
        EXPECT_NEAR(w.masks[m + 1].first, at, kLag);
        m += 2;
    }
    EXPECT_EQ(i, w.states.size());
    EXPECT_EQ(seen.size(), game::E_UPDATE_STATE.size());
    EXPECT_EQ(r.pet->updateIndex, 10);
}

TEST(PetIdle, TheCounterStandsStillWhileTheRoomIsCoveredOrIdlingIsOffAndGoesOnFromThere) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    r.advance(10.5f);
    EXPECT_EQ(r.pet->updateIndex, 10);
    UILayerManager::instance().pushLayer(test::dialog("SomeGame"));
    r.advance(20);
    UILayerManager::instance().popLayer();
    EXPECT_EQ(r.pet->updateIndex, 10);
    r.pet->isUpdate = false;
    r.advance(10);
    r.pet->isUpdate = true;
    EXPECT_EQ(r.pet->updateIndex, 10);
    // Four more counted seconds bring the first performance: at 44 s instead of 14 s.
    const Watch w = watch(r, 4.5f);
    ASSERT_EQ(w.states.size() > 0, true);
    EXPECT_NEAR(w.states.front().at, 44, kLag);
}

TEST(PetIdle, OnlyTheParlourDogHasAnIdleTimer) {
    for (const char* room : {E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::YARD_ROOM, E_AREA_TYPE::BATH_ROOM}) {
        SCOPED_TRACE(room);
        DogRoom r(room);
        const bool parlour = room == std::string(E_AREA_TYPE::PARLOUR_ROOM);
        EXPECT_EQ(game::SchedulerManager::instance().isHaveSchedulerInfo(r.room.get(), "updateWaitTime"),
                  parlour);
        EXPECT_EQ(watch(r, 16).states.empty(), !parlour);
        // The room takes the timer along when it leaves.
        UILayerManager::instance().popLayer();
        EXPECT_FALSE(game::SchedulerManager::instance().isHaveSchedulerInfo(r.room.get(), "updateWaitTime"));
    }
}

namespace {

// The icon a bubble shows now, by its file name; "" when the bubble is hidden or empty.
std::string wantIn(const engine::Sprite& bubble) {
    if (!bubble.isVisible()) return "";
    for (const auto& child : bubble.getChildren())
        if (auto* icon = dynamic_cast<engine::Sprite*>(child.get())) {
            const std::string path = icon->getTexture()->getPath();
            const std::string prefix = "btn_gamelist_";
            return path.substr(path.rfind(prefix) + prefix.size(),
                               path.rfind(".png") - path.rfind(prefix) - prefix.size());
        }
    return "";
}

}  // namespace

TEST(PetWants, TheBubblesStandBesideTheDogHiddenAboveTheRoom) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    const struct {
        engine::Sprite* bubble;
        engine::Vec2 at;
        const char* file;
    } bubbles[] = {{r.pet->thinkRed.get(), {700, 230}, "spr_tips_bubble_1.png"},
                   {r.pet->thinkBlue.get(), {700, 430}, "spr_tips_bubble_2.png"}};
    for (const auto& b : bubbles) {
        ASSERT_NE(b.bubble, nullptr);
        EXPECT_EQ(b.bubble->getParent(), r.room.get());
        EXPECT_EQ(b.bubble->getLocalZOrder(), 100);
        EXPECT_FALSE(b.bubble->isVisible());
        EXPECT_EQ(b.bubble->getPosition(), b.at);
        EXPECT_EQ(b.bubble->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
        EXPECT_TRUE(b.bubble->getTexture()->getPath().ends_with(b.file));
    }
}

TEST(PetWants, EachRoomsWantsComeInListOrderAlternatelyRedAndBlueForASecondAndWrap) {
    const struct {
        const char* room;
        std::vector<std::string> wants;  // seven ticks
    } cases[] = {
        {E_AREA_TYPE::PARLOUR_ROOM, {"food", "milk", "biscuit", "water", "paper", "food", "milk"}},
        {E_AREA_TYPE::BATH_ROOM, {"soap", "brush", "shower", "blower", "soap", "brush", "shower"}},
        {E_AREA_TYPE::YARD_ROOM, {"ball", "frisbee", "palm", "tease", "ball", "frisbee", "palm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        DogRoom r(c.room);
        for (size_t i = 0; i < c.wants.size(); ++i) {
            const bool red = i % 2 == 0;
            engine::Sprite& shows = red ? *r.pet->thinkRed : *r.pet->thinkBlue;
            engine::Sprite& other = red ? *r.pet->thinkBlue : *r.pet->thinkRed;
            r.pet->thinkChange(c.room);
            EXPECT_EQ(wantIn(shows), c.wants[i]) << i;
            EXPECT_EQ(wantIn(other), "") << i;
            EXPECT_EQ(shows.getChildren().front()->getPosition(),
                      (red ? engine::Vec2{110, 60} : engine::Vec2{70, 90}));
            r.advance(0.9f);
            EXPECT_TRUE(shows.isVisible());
            r.advance(0.2f);
            EXPECT_FALSE(shows.isVisible());
            EXPECT_TRUE(shows.getChildren().empty());
            r.advance(2.9f);
        }
    }
}
