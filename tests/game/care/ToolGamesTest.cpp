#include <gtest/gtest.h>

#include <string>

#include "game/ToolGameFixture.h"
#include "game/ui/SchedulerManager.h"

namespace {

using ToolGamesTest = test::ToolGameFixture;

}  // namespace

// Each tool game opens the moment its button is pressed, ticks every 0.1 s under the finger, and closes
// when the finger is lifted or the touch is cancelled, leaving the lists at home and the room refreshed;
// the shower and the blower stop their loop sounds then.
TEST_F(ToolGamesTest, EachOpensOnThePressAndClosesOnReleaseOrCancelIntoARefreshedRoom) {
    struct Case {
        const char* key;
        const char* room;
        const char* name;
        const char* tick;
        float closing;  // how long the game stays after the release
        bool loops;     // its sound loops and stops at the release
    };
    const Case cases[] = {
        {"soap", game::E_AREA_TYPE::BATH_ROOM, "SoapGame", "updateSoap", 0, false},
        {"brush", game::E_AREA_TYPE::BATH_ROOM, "BrushGame", "updateBrush", 0, false},
        {"shower", game::E_AREA_TYPE::BATH_ROOM, "ShowerGame", "updateShower", 0, true},
        {"blower", game::E_AREA_TYPE::BATH_ROOM, "BlowerGame", "updateBlower", 1.5f, true},
        {"paper", game::E_AREA_TYPE::PARLOUR_ROOM, "RagGame", "updateRag", 0, false},
    };
    auto& timers = game::SchedulerManager::instance();
    for (const Case& c : cases) {
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (cancelled ? " cancelled" : " released"));
            enter(c.room);
            press(c.key);
            engine::Ptr<game::CareGameLayer> opened(game());
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened->getName(), c.name);
            EXPECT_EQ(opened->tarObject.get(), tool());
            EXPECT_EQ(game::UILayerManager::instance().getRecentLayer(), opened.get());
            EXPECT_TRUE(timers.isHaveSchedulerInfo(opened.get(), c.tick));
            EXPECT_FALSE(pet().isUpdate);
            // Quickly, before the lists have even left.
            h.advance(0.3f);
            moveTool({200, 300});
            clearSounds();
            cancelled ? h.touchCancel() : release();
            EXPECT_EQ(handler().funcLayer, nullptr);
            EXPECT_EQ(effectsStopped(), c.loops);
            if (c.closing > 0) {
                h.advance(c.closing - 0.1f);
                EXPECT_TRUE(listed(opened.get()));
            }
            h.advance(0.2f);
            EXPECT_FALSE(listed(opened.get()));
            EXPECT_FALSE(timers.isHaveSchedulerInfo(opened.get(), c.tick));
            EXPECT_EQ(game::UILayerManager::instance().getRecentLayer(), room);
            EXPECT_TRUE(pet().isUpdate);
            EXPECT_TRUE(room->isAddTickShow);
            h.advance(0.5f);
            EXPECT_TRUE(listsHome());
            game::UILayerManager::instance().removeAllLayer(true);
        }
    }
}
