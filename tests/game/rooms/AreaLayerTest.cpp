/*
 * Drives a room screen through a booted game and checks its contents, its placement, its hand-over
 * of dropped icons and its dog's switches. A fixture pushes the screen on the layer stack and
 * hands out a raw pointer to it. Drops are staged by a fake source sent as an event; the room
 * looks through its list of touch nodes for one under the icon, and fake targets record what
 * reaches them. The later tests stop the dog, cover the room and uncover it again, reading the
 * result from the animation being played and the skeleton slots shown. Rooms, stack and event
 * manager share global state, so the order of pushes, pops and frames matters.
 */
#include "game/rooms/AreaLayer.h"
#include "game/ui/NodeArea.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dog/BowlNode.h"
#include "game/dog/DropTarget.h"
#include "game/dog/PetNode.h"
#include "game/rooms/BathRoomArea.h"
#include "game/rooms/ParlourRoomArea.h"
#include "game/rooms/YardRoomArea.h"
#include "game/ui/DropSource.h"
#include "game/ui/GBEventManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/Playing.h"
#include "support/ShownSlots.h"
#include "support/StackedDialog.h"

using game::AreaLayer;
using game::E_PET_STATE;
using game::PetNode;
using game::UILayerManager;
namespace E_AREA_TYPE = game::E_AREA_TYPE;
using test::playing;

namespace {

using test::kPastTheLaunch;

// The game past its launch, with a room screen of `areaType` pushed on the stack.
struct RoomFixture {
    test::GameHarness h;
    // Stays null when the boot fails, since a constructor cannot report it; that is why the tests
    // assert on it before using anything else.
    AreaLayer* room = nullptr;

    explicit RoomFixture(const std::string& areaType = E_AREA_TYPE::PARLOUR_ROOM) {
        if (!h.boot()) return;
        h.advance(kPastTheLaunch);
        room = push(areaType);
    }
    AreaLayer* push(const std::string& areaType) {
        // An empty type takes the overload without arguments, so the room it falls back on gets
        // tested as well.
        auto layer = areaType.empty() ? AreaLayer::create() : AreaLayer::create(areaType);
        UILayerManager::instance().pushLayer(layer);
        h.frame();
        // The local reference ends here, so the returned pointer is good only while something
        // else, such as the layer stack, keeps the screen.
        return layer.get();
    }
    PetNode* pet() const { return room->areaNode->petNode; }
    // Counts from the start of the harness and is not reset by a push or a pop, so tests compare
    // it with a running total.
    size_t banners() { return h.native().callsNamed("showBanner").size(); }
};

// A care-game touch handler holding a big icon, centred at a window point, and a hidden small icon.
struct RoomDragSource : engine::Node, game::DropSource {
    // Held by the source itself and not added to the scene, so a test can still read its
    // visibility after the drop.
    engine::Ptr<game::GameIcon> small = engine::make<game::GameIcon>();

    RoomDragSource(engine::Node* parent, engine::Vec2 at) {
        mDragSprite = engine::make<game::GameIcon>();
        mDragSprite->setContentSize({40, 40});
        // With the anchor in the middle, the position is the icon's centre: let go at (250, 250),
        // the 40 by 40 icon covers 230 to 270 both ways.
        mDragSprite->setAnchorPoint({0.5f, 0.5f});
        mDragSprite->setPosition(at);
        parent->addChild(mDragSprite);
        // Starts hidden so that its being visible after the event can only come from the drop
        // being handled.
        small->setVisible(false);
        mGameNodePos = small.get();
    }
};

// A drop target over a window rectangle that counts what it gets.
struct Target : engine::LayerColor, game::DropTarget {
    std::vector<engine::Node*> drops;
    bool runEventWithTouch(const game::DropSource& gameNode, bool) override {
        // Checked during the call, because a target may rely on the room being the topmost layer
        // while it handles the drop.
        EXPECT_NE(dynamic_cast<AreaLayer*>(UILayerManager::instance().getRecentLayer()), nullptr);
        drops.push_back(gameNode.mDragSprite.get());
        // False does not pass the drop on: where two targets overlap, the drop test expects the
        // second one to get nothing although the first returned this.
        return false;
    }
};

// The box is origin then size, so {200, 200, 200, 200} reaches to (400, 400). The caller holds the
// returned reference, which keeps the counter readable.
engine::Ptr<Target> targetAt(engine::Node* parent, engine::Rect box) {
    auto t = engine::make<Target>();
    t->setContentSize(box.size);
    t->setPosition(box.origin);
    parent->addChild(t);
    return t;
}

}  // namespace

