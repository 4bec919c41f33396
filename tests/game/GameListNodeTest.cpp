/*
 * Puts the list of game icons on real room screens and works it by touch, at window points
 * computed from the list's layout. Each Room pushes a screen onto the layer stack and records
 * which big icon every GameNodeTouch event of its own carried. The tests let the list unfold on
 * the harness clock first, since hidden buttons do not lift, then press, move and release. They
 * check the order and places of the icons, how the big icon follows the finger, and which icon a
 * touch takes when several could.
 */
#include "game/app/views/widgets/GameLayer/GameListNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "game/CountingLayer.h"
#include "game/app/views/layers/AreaType.h"
#include "game/packages/managers/GBEventManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "support/GameHarness.h"

using game::GameListNode;
using game::GameNode;
namespace area = game::E_AREA_TYPE;

namespace {

// Where a room screen places its list, in the window of the harness (mid anchor = window).
constexpr engine::Vec2 kListAt{954, 654};
// Seconds; a little over the four tenths the unfolding takes, so the buttons are at rest.
constexpr float kUnfolded = 0.45f;

// The parlour lists five icons and the other rooms four, so its rows are closer together.
float stepOf(const std::string& room) {
    return room == area::PARLOUR_ROOM ? 90.f : 110.f;
}

// The window point of the small icon's centre at list place `place` (1 to 5), once unfolded.
engine::Vec2 iconAt(const std::string& room, int place) {
    // An icon's centre is 10 above its button's origin. Place 2 in the parlour is 654 - 90 * 2 +
    // 10 = 484 high.
    return {kListAt.x, kListAt.y - stepOf(room) * float(place) + 10};
}

// A room screen on the stack carrying a list, and what the drops it hears carried.
struct Room {
    engine::Ptr<test::CountingLayer> screen;
    engine::Ptr<GameListNode> list;
    std::vector<std::string> drops;  // the big icon's key at each GameNodeTouch

    // The list is in place and the listener bound before the screen is pushed. The listener
    // captures this Room, so a Room must stay where it was built while drops can still come.
    explicit Room(const std::string& kind) : screen(test::screen(kind)) {
        list = GameListNode::create({kind, screen.get()});
        list->setPosition(kListAt);
        screen->getMid()->addChild(list);
        game::GBEventManager::instance().bindGBEvent(
            screen, game::GBEventMsg::GameNodeTouch, [this](engine::Node* data) {
                auto* handler = dynamic_cast<GameNode*>(data);
                // The event must carry this room's own handler. A failed ASSERT leaves only the
                // lambda, so the drop goes unrecorded and the test's later checks still run.
                ASSERT_EQ(handler, list->mGameNode.get());
                drops.push_back(handler->mDragSprite ? handler->mDragSprite->gameType : "");
            });
        game::UILayerManager::instance().pushLayer(screen);
    }
    GameNode& handler() const { return *list->mGameNode; }
    // Null when the room has no icon of that key.
    game::GameIcon* icon(const std::string& key) const {
        for (auto* icon : list->gameNodeList)
            if (icon->gameType == key) return icon;
        return nullptr;
    }
};

struct ListTest : ::testing::Test {
    test::GameHarness h;
    // The list's pictures are found through this path, so it is added before any Room is built.
    ListTest() { h.director().getFileUtils().addSearchPath(PUPCARE_RES_DIR "/"); }
};

std::vector<std::string> keysOf(const GameListNode& list) {
    std::vector<std::string> keys;
    for (auto* icon : list.gameNodeList) keys.push_back(icon->gameType);
    return keys;
}

}  // namespace

