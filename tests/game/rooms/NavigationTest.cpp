#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dog/PetDomain.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/screens/UIProgresser.h"
#include "game/ui/AreaType.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/StackNames.h"

using game::UILayerManager;
namespace E_AREA_TYPE = game::E_AREA_TYPE;

namespace {

using test::stackNames;

using test::kPastTheLaunch;
constexpr float kTransition = 2.75f;
constexpr const char* kNavigationClick = "musics/effect_click_btn.mp3";

// Window points of the navigation list's places on a 1024 x 768 window: the list sits at (80, 112) on
// the top anchor, whose top edge is the window's.
engine::Vec2 place(int index) {
    static const engine::Vec2 offsets[] = {{0, 0}, {110, 0}, {220, 0}, {0, -110}, {0, -220}, {0, -330}};
    return engine::Vec2{80, 768 - 192 + 112} + offsets[index];
}
enum Place { kHome = 1, kBack = 2, kChoose = 3 };

std::string topName() {
    auto* top = UILayerManager::instance().getRecentLayer();
    return top ? top->getName() : "";
}

struct Navigation : testing::Test {
    test::GameHarness h;

    // Home, then its start button: the choose screen alone on the stack.
    void bootToChoose() {
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        h.tap(512, 170);
        h.advance(0.5f);
        ASSERT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER}));
    }
    // Unfolds the list of the top screen and taps the button at `index`.
    void press(int index) {
        engine::Vec2 settings = place(0);
        h.tap(settings.x, settings.y);
        h.advance(0.4f);
        engine::Vec2 at = place(index);
        h.tap(at.x, at.y);
    }
    // Presses and lets the transition run its course.
    void go(int index) {
        press(index);
        h.advance(kTransition + 0.05f);
    }
    int clicks() {
        int n = 0;
        for (const auto& c : h.backend().audio().calls()) n += c.path == kNavigationClick;
        return n;
    }
};

}  // namespace

TEST_F(Navigation, RoomButtonsReturnToARoomOfTheKindOnTheStackOrPushANewOne) {
    bootToChoose();
    h.tap(512, 500);  // the choose screen's way into the parlour
    h.advance(0.5f);
    h.backend().audio().clearCalls();

    go(4);  // parlour: the bathroom, new above the parlour
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM,
                                                      E_AREA_TYPE::BATH_ROOM}));
    auto* parlour = dynamic_cast<game::AreaLayer*>(UILayerManager::instance().getLayerList()[1].get());
    ASSERT_NE(parlour, nullptr);
    EXPECT_FALSE(parlour->isVisible());
    parlour->areaNode->petNode->changeState(game::E_PET_STATE::HELD_SIT);
    h.frame();

    press(4);  // bathroom: the parlour, already below
    h.advance(kTransition - 0.05f);
    EXPECT_EQ(topName(), "UIProgresser");
    h.advance(0.1f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM}));
    EXPECT_EQ(UILayerManager::instance().getRecentLayer(), parlour);
    EXPECT_TRUE(parlour->isVisible());
    // The refresh made the parlour dog stand again.
    const auto* playing = parlour->areaNode->petNode->armature->getState().getCurrent();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->name, "hsq_bzm_stand");

    go(5);  // parlour: the yard
    go(5);  // yard: the bathroom
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM,
                                                      E_AREA_TYPE::YARD_ROOM, E_AREA_TYPE::BATH_ROOM}));
    go(4);  // bathroom: the parlour, dropping the two rooms above it
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM}));
    // The rooms play no click.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(Navigation, BackLandsOnTheScreenBelowAndNeverBelowTheLowest) {
    bootToChoose();
    go(3);  // choose screen: the bathroom
    go(5);  // bathroom: the yard
    h.backend().audio().clearCalls();

    press(kBack);
    EXPECT_EQ(clicks(), 1);
    h.advance(kTransition + 0.05f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::BATH_ROOM}));
    go(kBack);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER}));

    // A room alone on the stack has nowhere to go back to.
    auto& stack = UILayerManager::instance();
    stack.removeAllLayer(true);
    stack.pushLayer(game::AreaLayer::create(E_AREA_TYPE::YARD_ROOM));
    go(kBack);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::YARD_ROOM}));
}