TEST(AreaLayer, EachRoomFillsTheBackgroundWithItsPictureDecorationsAndDog) {
    struct Decoration {
        const char* file;
        const char* animation;
        // Read in one of two units: a point on the picture when `onPicture` is set, otherwise
        // shares of the background's width and height.
        engine::Vec2 at;
        float scale;
    };
    const struct {
        const char* asked;  // "" builds the screen without arguments
        const char* name;
        // Compared with `typeid` of the dereferenced node, which gives the class of the actual
        // object, so a room built as the wrong subclass fails even if its name is right.
        const std::type_info& room;
        const char* folder;
        bool onPicture;
        std::vector<Decoration> decorations;
        bool isCanTouch;
    } cases[] = {
        {"",
         E_AREA_TYPE::PARLOUR_ROOM,
         typeid(game::ParlourRoomArea),
         "ParlourRoom",
         true,
         {{"dog_shinei", "dog_shinei_cl", {650, 500}, 1},
          {"dog_shinei", "dog_shinei_sunmaoj_1", {840, 500}, 1},
          {"dog_shinei", "dog_shinei_sunfl", {740, 350}, 1}},
         true},
        {E_AREA_TYPE::BATH_ROOM,
         E_AREA_TYPE::BATH_ROOM,
         typeid(game::BathRoomArea),
         "BathRoom",
         false,
         {{"dog_jz", "dog_jz", {0.75f, 0.6f}, 0.5f},
          {"wangwang_maojin_ani1", "work", {0.5f, 1}, 0.5f},
          {"wangwang_maojin_ani2", "work", {0.37f, 0.5f}, 0.5f}},
         false},
        {E_AREA_TYPE::YARD_ROOM,
         E_AREA_TYPE::YARD_ROOM,
         typeid(game::YardRoomArea),
         "YardRoom",
         false,
         {{"dog_huwai", "dog_huwai_hua", {0.25f, 0.5f}, 1}, {"dog_huwai", "dog_huwai_mg", {0.75f, 0.5f}, 1}},
         true},
    };
    // Offsets of the background-placed decorations, after their shares of W and H.
    const std::vector<engine::Vec2> offsets[] = {{}, {{0, -30}, {0, -150}, {0, 60}}, {{0, -70}, {-25, -25}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        // A new game for every row; with a shared one, the banner count of exactly one below would
        // hold for the first row only.
        RoomFixture f(c.asked);
        ASSERT_NE(f.room, nullptr);
        EXPECT_EQ(f.room->getName(), c.name);
        EXPECT_EQ(f.room->areaType, c.name);
        EXPECT_FALSE(f.room->isDialogLayer);
        EXPECT_EQ(f.banners(), 1u);
        EXPECT_EQ(f.h.native().callsNamed("showBanner")[0].arg, "Bottom");

        engine::Node* background = f.room->m_background.get();
        const engine::Size W = background->getContentSize();
        EXPECT_EQ(typeid(*f.room->areaNode), c.room);
        EXPECT_EQ(f.room->areaNode->getName(), c.name);
        EXPECT_EQ(f.room->areaNode->getContentSize(), W);
        EXPECT_EQ(f.room->areaNode->getParent(), background);
        // The room node comes last, above what it put into the background; only the dog's want bubbles
        // are drawn above it.
        std::vector<engine::Node*> below;
        for (auto& child : background->getChildren())
            if (child->getLocalZOrder() < 100) below.push_back(child.get());
        EXPECT_EQ(below.back(), f.room->areaNode);

        auto* picture = dynamic_cast<engine::Sprite*>(background->getChildren().front().get());
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->getTexture()->getPath().ends_with(std::string("images/layer/gameLayer/") +
                                                               c.folder + "/spr_background.png"));
        EXPECT_EQ(picture->getPosition(), (engine::Vec2{W.width / 2, W.height / 2}));

        // The parlour hangs its skeletons on the picture, so they move with it; the other two
        // rooms hang theirs beside it in the background.
        engine::Node* holder = c.onPicture ? static_cast<engine::Node*>(picture) : background;
        std::vector<engine::SkeletonAnimation*> skeletons;
        for (auto& child : holder->getChildren())
            if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(child.get())) skeletons.push_back(s);
        // Stops the test on a mismatch, because the loop below uses the same index for the
        // skeletons, the expected decorations and the offsets.
        ASSERT_EQ(skeletons.size(), c.decorations.size());
        for (size_t k = 0; k < skeletons.size(); ++k) {
            const Decoration& d = c.decorations[k];
            ASSERT_TRUE(skeletons[k]->isValid());
            EXPECT_EQ(skeletons[k]->getSkeleton()->getData().file,
                      std::string("images/layer/gameLayer/") + c.folder + "/" + d.file + ".json");
            EXPECT_EQ(playing(skeletons[k]), d.animation);
            EXPECT_TRUE(skeletons[k]->getState().isLooping());
            // For a background of 1000 by 800, the bathroom's first decoration belongs at 1000 *
            // 0.75 + 0 = 750 and 800 * 0.6 - 30 = 450.
            engine::Vec2 at = c.onPicture ? d.at
                                          : engine::Vec2{W.width * d.at.x + offsets[i][k].x,
                                                         W.height * d.at.y + offsets[i][k].y};
            EXPECT_EQ(skeletons[k]->getPosition(), at);
            EXPECT_EQ(skeletons[k]->getScale(), d.scale);
        }

        PetNode* pet = f.pet();
        EXPECT_EQ(pet->getParent(), background);
        // Two different links: the dog is drawn as a child of the background, while its `parent`
        // field leads back to the room screen.
        EXPECT_EQ(pet->parent, f.room);
        EXPECT_EQ(pet->areaType, c.name);
        EXPECT_EQ(pet->getContentSize(), (engine::Size{300, 400}));
        EXPECT_EQ(pet->isCanTouch, c.isCanTouch);
        // The parlour's bowl is tried before its dog.
        std::vector<engine::Node*> targets{pet};
        // Order counts in this list, since a drop goes to the first node under the icon. The bowl
        // stands in front of the dog and would lose its drops if the dog came first. Rooms without
        // a bowl leave the pointer null and list the dog alone.
        if (f.room->areaNode->bowlNode) targets.insert(targets.begin(), f.room->areaNode->bowlNode);
        EXPECT_EQ(f.room->touchNodeList, targets);
        EXPECT_EQ(f.room->areaNode->bowlNode != nullptr, c.name == std::string(E_AREA_TYPE::PARLOUR_ROOM));
        EXPECT_TRUE(f.room->isAddTickShow);
    }
}

