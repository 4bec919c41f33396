/*
 * Lathers the dog under the soap and holds the hit test that switches attachments on a skeleton.
 * setIsShowAttachMentFunc brings each quad of the group to window points, asks isHit, switches the
 * slot and lists the hit. It leaves the quad tables alone: updateSoap writes the hits back with
 * setRectInfo, and without that step the tables would no longer match what is shown.
 */
#include "game/care/washing/SoapGame.h"

#include <algorithm>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/ui/GameTools.h"
#include "game/ui/SoundManager.h"
#include "platform/GameTool.h"

namespace game {

namespace {

constexpr const char* kSoapRubSound = "musics/effect_rub_soap.mp3";
// Reach of the hit-test modes, in window points.
constexpr float kNormalReach = 50;
constexpr float kCornerCap = 1000;
constexpr float kSideReach = 400;

// A quad's corners on screen.
std::vector<engine::Vec2> cornersOf(const platform::Quad& quad, float scale, engine::Vec2 origin) {
    std::vector<engine::Vec2> corners;
    for (engine::Vec2 corner : quad) corners.push_back(corner * scale + origin);
    return corners;
}

// In NORMAL mode the tool must be within 50 points of the centre and no farther from it than from
// the nearest corner. For a square 40 wide around (0, 0), a tool at (18, 0) hits, with 18 against
// 20.1, and one at (0, 25) misses, with 25 against 20.6.
bool isHit(E_HIT_MODE mode, engine::Vec2 tool, const std::vector<engine::Vec2>& corners) {
    engine::Vec2 centre;
    for (engine::Vec2 corner : corners) centre += corner;
    centre = centre / float(corners.size());
    const engine::Vec2 d = tool - centre;
    switch (mode) {
        case E_HIT_MODE::NORMAL: {
            float nearest = kCornerCap;
            for (engine::Vec2 corner : corners) nearest = std::min(nearest, tool.distance(corner));
            const float distance = d.length();
            return distance <= nearest && distance <= kNormalReach;
        }
        // d runs from the quad to the tool, so positive x and y mean that the quad lies to the
        // left and below. A tool at (500, 600) reaches a quad centred on (300, 450), as d is (200,
        // 150).
        case E_HIT_MODE::LEFTDOWN:
            return d.x > 0 && d.x < kSideReach && d.y > 0 && d.y < kSideReach;
        case E_HIT_MODE::LEFTUP:
            return d.x > 0 && d.x < kSideReach && d.y < 0 && d.y > -kSideReach;
    }
    return false;
}

}  // namespace

SoapGame::SoapGame() : ToolGameLayer("SoapGame", "updateSoap") {}

HitResult SoapGame::setIsShowAttachMentFunc(const engine::Node* tool, engine::SkeletonAnimation* skeleton,
                                            const PetNode::AttachmentTables& tables, std::string_view group,
                                            bool show, const HitOptions& options) {
    HitResult result;
    const PetNode::RectSet& quads = options.quads ? *options.quads : tables.rect;
    if (!tool || !skeleton) return result;
    const engine::Vec2 at = tool->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 origin = skeleton->convertToWorldSpace({0, 0});
    const float scale = GameTools::getInstance().getFitInScaleFit();
    for (const auto& [slot, quad] : quads) {
        // The group may stand anywhere in the slot's name.
        if (slot.find(group) == std::string::npos) continue;
        if (!isHit(options.mode, at, cornersOf(quad, scale, origin))) continue;
        // An empty list of names means no filter.
        if (!options.names.empty() &&
            std::find(options.names.begin(), options.names.end(), slot) == options.names.end())
            continue;
        auto attachment = tables.info.find(slot);
        if (attachment == tables.info.end()) continue;
        platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, show ? attachment->second : "");
        if (slot == E_ANIMATION_TYPE::CLIP) result.clip = show;
        // The quad is passed on unscaled, as it came from the table, because cornersOf applies
        // scale and origin anew at each test.
        result.hits.push_back({slot, show ? quad : platform::Quad{}});
    }
    return result;
}

void SoapGame::updateSoap() {
    PetNode& dog = pet();
    const HitResult small = hitBody(E_ANIMATION_TYPE::FOAM, true);
    const HitResult big = hitBigFoam(E_ANIMATION_TYPE::FOAM, false);
    PetNode::setRectInfo(small.hits, dog.foamInfo, true);
    PetNode::setRectInfo(big.hits, dog.bigFoamInfo, false);
    rub(kSoapRubSound, !small.hits.empty() || !big.hits.empty());
}

}  // namespace game