TEST_F(Navigation, HomeFromAnyScreenLeavesOnlyANewHomeScreenAfterTwoAndAHalfSeconds) {
    ASSERT_TRUE(h.boot());
    h.advance(kPastTheLaunch);
    auto& stack = UILayerManager::instance();
    // How deep the stack is when home is pressed: the choose screen alone, a room, rooms upon rooms.
    const std::vector<std::vector<int>> routes{{}, {5}, {5, 5, 5}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.size());
        engine::Ptr<engine::Node> oldHome(stack.getRecentLayer());
        h.tap(512, 170);  // the start button
        h.advance(0.5f);
        for (int index : route) go(index);
        ASSERT_EQ(stack.getLayerList().size(), route.size() + 1);
        h.backend().audio().clearCalls();

        press(kHome);
        EXPECT_EQ(clicks(), 1);
        h.advance(2.45f);
        EXPECT_EQ(topName(), "UIProgresser");
        EXPECT_EQ(stack.getLayerList().size(), route.size() + 2);
        h.advance(0.1f);
        ASSERT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::HOME_LAYER}));
        EXPECT_NE(stack.getRecentLayer(), oldHome);
        // Nothing of the transition is left to run on the new home screen.
        h.advance(1);
        EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::HOME_LAYER}));
    }
}

TEST_F(Navigation, ChooseBuildsANewChooseScreenOnTopAfterTheLoadingOverlay) {
    bootToChoose();
    go(5);  // choose screen: the parlour
    auto& stack = UILayerManager::instance();
    h.backend().audio().clearCalls();

    press(kChoose);
    h.frame();
    auto* overlay = dynamic_cast<game::UIProgresser*>(stack.getTouchNode());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(stack.isHaveTargetLayer(overlay));
    // The overlay swallows the touch that would have opened the list.
    engine::Vec2 settings = place(0);
    h.tap(settings.x, settings.y);
    auto* parlour = dynamic_cast<game::AreaLayer*>(stack.getRecentLayer());
    ASSERT_NE(parlour, nullptr);
    EXPECT_TRUE(parlour->mFuncListNode->setBtnList.closeBtn->isVisible());

    h.advance(2.4f);
    EXPECT_EQ(topName(), E_AREA_TYPE::PARLOUR_ROOM);
    h.advance(0.2f);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM,
                                                      E_AREA_TYPE::CHOOSE_LAYER}));
    EXPECT_EQ(stack.getTouchNode(), nullptr);
    // The choose music starts; no click.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(Navigation, OnAndroidTheBackKeyLeavesTheLoadingOverlayInPlace) {
    // Closed early, it would let the child start another move that the choose screen then lands on.
    h.settings().platform = "android";
    bootToChoose();
    go(5);
    auto& stack = UILayerManager::instance();
    press(kChoose);
    h.frame();
    engine::Node* overlay = stack.getTouchNode();
    ASSERT_NE(overlay, nullptr);
    h.back();
    h.advance(0.6f);
    EXPECT_EQ(stack.getTouchNode(), overlay);
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_TRUE(game::PopWinUiManager::Dialog_PermissionLow.empty());
    h.advance(2);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM,
                                                      E_AREA_TYPE::CHOOSE_LAYER}));
}

TEST_F(Navigation, TheParlourDogDoesNotIdleAwayTheLoadingOverlay) {
    bootToChoose();
    go(5);
    auto& stack = UILayerManager::instance();
    auto* parlour = dynamic_cast<game::AreaLayer*>(stack.getRecentLayer());
    ASSERT_NE(parlour, nullptr);
    // Its next idle tick would start a performance.
    parlour->areaNode->petNode->updateIndex = game::UPDATE_COUNT - 2;
    press(kChoose);
    h.frame();
    engine::Node* overlay = stack.getTouchNode();
    ASSERT_NE(overlay, nullptr);
    h.advance(2);
    EXPECT_EQ(stack.getTouchNode(), overlay);
    EXPECT_TRUE(overlay->isRunning());
}

TEST_F(Navigation, TheTransitionKeepsTouchesFromTheScreenBeingLeft) {
    bootToChoose();
    press(5);  // choose screen: the parlour
    h.advance(0.5f);
    // Neither the choose screen's way into the parlour nor its list hears a touch now.
    h.tap(512, 500);
    engine::Vec2 settings = place(0);
    h.tap(settings.x, settings.y);
    h.advance(kTransition);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{E_AREA_TYPE::CHOOSE_LAYER, E_AREA_TYPE::PARLOUR_ROOM}));
    auto* parlour = dynamic_cast<game::AreaLayer*>(UILayerManager::instance().getRecentLayer());
    ASSERT_NE(parlour, nullptr);
    EXPECT_TRUE(parlour->mFuncListNode->setBtnList.closeBtn->isVisible());
}