TEST(AreaLayer, TheDogAndTheBowlShowAtTheFitOutScaleStandingOnTheirCornersWhateverTheWindow) {
    for (engine::Size window : {engine::Size{1024, 768}, engine::Size{2048, 768}, engine::Size{768, 1024}}) {
        SCOPED_TRACE(window.width);
        test::GameHarness h(window);
        ASSERT_TRUE(h.boot());
        h.advance(kPastTheLaunch);
        auto room = AreaLayer::create();
        UILayerManager::instance().pushLayer(room);
        // Wider than 16:9, the cover scale of 16:9.
        const float fitOut =
            std::min(std::max(window.width / 1024, window.height / 768), window.height * 16 / 9 / 1024);
        // The corner in the background, the bottom centre fixed whatever the prop's own scale: the dog,
        // and the bowl in front of it.
        const struct {
            engine::Node* prop;
            engine::Size size;
            engine::Vec2 foot;  // in the background
        } props[] = {{room->areaNode->petNode, {300, 400}, {500, 230}},
                     {room->areaNode->bowlNode, {150, 100}, {625, 190}}};
        for (const auto& p : props) {
            // The middle of the prop's bottom edge, taken to window points through the prop's own
            // scale and position. The expected point goes through the background instead, so the
            // two agree only if scaling the prop leaves its foot in place.
            engine::Vec2 foot = p.prop->convertToWorldSpace({p.size.width / 2, 0});
            engine::Vec2 expected = room->m_background->convertToWorldSpace(p.foot);
            EXPECT_NEAR(foot.x, expected.x, 0.01);
            EXPECT_NEAR(foot.y, expected.y, 0.01);
            engine::Vec2 top = p.prop->convertToWorldSpace({p.size.width / 2, p.size.height});
            // The dog's 400 points show as 400 in the 1024 by 768 window, where the scale is 1.
            // They show as about 533 in both others: 2048 by 768 would need 2 but is capped at
            // 4/3, and 768 by 1024 needs 4/3, under its cap of 16/9.
            EXPECT_NEAR(top.y - foot.y, p.size.height * fitOut, 0.01);
        }
    }
}

