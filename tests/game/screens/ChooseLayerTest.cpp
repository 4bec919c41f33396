/*
 * Puts a choose screen on the layer stack of a booted game and checks its layout, its blinking
 * light, its way into the parlour, its rebuild when uncovered and its answer to the back key. Most
 * tests go through one fixture, which swaps the home screen for a new choose screen and keeps the
 * harness that drives time and touches. Sounds and native calls are recorded from the boot on, so
 * a test either counts the start-up ones too or clears the sounds first.
 */
#include "game/screens/ChooseLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/Playing.h"
#include "support/ShownSlots.h"
#include "support/StackedDialog.h"

using game::ChooseLayer;
using game::UILayerManager;

namespace {

using test::kPastTheLaunch;
constexpr const char* kChooseClick = "musics/effect_click_btn.mp3";

// The game past its launch with a choose screen in place of the home screen, as its start button does.
struct ChooseFixture {
    test::GameHarness h;
    ChooseLayer* choose = nullptr;

    // A failed boot leaves `choose` null, so a test has to check it before using the fixture
    // further.
    explicit ChooseFixture(engine::Size window = {1024, 768}) : h(window) {
        if (!h.boot()) return;
        h.advance(kPastTheLaunch);
        auto layer = ChooseLayer::create();
        UILayerManager::instance().popLayer();
        UILayerManager::instance().pushLayer(layer);
        // The plain pointer owns nothing: the local `layer` ends with the constructor, and from
        // then on `choose` is good only while the stack keeps the screen.
        choose = layer.get();
    }
    // Counts the calls whose kind and path both match, since the boot; clearing the recorded calls
    // starts the count again.
    int played(const std::string& what, const std::string& file) {
        int n = 0;
        for (const auto& call : h.backend().audio().calls()) n += call.what == what && call.path == file;
        return n;
    }
    // Needs at least one layer on the stack, as the result is used without a null check.
    std::string topName() const { return UILayerManager::instance().getRecentLayer()->getName(); }
};

// Looks at direct children only and keeps their order, so callers can pick by index: 0 is the
// flower, 1 the butterfly, 2 the dog.
std::vector<engine::SkeletonAnimation*> skeletonsIn(engine::Node* node) {
    std::vector<engine::SkeletonAnimation*> found;
    for (auto& child : node->getChildren())
        if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(child.get())) found.push_back(s);
    return found;
}

// The scale the node shows at on screen, on each axis.
engine::Vec2 onScreenScale(engine::Node* node) {
    // The lengths of the transformed x and y axes take in the scales of all the parents and stay
    // right under rotation. They are never negative, so a mirrored node reads like an unmirrored
    // one.
    engine::Affine t = node->getNodeToWorldTransform();
    return {std::hypot(t.a, t.b), std::hypot(t.c, t.d)};
}

}  // namespace

TEST(ChooseLayer, TheDogStandsWithoutItsClipByTheBoardWithPropsAtTheFitOutScaleOnAStretchedBackground) {
    // A wide window stretches the background unevenly.
    ChooseFixture f({2048, 768});
    ASSERT_NE(f.choose, nullptr);
    EXPECT_EQ(f.choose->getName(), "ChooseLayer");
    EXPECT_FALSE(f.choose->isDialogLayer);
    EXPECT_EQ(f.h.backend().audio().currentMusic(), "musics/music_Arealayer_BGM.mp3");
    EXPECT_EQ(f.played("setMusicVolume", ""), 2);  // the home screen's, then this one's
    EXPECT_EQ(f.h.native().callsNamed("showBanner").size(), 1u);
    EXPECT_EQ(f.h.native().callsNamed("showBanner")[0].arg, "Bottom");

    engine::Node* background = f.choose->m_background.get();
    ASSERT_NE(background, nullptr);
    const engine::Size size = background->getContentSize();
    // With equal scales on both axes the later on-screen checks could not tell a prop that makes
    // up for the stretch from one that does not.
    ASSERT_NE(background->getScaleX(), background->getScaleY());
    const auto& children = background->getChildren();
    ASSERT_EQ(children.size(), 6u);
    // 2:1 is wider than 16:9: the props show at the 16:9 cover scale, 768 x 16/9 / 1024.
    const float fitOut = 4.f / 3;
    for (size_t i : {0, 1}) {
        engine::Node* sprite = children[i].get();
        EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 1}));
        EXPECT_EQ(sprite->getPosition(), (engine::Vec2{size.width * 5 / 12, size.height}));
        // Both axes must show 4/3 although the parent's two scales differ, so the sprite's own
        // scales have to undo the uneven stretch.
        EXPECT_NEAR(onScreenScale(sprite).x, fitOut, 1e-4);
        EXPECT_NEAR(onScreenScale(sprite).y, fitOut, 1e-4);
    }
    EXPECT_EQ(children[1].get(), f.choose->pLight);
    EXPECT_FALSE(f.choose->pLight->isVisible());

    auto skeletons = skeletonsIn(background);
    ASSERT_EQ(skeletons.size(), 3u);
    auto* flower = skeletons[0];
    EXPECT_EQ(flower->getPosition(), (engine::Vec2{100, 300}));
    EXPECT_EQ(test::playing(flower), "dog_choose_flower");
    // Here the node's own scale is 4/3, not the one seen on screen, so the background's stretch
    // still comes on top of it.
    EXPECT_FLOAT_EQ(flower->getScale(), fitOut);
    auto* butterfly = skeletons[1];
    EXPECT_EQ(butterfly->getPosition(), (engine::Vec2{150, 500}));
    EXPECT_EQ(test::playing(butterfly), "dog_choose_butter");
    EXPECT_TRUE(butterfly->getState().isLooping());
    EXPECT_EQ(butterfly->getScaleX(), 0.5f);  // half the fit-in scale, 1 here
    EXPECT_EQ(butterfly->getScaleY(), 0.5f);

    auto* shadow = dynamic_cast<engine::Sprite*>(children[4].get());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(shadow->getPosition(), (engine::Vec2{size.width / 2 - 50, 130}));

    auto* dog = skeletons[2];
    ASSERT_TRUE(dog->isValid());
    EXPECT_EQ(dog->getSkeleton()->getData().file, "images/layer/gameLayer/Pet/hsq_bzm.json");
    EXPECT_EQ(dog->getPosition(), (engine::Vec2{size.width / 2, 150}));
    EXPECT_EQ(test::playing(dog), "hsq_bzm_stand");
    EXPECT_TRUE(dog->getState().isLooping());
    EXPECT_NEAR(onScreenScale(dog).x, fitOut, 1e-4);
    EXPECT_NEAR(onScreenScale(dog).y, fitOut, 1e-4);
    EXPECT_TRUE(test::shownSlots(dog, "hsq_bzm_sx").empty());
}

