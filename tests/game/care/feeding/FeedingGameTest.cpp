#include <gtest/gtest.h>

#include "game/ui/CheerBurst.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/GameListNode.h"
#include "game/care/feeding/BiscuitGame.h"
#include "game/care/feeding/FoodGame.h"
#include "game/dog/BowlNode.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/DropSource.h"
#include "game/ui/GameTools.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/Playing.h"
#include "support/RoomLists.h"
#include "support/StackNames.h"

using game::AreaLayer;
using game::BowlNode;
using game::UILayerManager;
using test::playing;

namespace {

using test::kPastTheLaunch;
constexpr float kFeedingUnfolded = 0.45f;
constexpr float kFeedingSlide = 0.5f;
// Window points of the harness's 1024 x 768 window, where the background lies at scale 1.
constexpr engine::Vec2 kOnTheBowlOnly{680, 210};
constexpr engine::Vec2 kOnBowlAndDog{600, 260};
constexpr engine::Vec2 kOnTheDogOnly{450, 450};
constexpr engine::Vec2 kOnNothing{150, 150};

// The centre of the parlour's small icon of `key`, once the list has unfolded.
engine::Vec2 iconOf(const std::string& key) {
    const std::vector<std::string> keys{"food", "milk", "biscuit", "water", "paper"};
    const auto place = float(std::find(keys.begin(), keys.end(), key) - keys.begin() + 1);
    return game::GameListNode::kScreenPosition - engine::Vec2(0, 90 * place - 10);
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The game past its launch, in a parlour with its care-game list unfolded.
struct FeedingGameTest : ::testing::Test {
    test::GameHarness h;
    AreaLayer* room = nullptr;

    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        auto layer = AreaLayer::create();
        UILayerManager::instance().pushLayer(layer);
        room = layer.get();
        h.advance(kFeedingUnfolded);
    }
    game::PetNode* pet() const { return room->areaNode->petNode; }
    BowlNode* bowl() const { return room->areaNode->bowlNode; }
    engine::Node* top() const { return UILayerManager::instance().getRecentLayer(); }
    // Drags the icon of `key` out of the list and lets it go at `at`, as a child does; the sounds of
    // the way there are forgotten.
    void feed(const std::string& key, engine::Vec2 at) {
        const engine::Vec2 from = iconOf(key);
        h.drag(from.x, from.y, at.x, at.y, 0.2f);
    }
    // The sound calls since the last look: "stop" for all effects stopped, the file's name for an
    // effect, with "loop " before it when it loops.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& call : h.backend().audio().calls()) {
            if (call.what == "stopAllEffects") out.push_back("stop");
            if (call.what == "playEffect") out.push_back((call.loop ? "loop " : "") + baseName(call.path));
        }
        h.backend().audio().clearCalls();
        return out;
    }
    bool listsHome() const { return test::listsAway(*room); }
};

// The pictures among the node's children, each by its z-order and file name.
std::multimap<int, std::string> picturesOf(const engine::Node& node) {
    std::multimap<int, std::string> out;
    for (const auto& child : node.getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get()); sprite && sprite->getTexture())
            out.emplace(sprite->getLocalZOrder(), baseName(sprite->getTexture()->getPath()));
    return out;
}
const std::multimap<int, std::string> kBowlPictures{{0, "spr_bowl_2.png"}, {10, "spr_bowl_1.png"}};

// A care-game touch handler holding a big icon of `key` over the bowl.
struct FoodDragSource : game::DropSource {
    explicit FoodDragSource(const std::string& key) { mDragSprite = game::GameIcon::create("", key, true); }
};

}  // namespace

TEST_F(FeedingGameTest, TheBowlStandsInFrontOfTheDogWithItsFrontAboveItsBack) {
    BowlNode* b = bowl();
    ASSERT_NE(b, nullptr);
    engine::Node* background = room->m_background.get();
    EXPECT_EQ(b->getName(), "BowlNode");
    EXPECT_EQ(b->getParent(), background);
    EXPECT_EQ(b->getContentSize(), engine::Size(150, 100));
    const auto& children = background->getChildren();
    EXPECT_GT(std::find(children.begin(), children.end(), b),
              std::find(children.begin(), children.end(), pet()));
    // The front of the bowl above its back, both at its centre.
    EXPECT_EQ(picturesOf(*b), kBowlPictures);
    for (const auto& sprite : b->getChildren()) EXPECT_EQ(sprite->getPosition(), engine::Vec2(75, 50));
}

