#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/WallClock.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/GameListNode.h"
#include "game/care/yard/ThrowGame.h"
#include "game/dog/GameKeyDomain.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/DropSource.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/RoomLists.h"

namespace test {

// The design size, in which the room background's points are given.
inline constexpr float W = 1024, H = 768;

inline void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}

// What the dog shows: its animation, whether that loops, and which way its skeleton is turned.
struct Pose {
    std::string animation;
    bool loop = false;
    float scaleX = 1;
    bool operator==(const Pose&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Pose& p) {
    return out << p.animation << (p.loop ? " looping" : " once") << " scaleX " << p.scaleX;
}

// A state as the dog shows it facing a way: the running family is drawn looking left, the sitting family
// looking right, and the standing dog is never turned.
inline Pose pose(game::E_PET_STATE state, game::E_DIRECTION facing, bool loop = true) {
    const game::PetStateRow& row = game::petStateRow(state);
    const std::string family = row.family;
    const bool left = facing == game::E_DIRECTION::LEFT;
    float scaleX = 1;
    if (family == game::PET_FAMILY_::QCM) scaleX = left ? 1 : -1;
    if (family == game::PET_FAMILY_::CM) scaleX = left ? -1 : 1;
    return {row.animation, loop, scaleX};
}

// The yard past the launch with its care-game list unfolded, and a throw game dropped on its dog at a
// chosen fraction of a wall-clock second.
struct YardGameFixture : ::testing::Test {
    static constexpr double kOpenedAt = 2'000'000'000;  // a whole second
    static constexpr float kPetX = 350, kPetY = 230;    // where the yard's dog stands
    static constexpr engine::Vec2 kGoBack{1024 - 80, 768 - 80};

    GameHarness h;
    game::AreaLayer* room = nullptr;
    double openedAt = 0;  // engine time

    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(5.5f);
        auto layer = game::AreaLayer::create(game::E_AREA_TYPE::YARD_ROOM);
        game::UILayerManager::instance().pushLayer(layer);
        room = layer.get();
        h.advance(0.45f);
    }

    // The big icon of `key` let go over the dog when the wall clock reads kOpenedAt + `fraction`: the
    // game the dog opens, if it is a T.
    template <class T>
    engine::Ptr<T> open(const char* key, double fraction = 0.5) {
        engine::WallClock::followEngineTime(kOpenedAt + fraction);
        openedAt = h.director().getTotalTime();
        game::DropSource dropped;
        dropped.mDragSprite = game::GameIcon::create(game::gameBigIconFile(key), key, true);
        room->runEventWithTouch(pet(), dropped);
        auto game =
            engine::ptr_cast<T>(engine::Ptr<engine::Node>(game::UILayerManager::instance().getRecentLayer()));
        EXPECT_TRUE(game) << key;
        return game;
    }
    // Opened, and the dog sitting at its play position.
    template <class T>
    engine::Ptr<T> openAndSit(const char* key, double fraction = 0.5) {
        auto game = open<T>(key, fraction);
        h.advance(1.05f);
        return game;
    }

    // On to `seconds` after the game was opened, to the nearest frame.
    void advanceTo(double seconds) { h.advance(float(openedAt + seconds - h.director().getTotalTime())); }

    game::PetNode& pet() const { return *room->areaNode->petNode; }
    Pose shown() const {
        engine::SkeletonAnimation* skeleton = pet().armature.get();
        const auto& state = skeleton->getState();
        return {state.getCurrent() ? state.getCurrent()->name : "", state.isLooping(), skeleton->getScaleX()};
    }
    static bool masked() { return game::UILayerManager::instance().getTouchNode() != nullptr; }
    static bool listed(engine::Node* game) {
        return game::UILayerManager::instance().isHaveTargetLayer(game);
    }
    bool listsAway(float away) const { return test::listsAway(*room, away); }
    // Whether an effect or music file was started since the audio calls were last cleared.
    bool played(const std::string& file) {
        for (const auto& call : h.backend().audio().calls())
            if (call.what.starts_with("play") && call.path.ends_with(file)) return true;
        return false;
    }
};

}  // namespace test
