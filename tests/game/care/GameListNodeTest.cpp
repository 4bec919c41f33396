#include "game/care/GameListNode.h"

#include <gtest/gtest.h>

#include "game/ui/CheerBurst.h"

#include <string>
#include <vector>

#include "game/care/CareGameLayer.h"
#include "game/dog/DropTarget.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::AreaLayer;
using game::GameListNode;
using game::GameNode;
using game::UILayerManager;
namespace area = game::E_AREA_TYPE;

namespace {

using test::kPastTheLaunch;
// Where the room screen places its list, in the window of the harness (mid anchor = window).
constexpr engine::Vec2 kListAt{954, 654};
constexpr float kListUnfolded = 0.45f;

float stepOf(const std::string& room) {
    return room == area::PARLOUR_ROOM ? 90.f : 110.f;
}

// The window point of the small icon's centre at list place `place` (1 to 5), once unfolded.
engine::Vec2 iconAt(const std::string& room, int place) {
    return {kListAt.x, kListAt.y - stepOf(room) * float(place) + 10};
}

// A drop target over the window's left half that notes the key of every icon dropped on it.
struct Catcher : engine::LayerColor, game::DropTarget {
    std::vector<std::string> keys;
    Catcher() { setContentSize({512, 768}); }
    bool runEventWithTouch(const game::DropSource& source, bool) override {
        auto* layer = dynamic_cast<AreaLayer*>(UILayerManager::instance().getRecentLayer());
        EXPECT_EQ(dynamic_cast<const GameNode*>(&source), layer->mGameListNode->mGameNode.get());
        keys.push_back(source.mDragSprite->gameType);
        return false;
    }
};

// A room screen on the stack, with the catcher as its first drop target.
struct Room {
    AreaLayer* screen;
    engine::Ptr<Catcher> catcher = engine::make<Catcher>();

    explicit Room(const std::string& kind) {
        auto layer = AreaLayer::create(kind);
        UILayerManager::instance().pushLayer(layer);
        screen = layer.get();
        screen->touchNodeList.insert(screen->touchNodeList.begin(), catcher.get());
    }
    GameListNode& list() const { return *screen->mGameListNode; }
    GameNode& handler() const { return *list().mGameNode; }
    game::GameIcon* icon(const std::string& key) const {
        for (auto* icon : list().gameNodeList)
            if (icon->gameType == key) return icon;
        return nullptr;
    }
    // Every icon of the list is in it and shown, and none is out.
    bool settled() const {
        for (auto* icon : list().gameNodeList)
            if (!icon->isVisible()) return false;
        return !handler().mDragSprite && list().mDragLayer->getChildrenCount() == 0;
    }
};

// The game past its launch.
struct GameListNodeTest : ::testing::Test {
    test::GameHarness h;
    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
    }
};

std::vector<std::string> keysOf(const GameListNode& list) {
    std::vector<std::string> keys;
    for (auto* icon : list.gameNodeList) keys.push_back(icon->gameType);
    return keys;
}

}  // namespace

TEST_F(GameListNodeTest, EachRoomListsItsGamesInOrderAndUnfoldsThemDownwardsInFourTenthsOfASecond) {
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
        const GameListNode& list = room.list();
        EXPECT_EQ(list.convertToWorldSpace({0, 0}), kListAt);
        ASSERT_EQ(keysOf(list), r.keys);
        for (auto* icon : list.gameNodeList)
            EXPECT_EQ(icon->isCanMove,
                      std::find(r.fixed.begin(), r.fixed.end(), icon->gameType) == r.fixed.end());
        for (size_t i = r.keys.size(); i < list.btnList.size(); ++i) EXPECT_EQ(list.btnList[i], nullptr);

        h.frame();
        for (size_t i = 0; i < r.keys.size(); ++i) EXPECT_FALSE(list.btnList[i]->isVisible());
        h.advance(kListUnfolded);
        for (size_t i = 0; i < r.keys.size(); ++i) {
            EXPECT_TRUE(list.btnList[i]->isVisible());
            EXPECT_EQ(list.btnList[i]->getPosition(), engine::Vec2(0, -stepOf(r.room) * float(i + 1)));
            engine::Vec2 centre = list.gameNodeList[i]->convertToWorldSpaceAR({0, 0});
            EXPECT_NEAR(centre.x, iconAt(r.room, int(i + 1)).x, 0.01f);
            EXPECT_NEAR(centre.y, iconAt(r.room, int(i + 1)).y, 0.01f);
        }
        UILayerManager::instance().removeAllLayer(true);
    }
}

TEST_F(GameListNodeTest, TheBigIconFollowsTheFingerWithoutJumpingAndIsDroppedWhereItsCentreIsLetGo) {
    const struct {
        const char* name;
        engine::Vec2 by;  // the finger's way from where it went down
        std::vector<std::string> caught;
    } cases[] = {
        {"onto a drop target", {-480, -115}, {"milk"}},
        {"over nothing", {-100, -250}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room room(area::PARLOUR_ROOM);
        h.advance(kListUnfolded);
        GameNode& handler = room.handler();
        game::GameIcon* milk = room.icon("milk");
        const engine::Vec2 at = iconAt(area::PARLOUR_ROOM, 2);
        const engine::Vec2 down = at + engine::Vec2(20, -15);  // off the icon's centre

        h.touchDown(down.x, down.y);
        ASSERT_TRUE(handler.mDragSprite);
        EXPECT_EQ(handler.mDragSprite->gameType, "milk");
        EXPECT_EQ(handler.mDragSprite->getParent(), room.list().mDragLayer.get());
        EXPECT_EQ(handler.mDragSprite->getScale(), 1);
        EXPECT_EQ(handler.mGameNodePos, milk);
        EXPECT_FALSE(milk->isVisible());
        EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), at);

        h.touchMove(down.x - 300, down.y - 200);
        h.touchMove(down.x + c.by.x, down.y + c.by.y);
        EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), at + c.by);
        EXPECT_TRUE(room.catcher->keys.empty());

        h.touchUp(down.x + c.by.x, down.y + c.by.y);
        EXPECT_EQ(room.catcher->keys, c.caught);
        h.advance(0.35f);  // an icon that opened nothing has glided home
        EXPECT_TRUE(room.settled());
        UILayerManager::instance().removeAllLayer(true);
    }
}