TEST(AreaLayer, ADropGoesToTheFirstTargetUnderTheIconsCentreAndTheIconsGoBackEitherWay) {
    const struct {
        const char* name;
        engine::Vec2 at;  // where the big icon's centre is let go, in window points
        // What each of the targets over (100,100)-(300,300), (200,200)-(400,400) and, without an
        // answer, (500,100)-(600,200), gets: 1 for the drop.
        std::vector<size_t> drops;
    } cases[] = {
        {"over both answering targets", {250, 250}, {1, 0}},
        {"over the second only", {350, 350}, {0, 1}},
        {"over the one without an answer", {550, 150}, {0, 0}},
        {"over nothing", {800, 600}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomFixture f;
        ASSERT_NE(f.room, nullptr);
        engine::Node* scene = f.h.scene();
        auto first = targetAt(scene, {100, 100, 200, 200});
        auto second = targetAt(scene, {200, 200, 200, 200});
        auto silent = engine::LayerColor::create({0, 0, 0, 0}, 100, 100);
        silent->setPosition(500, 100);
        scene->addChild(silent);
        // The node without an answer sits between the two targets, so the list holds one that is
        // not a `DropTarget` and the room has to cope with it. Replacing the list also takes the
        // real dog and bowl out of the test.
        f.room->touchNodeList = {first.get(), silent.get(), second.get()};

        auto handler = engine::make<RoomDragSource>(scene, c.at);
        // A second reference, taken before the event: handling the drop clears the source's own,
        // and the icon must live on to be compared and asked for its parent.
        engine::Ptr<game::GameIcon> big = handler->mDragSprite;
        // No frame runs between this and the checks, so the whole drop has to be dealt with before
        // the call returns.
        game::GBEventManager::instance().sendGBEvent(game::GBEventMsg::GameNodeTouch, handler.get());
        EXPECT_EQ(first->drops.size(), c.drops[0]);
        EXPECT_EQ(second->drops.size(), c.drops[1]);
        for (auto* t : {first.get(), second.get()})
            for (engine::Node* dropped : t->drops) EXPECT_EQ(dropped, big.get());
        // The same three checks hold for every row, hit or miss: the small icon is back, the
        // source has let go of the big one, and the big one is out of the scene.
        EXPECT_TRUE(handler->small->isVisible());
        EXPECT_EQ(handler->mDragSprite, nullptr);
        EXPECT_EQ(big->getParent(), nullptr);
    }
}

// Both rooms are alive and both targets cover the full 1024 by 768 window around the drop, so
// nothing but the choice of room can decide which target gets it.
TEST(AreaLayer, OnlyTheVisibleRoomAnswersADrop) {
    RoomFixture f(E_AREA_TYPE::YARD_ROOM);
    ASSERT_NE(f.room, nullptr);
    AreaLayer* below = f.room;
    AreaLayer* top = f.push(E_AREA_TYPE::BATH_ROOM);
    engine::Node* scene = f.h.scene();
    auto hidden = targetAt(scene, {0, 0, 1024, 768});
    auto shown = targetAt(scene, {0, 0, 1024, 768});
    below->touchNodeList = {hidden.get()};
    top->touchNodeList = {shown.get()};
    auto handler = engine::make<RoomDragSource>(scene, engine::Vec2{512, 384});
    game::GBEventManager::instance().sendGBEvent(game::GBEventMsg::GameNodeTouch, handler.get());
    EXPECT_TRUE(hidden->drops.empty());
    EXPECT_EQ(shown->drops.size(), 1u);
}

TEST(AreaLayer, TheHitTestTakesTheNodesCentreOrTheGivenPointInTheTargetsBox) {
    test::GameHarness h;
    engine::Node* scene = h.scene();
    auto target = engine::LayerColor::create({0, 0, 0, 0}, 200, 100);
    target->setPosition(100, 100);
    scene->addChild(target);
    // Mirrored about its centre: the same window rectangle.
    auto mirrored = engine::LayerColor::create({0, 0, 0, 0}, 200, 100);
    mirrored->setPosition(100, 100);
    // A negative scale swaps the left and right edges: the box's own left lands at 300 and its
    // right at 100. A hit test that compares without putting them in order would find no point
    // inside.
    mirrored->setScaleX(-1);
    scene->addChild(mirrored);
    auto icon = [&](engine::Vec2 at) {
        auto n = engine::Node::create();
        n->setContentSize({60, 60});
        // The position is the lower left corner here, so half the size is taken off: a centre of
        // (150, 150) puts the icon at (120, 120) to (180, 180).
        n->setPosition(at - engine::Vec2{30, 30});
        scene->addChild(n);
        return n;
    };
    const struct {
        const char* name;
        engine::Vec2 iconCentre;
        // Without a value the node's centre is tested; with one, the node's place plays no part.
        std::optional<engine::Vec2> point;
        bool in;
    } cases[] = {
        {"centre inside", {150, 150}, std::nullopt, true},
        {"centre on the corner", {300, 200}, std::nullopt, true},
        {"icon overlaps but its centre is out", {320, 150}, std::nullopt, false},
        {"centre below", {150, 90}, std::nullopt, false},
        {"the point decides, not the centre", {900, 700}, engine::Vec2{150, 150}, true},
        {"a point outside", {150, 150}, engine::Vec2{50, 150}, false},
    };
    // The target spans 100 to 300 across and 100 to 200 up, edges included, so (300, 200) is in.
    // An icon centred at 320 covers 290 to 350 and overlaps the target, yet it is out because its
    // centre is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = icon(c.iconCentre);
        EXPECT_EQ(game::isInArea(target.get(), node.get(), c.point), c.in);
        EXPECT_EQ(game::isInArea(mirrored.get(), node.get(), c.point), c.in);
    }
    auto node = icon({150, 150});
    // A missing target or node counts as a miss, so callers may pass null.
    EXPECT_FALSE(game::isInArea(nullptr, node.get()));
    EXPECT_FALSE(game::isInArea(target.get(), nullptr));
}

