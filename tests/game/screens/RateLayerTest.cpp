#include "game/screens/RateLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nodes/MenuItem.h"
#include "game/ParentGate.h"
#include "game/ScreenNodes.h"
#include "game/native/GlobalV.h"
#include "game/screens/MainLayer.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLDomain.h"
#include "game/store/SQLManager.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::GlobalV;
using game::MainLayer;
using game::UILayerManager;

namespace {

using test::kPastTheLaunch;
constexpr const char* kLink = "https://store.example/app?id=7&ref=\"home\"";

struct Offer {
    const char* link = kLink;
    bool online = true;
    int launchesBefore = 4;  // the launch now finishing makes it the fifth
    const char* facebook = "true";
};

// Boots to the home screen with the launch's results replaced by `offer`.
MainLayer* bootToHomeWithOffer(test::GameHarness& h, const Offer& offer) {
    h.native().setAnswer("isNetworkOk", offer.online ? "1" : "0");
    h.native().setAnswer("getFacebookStatus", offer.facebook);
    if (!h.boot()) return nullptr;
    GlobalV.rateURL = offer.link;
    // The launch counts from what the store holds.
    game::PlayerEntity::instance().enterGameTimes = offer.launchesBefore;
    game::SQLManager::getInstance().saveOne(game::SQLDomain::SQL_TABLESETS_::USERDATA_,
                                            game::SQLDomain::DB_ID_USERDATA_ENGAME_TIMES_,
                                            std::to_string(offer.launchesBefore));
    h.advance(kPastTheLaunch);
    return dynamic_cast<MainLayer*>(UILayerManager::instance().getRecentLayer());
}

size_t facebookQueries(test::GameHarness& h) {
    size_t n = 0;
    for (const auto& call : h.native().callsNamed("getFacebookStatus")) n += call.arg == "{}";
    return n;
}

}  // namespace

TEST(RateLayer, IsMadeOnlineFromTheFifthLaunchAndShowsItsButtonOnlyWithALinkAndNoFalse) {
    const struct {
        const char* name;
        Offer offer;
        bool layer, button;
        size_t queries;  // of "getFacebookStatus" with "{}"
    } cases[] = {
        {"shown", {}, true, true, 1},
        {"empty answer", {.facebook = ""}, true, true, 1},
        {"withheld", {.facebook = "false"}, true, false, 1},
        {"no link", {.link = ""}, true, false, 0},
        {"offline", {.online = false}, false, false, 0},
        {"fourth launch", {.launchesBefore = 3}, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::GameHarness h;
        MainLayer* home = bootToHomeWithOffer(h, c.offer);
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(home->rateLayer != nullptr, c.layer);
        EXPECT_EQ(facebookQueries(h), c.queries);
        if (!c.layer) continue;
        EXPECT_EQ(home->rateLayer->getParent(), home);
        EXPECT_EQ(home->rateLayer->getLocalZOrder(), 1008);
        EXPECT_EQ(home->rateLayer->getRateButton() != nullptr, c.button);
        EXPECT_FALSE(UILayerManager::instance().isHaveTargetLayer(home->rateLayer));
    }
}

TEST(RateLayer, TheButtonSlidesInFromTheLeftAfterOneSecond) {
    test::GameHarness h;
    MainLayer* home = bootToHomeWithOffer(h, {});
    ASSERT_NE(home, nullptr);
    // One made now, for exact timing; the home screen's own was made during the launch's last frames.
    auto fresh = game::RateLayer::create();
    h.scene()->addChild(fresh);
    engine::MenuItem* button = fresh->getRateButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent()->getParent(), fresh->getBottom());
    EXPECT_EQ(button->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    const float width = button->getContentSize().width;
    ASSERT_GT(width, 0);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{-width, 0}));
    h.advance(0.95f);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{-width, 0}));
    h.advance(0.1f);
    EXPECT_GT(button->getPosition().x, -width);
    h.advance(0.2f);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{0, 0}));
}

TEST(RateLayer, StaysAsItWasWhenTheHomeScreenIsRefreshed) {
    test::GameHarness h;
    MainLayer* home = bootToHomeWithOffer(h, {});
    ASSERT_NE(home, nullptr);
    h.advance(1.5f);
    engine::MenuItem* button = home->rateLayer->getRateButton();
    ASSERT_NE(button, nullptr);
    // A refresh of the home screen leaves the rate layer as it was.
    game::RateLayer* rate = home->rateLayer;
    auto dialog = engine::make<game::BaseScreenLayer>();
    dialog->isDialogLayer = true;
    UILayerManager::instance().pushLayer(dialog);
    UILayerManager::instance().popLayer();
    EXPECT_EQ(home->rateLayer, rate);
    EXPECT_EQ(rate->getRateButton(), button);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{0, 0}));
}

TEST(RateLayer, TheButtonOpensTheLinkAndReportsE5OnlyBehindTheParentalGate) {
    for (bool passes : {true, false}) {
        SCOPED_TRACE(passes ? "passed" : "missed");
        test::GameHarness h;
        MainLayer* home = bootToHomeWithOffer(h, {});
        ASSERT_NE(home, nullptr);
        h.advance(1.5f);
        h.native().clearCalls();
        test::tapCentre(h, home->rateLayer->getRateButton());
        h.advance(0.6f);
        game::ParentalGate* gate = game::ParentalGate::showing();
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(h.native().calls().empty());

        // Or the other way round from what the gate asks first: down for up, left for right.
        const int miss[] = {0, 2, 1, 4, 3};
        if (passes)
            test::answer(h, *gate);
        else
            test::swipeWay(h, miss[gate->ways[0]]);
        h.advance(0.6f);
        EXPECT_EQ(game::ParentalGate::showing(), nullptr);
        EXPECT_EQ(UILayerManager::instance().getRecentLayer(), home);
        EXPECT_EQ(UILayerManager::instance().getLayerList().size(), 1u);
        const auto& calls = h.native().calls();
        if (!passes) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, "turnToUrl");
        EXPECT_EQ(nlohmann::json::parse(calls[0].arg), (nlohmann::json{{"url", kLink}}));
        EXPECT_EQ(calls[1], (platform::ScriptedPlatform::Call{"reportActionLog",
                                                              R"({"reportType":"event", "id":"e5"})"}));
    }
}