TEST_F(GameListNodeTest, PalmAndTeaseLiftLargerStayWhereTheyWereAndGoBackOnRelease) {
    Room room(area::YARD_ROOM);
    h.advance(kListUnfolded);
    GameNode& handler = room.handler();
    for (int place : {3, 4}) {
        const engine::Vec2 at = iconAt(area::YARD_ROOM, place);
        h.touchDown(at.x, at.y);
        ASSERT_TRUE(handler.mDragSprite);
        EXPECT_FLOAT_EQ(handler.mDragSprite->getScale(), 1.2f);
        h.touchMove(at.x - 600, at.y - 100);
        EXPECT_EQ(handler.mDragSprite->convertToWorldSpaceAR({0, 0}), at);
        h.touchUp(at.x - 600, at.y - 100);
        EXPECT_TRUE(room.settled());
        // Its game opened on the release; closed, it brings the list back.
        ASSERT_TRUE(handler.funcLayer);
        handler.funcLayer->clickBtnGoBack();
        h.advance(0.5f + game::CheerBurst::kSeconds);
    }
    EXPECT_TRUE(room.catcher->keys.empty());
}

TEST_F(GameListNodeTest, ACancelledTouchIsReleasedLikeALiftedFinger) {
    Room room(area::BATH_ROOM);
    h.advance(kListUnfolded);
    const engine::Vec2 at = iconAt(area::BATH_ROOM, 1);
    h.touchDown(at.x, at.y);
    h.touchMove(at.x - 600, at.y);
    h.touchCancel();
    EXPECT_EQ(room.catcher->keys, std::vector<std::string>{"soap"});
    EXPECT_TRUE(room.settled());
}

TEST_F(GameListNodeTest, AnIconLetGoWhileAnotherScreenCoversTheRoomGoesBackToTheList) {
    // The choose screen the loading overlay leads to can land while a finger still carries an icon.
    Room room(area::PARLOUR_ROOM);
    h.advance(kListUnfolded);
    const engine::Vec2 at = iconAt(area::PARLOUR_ROOM, 1);
    h.touchDown(at.x, at.y);
    h.touchMove(at.x - 600, at.y);
    ASSERT_NE(room.handler().mDragSprite, nullptr);
    UILayerManager::instance().pushLayer(engine::make<game::BaseScreenLayer>());
    h.frame();
    h.touchUp(at.x - 600, at.y);
    EXPECT_TRUE(room.catcher->keys.empty());  // a hidden room takes no drop
    EXPECT_TRUE(room.settled());
}

TEST_F(GameListNodeTest, OnlyAShownIconOfTheVisibleRoomLiftsAndTheEarlierOfTwoOverlappingOnesWins) {
    Room room(area::PARLOUR_ROOM);
    GameNode& handler = room.handler();
    // Before unfolding the buttons are hidden, all at the list's origin.
    h.frame();
    h.touchDown(kListAt.x, kListAt.y + 10);
    EXPECT_FALSE(handler.mDragSprite);
    h.touchUp(kListAt.x, kListAt.y + 10);

    // At 0.15 s every button shows at (0, -35), one over the other.
    h.advance(0.15f);
    h.touchDown(kListAt.x, kListAt.y - 35 + 10);
    ASSERT_TRUE(handler.mDragSprite);
    EXPECT_EQ(handler.mDragSprite->gameType, "food");
    h.touchUp(kListAt.x, kListAt.y - 35 + 10);
    EXPECT_TRUE(room.settled());

    // A button's background below its icon: the button takes the touch, no icon lifts.
    h.advance(kListUnfolded);
    const engine::Vec2 below = iconAt(area::PARLOUR_ROOM, 1) - engine::Vec2(0, 45);
    h.touchDown(below.x, below.y);
    EXPECT_FALSE(handler.mDragSprite);
    EXPECT_TRUE(room.list().btnList[0]->getChildByName<engine::MenuItem>("MenuItem")->isSelected());
    h.touchUp(below.x, below.y);

    // The yard on top hides the parlour: the yard's icon at the same place is taken, not the parlour's.
    Room yard(area::YARD_ROOM);
    h.advance(kListUnfolded);
    const engine::Vec2 first = iconAt(area::PARLOUR_ROOM, 1);
    h.touchDown(first.x, first.y);
    EXPECT_FALSE(handler.mDragSprite);
    ASSERT_TRUE(yard.handler().mDragSprite);
    EXPECT_EQ(yard.handler().mDragSprite->gameType, "ball");
    h.touchUp(first.x, first.y);
    EXPECT_TRUE(room.settled());
    EXPECT_TRUE(yard.settled());
}