TEST_F(FeedingGameTest, ATouchThatBeginsOnTheBowlGoesNowhereElse) {
    // Something under the whole room that would take any touch left to it.
    int below = 0;
    auto under = engine::LayerColor::create({0, 0, 0, 0});
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](const engine::Touch&) { return ++below, true; };
    under->addEventListener(listener);
    room->m_background->addChild(under, -1);

    h.tap(kOnTheBowlOnly.x, kOnTheBowlOnly.y);
    // Held where the bowl stands in front of the dog: the dog is not lifted.
    h.touchDown(kOnBowlAndDog.x, kOnBowlAndDog.y);
    h.advance(0.5f);
    EXPECT_EQ(pet()->curTouchMode, game::E_TOUCH_MODE_TYPE::NONE);
    h.touchUp(kOnBowlAndDog.x, kOnBowlAndDog.y);
    EXPECT_EQ(below, 0);
    h.tap(kOnNothing.x, kOnNothing.y);
    EXPECT_EQ(below, 1);
}

TEST_F(FeedingGameTest, AFeedingIconLetGoOverTheBowlOrTheDogOpensItsGameOverTheRoom) {
    const struct {
        const char* key;
        engine::Vec2 at;
        const char* opens;  // "" for none
    } cases[] = {
        {"food", kOnTheBowlOnly, "FoodGame"},      {"milk", kOnTheBowlOnly, "MilkGame"},
        {"biscuit", kOnBowlAndDog, "BiscuitGame"}, {"water", kOnBowlAndDog, "WaterGame"},
        {"milk", kOnTheDogOnly, "MilkGame"},       {"food", kOnNothing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " -> " + c.opens);
        feed(c.key, c.at);
        const std::string opened = top() == room ? "" : top()->getName();
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(pet()->isUpdate, opened.empty());
        EXPECT_EQ(room->isAddTickShow, opened.empty());
        // The icons are back in the list either way.
        EXPECT_FALSE(room->mGameListNode->mGameNode->mDragSprite);
        if (!opened.empty()) dynamic_cast<game::CareGameLayer*>(top())->clickBtnGoBack();
        // The cheer, then the pop.
        h.advance(kFeedingSlide + game::CheerBurst::kSeconds);
    }
}

TEST_F(FeedingGameTest, OnlyTheFourFeedingKeysAreServedInTheBowl) {
    for (const char* key : {"ball", "frisbee", "paper", "palm", "soap", ""}) {
        SCOPED_TRACE(key);
        FoodDragSource handler(key);
        room->runEventWithTouch(*bowl(), handler);
        EXPECT_EQ(top(), room);
    }
}

