/*
 * Plays a whole room screen through the test harness and checks what the dog does: how it answers
 * taps, holds and strokes, when it idles, which wants its bubbles show, and what an icon dropped
 * on it opens. DogRoom boots the game, pushes the room and keeps a clock; its touch helpers take
 * points in the dog's own box, so a test reads the same at different window sizes. Time moves only
 * when a test steps frames, after which it reads the touch mode, the current animation, the
 * recorded sounds and the mask. Layers go through the shared UILayerManager, so whatever a test
 * pushes lies over the room and changes who gets touches and ticks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/CareGameLayer.h"
#include "game/care/GameListNode.h"
#include "game/care/GameNode.h"
#include "game/dog/GameKeyDomain.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/AreaType.h"
#include "game/ui/DropSource.h"
#include "game/ui/GameIcon.h"
#include "game/ui/GameTools.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/StackedDialog.h"

using game::AreaLayer;
using game::E_TOUCH_MODE_TYPE;
using game::PetNode;
using game::UILayerManager;
namespace E_AREA_TYPE = game::E_AREA_TYPE;

namespace {

constexpr const char* kCarry = "musics/effect_carry_dog.mp3";
constexpr const char* kCaress = "musics/effect_caress_dog.mp3";
constexpr const char* kDown = "musics/effect_down_dog.mp3";

// The game past its launch with a room screen pushed, the clock counted from the room's building.
struct DogRoom {
    test::GameHarness h;
    // Stays null when the boot fails, as does the pet; tests that assert on it first stop there
    // instead of dereferencing it. Both are plain pointers: the layer stack keeps the room alive
    // after the constructor's own handle is gone.
    AreaLayer* room = nullptr;
    PetNode* pet = nullptr;
    // Grows only in frame(), so time has to pass through this struct's frame() or advance() for
    // tests that compare against it.
    float clock = 0;

    // The sounds of launching and entering the room are cleared so that later counts start from
    // zero. The closing frame is counted, so a test begins one frame into the clock, not at 0.
    explicit DogRoom(const std::string& areaType, engine::Size window = {1024, 768}) : h(window) {
        if (!h.boot()) return;
        h.advance(test::kPastTheLaunch);
        auto layer = AreaLayer::create(areaType);
        room = layer.get();
        pet = room->areaNode->petNode;
        UILayerManager::instance().pushLayer(layer);
        h.backend().audio().clearCalls();
        frame();
    }
    void frame() {
        h.frame();
        clock += test::EngineHarness::kFrame;
    }
    void advance(float seconds) {
        // Rounds to the nearest whole frame. At 60 frames a second 0.35 s is 21 frames, and plain
        // truncation could give 20 when the float quotient falls just short.
        for (int i = int(std::lround(seconds / test::EngineHarness::kFrame)); i > 0; --i) frame();
    }
    // A point of the dog's box, in window points.
    engine::Vec2 at(float x, float y) const { return pet->convertToWorldSpace({x, y}); }
    // The box point is converted at the moment of the call, so it follows the dog's position and
    // scale at that time.
    void down(float x, float y) { h.touchDown(at(x, y).x, at(x, y).y); }
    void move(float x, float y) { h.touchMove(at(x, y).x, at(x, y).y); }
    void up(float x, float y) { h.touchUp(at(x, y).x, at(x, y).y); }
    // Gives an empty string when no animation is current, so a comparison fails with a readable
    // message instead of crashing.
    std::string playing() const {
        const auto* current = pet->armature->getState().getCurrent();
        return current ? current->name : "";
    }
    int effects(const std::string& file) {
        int n = 0;
        // Counts the calls recorded since the last clearCalls(). Matching the end of the path lets
        // callers pass a bare file name such as effect_wang.mp3 or a path with its folder.
        for (const auto& call : h.backend().audio().calls())
            n += call.what == "playEffect" && call.path.ends_with(file);
        return n;
    }
    int gestureSounds() { return effects(kCarry) + effects(kCaress) + effects(kDown); }
    bool masked() const { return UILayerManager::instance().getTouchNode() != nullptr; }
};

}  // namespace

// The middle of the dog's box.
constexpr float kX = 150, kY = 200;

// The three answers come in a fixed order, and the fourth row repeats the first to show that the
// order wraps round. Each tap lasts 0.15 s and strays about 3.6 points, short of both the hold
// time and the stroke distance of five points.
TEST(PetGesture, AShortTapGetsABarkAWagOrALickInTurnAndNoGesture) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    ASSERT_NE(r.room, nullptr);
    const struct {
        const char* animation;
        const char* sound;
    } answers[] = {{"hsq_bzm_shout", "effect_wang.mp3"},
                   {"hsq_bzm_fankui_2", "effect_happy_dog.mp3"},
                   {"hsq_bzm_fankui_1", "effect_lick_hand.mp3"},
                   {"hsq_bzm_shout", "effect_wang.mp3"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.animation);
        r.h.backend().audio().clearCalls();
        r.down(kX, kY);
        r.advance(0.1f);
        r.move(kX + 3, kY - 2);
        r.advance(0.05f);
        r.up(kX + 3, kY - 2);
        // The sound is checked with no frame in between: it starts on the release itself, while
        // the animation needs a frame or two.
        EXPECT_EQ(r.effects(answer.sound), 1);
        // Within two frames the dog moves.
        r.advance(2 * test::EngineHarness::kFrame);
        EXPECT_EQ(r.playing(), answer.animation);
        r.advance(2);
        EXPECT_EQ(r.playing(), "hsq_bzm_stand");
    }
    EXPECT_EQ(r.gestureSounds(), 0);
    EXPECT_FALSE(r.masked());
    EXPECT_TRUE(r.pet->isUpdate);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
}

// Brackets the hold time: after 0.15 s nothing has happened, by 0.25 s the dog is lifted. From
// then on the gesture is settled, and a movement that would have been a stroke earlier no longer
// counts as one.
TEST(PetGesture, AHoldLiftsTheDogAndMovingTheFingerThenKeepsThePress) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    ASSERT_NE(r.room, nullptr);
    r.down(kX, kY);
    r.advance(0.15f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    r.advance(0.1f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCarry), 1);
    EXPECT_TRUE(r.masked());
    EXPECT_FALSE(r.pet->isUpdate);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_lift");
    EXPECT_EQ(r.pet->armature->getScaleX(), 1);  // facing right

    // About 72 points from the start, far beyond the five that make a stroke, so only the press
    // already under way keeps the mode from changing.
    r.move(kX + 60, kY + 40);
    r.advance(1);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCaress), 0);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_goon");  // dangling while held
    r.advance(0.5f);
    EXPECT_FALSE(r.masked());  // 1.5 s after the lift; the held touch still reaches the dog
    r.move(kX - 20, kY);
    EXPECT_EQ(r.effects(kCaress), 0);
}

// Whichever comes first, the distance or the hold time, decides the gesture, and the other is then
// ignored until the touch ends.
TEST(PetGesture, AStrokeMakesTheDogEnjoyAndTheHoldTimeRunningOutThenDoesNothing) {
    DogRoom r(E_AREA_TYPE::YARD_ROOM);
    ASSERT_NE(r.room, nullptr);
    r.down(kX, kY);
    r.frame();
    r.move(kX + 4.9f, kY);  // short of the distance, in the dog's own points
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    // Three across and four up make exactly five from where the finger went down, though it is
    // only about 4.4 from the previous move. The distance is thus measured from the start of the
    // touch and the limit itself counts.
    r.move(kX + 3, kY + 4);  // five of them from the start
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::DRAG);
    EXPECT_EQ(r.effects(kCaress), 1);
    EXPECT_TRUE(r.masked());
    EXPECT_FALSE(r.pet->isUpdate);
    // Long enough for the hold time to run out; a hold timer still in force would lift the dog and
    // play the carry sound.
    r.advance(0.5f);
    EXPECT_EQ(r.effects(kCarry), 0);
    EXPECT_EQ(r.playing(), "hsq_cm_enjoy");
    EXPECT_TRUE(r.pet->armature->getState().isLooping());
    r.move(kX + 50, kY + 30);
    EXPECT_EQ(r.effects(kCaress), 1);
}

// Idling comes back between 0.3 s and 0.5 s after the release. At that point only the parlour dog
// swaps to its stand; the yard dog keeps the looping stroke animation, still there three seconds
// later.
TEST(PetGesture, AfterAStrokeTheParlourDogStandsAgainAndTheYardDogEnjoysOn) {
    for (const char* room : {E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::YARD_ROOM}) {
        SCOPED_TRACE(room);
        DogRoom r(room);
        ASSERT_NE(r.room, nullptr);
        r.down(kX, kY);
        r.frame();
        r.move(kX + 40, kY);
        r.advance(0.5f);
        r.up(kX + 40, kY);
        r.advance(0.3f);
        EXPECT_FALSE(r.pet->isUpdate);
        EXPECT_EQ(r.playing(), "hsq_cm_enjoy");
        r.advance(0.2f);
        EXPECT_TRUE(r.pet->isUpdate);
        // The std::string makes this compare the text; two const char* would compare addresses.
        const bool parlour = room == std::string(E_AREA_TYPE::PARLOUR_ROOM);
        EXPECT_EQ(r.playing(), parlour ? "hsq_bzm_stand" : "hsq_cm_enjoy");
        r.advance(3);
        EXPECT_EQ(r.playing(), parlour ? "hsq_bzm_stand" : "hsq_cm_enjoy");
        // A stroke never lifts the dog, so there is no landing to hear.
        EXPECT_EQ(r.effects(kDown), 0);
    }
}

// Counted from the release: still dangling at 0.35 s, dropping by 0.45 s, the landing heard by
// 0.55 s, and idling on again between 0.85 s and 0.95 s. A cancelled touch has to go through the
// same steps, or the dog would be left in the air.
TEST(PetGesture, AReleasedOrCancelledPressPutsTheDogDownIsHeardLandingAndIdlesAgain) {
    const struct {
        const char* room;
        bool cancelled;  // the system took the touch away instead of a release
    } cases[] = {
        {E_AREA_TYPE::PARLOUR_ROOM, false}, {E_AREA_TYPE::YARD_ROOM, false}, {E_AREA_TYPE::YARD_ROOM, true}};
    for (const auto& [room, cancelled] : cases) {
        SCOPED_TRACE(room + std::string(cancelled ? " cancelled" : ""));
        DogRoom r(room);
        ASSERT_NE(r.room, nullptr);
        r.down(kX, kY);
        r.advance(1);
        if (cancelled)
            r.h.touchCancel();
        else
            r.up(kX, kY);
        // The mode is reset on the release itself, well before the put-down animation has
        // finished, so it can't be used to tell whether the dog is back on the ground.
        EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
        r.advance(0.35f);
        EXPECT_EQ(r.playing(), "hsq_cm_amazed_goon");
        r.advance(0.1f);
        EXPECT_EQ(r.playing(), "hsq_cm_amazed_drop");
        EXPECT_EQ(r.effects(kDown), 0);
        r.advance(0.1f);
        EXPECT_EQ(r.effects(kDown), 1);
        r.advance(0.3f);
        EXPECT_FALSE(r.pet->isUpdate);
        r.advance(0.1f);
        EXPECT_TRUE(r.pet->isUpdate);
        const bool parlour = room == std::string(E_AREA_TYPE::PARLOUR_ROOM);
        EXPECT_EQ(r.playing(), parlour ? "hsq_bzm_stand" : "hsq_cm_amazed_drop");
    }
}

// The second touch starts 0.35 s after the release, before the drop has begun. The landing sound
// must still come between 0.45 s and 0.55 s, so beginning a touch may not cancel what the last
// release scheduled.
TEST(PetGesture, ThePutDownSoundPlaysOnTimeEvenWhenANewTouchHasBegun) {
    DogRoom r(E_AREA_TYPE::YARD_ROOM);
    ASSERT_NE(r.room, nullptr);
    r.down(kX, kY);
    r.advance(1.7f);  // past the lift's mask, so that a new touch reaches the dog
    r.up(kX, kY);
    r.advance(0.35f);
    r.down(kX, kY);
    r.advance(0.1f);
    EXPECT_EQ(r.playing(), "hsq_cm_amazed_drop");
    r.advance(0.1f);
    EXPECT_EQ(r.effects(kDown), 1);
    // Now 0.3 s into the second touch, beyond the hold time, so the dog is lifted again and the
    // carry sound has been heard twice.
    r.advance(0.1f);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::PRESS);
    EXPECT_EQ(r.effects(kCarry), 2);
}

TEST(PetGesture, OnlyATouchInTheBoxWhileTheRoomIsOnTopIsTheDogs) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    ASSERT_NE(r.room, nullptr);
    // One point lies just left of the box and one just above it. Each is held for half a second
    // and then moved 30 points, which inside the box would have been a lift.
    for (engine::Vec2 out : {engine::Vec2{-3, kY}, engine::Vec2{kX, 403}}) {
        r.down(out.x, out.y);
        r.advance(0.5f);
        r.move(out.x - 30, out.y);
        r.up(out.x - 30, out.y);
    }
    EXPECT_EQ(r.gestureSounds(), 0);

    // With another layer on top, the same touch in the middle of the box must not reach the dog
    // either.
    UILayerManager::instance().pushLayer(test::stackedDialog());
    r.advance(0.5f);  // past the push's own mask
    r.down(kX, kY);
    r.advance(0.5f);
    r.move(kX + 30, kY);
    r.up(kX + 30, kY);
    EXPECT_EQ(r.gestureSounds(), 0);
    EXPECT_EQ(r.playing(), "hsq_bzm_stand");
}

// The touch is held for 0.6 s and then moved 30 points, enough for both gestures elsewhere, yet
// the mode stays NONE and none of their sounds is played.
TEST(PetGesture, TheBathroomDogOnlyBobsAndBarksAtATouchKeepingItsWash) {
    DogRoom r(E_AREA_TYPE::BATH_ROOM);
    ASSERT_NE(r.room, nullptr);
    engine::SkeletonAnimation* dog = r.pet->armature.get();
    const float scaleY = r.pet->getScaleY();
    r.down(kX, kY);
    EXPECT_EQ(r.effects("effect_wang.mp3"), 1);
    r.advance(0.1f);
    EXPECT_LT(r.pet->getScaleY(), scaleY);
    // The same skeleton object must remain, since mud, lather and drops are attachments on its
    // slots and a swapped-in skeleton would not carry them.
    EXPECT_EQ(r.pet->armature.get(), dog);
    r.advance(0.5f);
    r.move(kX + 30, kY);
    r.up(kX + 30, kY);
    EXPECT_EQ(r.pet->curTouchMode, E_TOUCH_MODE_TYPE::NONE);
    EXPECT_EQ(r.gestureSounds(), 0);
    EXPECT_FLOAT_EQ(r.pet->getScaleY(), scaleY);
}

namespace {

struct Change {
    // In DogRoom's clock, taken after the frame in which the change was first seen.
    float at;
    std::string animation;
};

// Runs the room for `seconds`, noting each skeleton the dog swaps in and when the mask comes and goes.
struct Watch {
    std::vector<Change> states;
    std::vector<std::pair<float, bool>> masks;
};
// Compares the skeleton's address after each frame rather than the animation's name, so a swap to
// a skeleton playing the same animation is noted too. What is already showing at the start is not
// reported, and two swaps within one frame would count as one.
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

// Recognises a performance by its first animation. The result points into the E_UPDATE_STATE table
// itself, so equal pointers mean the same entry and a set of them counts distinct performances.
const game::PetUpdateEntry* entryStartingWith(const std::string& animation) {
    for (const auto& entry : game::E_UPDATE_STATE)
        if (animation == game::petStateRow(entry.startAni.name).animation) return &entry;
    return nullptr;
}

// A few frames: the step that starts an animation runs a frame after the tick, the swap a frame later.
constexpr float kLag = 0.06f;

}  // namespace

// Predicts the whole timeline from the table and matches it against what watch() noted: the
// performances start at 14 s, 29 s, 44 s and so on up to 299 s. The next would come at 314 s,
// after the 310 s watched.
TEST(PetIdle, LeftAloneTheParlourDogPerformsAtSecond14AndThenEvery15UnderTheMask) {
    // The performance is picked at random; a fixed seed makes the picks repeatable, so that the
    // check for having seen each entry gives the same result on each run.
    engine::Random::seed(7);
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    constexpr int kCycles = 20;
    const Watch w = watch(r, 15 * kCycles + 10);  // the next would start at 14 + 15 * kCycles
    std::set<const game::PetUpdateEntry*> seen;
    // i walks through the skeleton swaps and m through the mask changes, and both must advance
    // exactly as far as one performance needs.
    size_t i = 0, m = 0;
    for (int k = 0; k < kCycles; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(i, w.states.size());
        const float start = 14.f + 15.f * k;
        const game::PetUpdateEntry* entry = entryStartingWith(w.states[i].animation);
        ASSERT_NE(entry, nullptr) << w.states[i].animation;
        seen.insert(entry);
        float at = start;
        // The start is wrapped in an optional to sit in one list with the loop and end steps,
        // which an entry may lack. Each step's time is added to `at`, giving the moment the next
        // swap is due.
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
    // No swaps are left over, so nothing happened between the performances.
    EXPECT_EQ(i, w.states.size());
    EXPECT_EQ(seen.size(), game::E_UPDATE_STATE.size());
    // The count starts afresh every 15 seconds: 300 s completes twenty rounds, and ten more
    // seconds have been counted by 310 s.
    EXPECT_EQ(r.pet->updateIndex, 10);
}

// Of about 40.5 s on the clock only the first 10 are counted: 20 s pass under a dialog and 10 s
// with idling switched off. The counter must be paused rather than reset, so second 14 arrives 30
// s late.
TEST(PetIdle, TheCounterStandsStillWhileTheRoomIsCoveredOrIdlingIsOffAndGoesOnFromThere) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    r.advance(10.5f);
    EXPECT_EQ(r.pet->updateIndex, 10);
    UILayerManager::instance().pushLayer(test::stackedDialog());
    r.advance(20);
    UILayerManager::instance().popLayer();
    EXPECT_EQ(r.pet->updateIndex, 10);
    r.room->setIsPetUpdate(false);
    r.advance(10);
    r.room->setIsPetUpdate(true);
    r.frame();
    EXPECT_EQ(r.pet->updateIndex, 10);
    // Four more counted seconds bring the first performance: at 44 s instead of 14 s.
    const Watch w = watch(r, 4.5f);
    ASSERT_FALSE(w.states.empty());
    EXPECT_NEAR(w.states.front().at, 44, kLag);
}

TEST(PetIdle, OnlyTheParlourDogHasAnIdleTimer) {
    for (const char* room : {E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::YARD_ROOM, E_AREA_TYPE::BATH_ROOM}) {
        SCOPED_TRACE(room);
        DogRoom r(room);
        ASSERT_NE(r.room, nullptr);
        const bool parlour = room == std::string(E_AREA_TYPE::PARLOUR_ROOM);
        EXPECT_EQ(game::SchedulerManager::instance().isHaveSchedulerInfo(r.room, "updateWaitTime"), parlour);
        // Sixteen seconds reach past second 14, when an idling dog would have swapped its
        // skeleton.
        EXPECT_EQ(watch(r, 16).states.empty(), !parlour);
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
            // Cuts out what stands between the prefix and the extension, so a path ending in
            // btn_gamelist_food.png gives "food".
            return path.substr(path.rfind(prefix) + prefix.size(),
                               path.rfind(".png") - path.rfind(prefix) - prefix.size());
        }
    return "";
}

}  // namespace

TEST(PetWants, TheBubblesStandBesideTheDogHiddenAboveTheRoomAtTheFitOutScale) {
    for (engine::Size window : {engine::Size{1024, 768}, engine::Size{1280, 720}, engine::Size{768, 1024}}) {
        SCOPED_TRACE(window.width);
        DogRoom r(E_AREA_TYPE::YARD_ROOM, window);
        ASSERT_NE(r.room, nullptr);
        engine::Node* background = r.room->m_background.get();
        const float fit = game::GameTools::getInstance().getFitInScaleFit();
        const struct {
            engine::Sprite* bubble;
            engine::Vec2 at;
            const char* file;
        } bubbles[] = {{r.pet->thinkRed.get(), {700, 230}, "spr_tips_bubble_1.png"},
                       {r.pet->thinkBlue.get(), {700, 430}, "spr_tips_bubble_2.png"}};
        for (const auto& b : bubbles) {
            ASSERT_NE(b.bubble, nullptr);
            EXPECT_EQ(b.bubble->getParent(), background);
            EXPECT_EQ(b.bubble->getLocalZOrder(), 100);
            EXPECT_FALSE(b.bubble->isVisible());
            EXPECT_EQ(b.bubble->getPosition(), b.at);
            EXPECT_EQ(b.bubble->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
            // The bubble inherits the background's scale, so its own must cancel that on each
            // axis. Only the product is the size seen on screen, and the three window shapes make
            // the background scale differ.
            EXPECT_FLOAT_EQ(b.bubble->getScaleX() * background->getScaleX(), fit);
            EXPECT_FLOAT_EQ(b.bubble->getScaleY() * background->getScaleY(), fit);
            EXPECT_TRUE(b.bubble->getTexture()->getPath().ends_with(b.file));
        }
    }
}

// The lists run past the end of each room's wants to show them starting over. The colour follows
// the running count and not the want: the parlour has five wants, so food is red the first time
// and blue the second.
TEST(PetWants, EveryFourSecondsTheRoomsNextWantShowsForASecondAlternatelyRedAndBlue) {
    const struct {
        const char* room;
        std::vector<std::string> wants;
    } cases[] = {
        {E_AREA_TYPE::PARLOUR_ROOM, {"food", "milk", "biscuit", "water", "paper", "food", "milk"}},
        {E_AREA_TYPE::BATH_ROOM, {"soap", "brush", "shower", "blower", "soap", "brush"}},
        {E_AREA_TYPE::YARD_ROOM, {"ball", "frisbee", "palm", "tease", "ball", "frisbee"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        DogRoom r(c.room);
        ASSERT_NE(r.room, nullptr);
        for (size_t i = 0; i < c.wants.size(); ++i) {
            SCOPED_TRACE(i);
            const bool red = i % 2 == 0;
            engine::Sprite& shows = red ? *r.pet->thinkRed : *r.pet->thinkBlue;
            engine::Sprite& other = red ? *r.pet->thinkBlue : *r.pet->thinkRed;
            // Aims at a point on the clock instead of adding up intervals, so rounding doesn't
            // build up. For the first want the checks fall at 3.9 s, 4.1 s, 4.9 s and 5.1 s.
            r.advance(4.f * (i + 1) - r.clock - 0.1f);
            EXPECT_EQ(wantIn(shows), "");
            r.advance(0.2f);
            EXPECT_EQ(wantIn(shows), c.wants[i]);
            EXPECT_EQ(wantIn(other), "");
            EXPECT_EQ(shows.getChildren().front()->getPosition(),
                      (red ? engine::Vec2{110, 60} : engine::Vec2{70, 90}));
            r.advance(0.8f);
            EXPECT_TRUE(shows.isVisible());
            r.advance(0.2f);
            EXPECT_FALSE(shows.isVisible());
            // The icon is removed along with the hiding; otherwise the next want in this bubble
            // would be stacked on the old one.
            EXPECT_TRUE(shows.getChildren().empty());
        }
    }
}

TEST(PetWants, ACareGameHidesTheBubbleAtOnceAndTheRoomsReturnGoesOnWithTheNextWant) {
    DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
    ASSERT_NE(r.room, nullptr);
    r.advance(4.5f);
    ASSERT_EQ(wantIn(*r.pet->thinkRed), "food");
    // As whoever opens a care game does.
    UILayerManager::instance().pushLayer(test::stackedDialog());
    r.room->setIsPetUpdate(false);
    r.room->setIsAddTickShow(false);
    // Checked without a frame in between: the bubble must vanish in the call itself and not when
    // its second is up.
    EXPECT_FALSE(r.pet->thinkRed->isVisible());
    for (int i = 0; i < 12 * 60; ++i) {
        r.frame();
        ASSERT_FALSE(r.pet->thinkRed->isVisible() || r.pet->thinkBlue->isVisible()) << r.clock;
    }
    UILayerManager::instance().popLayer();  // the game ends
    r.advance(4);
    // Milk directly follows food in the parlour's list, so the periods that passed under the game
    // used up no wants.
    EXPECT_EQ(wantIn(*r.pet->thinkBlue), "milk");
}

namespace {

// How often the dog asked for the care game of `key`: a game that is built is open over the room (and
// is closed again here), one that is not yet built is logged by the factory.
size_t gamesAskedFor(test::GameHarness& h, const std::string& key) {
    // The log is searched in full, so the count covers the harness's whole life so far. An opened
    // game is counted only if it is the top layer, and closing it means that a second call no
    // longer counts it.
    size_t n = 0;
    for (const std::string& line : h.logLines())
        n += line == "CareGameFactory:create no care game for " + key;
    auto& stack = UILayerManager::instance();
    if (auto* game = dynamic_cast<game::CareGameLayer*>(stack.getRecentLayer())) {
        ++n;
        stack.popTargetLayer(game);
    }
    return n;
}

// The list's touch handler as a drop target sees it: holding a big icon of a key.
struct Dropped : game::DropSource {
    explicit Dropped(const std::string& key) {
        mDragSprite = game::GameIcon::create(game::gameBigIconFile(key), key, true);
    }
};

}  // namespace

// Hands the drop straight to the room, without a drag, so that keys the room's list doesn't offer
// can be tried too.
TEST(PetDrop, TheDogOpensTheGamesThatOpenOnADropAndNothingForAnyOtherKey) {
    // Each key in a room whose list has it: the feeding games are served in the parlour.
    const struct {
        const char* key;
        const char* room;
        bool opens;
    } cases[] = {{"ball", E_AREA_TYPE::YARD_ROOM, true},       {"frisbee", E_AREA_TYPE::YARD_ROOM, true},
                 {"milk", E_AREA_TYPE::PARLOUR_ROOM, true},    {"food", E_AREA_TYPE::PARLOUR_ROOM, true},
                 {"biscuit", E_AREA_TYPE::PARLOUR_ROOM, true}, {"water", E_AREA_TYPE::PARLOUR_ROOM, true},
                 {"paper", E_AREA_TYPE::PARLOUR_ROOM, false},  {"soap", E_AREA_TYPE::YARD_ROOM, false},
                 {"brush", E_AREA_TYPE::YARD_ROOM, false},     {"shower", E_AREA_TYPE::YARD_ROOM, false},
                 {"blower", E_AREA_TYPE::YARD_ROOM, false},    {"palm", E_AREA_TYPE::YARD_ROOM, false},
                 {"tease", E_AREA_TYPE::YARD_ROOM, false},     {"bone", E_AREA_TYPE::YARD_ROOM, false},
                 {"", E_AREA_TYPE::YARD_ROOM, false}};
    for (const char* room : {E_AREA_TYPE::YARD_ROOM, E_AREA_TYPE::PARLOUR_ROOM}) {
        DogRoom r(room);
        ASSERT_NE(r.room, nullptr);
        for (const auto& c : cases) {
            // Compares addresses, which works because both sides come from the same named
            // constants.
            if (c.room != room) continue;
            SCOPED_TRACE(c.key);
            Dropped dropped(c.key);
            r.room->runEventWithTouch(*r.pet, dropped);
            // A game that is built is pushed; one that is not yet is asked for.
            engine::Node* top = UILayerManager::instance().getRecentLayer();
            // A game that is on top settles the question by itself, and the next line closes it;
            // the log is consulted only when nothing was pushed.
            EXPECT_EQ(top != r.room || gamesAskedFor(r.h, c.key) == 1, c.opens);
            if (top != r.room) UILayerManager::instance().popTargetLayer(top);
        }
        game::DropSource empty;  // no icon out
        r.room->runEventWithTouch(*r.pet, empty);
        EXPECT_EQ(UILayerManager::instance().getRecentLayer(), r.room);
    }
}

// The release schedules idling to come back within 0.5 s after a stroke and 0.95 s after a hold.
// The milk game opens 0.2 s after the release, before either, and that leftover step must not
// touch the dog the game now uses.
TEST(PetDrop, ACareGameOpenedWhileTheDogIsBeingPutDownKeepsItsDogAndIdlingOff) {
    for (const bool stroked : {false, true}) {
        SCOPED_TRACE(stroked ? "after a stroke" : "after a hold");
        DogRoom r(E_AREA_TYPE::PARLOUR_ROOM);
        ASSERT_NE(r.room, nullptr);
        r.down(kX, kY);
        if (stroked) r.move(kX + 20, kY);
        r.advance(1.6f);  // past the gesture's mask
        r.up(kX, kY);
        r.advance(0.2f);
        Dropped milk("milk");
        r.room->runEventWithTouch(*r.pet, milk);
        ASSERT_NE(dynamic_cast<game::CareGameLayer*>(UILayerManager::instance().getRecentLayer()), nullptr);
        r.advance(1.5f);  // well past where the put-down would have turned idling on again
        EXPECT_FALSE(r.pet->isUpdate);
        EXPECT_TRUE(r.playing().starts_with("hsq_bzm_milk")) << r.playing();
    }
}

TEST(PetDrop, AFeedingIconOnTheDogOfARoomWithoutABowlIsLoggedAndOpensNothing) {
    for (const char* room : {E_AREA_TYPE::YARD_ROOM, E_AREA_TYPE::BATH_ROOM}) {
        SCOPED_TRACE(room);
        DogRoom r(room);
        ASSERT_NE(r.room, nullptr);
        for (const char* key : {"food", "milk", "biscuit", "water"}) {
            SCOPED_TRACE(key);
            Dropped dropped(key);
            r.room->runEventWithTouch(*r.pet, dropped);
            r.advance(0.5f);
            EXPECT_EQ(UILayerManager::instance().getRecentLayer(), r.room);
            // It must be the last line logged, so nothing else was reported in the half second
            // after the drop.
            EXPECT_EQ(r.h.logLines().back(), std::string("PetNode:runEventWithTouch no bowl for ") + key);
            // A refused drop leaves the room as it was: were either flag cleared here, the dog
            // would stop idling or showing its wants with no game to turn them on again.
            EXPECT_TRUE(r.pet->isUpdate);
            EXPECT_TRUE(r.room->isAddTickShow);
        }
    }
}

TEST(PetDrop, ABallDraggedFromTheListOntoTheDogIsTheDogsAndOneBesideItIsNot) {
    DogRoom r(E_AREA_TYPE::YARD_ROOM);
    ASSERT_NE(r.room, nullptr);
    r.advance(0.5f);  // the list has unfolded
    const game::GameIcon* icon = r.room->mGameListNode->gameNodeList.front();
    ASSERT_EQ(icon->gameType, "ball");
    const engine::Size size = icon->getContentSize();
    const engine::Vec2 ball = icon->convertToWorldSpace({size.width / 2, size.height / 2});
    // The miss comes first, so that the single request counted below can only be right if the drop
    // beside the dog asked for nothing and the one on it asked once.
    for (engine::Vec2 to : {r.at(-20, kY), r.at(kX, kY)}) {
        r.h.drag(ball.x, ball.y, to.x, to.y, 0.3f);
        // The icon has to be back in its place before the second drag, which starts from the same
        // point measured before the loop.
        r.advance(0.35f);  // the first glides home
    }
    EXPECT_EQ(gamesAskedFor(r.h, "ball"), 1u);
    EXPECT_EQ(r.room->mGameListNode->mGameNode->mDragSprite, nullptr);
}
