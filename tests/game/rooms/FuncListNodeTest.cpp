#include "game/rooms/FuncListNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/MenuItemSprite.h"
#include "game/CountingLayer.h"
#include "game/ui/AreaType.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::FuncListNode;
using game::UILayerManager;
using ListState = game::FuncListNode::ListState;
namespace E_AREA_TYPE = game::E_AREA_TYPE;

namespace {

using test::kPastTheLaunch;

const std::string kFuncListDir = "images/layer/gameLayer/BtnList/";

// The picture a one-button menu shows.
std::string imageOf(engine::Menu* button) {
    // Expects a menu whose item goes by this child name and has a sprite as its normal image, as
    // the list's buttons do.
    auto* item = dynamic_cast<engine::MenuItemSprite*>(button->getChildByName("MenuItem"));
    auto* normal = dynamic_cast<engine::Sprite*>(item->getNormalImage());
    const std::string& path = normal->getTexture()->getPath();
    // Keeps what follows the folder, whatever root comes before it: a path ending in
    // "BtnList/btn_funclist_home.png" gives "btn_funclist_home.png". The path has to contain the
    // folder.
    return path.substr(path.find(kFuncListDir) + kFuncListDir.size());
}

void tapButton(test::GameHarness& h, engine::Menu* button) {
    // Taken at the moment of the tap, so a button that has slid out is hit where it now stands.
    engine::Vec2 at = button->convertToWorldSpace({0, 0});
    h.tap(at.x, at.y);
}

// A booted game whose only screen is a stand-in of the given kind carrying a list where the screens
// put theirs.
struct ListFixture : testing::Test {
    test::GameHarness h;
    FuncListNode* list = nullptr;

    void showList(const std::string& areaType) {
        // A failed assertion leaves only this helper, not the test that called it, and `list` is
        // then still null.
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        auto& stack = UILayerManager::instance();
        stack.removeAllLayer(true);
        auto screen = test::screen(areaType);
        auto node = FuncListNode::create({.areaType = areaType, .tarLayer = screen.get()});
        node->setPosition(FuncListNode::kScreenPosition);
        screen->getTop()->addChild(node);
        list = node.get();
        // Pushed last, with the list already attached, so the list is there from the moment the
        // screen is shown.
        stack.pushLayer(screen);
    }
};

}  // namespace

