#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/nodes/Node.h"
#include "game/ToolGameFixture.h"
#include "game/care/washing/SoapGame.h"
#include "game/ui/GameTools.h"
#include "game/ui/SchedulerManager.h"

using game::E_HIT_MODE;
using game::HitResult;
using game::SoapGame;
using game::E_ANIMATION_TYPE::DIRTY;
using game::E_ANIMATION_TYPE::DROPS;
using game::E_ANIMATION_TYPE::FOAM;
using Set = std::set<std::string>;

namespace {

const std::string kFoam1 = "hsq_bzm_bathpp_1";
const std::string kFoam2 = "hsq_bzm_bathpp_2";
const std::string kSoapSound = "musics/effect_rub_soap.mp3";
const std::string kBrushSound = "musics/effect_rub_branch.mp3";
const std::string kShowerSound = "musics/effect_shower.mp3";

struct WashingGamesTest : test::ToolGameFixture {
    void SetUp() override {
        ToolGameFixture::SetUp();
        enter(game::E_AREA_TYPE::BATH_ROOM);
    }
    engine::SkeletonAnimation* body() const { return pet().armature.get(); }
    engine::SkeletonAnimation* bigFoam() const { return pet().bigFoamArmature.get(); }
    int fadedEffects() {
        int n = 0;
        for (const auto& call : h.backend().audio().calls()) n += call.what == "fadeOutEffect";
        return n;
    }
};

}  // namespace

TEST_F(WashingGamesTest, TheBathroomDogIsDirtyWhenTheChildArrives) {
    EXPECT_EQ(shownOnBody(DIRTY).size(), 6u);
    EXPECT_TRUE(shownOnBody(FOAM).empty());
    EXPECT_TRUE(shownOnBody(DROPS).empty());
    EXPECT_TRUE(shownOnBigFoam(FOAM).empty());
}

TEST_F(WashingGamesTest, SoapLathersTheBrushWorksTheLatherIntoBigFoamAndTheSoapTurnsItBack) {
    press("soap");
    EXPECT_EQ(game()->getName(), "SoapGame");
    moveTool(centreOf(kFoam1));
    clearSounds();
    h.advance(kTick);
    EXPECT_EQ(shownOnBody(FOAM), Set{kFoam1});
    EXPECT_EQ(keysOf(pet().foamInfo), Set{kFoam1});
    EXPECT_EQ(effectsOf(kSoapSound), 1);
    EXPECT_TRUE(h.backend().audio().calls().back().loop);
    // Held still for 2 s, it lathers the same patch again; the rub's one loop plays on, started once.
    h.advance(2);
    EXPECT_EQ(effectsOf(kSoapSound), 1);
    EXPECT_EQ(keysOf(pet().foamInfo), Set{kFoam1});
    // Away from every patch: the loop fades out a moment later, once, and nothing starts again.
    moveTool({150, 650});
    h.advance(kTick);
    clearSounds();
    h.advance(3 * kTick);
    EXPECT_EQ(effectsOf(kSoapSound), 0);
    EXPECT_EQ(fadedEffects(), 1);
    release();
    EXPECT_EQ(shownOnBody(FOAM), Set{kFoam1});

    press("brush");
    EXPECT_EQ(game()->getName(), "BrushGame");
    moveTool(centreOf(kFoam1));
    clearSounds();
    h.advance(kTick);
    EXPECT_TRUE(shownOnBody(FOAM).empty());
    EXPECT_EQ(shownOnBigFoam(FOAM), Set{kFoam1});
    EXPECT_TRUE(pet().foamInfo.empty());
    EXPECT_EQ(keysOf(pet().bigFoamInfo), Set{kFoam1});
    EXPECT_EQ(effectsOf(kBrushSound), 1);
    release();

    press("soap");
    moveTool(centreOf(kFoam1));
    h.advance(kTick);
    EXPECT_EQ(shownOnBody(FOAM), Set{kFoam1});
    EXPECT_TRUE(shownOnBigFoam(FOAM).empty());
    EXPECT_EQ(keysOf(pet().foamInfo), Set{kFoam1});
    EXPECT_TRUE(pet().bigFoamInfo.empty());
    release();
    // Washing never changes what the dog plays.
    h.frame();
    EXPECT_EQ(playing(), "dog_bzm_all");
}