TEST_F(FeedingGameTest, EachGameRunsItsTimelineAndClosesIntoARefreshedRoom) {
    struct Check {
        float at;  // seconds after the drop
        const char* animation;
        std::vector<std::string> sounds;  // since the check before
    };
    const struct {
        const char* key;
        const char* name;
        std::vector<Check> checks;
        float length;
        const char* lastAnimation;
    } cases[] = {
        {"food",
         "FoodGame",
         {{0.1f, "hsq_bzm_stand", {"loop effect_game_fall_food.mp3"}},
          {4.1f, "hsq_bzm_eatstart", {"stop", "loop effect_game_eat_food.mp3"}},
          {4.9f, "hsq_bzm_eatgoon", {}},
          {8.9f, "hsq_bzm_eatend", {"stop"}},
          {9.3f, "hsq_bzm_shout", {"effect_wang.mp3"}},
          {9.7f, "hsq_bzm_shout", {"effect_wang.mp3"}}},
         10.7f,
         "hsq_bzm_stand"},
        {"milk",
         "MilkGame",
         {{0.1f, "hsq_bzm_milkstart", {"loop effect_game_drink_milk.mp3"}},
          {2.6f, "", {"stop"}},
          {3.1f, "", {"effect_wang.mp3"}}},
         4,
         "hsq_bzm_stand"},
        {"biscuit",
         "BiscuitGame",
         {{0.1f, "hsq_bzm_eatstart", {"loop effect_game_eat_biscuit.mp3"}},
          {0.3f, "hsq_bzm_eatgoon", {}},
          {2.3f, "hsq_bzm_eatend", {}}},
         2.4f,
         "hsq_bzm_stand"},
        {"water",
         "WaterGame",
         {{0.1f, "hsq_bzm_stand", {}},
          {2.6f, "hsq_bzm_waterstart", {"loop effect_game_drink_water.mp3"}},
          {5.1f, "", {"stop"}},
          {5.6f, "", {"effect_wang.mp3"}}},
         6.5f,
         "hsq_bzm_stand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pet()->setIsHaveClip(false);
        const size_t props = room->m_background->getChildrenCount();
        const engine::Vec2 from = iconOf(c.key);
        h.drag(from.x, from.y, kOnTheBowlOnly.x, kOnTheBowlOnly.y, 0.2f);
        ASSERT_EQ(top()->getName(), c.name);
        engine::Node* game = top();
        if (std::string(c.key) == "water") {
            EXPECT_EQ(sounds(), std::vector<std::string>{"effect_down_water.mp3"});
        }
        sounds();

        float now = 0;
        for (const Check& check : c.checks) {
            SCOPED_TRACE(check.at);
            h.advance(check.at - now);
            now = check.at;
            EXPECT_EQ(top(), game);
            if (*check.animation) {
                EXPECT_EQ(playing(pet()->armature.get()), check.animation);
            }
            EXPECT_EQ(sounds(), check.sounds);
        }
        // Both lists went away while the game ran.
        EXPECT_EQ(room->mGameListNode->getPosition(),
                  game::GameListNode::kScreenPosition + engine::Vec2(200, 0));

        h.advance(c.length - 0.05f - now);
        EXPECT_EQ(top(), game);
        h.advance(0.1f);
        // The cheer, over the room that shows again, and then the pop.
        EXPECT_EQ(top(), game);
        std::vector<std::string> heard = sounds();
        if (!heard.empty() && heard.front() == "stop") heard.erase(heard.begin());  // the biscuit's crunch
        EXPECT_EQ(heard, (std::vector<std::string>{"effect_cheer.mp3", "effect_happy_dog.mp3"}));
        h.advance(game::CheerBurst::kSeconds);
        EXPECT_EQ(top(), room);
        EXPECT_EQ(test::stackNames().back(), "ParlourRoomArea");
        EXPECT_EQ(playing(pet()->armature.get()), c.lastAnimation);
        EXPECT_FALSE(pet()->isHaveClip);  // nothing of the game is left on the dog
        EXPECT_TRUE(pet()->isUpdate);
        EXPECT_TRUE(room->isAddTickShow);
        h.advance(kFeedingSlide);
        EXPECT_TRUE(listsHome());
        EXPECT_TRUE(room->mFuncListNode->setBtnList.closeBtn->isVisible());
        // Nothing of the game is left on the background, and nothing sounds on.
        EXPECT_EQ(room->m_background->getChildrenCount(), props);
        sounds();
    }
}

TEST_F(FeedingGameTest, FoodFallsRowByRowIntoFiveDistinctSlotsAndIsEatenLastPieceFirst) {
    feed("food", kOnTheBowlOnly);
    auto* food = dynamic_cast<game::FoodGame*>(top());
    ASSERT_NE(food, nullptr);
    engine::Node* background = room->m_background.get();
    ASSERT_TRUE(food->mNode);
    EXPECT_EQ(food->mNode->getParent(), background);
    EXPECT_EQ(food->mNode->getPosition(), engine::Vec2(700, 480));
    // The two bowl copies, a little below the bowl.
    ASSERT_EQ(food->mNode->getChildrenCount(), 2u);
    EXPECT_EQ(picturesOf(*food->mNode), kBowlPictures);
    for (const auto& copy : food->mNode->getChildren())
        EXPECT_EQ(background->convertToNodeSpace(copy->convertToWorldSpace({75, 0})), engine::Vec2(625, 185));

    h.advance(0.1f);
    ASSERT_TRUE(food->mFood);
    EXPECT_TRUE(food->mFood->isVisible());
    ASSERT_EQ(food->foodList.size(), 20u);
    auto shown = [&] {
        return std::count_if(food->foodList.begin(), food->foodList.end(),
                             [](const auto& piece) { return piece->isVisible(); });
    };
    EXPECT_EQ(shown(), 0);
    for (const auto& piece : food->foodList) {
        const float turn = piece->getRotation();
        EXPECT_TRUE(turn >= 0 && turn <= 180 && turn == std::round(turn)) << turn;
        EXPECT_EQ(piece->getPosition(), engine::Vec2(-50, 0));
    }
    h.advance(1);  // 1.1 s: five have shown
    EXPECT_EQ(shown(), 5);
    EXPECT_NE(food->mFood->getRotation(), -45);  // rocking

    h.advance(3.5f);  // 4.6 s: all have landed, the bag is gone
    EXPECT_FALSE(food->mFood->isVisible());
    for (int row = 1; row <= 4; ++row) {
        std::set<float> slots;
        for (int p = 1; p <= 5; ++p) {
            const auto& piece = food->foodList[size_t((row - 1) * 5 + p - 1)];
            EXPECT_EQ(piece->getPositionY(), -250 + 15 * row);
            slots.insert(piece->getPositionX());
        }
        EXPECT_EQ(slots, (std::set<float>{-120, -100, -80, -60, -40})) << "row " << row;
    }

    auto left = [&] {
        return std::count_if(food->foodList.begin(), food->foodList.end(),
                             [&](const auto& piece) { return piece->getParent() == food->mNode.get(); });
    };
    EXPECT_EQ(left(), 20);
    h.advance(0.3f);  // 4.9 s: the last made is gone at once
    EXPECT_EQ(left(), 19);
    EXPECT_EQ(food->foodList.back()->getParent(), nullptr);
    h.advance(3.55f);  // 8.45 s
    EXPECT_EQ(left(), 1);
    EXPECT_EQ(food->foodList.front()->getParent(), food->mNode.get());
    h.advance(0.2f);  // 8.65 s
    EXPECT_EQ(left(), 0);
}

TEST_F(FeedingGameTest, TheBiscuitLiesInTheBowlAndIsEatenInSixFrames) {
    feed("biscuit", kOnTheBowlOnly);
    auto* game = dynamic_cast<game::BiscuitGame*>(top());
    ASSERT_NE(game, nullptr);
    engine::Node* background = room->m_background.get();
    EXPECT_EQ(game->mNode->getPosition(), engine::Vec2(620, 280));
    // Between the bowl copies, at the node's origin.
    ASSERT_EQ(game->mNode->getChildrenCount(), 3u);
    engine::Sprite* biscuit = nullptr;
    for (const auto& child : game->mNode->getChildren())
        if (child->getPosition() == engine::Vec2(0, 0)) biscuit = dynamic_cast<engine::Sprite*>(child.get());
    ASSERT_NE(biscuit, nullptr);
    EXPECT_EQ(biscuit->getLocalZOrder(), 0);
    const float prop = game::GameTools::getInstance().getFitInScaleFit() / background->getScaleX();
    EXPECT_FLOAT_EQ(biscuit->getScaleX(), 1.5f * prop);
    auto& frames = h.director().getSpriteFrameCache();
    EXPECT_EQ(biscuit->getSpriteFrame(), frames.getSpriteFrameByName("spr_biscuit_frame_1.png"));
    h.advance(1.15f);  // 0.2 s + three frames and a half
    EXPECT_EQ(biscuit->getSpriteFrame(), frames.getSpriteFrameByName("spr_biscuit_frame_4.png"));
    h.advance(1.2f);  // 2.35 s: on the last
    EXPECT_EQ(biscuit->getSpriteFrame(), frames.getSpriteFrameByName("spr_biscuit_frame_6.png"));
}

TEST_F(FeedingGameTest, WaterIsPouredFromBesideTheBowlAndTheDrinkIsQueued) {
    feed("water", kOnTheBowlOnly);
    engine::Node* game = top();
    auto* water = dynamic_cast<game::CareGameLayer*>(game);
    ASSERT_NE(water, nullptr);
    engine::Node* background = room->m_background.get();
    ASSERT_TRUE(water->mNode);
    EXPECT_EQ(water->mNode->getPosition(), engine::Vec2(626, 189));
    EXPECT_FLOAT_EQ(water->mNode->getScaleX(),
                    game::GameTools::getInstance().getFitInScaleFit() / background->getScaleX());
    ASSERT_EQ(water->mNode->getChildrenCount(), 1u);
    auto* pour = dynamic_cast<engine::SkeletonAnimation*>(water->mNode->getChildren().front().get());
    ASSERT_NE(pour, nullptr);
    EXPECT_EQ(playing(pour), "dog_water_1");
    EXPECT_EQ(pour->getState().getQueueLength(), 1u);
    h.advance(1.6f);
    EXPECT_EQ(playing(pour), "dog_water_2");

    h.advance(1);  // 2.6 s: the drink, then its go-on, its end and a shout
    EXPECT_EQ(playing(pet()->armature.get()), "hsq_bzm_waterstart");
    EXPECT_EQ(pet()->armature->getState().getQueueLength(), 3u);
}