TEST(ChooseLayer, TheSecondDecorationWearsOneOfThreeSkinsDrawnAnewOnEveryBuild) {
    ChooseFixture f;
    ASSERT_NE(f.choose, nullptr);
    std::set<std::string> skins;
    for (int build = 0; build < 12; ++build) {
        // Looked up afresh in every round, because refresh() builds new children. The first round
        // sees the skin of the screen's first build; the set drops repeats.
        auto* butterfly = skeletonsIn(f.choose->m_background.get())[1];
        skins.insert(butterfly->getSkeleton()->getSkin()->name);
        f.choose->refresh();
    }
    EXPECT_EQ(skins,
              (std::set<std::string>{"dog_choose_butter_1", "dog_choose_butter_2", "dog_choose_butter_3"}));
}

TEST(ChooseLayer, TheLightIsOnForHalfOfEverySecondAlsoWhileARoomCoversTheScreen) {
    ChooseFixture f;
    ASSERT_NE(f.choose, nullptr);
    EXPECT_TRUE(game::SchedulerManager::instance().isHaveSchedulerInfo(f.choose, "DogLightThink"));
    // Times add up from call to call: 0.9, 1.1, 1.6, 2.1 and so on. Each sample lies 0.1 s from a
    // switch at a whole or half second, so a frame more or less does not change the answer.
    auto lightAfter = [&](float seconds) {
        f.h.advance(seconds);
        return f.choose->pLight->isVisible();
    };
    EXPECT_FALSE(lightAfter(0.9f));
    EXPECT_TRUE(lightAfter(0.2f));   // 1.1 s
    EXPECT_FALSE(lightAfter(0.5f));  // 1.6 s
    EXPECT_TRUE(lightAfter(0.5f));   // 2.1 s

    f.h.tap(512, 500);
    ASSERT_EQ(f.topName(), "ParlourRoomArea");
    // The screen is hidden from here on, yet its timer must keep the same rhythm.
    EXPECT_FALSE(f.choose->isVisible());
    EXPECT_FALSE(lightAfter(0.5f));  // 2.6 s
    EXPECT_TRUE(lightAfter(0.5f));   // 3.1 s
}

