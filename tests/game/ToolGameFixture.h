#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/care/CareGameLayer.h"
#include "game/care/GameListNode.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"
#include "support/GameHarness.h"
#include "support/RoomLists.h"
#include "support/ShownSlots.h"

namespace test {

// A room past the launch with its care-game list unfolded, and a finger that works its tools as a
// child does: down on a list icon, moving the lifted icon about, up or cancelled.
struct ToolGameFixture : ::testing::Test {
    static constexpr float kTick = 0.1f;

    GameHarness h;
    game::AreaLayer* room = nullptr;
    engine::Vec2 finger;      // where the finger is now
    engine::Vec2 toolAtDown;  // the tool's centre when the finger went down
    engine::Vec2 fingerAtDown;

    void SetUp() override {
        ASSERT_TRUE(h.boot());
        h.advance(5.5f);
    }
    void enter(const std::string& kind) {
        auto layer = game::AreaLayer::create(kind);
        game::UILayerManager::instance().pushLayer(layer);
        room = layer.get();
        h.advance(0.45f);  // the list has unfolded
    }

    game::PetNode& pet() const { return *room->areaNode->petNode; }
    game::GameNode& handler() const { return *room->mGameListNode->mGameNode; }
    game::CareGameLayer* game() const { return handler().funcLayer.get(); }
    game::GameIcon* tool() const { return handler().mDragSprite.get(); }

    // Down on the list icon of the game key; the game opens at once.
    void press(const std::string& key) {
        for (game::GameIcon* icon : handler().gameNodeList) {
            if (icon->gameType != key) continue;
            const engine::Size& size = icon->getContentSize();
            finger = icon->convertToWorldSpace({size.width / 2, size.height / 2});
            h.touchDown(finger.x, finger.y);
            ASSERT_NE(tool(), nullptr) << key;
            fingerAtDown = finger;
            toolAtDown = toolCentre();
            return;
        }
        FAIL() << "no icon " << key;
    }
    // The particles the game put on the tool, or null.
    engine::ParticleSystem* particlesOnTool() const {
        for (auto& child : tool()->getChildren())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child.get())) return system;
        return nullptr;
    }
    engine::Vec2 toolCentre() const { return tool()->convertToWorldSpaceAR({0, 0}); }
    // Moves the finger so that the tool's centre is at `at` (window points).
    void moveTool(engine::Vec2 at) {
        finger = fingerAtDown + at - toolAtDown;
        h.touchMove(finger.x, finger.y);
    }
    void release() { h.touchUp(finger.x, finger.y); }

    // The centre on screen of a slot's quad on the dog's body, shown or not, or in the `rect` given.
    engine::Vec2 centreOf(const std::string& slot, const platform::SlotQuads* rect = nullptr) const {
        const platform::Quad& quad = (rect ? *rect : pet().armatureTables.rect).at(slot);
        engine::Vec2 sum;
        for (engine::Vec2 corner : quad) sum += corner;
        return pet().armature->convertToWorldSpace(sum / 4);
    }
    // Shows a patch as if a tool had put it there, without telling the pet's sets.
    static void show(engine::SkeletonAnimation* skeleton, const std::string& slot) {
        platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, slot);
    }
    std::set<std::string> shownOnBody(const std::string& group) const {
        return shownSlots(pet().armature.get(), group);
    }
    std::set<std::string> shownOnBigFoam(const std::string& group) const {
        return shownSlots(pet().bigFoamArmature.get(), group);
    }
    static std::set<std::string> keysOf(const game::PetNode::RectSet& set) {
        std::set<std::string> keys;
        for (const auto& [key, quad] : set) keys.insert(key);
        return keys;
    }

    // Effects started from `file` since the last clearSounds.
    int effectsOf(const std::string& file) {
        int n = 0;
        for (const auto& call : h.backend().audio().calls())
            n += call.what == "playEffect" && call.path == file;
        return n;
    }
    bool effectsStopped() {
        for (const auto& call : h.backend().audio().calls())
            if (call.what == "stopAllEffects") return true;
        return false;
    }
    void clearSounds() { h.backend().audio().clearCalls(); }

    std::string playing() const {
        const auto* current = pet().armature->getState().getCurrent();
        return current ? current->name : "";
    }
    bool listed(engine::Node* layer) const {
        return game::UILayerManager::instance().isHaveTargetLayer(layer);
    }
    bool listsHome() const { return test::listsAway(*room); }
};

}  // namespace test