TEST_F(WashingGamesTest, TheBrushMakesNoBigFoamWithoutLatherButStillSounds) {
    // Big foam already on one patch and no lather anywhere.
    show(bigFoam(), kFoam2);
    pet().bigFoamInfo[kFoam2] = {};
    press("brush");
    clearSounds();
    for (const std::string& slot : {kFoam1, kFoam2}) {
        SCOPED_TRACE(slot);
        moveTool(centreOf(slot));
        h.advance(kTick);
    }
    // One rub from patch to patch: its loop started once.
    EXPECT_EQ(effectsOf(kBrushSound), 1);
    // Let go: the loop fades.
    release();
    EXPECT_EQ(fadedEffects(), 1);
    EXPECT_EQ(shownOnBigFoam(FOAM), Set{kFoam2});
    EXPECT_EQ(keysOf(pet().bigFoamInfo), Set{kFoam2});
    EXPECT_TRUE(shownOnBody(FOAM).empty());
}

TEST_F(WashingGamesTest, TheShowerRinsesDownAndLeftOfItselfLeavingDropsAndTheWashStaysAfterTheRelease) {
    // Lather and big foam on show and counted, as soap and brush leave them.
    show(body(), kFoam1);
    pet().foamInfo[kFoam1] = {};
    show(bigFoam(), kFoam2);
    pet().bigFoamInfo[kFoam2] = {};
    clearSounds();
    press("shower");
    EXPECT_EQ(game()->getName(), "ShowerGame");
    EXPECT_EQ(effectsOf(kShowerSound), 1);
    EXPECT_TRUE(h.backend().audio().calls().back().loop);
    engine::ParticleSystem* spray = particlesOnTool();
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->getConfig().has_value());
    EXPECT_EQ(spray->getPosition(), engine::Vec2(20, 90));
    EXPECT_FLOAT_EQ(spray->getRotation(), 45);

    // Above and right of the whole dog: everything lies down and to the left.
    moveTool({700, 600});
    h.advance(kTick);
    EXPECT_EQ(shownOnBody(DROPS).size(), 6u);
    EXPECT_EQ(keysOf(pet().dropsInfo).size(), 6u);
    EXPECT_TRUE(shownOnBody(DIRTY).empty());
    EXPECT_TRUE(shownOnBody(FOAM).empty());
    EXPECT_TRUE(shownOnBigFoam(FOAM).empty());
    EXPECT_TRUE(pet().foamInfo.empty());
    EXPECT_TRUE(pet().bigFoamInfo.empty());
    EXPECT_EQ(effectsOf(kShowerSound), 1);  // no sound per tick

    clearSounds();
    engine::Ptr<game::CareGameLayer> shower(game());
    engine::Ptr<engine::Node> held(tool());
    release();
    EXPECT_TRUE(effectsStopped());
    EXPECT_FALSE(listed(shower.get()));
    EXPECT_EQ(held->getParent(), nullptr);  // the spray went with the big icon
    EXPECT_FALSE(game::SchedulerManager::instance().isHaveSchedulerInfo(shower.get(), "updateShower"));
    h.advance(0.5f);
    EXPECT_TRUE(listsHome());
    EXPECT_EQ(shownOnBody(DROPS).size(), 6u);
    EXPECT_TRUE(shownOnBody(DIRTY).empty());
}

TEST_F(WashingGamesTest, TheShowerLeavesWhatIsNotBelowAndLeftOfIt) {
    press("shower");
    // Below the dog's feet: every patch is above the tool.
    moveTool({700, 200});
    h.advance(2 * kTick);
    EXPECT_EQ(shownOnBody(DIRTY).size(), 6u);
    EXPECT_TRUE(shownOnBody(DROPS).empty());
    EXPECT_TRUE(pet().dropsInfo.empty());
    release();
}

