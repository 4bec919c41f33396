/*
 * Plays care games over a room and checks what opening and closing one does to the room, the dog,
 * the lists, the music and the touches. The fixture boots the harness past the launch, and enter()
 * puts a room on the layer stack and waits for its list to unfold. One test lifts a real icon out
 * of that list, while the others open small local games through CareGameLayer so that only the
 * frame around a game is exercised. Time passes only through the harness, so each expectation
 * belongs to the moment reached by the last advance, frame or touch.
 */
#include "game/care/CareGameLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/MenuItem.h"
#include "game/care/GameListNode.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/GameTools.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/RoomLists.h"

using game::AreaLayer;
using game::CareGameLayer;
using game::E_GAME_KIND;
using game::UILayerManager;
namespace area = game::E_AREA_TYPE;

namespace {

using test::kPastTheLaunch;
constexpr float kFrameSlide = 0.5f;

// A tool game that counts its ticks.
struct ToolGame : CareGameLayer {
    ToolGame() : CareGameLayer("ToolGame", E_GAME_KIND::TOOL, "updateTool") {}
    void updateTool() override { ++ticks; }
    int ticks = 0;
};

// Adds nothing but its kind, so the music and the go-back button seen in its test come from
// CareGameLayer itself.
struct ThrowGame : CareGameLayer {
    ThrowGame() : CareGameLayer("ThrowGame", E_GAME_KIND::THROW) {}
};

struct TimelineGame : CareGameLayer {
    TimelineGame() : CareGameLayer("TimelineGame", E_GAME_KIND::TIMELINE) {}
};

// The game past its launch, in a room.
struct GameFrameTest : ::testing::Test {
    test::GameHarness h;
    AreaLayer* room = nullptr;

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test touches a room without
        // a booted game.
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
    }
    void enter(const std::string& kind) {
        auto layer = AreaLayer::create(kind);
        UILayerManager::instance().pushLayer(layer);
        // A plain pointer: the layer stack keeps the room alive once the local handle is gone, so
        // room must not be used after removeAllLayer until enter is called again.
        room = layer.get();
        h.advance(0.45f);  // the care-game list has unfolded
    }
    game::GameListNode& list() const { return *room->mGameListNode; }
    game::GameNode& handler() const { return *list().mGameNode; }
    bool listsAway(float away) const { return test::listsAway(*room, away); }
    bool petIdle() const { return room->areaNode->petNode->isUpdate; }
    bool listed(engine::Node* game) const { return UILayerManager::instance().isHaveTargetLayer(game); }
};

// The window point of the node's anchor, which is its centre only when the anchor is in the
// middle.
engine::Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpaceAR({0, 0});
}

}  // namespace

TEST_F(GameFrameTest, AToolGameRunsOverTheRoomWithTheToolUnderTheFingerUntilTheFingerLetsGo) {
    // Both endings must leave the same state behind; the stack is emptied after each pass so that
    // the second starts with a fresh room.
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "released");
        enter(area::BATH_ROOM);
        room->mFuncListNode->changeSetBtnState(game::FuncListNode::ListState::OPEN);
        room->mFuncListNode->setBtnListMoveEffect(game::FuncListNode::ListState::OPEN);
        // The list stands at (954, 654), the bath room's step is 110 and an icon's centre is 10
        // above its place, so the first icon is at (954, 554).
        const engine::Vec2 down{954, 654 - 110 + 10};  // the soap icon
        h.touchDown(down.x, down.y);
        ASSERT_TRUE(handler().mDragSprite);
        // The soap's game, a tool game on the big icon.
        engine::Ptr<game::GameIcon> tool = handler().mDragSprite;
        // Holding the game keeps it alive after it leaves the stack, so the checks after the
        // release still have a valid object to ask about.
        engine::Ptr<CareGameLayer> game = handler().funcLayer;
        ASSERT_TRUE(game);
        EXPECT_EQ(game->getName(), "SoapGame");
        EXPECT_EQ(game->tarObject, tool);
        EXPECT_EQ(UILayerManager::instance().getRecentLayer(), game.get());
        EXPECT_TRUE(room->isVisible());
        EXPECT_FALSE(petIdle());
        EXPECT_FALSE(room->isAddTickShow);

        // The list slides off to the right while the tool stays under the still finger.
        h.advance(kFrameSlide);
        EXPECT_TRUE(listsAway(200));
        EXPECT_TRUE(room->mFuncListNode->setBtnList.closeBtn->isVisible());
        // Holds exactly because the finger went down on the icon's very centre.
        EXPECT_EQ(centreOf(*tool), down);
        EXPECT_TRUE(game::SchedulerManager::instance().isHaveSchedulerInfo(game.get(), "updateSoap"));
        h.touchMove(down.x - 400, down.y - 100);
        // The tool moves by as much as the finger does, from (954, 554) to (554, 454).
        EXPECT_EQ(centreOf(*tool), down - engine::Vec2(400, 100));

        cancelled ? h.touchCancel() : h.touchUp(down.x - 400, down.y - 100);
        EXPECT_FALSE(listed(game.get()));
        EXPECT_EQ(handler().funcLayer, nullptr);
        EXPECT_TRUE(petIdle());
        EXPECT_TRUE(room->isAddTickShow);
        EXPECT_FALSE(game::SchedulerManager::instance().isHaveSchedulerInfo(game.get(), "updateSoap"));
        EXPECT_EQ(tool->getParent(), nullptr);
        h.advance(kFrameSlide);
        EXPECT_TRUE(listsAway(0));
        EXPECT_TRUE(room->mFuncListNode->setBtnList.closeBtn->isVisible());
        UILayerManager::instance().removeAllLayer(true);
    }
}