TEST_F(ListTest, EachRoomListsItsGamesInOrderAndUnfoldsThemDownwardsInFourTenthsOfASecond) {
    const struct {
        const char* room;
        std::vector<std::string> keys;
        std::vector<std::string> fixed;  // icons that do not follow the finger
    } rooms[] = {
        {area::PARLOUR_ROOM, {"food", "milk", "biscuit", "water", "paper"}, {}},
        {area::BATH_ROOM, {"soap", "brush", "shower", "blower"}, {}},
        {area::YARD_ROOM, {"ball", "frisbee", "palm", "tease"}, {"palm", "tease"}},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        Room room(r.room);
        const GameListNode& list = *room.list;
        ASSERT_EQ(keysOf(list), r.keys);
        for (auto* icon : list.gameNodeList)
            EXPECT_EQ(icon->isCanMove,
                      std::find(r.fixed.begin(), r.fixed.end(), icon->gameType) == r.fixed.end());
        // btnList can have more places than the room has games; the places left over hold null.
        for (size_t i = r.keys.size(); i < list.btnList.size(); ++i) EXPECT_EQ(list.btnList[i], nullptr);

        h.frame();
        for (size_t i = 0; i < r.keys.size(); ++i) EXPECT_FALSE(list.btnList[i]->isVisible());
        h.advance(kUnfolded);
        for (size_t i = 0; i < r.keys.size(); ++i) {
            EXPECT_TRUE(list.btnList[i]->isVisible());
            // Positions are relative to the list: the parlour's fifth button comes to rest at (0,
            // -450).
            EXPECT_EQ(list.btnList[i]->getPosition(), engine::Vec2(0, -stepOf(r.room) * float(i + 1)));
            engine::Vec2 centre = list.gameNodeList[i]->convertToWorldSpaceAR({0, 0});
            EXPECT_NEAR(centre.x, iconAt(r.room, int(i + 1)).x, 0.01f);
            EXPECT_NEAR(centre.y, iconAt(r.room, int(i + 1)).y, 0.01f);
        }
        // Empties the stack so that the next room does not open over this one.
        game::UILayerManager::instance().removeAllLayer(true);
    }
}

TEST_F(ListTest, TheBigIconLiftsWhereTheSmallOneWasAndFollowsTheFingerWithoutJumpingToIt) {
    Room room(area::PARLOUR_ROOM);
    h.advance(kUnfolded);
    GameNode& handler = room.handler();
    game::GameIcon* milk = room.icon("milk");
    engine::Vec2 at = iconAt(area::PARLOUR_ROOM, 2);

    // Off-centre on purpose: an icon that snapped to the finger would shift by (20, -15) and fail
    // the position check below.
    h.touchDown(at.x + 20, at.y - 15);  // off the icon's centre
    ASSERT_TRUE(handler.mDragSprite);
    EXPECT_EQ(handler.mDragSprite->gameType, "milk");
    EXPECT_EQ(handler.mDragSprite->getParent(), room.list->mDragLayer.get());
    EXPECT_EQ(handler.mDragSprite->getScale(), 1);
    EXPECT_EQ(handler.mGameNodePos, milk);
    // The small icon hides while its big copy is lifted.
    EXPECT_FALSE(milk->isVisible());
    EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), at);

    h.touchMove(at.x - 300, at.y - 200);
    h.touchMove(at.x - 480, at.y - 115);
    // The finger went from (20, -15) to (-480, -115) relative to the icon's centre, a move of
    // (-500, -100), and the big icon moved by the same amount over the two steps.
    EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), engine::Vec2(at.x - 500, at.y - 100));
    EXPECT_TRUE(room.drops.empty());

    h.touchUp(at.x - 480, at.y - 115);
    EXPECT_EQ(room.drops, std::vector<std::string>{"milk"});
}