// The hit test's geometry on one made-up quad of the bath dog's lather slot, placed around a tool.
TEST_F(WashingGamesTest, TheHitTestMatchesEachModesReach) {
    auto probe = engine::Node::create();
    probe->setPosition(300, 600);
    h.scene()->addChild(probe);
    const engine::Vec2 tool = probe->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 origin = body()->convertToWorldSpace({0, 0});
    const float s = game::GameTools::getInstance().getFitInScaleFit();
    // A quad whose corners are `corners` window points from the tool (the quad's centre is their mean).
    auto quadAround = [&](std::initializer_list<engine::Vec2> corners) {
        platform::Quad quad{};
        size_t i = 0;
        for (engine::Vec2 c : corners) quad[i++] = (tool + c - origin) / s;
        return game::PetNode::RectSet{{kFoam1, quad}};
    };
    // A square of side 2a centred `d` away from the tool.
    auto square = [&](engine::Vec2 d, float a) {
        return quadAround({d + engine::Vec2(-a, -a), d + engine::Vec2(a, -a), d + engine::Vec2(a, a),
                           d + engine::Vec2(-a, a)});
    };
    struct Case {
        const char* what;
        game::PetNode::RectSet quads;
        E_HIT_MODE mode;
        bool hit;
    };
    const Case cases[] = {
        {"on the centre", square({0, 0}, 30), E_HIT_MODE::NORMAL, true},
        {"50 from the centre, corners farther", square({50, 0}, 60), E_HIT_MODE::NORMAL, true},
        {"51 from the centre", square({51, 0}, 60), E_HIT_MODE::NORMAL, false},
        {"a corner nearer than the centre",
         quadAround({{-10, 30}, {10, 30}, {10, 50}, {-10, 50}}) /* centre 40 away, corner 31.6 */,
         E_HIT_MODE::NORMAL, false},
        {"a flat quad's centre 40 away, its corners farther",
         quadAround({{-60, 40}, {60, 40}, {60, 40}, {-60, 40}}), E_HIT_MODE::NORMAL, true},
        {"down left", square({-100, -100}, 10), E_HIT_MODE::LEFTDOWN, true},
        {"level with the tool", square({-100, 0}, 10), E_HIT_MODE::LEFTDOWN, false},
        {"exactly 400 to the left", square({-400, -100}, 10), E_HIT_MODE::LEFTDOWN, false},
        {"just under 400 to the left and below", square({-399, -399}, 10), E_HIT_MODE::LEFTDOWN, true},
        {"down right", square({100, -100}, 10), E_HIT_MODE::LEFTDOWN, false},
        {"up left, as the shower sees it", square({-100, 100}, 10), E_HIT_MODE::LEFTDOWN, false},
        {"up left", square({-100, 100}, 10), E_HIT_MODE::LEFTUP, true},
        {"down left, as the blower sees it", square({-100, -100}, 10), E_HIT_MODE::LEFTUP, false},
        {"exactly 400 above", square({-100, 400}, 10), E_HIT_MODE::LEFTUP, false},
        {"level, for the blower", square({-100, 0}, 10), E_HIT_MODE::LEFTUP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool showIt : {true, false}) {
            const HitResult r = SoapGame::setIsShowAttachMentFunc(
                probe.get(), body(), pet().armatureTables, FOAM, showIt, {.quads = &c.quads, .mode = c.mode});
            ASSERT_EQ(r.hits.size(), c.hit ? 1u : 0u);
            EXPECT_FALSE(r.clip.has_value());
            if (!c.hit) continue;
            EXPECT_EQ(r.hits[0].key, kFoam1);
            // Switching on keeps the quad; switching off only names it.
            EXPECT_EQ(r.hits[0].value, showIt ? c.quads.at(kFoam1) : platform::Quad{});
            EXPECT_EQ(shownOnBody(FOAM), showIt ? Set{kFoam1} : Set{});
        }
    }
}

TEST_F(WashingGamesTest, TheHitTestPassesOverOtherGroupsOtherNamesAndSlotsWithoutInfo) {
    auto probe = engine::Node::create();
    probe->setPosition(centreOf(kFoam1));
    h.scene()->addChild(probe);
    const auto& tables = pet().armatureTables;
    EXPECT_EQ(SoapGame::setIsShowAttachMentFunc(probe.get(), body(), tables, FOAM, true).hits.size(), 1u);
    EXPECT_TRUE(SoapGame::setIsShowAttachMentFunc(probe.get(), body(), tables, DROPS, true).hits.empty());
    EXPECT_TRUE(
        SoapGame::setIsShowAttachMentFunc(probe.get(), body(), tables, FOAM, true, {.names = {kFoam2}})
            .hits.empty());
    game::PetNode::AttachmentTables noInfo{.info = {}, .rect = tables.rect};
    EXPECT_TRUE(SoapGame::setIsShowAttachMentFunc(probe.get(), body(), noInfo, FOAM, true).hits.empty());
    // Before the tables are read there is nothing to find.
    EXPECT_TRUE(SoapGame::setIsShowAttachMentFunc(probe.get(), body(), {}, FOAM, true).hits.empty());
}