TEST_F(GameFrameTest, GamesOpenedAndClosedInQuickSuccessionLeaveTheListAtHome) {
    enter(area::PARLOUR_ROOM);
    // Each round lasts 0.3 s, less than the 0.5 s allowed for a slide, so the next game opens
    // before the list has had that time to come home.
    for (int i = 0; i < 3; ++i) {
        auto game = CareGameLayer::create<ToolGame>({room, nullptr});
        CareGameLayer::open(game);
        // The tick's first run comes 0.1 s after construction; none after the pop.
        h.advance(0.2f);
        // Runs at 0.1 s and 0.2 s make two.
        EXPECT_EQ(game->ticks, 2);
        game->clickBtnGoBack();
        h.advance(0.1f);
        // A tick still registered would have run a third time in this further 0.1 s.
        EXPECT_EQ(game->ticks, 2);
    }
    h.advance(kFrameSlide);
    EXPECT_TRUE(listsAway(0));
}

TEST_F(GameFrameTest, AThrowGamePlaysItsOwnMusicAndClosesByItsGoBackButtonWhileSwallowingOtherTouches) {
    enter(area::YARD_ROOM);
    auto game = CareGameLayer::create<ThrowGame>({room, nullptr});
    // The music has already changed on creation, before the game is opened.
    EXPECT_TRUE(h.backend().audio().currentMusic().ends_with("musics/music_gameBGM.mp3"));
    CareGameLayer::open(game);
    h.frame();

    // The list's icons lie under the game: nothing lifts.
    h.touchDown(954, 654 - 110 + 10);
    EXPECT_FALSE(handler().mDragSprite);
    h.touchUp(954, 654 - 110 + 10);

    ASSERT_TRUE(game->mBtn_goback);
    auto* button = game->mBtn_goback->getChildByName<engine::MenuItem>("MenuItem");
    EXPECT_EQ(centreOf(*button), engine::Vec2(1024 - 80, 768 - 80));
    EXPECT_FLOAT_EQ(button->getScale(), game::GameTools::getInstance().getFitInScaleFit());
    h.tap(1024 - 80, 768 - 80);
    EXPECT_FALSE(game->mBtn_goback->isVisible());
    // No time is advanced after the tap, so the game must leave the stack at once.
    EXPECT_FALSE(listed(game.get()));
    EXPECT_TRUE(h.backend().audio().currentMusic().ends_with("musics/music_Arealayer_BGM.mp3"));
}

TEST_F(GameFrameTest, AFingerOnAGameThatIgnoresTouchesReachesNothingAndLeavesNoTrace) {
    enter(area::PARLOUR_ROOM);
    auto game = CareGameLayer::create<TimelineGame>({room, nullptr});
    CareGameLayer::open(game);
    h.frame();
    // Over the dog and out to the list: the dog is not held, nothing lifts, the dialog says nothing.
    h.drag(450, 450, 954, 654 - 90 + 10, 0.3f);
    EXPECT_EQ(room->areaNode->petNode->curTouchMode, game::E_TOUCH_MODE_TYPE::NONE);
    EXPECT_FALSE(handler().mDragSprite);
    for (const std::string& line : h.logLines()) EXPECT_FALSE(line.starts_with("DialogLayer")) << line;
    EXPECT_TRUE(listed(game.get()));
    // The ignored touches left the game open, so it is closed by hand.
    game->clickBtnGoBack();
}
