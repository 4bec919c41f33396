// After any care game the dog carries nothing the game gave it: the attachments its skeletons show,
// their colour and the nodes on it are what they were before the game. Only how washed the dog is
// (mud, lather, drops) goes on from one bathroom game to the next, and the four leave it clean.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dog/GameKeyDomain.h"
#include "game/ui/AreaType.h"
#include "support/CarePlay.h"

namespace {

struct Look {
    std::map<std::string, std::string> attachments;  // slot -> attachment, of every skeleton on the dog
    std::string nodes;                               // what hangs on the dog, by kind
    bool wet = false;                                // lather or drops shown (not compared)
    bool operator==(const Look& o) const { return attachments == o.attachments && nodes == o.nodes; }
};

// The washing's own state: mud, lather and drops, taken on and off by the bathroom's games in turn.
bool isWashState(const std::string& slot) {
    for (const char* group : {"hsq_bzm_bathzang_", "hsq_bzm_bathpp_", "hsq_bzm_bathsd_"})
        if (slot.find(group) != std::string::npos) return true;
    return false;
}

void describe(const engine::Node& node, Look& look, const std::string& path) {
    look.nodes += path + typeid(node).name() + (node.isVisible() ? "" : "(hidden)") + ";";
    if (auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(&node);
        skeleton && skeleton->isValid()) {
        const auto c = skeleton->getColor();
        look.nodes += "colour " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "," + std::to_string(skeleton->getOpacity()) + ";";
        for (const auto& slot : skeleton->getSkeleton()->getSlots())
            if (!isWashState(slot.data->name))
                look.attachments[path + slot.data->name] = slot.attachment ? slot.attachment->name : "";
            else if (slot.attachment && slot.data->name.find("hsq_bzm_bathzang_") == std::string::npos)
                look.wet = true;
    }
    int i = 0;
    for (auto& child : node.getChildren()) describe(*child, look, path + std::to_string(i++) + "/");
}

Look lookOf(game::PetNode& pet) {
    Look look;
    describe(pet, look, "");
    return look;
}

std::string differences(const Look& before, const Look& after) {
    std::string out;
    for (const auto& [slot, attachment] : after.attachments)
        if (before.attachments.count(slot) == 0 || before.attachments.at(slot) != attachment)
            out += " " + slot + ": '" + (before.attachments.count(slot) ? before.attachments.at(slot) : "?") +
                   "' -> '" + attachment + "'";
    if (before.nodes != after.nodes) out += " nodes: " + before.nodes + " -> " + after.nodes;
    return out;
}

}  // namespace

TEST(CareGames, EachOfTheThirteenLeavesTheDogAsItFoundIt) {
    test::GameHarness h({1280, 720});
    ASSERT_TRUE(h.boot());
    h.advance(test::kPastTheLaunch);
    int played = 0;
    for (const char* type :
         {game::E_AREA_TYPE::PARLOUR_ROOM, game::E_AREA_TYPE::BATH_ROOM, game::E_AREA_TYPE::YARD_ROOM}) {
        auto room = game::AreaLayer::create(type);
        game::UILayerManager::instance().pushLayer(room);
        h.advance(1.5f);
        for (const game::GameKeyRow* row : game::gameKeysOf(type)) {
            SCOPED_TRACE(row->key);
            game::PetNode& pet = *room->areaNode->petNode;
            const Look before = lookOf(pet);
            ASSERT_TRUE(test::playCareGame(h, *room, row->key, [] {}));
            const Look after = lookOf(pet);
            EXPECT_TRUE(before == after) << differences(before, after);
            ++played;
        }
        EXPECT_FALSE(lookOf(*room->areaNode->petNode).wet) << type;
        game::UILayerManager::instance().popLayer();
        h.advance(0.5f);
    }
    EXPECT_EQ(played, 13);
}