TEST(AreaLayer, TheIdleSwitchStopsTheIdleSequenceAndStandsOnlyTheParlourDog) {
    for (const char* type : {E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::BATH_ROOM, E_AREA_TYPE::YARD_ROOM}) {
        SCOPED_TRACE(type);
        RoomFixture f(type);
        ASSERT_NE(f.room, nullptr);
        PetNode* pet = f.pet();
        // Stands in for the idle sequence, which is found by its tag. At ten seconds it cannot run
        // out during the test, so its absence later means it was stopped.
        auto idle = engine::DelayTime::create(10);
        idle->setTag(game::PET_IDLE_TAG);
        pet->runAction(idle);
        // Sits the dog down first, so that the switch visibly changes the parlour dog and visibly
        // leaves the others as they were.
        pet->changeState(E_PET_STATE::HELD_SIT, game::E_DIRECTION::LEFT);
        f.h.frame();

        f.room->setIsPetUpdate(false);
        f.h.frame();
        EXPECT_EQ(pet->getActionByTag(game::PET_IDLE_TAG), nullptr);
        EXPECT_FALSE(pet->isUpdate);
        // Wrapped in a string so that the text is compared and not the addresses of two literals.
        const bool parlour = std::string(type) == E_AREA_TYPE::PARLOUR_ROOM;
        EXPECT_EQ(playing(pet->armature.get()), parlour ? "hsq_bzm_stand" : "hsq_cm_sit");
        f.room->setIsAddTickShow(false);
        EXPECT_FALSE(f.room->isAddTickShow);

        // Switching on leaves a running idle sequence alone.
        auto again = engine::DelayTime::create(10);
        again->setTag(game::PET_IDLE_TAG);
        pet->runAction(again);
        // Sits the dog down again; it was left standing in the parlour, and switching on could not
        // be seen to raise it.
        pet->changeState(E_PET_STATE::HELD_SIT, game::E_DIRECTION::LEFT);
        f.room->setIsPetUpdate(true);
        f.h.frame();
        EXPECT_NE(pet->getActionByTag(game::PET_IDLE_TAG), nullptr);
        EXPECT_TRUE(pet->isUpdate);
        EXPECT_EQ(playing(pet->armature.get()), parlour ? "hsq_bzm_stand" : "hsq_cm_sit");
    }
}