TEST(FuncListNode, EachKindOfScreenOffersItsButtonsByPlace) {
    test::GameHarness h;
    ASSERT_TRUE(h.boot());
    const struct {
        const char* areaType;
        std::vector<const char*> places;  // 1 to 5, empty for none
    } cases[] = {
        {E_AREA_TYPE::PARLOUR_ROOM,
         {"btn_funclist_home.png", "btn_funclist_back.png", "btn_funclist_choose.png",
          "btn_funclist_bathroom.png", "btn_funclist_yardroom.png"}},
        {E_AREA_TYPE::BATH_ROOM,
         {"btn_funclist_home.png", "btn_funclist_back.png", "btn_funclist_choose.png",
          "btn_funclist_parlourroom.png", "btn_funclist_yardroom.png"}},
        {E_AREA_TYPE::YARD_ROOM,
         {"btn_funclist_home.png", "btn_funclist_back.png", "btn_funclist_choose.png",
          "btn_funclist_parlourroom.png", "btn_funclist_bathroom.png"}},
        {E_AREA_TYPE::CHOOSE_LAYER,
         {"btn_funclist_home.png", "", "btn_funclist_bathroom.png", "btn_funclist_yardroom.png",
          "btn_funclist_parlourroom.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.areaType);
        // No target layer is given, as the buttons are only looked at here and not pressed.
        auto node = FuncListNode::create({.areaType = c.areaType});
        for (size_t slot = 0; slot < FuncListNode::kPlaces; ++slot) {
            engine::Menu* button = node->btnList[slot];
            // An empty name marks a place without a button, which the list keeps as a null entry
            // so that the later places do not shift.
            if (*c.places[slot] == '\0') {
                EXPECT_EQ(button, nullptr) << slot + 1;
                continue;
            }
            ASSERT_NE(button, nullptr) << slot + 1;
            EXPECT_EQ(imageOf(button), c.places[slot]);
            // Folded: hidden under the settings button, which draws above them.
            EXPECT_FALSE(button->isVisible());
            EXPECT_EQ(button->getPosition(), engine::Vec2(0, 0));
            EXPECT_EQ(button->getParent(), node->menu);
        }
        // Each is named after the state it is shown in: `closeBtn` while the list is folded,
        // `openBtn` while it is unfolded. One tap swaps them.
        EXPECT_EQ(imageOf(node->setBtnList.closeBtn), "btn_settings_normal.png");
        EXPECT_EQ(imageOf(node->setBtnList.openBtn), "btn_settings_select.png");
        EXPECT_TRUE(node->setBtnList.closeBtn->isVisible());
        EXPECT_FALSE(node->setBtnList.openBtn->isVisible());
        EXPECT_EQ(node->menu->getChildren().back().get(), node->setBtnList.openBtn);
    }
}

TEST_F(ListFixture, TheSettingsButtonUnfoldsInFourTenthsAndFoldsInAQuarterOfASecond) {
    showList(E_AREA_TYPE::PARLOUR_ROOM);
    const std::vector<engine::Vec2> places{{110, 0}, {220, 0}, {0, -110}, {0, -220}, {0, -330}};
    // Drops the sounds made so far, so the count at the end covers the two taps alone.
    h.backend().audio().clearCalls();

    tapButton(h, list->setBtnList.closeBtn);
    EXPECT_TRUE(list->setBtnList.openBtn->isVisible());
    EXPECT_FALSE(list->setBtnList.closeBtn->isVisible());
    h.advance(0.1f);  // tucking under the settings, still hidden
    for (auto* b : list->btnList) EXPECT_FALSE(b->isVisible());
    h.advance(0.25f);  // shown, a little short of the place
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(list->btnList[i]->isVisible());
        // At 0.1 + 0.25 = 0.35 s the buttons are still moving; the next 0.05 s completes the 0.4 s
        // and brings them exactly into place.
        EXPECT_NE(list->btnList[i]->getPosition(), places[i]);
    }
    h.advance(0.05f);
    for (size_t i = 0; i < places.size(); ++i) EXPECT_EQ(list->btnList[i]->getPosition(), places[i]);

    tapButton(h, list->setBtnList.openBtn);
    EXPECT_TRUE(list->setBtnList.closeBtn->isVisible());
    h.advance(0.1f);
    for (auto* b : list->btnList) EXPECT_TRUE(b->isVisible());
    // Completes the 0.25 s of folding. The buttons are still visible at 0.1 s, so they are hidden
    // at the end of the move and not at its start.
    h.advance(0.15f);
    for (auto* b : list->btnList) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(b->getPosition(), engine::Vec2(0, 0));
    }
    // The door sounds as it opens the list and as it shuts it.
    ASSERT_EQ(h.backend().audio().calls().size(), 2u);
    for (const auto& call : h.backend().audio().calls()) EXPECT_EQ(call.path, "musics/effect_room_list.mp3");
}

TEST_F(ListFixture, BackOnTheLowestScreenOnlyFoldsTheList) {
    showList(E_AREA_TYPE::PARLOUR_ROOM);
    // Opens the list by direct calls instead of a tap; the half second after them outlasts the 0.4
    // s of unfolding, so the back button is in place to be tapped.
    list->changeSetBtnState(ListState::OPEN);
    list->setBtnListMoveEffect(ListState::OPEN);
    h.advance(0.5f);
    h.backend().audio().clearCalls();

    tapButton(h, list->btnList[1]);
    // Long enough for the folding to end and for a delayed change of screen to show, if there were
    // one.
    h.advance(3);
    auto& stack = UILayerManager::instance();
    ASSERT_EQ(stack.getLayerList().size(), 1u);
    EXPECT_EQ(stack.getRecentLayer()->getName(), E_AREA_TYPE::PARLOUR_ROOM);
    EXPECT_TRUE(list->setBtnList.closeBtn->isVisible());
    EXPECT_FALSE(list->btnList[1]->isVisible());
    // Just the click is heard: folding through the back button does not add the door sound that
    // the settings button makes.
    ASSERT_EQ(h.backend().audio().calls().size(), 1u);
    EXPECT_EQ(h.backend().audio().calls()[0].path, "musics/effect_click_btn.mp3");
}