TEST(ChooseLayer, ATouchThatBeginsOnTheAreaEntersANewParlourWhereverItEnds) {
    // The area covers window x 256 to 768 and y 96 to 768 on a 1024 x 768 window.
    const struct {
        const char* name;
        engine::Vec2 down, up;
        bool stacked;  // a stacked dialog lies over the screen
        bool enters;
    } cases[] = {
        {"inside", {512, 500}, {512, 500}, false, true},
        {"starts inside, ends outside", {300, 700}, {900, 50}, false, true},
        {"top-left corner", {256, 768}, {256, 768}, false, true},
        {"below", {512, 90}, {512, 500}, false, false},
        {"left side", {250, 500}, {512, 500}, false, false},
        {"right side", {780, 500}, {512, 500}, false, false},
        {"under a stacked dialog", {512, 500}, {512, 500}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that a parlour entered in one case is not on the stack in
        // the next.
        ChooseFixture f;
        ASSERT_NE(f.choose, nullptr);
        auto& stack = UILayerManager::instance();
        if (c.stacked) stack.pushLayer(test::stackedDialog());
        // Taken after the dialog is pushed, so only a layer added by the touch changes the number.
        const size_t layers = stack.getLayerList().size();
        f.h.backend().audio().clearCalls();
        f.h.touchDown(c.down.x, c.down.y);
        // A frame passes between press and move, so the two reach the game at different frames.
        f.h.frame();
        f.h.touchMove(c.up.x, c.up.y);
        f.h.touchUp(c.up.x, c.up.y);
        // `enters` adds as 0 or 1: from one layer, a touch that enters must give two, and one that
        // does not must leave one.
        EXPECT_EQ(stack.getLayerList().size(), layers + c.enters);
        EXPECT_EQ(f.played("playEffect", kChooseClick), int(c.enters));
        if (c.enters) {
            EXPECT_EQ(f.topName(), "ParlourRoomArea");
            // The choose screen stays listed beneath.
            EXPECT_EQ(stack.getLayerList()[layers - 1].get(), f.choose);
        }
    }
}

TEST(ChooseLayer, ACancelledTouchEntersNothing) {
    ChooseFixture f;
    ASSERT_NE(f.choose, nullptr);
    // The same point enters the parlour when the touch is released, so only the cancel can make
    // the difference.
    f.h.touchDown(512, 500);
    f.h.touchCancel();
    EXPECT_EQ(f.topName(), "ChooseLayer");
}

TEST(ChooseLayer, APopThatUncoversTheScreenRebuildsItOnceWithoutRestartingMusicBannerOrTimer) {
    ChooseFixture f;
    ASSERT_NE(f.choose, nullptr);
    auto& stack = UILayerManager::instance();
    stack.pushLayer(test::stackedDialog());
    stack.popLayer();
    // Six is the count after a single build; children left from the first build, or a second
    // rebuild added on top, would give more.
    EXPECT_EQ(f.choose->m_background->getChildren().size(), 6u);
    ASSERT_EQ(f.choose->getTop()->getChildren().size(), 2u);
    // Order matters: the colour layer comes first and the navigation list after it.
    EXPECT_EQ(f.choose->getTop()->getChildren()[0].get(), f.choose->pLayerColor);
    EXPECT_EQ(f.choose->getTop()->getChildren()[1].get(), f.choose->mFuncListNode);
    // The count runs from the boot and already holds the play of the first build, so 1 means the
    // pop added none.
    EXPECT_EQ(f.played("playMusic", "musics/music_Arealayer_BGM.mp3"), 1);
    EXPECT_EQ(f.h.native().callsNamed("showBanner").size(), 1u);
    size_t timers = 0;
    for (const auto& entry : game::SchedulerManager::instance().getSchedulerList())
        timers += entry.layer == f.choose && entry.funcName == "DogLightThink";
    // A second entry under the same name would drive the light twice.
    EXPECT_EQ(timers, 1u);
    // The rebuilt light and area work.
    f.h.advance(1.1f);
    EXPECT_TRUE(f.choose->pLight->isVisible());
    f.h.tap(512, 500);
    EXPECT_EQ(f.topName(), "ParlourRoomArea");
}

TEST(ChooseLayer, OnAndroidTheBackKeyHereAndInTheRoomsAsksWhetherToLeave) {
    // Functions instead of finished screens, because each screen has to be created after the
    // harness of its own round has booted.
    const std::vector<std::function<engine::Ptr<engine::Node>()>> screens = {
        [] { return ChooseLayer::create(); },
        [] { return game::AreaLayer::create(); },
        [] { return game::AreaLayer::create(game::E_AREA_TYPE::BATH_ROOM); },
        [] { return game::AreaLayer::create(game::E_AREA_TYPE::YARD_ROOM); },
    };
    for (const auto& build : screens) {
        test::GameHarness h;
        // Set before the boot, so the game starts up as on Android.
        h.settings().platform = "android";
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        auto& stack = UILayerManager::instance();
        // Takes the home screen away, so the screen under test is alone on the stack and the back
        // key meets no other layer.
        stack.popLayer();
        stack.pushLayer(build());
        SCOPED_TRACE(stack.getRecentLayer()->getName());
        h.back();
        const auto& open = game::PopWinUiManager::Dialog_PermissionHigh;
        // The size check also guards front() below, which must not be called on an empty list.
        ASSERT_EQ(open.size(), 1u);
        EXPECT_NE(dynamic_cast<game::ExitDialog*>(open.front().get()), nullptr);
    }
}
