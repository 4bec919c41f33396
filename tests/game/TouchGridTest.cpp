// A child taps anywhere: a grid of taps over home, the choose screen and each room, each checked for
// an answer within two frames, a handler that took the touch and a sound it started.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "game/rooms/AreaLayer.h"
#include "game/screens/ChooseLayer.h"
#include "game/screens/MainLayer.h"
#include "game/ui/AreaType.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

namespace {

using game::UILayerManager;

constexpr int kColumns = 12, kRows = 8;
constexpr double kAnswered = 0.9;

struct Screen {
    const char* name;
    std::function<engine::Ptr<game::BaseScreenLayer>()> make;
};

// The screen alone on the stack, its lists unfolded and its opening sounds over.
void showAlone(test::GameHarness& h, const Screen& screen) {
    // A popup a tap opened (the parents' gate) goes at once.
    for (game::PopWinList* list :
         {&game::PopWinUiManager::Dialog_PermissionLow, &game::PopWinUiManager::Dialog_PermissionHigh})
        for (const auto& popup : game::PopWinList(*list)) popup->destroy();
    UILayerManager::instance().removeAllLayer(true);
    UILayerManager::instance().pushLayer(screen.make());
    h.advance(1);
}

bool startedAnEffect(test::GameHarness& h) {
    for (const auto& call : h.backend().audio().calls())
        if (call.what == "playEffect") return true;
    return false;
}

}  // namespace

TEST(TouchGrid, NineInTenTapsOfATwelveByEightGridGetAnAnswerOnEveryScreen) {
    using game::E_AREA_TYPE::BATH_ROOM, game::E_AREA_TYPE::PARLOUR_ROOM, game::E_AREA_TYPE::YARD_ROOM;
    const Screen screens[] = {
        {"MainLayer", [] { return engine::Ptr<game::BaseScreenLayer>(game::MainLayer::create()); }},
        {"ChooseLayer", [] { return engine::Ptr<game::BaseScreenLayer>(game::ChooseLayer::create()); }},
        {PARLOUR_ROOM,
         [] { return engine::Ptr<game::BaseScreenLayer>(game::AreaLayer::create(PARLOUR_ROOM)); }},
        {BATH_ROOM, [] { return engine::Ptr<game::BaseScreenLayer>(game::AreaLayer::create(BATH_ROOM)); }},
        {YARD_ROOM, [] { return engine::Ptr<game::BaseScreenLayer>(game::AreaLayer::create(YARD_ROOM)); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        test::GameHarness h;
        ASSERT_TRUE(h.boot());
        h.advance(test::kPastTheLaunch);
        showAlone(h, screen);
        const engine::Size win = engine::Director::getInstance().getWinSize();
        int answered = 0;
        std::vector<std::string> silent;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const float x = win.width * (float(column) + 0.5f) / kColumns;
                const float y = win.height * (float(row) + 0.5f) / kRows;
                h.backend().audio().clearCalls();
                h.tap(x, y);
                h.frame();
                const bool taken = engine::Director::getInstance().getEventDispatcher().lastTouchTaken();
                if (taken && startedAnEffect(h))
                    ++answered;
                else
                    silent.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)));
                // Past the sound's retrigger time; a tap that led elsewhere starts the screen again.
                h.advance(0.2f);
                const auto* top = UILayerManager::instance().getRecentLayer();
                const bool popup = !game::PopWinUiManager::Dialog_PermissionLow.empty() ||
                                   !game::PopWinUiManager::Dialog_PermissionHigh.empty();
                if (!top || top->getName() != screen.name || popup) showAlone(h, screen);
            }
        }
        std::string where;
        for (const std::string& point : silent) where += " " + point;
        EXPECT_GE(answered, int(kAnswered * kColumns * kRows)) << "no answer at" << where;
    }
}