TEST(AreaLayer, APopThatUncoversTheRoomRearmsTheDogAndAsksForTheBannerAgain) {
    for (const char* type : {E_AREA_TYPE::PARLOUR_ROOM, E_AREA_TYPE::BATH_ROOM, E_AREA_TYPE::YARD_ROOM}) {
        SCOPED_TRACE(type);
        RoomFixture f(type);
        ASSERT_NE(f.room, nullptr);
        PetNode* pet = f.pet();
        const bool parlour = std::string(type) == E_AREA_TYPE::PARLOUR_ROOM;
        auto& stack = UILayerManager::instance();
        // Two rounds, because the room must recover after every game and not just the first.
        for (size_t game = 1; game <= 2; ++game) {
            // What the opener of a care game does; the game leaves the dog sitting with its clip on.
            stack.pushLayer(test::stackedDialog());
            f.room->setIsPetUpdate(false);
            f.room->setIsAddTickShow(false);
            pet->changeState(E_PET_STATE::HELD_SIT, game::E_DIRECTION::LEFT);
            pet->isHaveClip = true;
            f.h.frame();
            stack.popLayer();
            // One request came from the first showing and one more comes with each return, so 2
            // and then 3; pushing the dialog adds none.
            EXPECT_EQ(f.banners(), 1 + game);
            // Both switches are read before any frame runs, so the pop itself has to set them; the
            // animation is read one frame later.
            EXPECT_TRUE(pet->isUpdate);
            EXPECT_TRUE(f.room->isAddTickShow);
            f.h.frame();
            EXPECT_EQ(playing(pet->armature.get()), parlour ? "hsq_bzm_stand" : "hsq_cm_sit");
            // The parlour puts the clip back on the new skeleton 0.1 s later.
            f.h.advance(0.15f);
            if (parlour) {
                EXPECT_EQ(test::shownSlots(pet->armature.get(), game::E_ANIMATION_TYPE::CLIP).size(), 1u);
            }
        }
        // The background, the three anchors, the touch catcher and the hint hand, kept.
        EXPECT_EQ(f.room->getChildren().size(), 6u);
    }
}

TEST(AreaLayer, ANewBathroomBringsTheDogInDirtyAndKeepsItAsLeftWhenReturnedTo) {
    RoomFixture f(E_AREA_TYPE::BATH_ROOM);
    ASSERT_NE(f.room, nullptr);
    PetNode* pet = f.pet();
    // Entering hid the skeleton; its dirt is on from the frame after.
    EXPECT_TRUE(pet->armature->isVisible());
    EXPECT_FALSE(test::shownSlots(pet->armature.get(), game::E_ANIMATION_TYPE::DIRTY).empty());

    // Cleans the dog, and the assertion below makes sure of it; without that, a clean dog after
    // the return would prove nothing.
    pet->reset(false);
    f.h.frame();
    ASSERT_TRUE(test::shownSlots(pet->armature.get(), game::E_ANIMATION_TYPE::DIRTY).empty());
    f.push(E_AREA_TYPE::PARLOUR_ROOM);
    UILayerManager::instance().popLayer();
    // Half a second leaves time for dirt put on late, in a following frame or after a short delay,
    // to show up.
    f.h.advance(0.5f);
    EXPECT_TRUE(f.room->isVisible());
    EXPECT_TRUE(test::shownSlots(pet->armature.get(), game::E_ANIMATION_TYPE::DIRTY).empty());

    // Another bathroom is a new one.
    AreaLayer* second = f.push(E_AREA_TYPE::BATH_ROOM);
    // Each room has its own dog, so the one cleaned in the first bathroom has no bearing on this
    // one.
    EXPECT_FALSE(
        test::shownSlots(second->areaNode->petNode->armature.get(), game::E_ANIMATION_TYPE::DIRTY).empty());
}