TEST_F(ListTest, PalmAndTeaseLiftLargerAndStayWhereTheyWere) {
    Room room(area::YARD_ROOM);
    h.advance(kUnfolded);
    GameNode& handler = room.handler();
    // The places of palm and tease, the two yard icons that do not follow the finger.
    for (int place : {3, 4}) {
        engine::Vec2 at = iconAt(area::YARD_ROOM, place);
        h.touchDown(at.x, at.y);
        ASSERT_TRUE(handler.mDragSprite);
        EXPECT_FLOAT_EQ(handler.mDragSprite->getScale(), 1.2f);
        h.touchMove(at.x - 400, at.y - 100);
        EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), at);
        h.touchUp(at.x - 400, at.y - 100);
        // The listener here only records the drop, so the big icon is still lifted after the
        // release; it is cleared by hand before the next touch.
        handler.mDragSprite->removeFromParent();
        handler.mDragSprite = nullptr;
    }
    EXPECT_EQ(room.drops, (std::vector<std::string>{"palm", "tease"}));
}

TEST_F(ListTest, ACancelledTouchIsReleasedLikeALiftedFinger) {
    Room room(area::BATH_ROOM);
    h.advance(kUnfolded);
    engine::Vec2 at = iconAt(area::BATH_ROOM, 1);
    h.touchDown(at.x, at.y);
    h.touchMove(at.x - 200, at.y);
    // A cancel has no position of its own, yet the drop must be reported just as on a release.
    h.touchCancel();
    EXPECT_EQ(room.drops, std::vector<std::string>{"soap"});
}

TEST_F(ListTest, OnlyAShownIconOfTheVisibleRoomLiftsAndTheEarlierOfTwoOverlappingOnesWins) {
    Room room(area::PARLOUR_ROOM);
    GameNode& handler = room.handler();
    // Before unfolding the buttons are hidden, all at the list's origin.
    h.frame();
    // The point where the first icon would be if the hidden buttons could be touched.
    h.touchDown(kListAt.x, kListAt.y + 10);
    EXPECT_FALSE(handler.mDragSprite);
    h.touchUp(kListAt.x, kListAt.y + 10);

    // At 0.15 s every button shows at (0, -35), one over the other.
    h.advance(0.15f);
    h.touchDown(kListAt.x, kListAt.y - 35 + 10);
    ASSERT_TRUE(handler.mDragSprite);
    // All five icons lie under the finger, and the first in list order is taken.
    EXPECT_EQ(handler.mDragSprite->gameType, "food");
    h.touchUp(kListAt.x, kListAt.y - 35 + 10);
    handler.mDragSprite->removeFromParent();
    handler.mDragSprite = nullptr;
    // Lifting hid the small icon that mGameNodePos points to; it is shown again so the list is
    // whole for the checks below.
    handler.mGameNodePos->setVisible(true);

    // A button's background below its icon.
    h.advance(kUnfolded);
    // 45 below the icon's centre is 35 below the button's origin: off the icon but still on the
    // button.
    engine::Vec2 below = iconAt(area::PARLOUR_ROOM, 1) - engine::Vec2(0, 45);
    h.touchDown(below.x, below.y);
    EXPECT_FALSE(handler.mDragSprite);
    // The press goes to the button's menu item instead of lifting the icon.
    EXPECT_TRUE(room.list->btnList[0]->getChildByName<engine::MenuItem>("MenuItem")->isSelected());
    h.touchUp(below.x, below.y);

    // The yard on top hides the parlour: the yard's icon at the same place is taken, not the parlour's.
    Room yard(area::YARD_ROOM);
    h.advance(kUnfolded);
    // The parlour's first icon is centred at height 574 and the yard's at 554, close enough for
    // one touch to fall on both.
    engine::Vec2 first = iconAt(area::PARLOUR_ROOM, 1);
    h.touchDown(first.x, first.y);
    EXPECT_FALSE(handler.mDragSprite);
    ASSERT_TRUE(yard.handler().mDragSprite);
    EXPECT_EQ(yard.handler().mDragSprite->gameType, "ball");
    h.touchUp(first.x, first.y);
    // Still only the drop from before the yard opened: the covered room heard nothing of the last
    // touch.
    EXPECT_EQ(room.drops, std::vector<std::string>{"food"});
    EXPECT_EQ(yard.drops, std::vector<std::string>{"ball"});
}
