/*
 * Draws the dog as a Spine skeleton and keeps track of what is on it: clip, dirt, foam and water.
 * A change of state builds a new hidden skeleton in tmpArmature, and a queued action later swaps
 * it in for armature, so the old one shows until then. After a swap the attachment and quad tables
 * are read again, since the washing games work from them. In the bathroom a second skeleton on top
 * carries the big foam. The clip flag outlives any single skeleton and is reapplied to each new
 * one.
 */
#include "game/app/views/widgets/GameLayer/PetNode.h"

#include <string_view>

#include "engine/actions/CallFunc.h"
#include "engine/nodes/Sprite.h"
#include "game/app/views/layers/AreaType.h"
#include "game/app/views/layers/GameLayer/Game/SoapGame.h"
#include "game/packages/managers/SchedulerManager.h"
#include "game/packages/util/GameTools.h"
#include "platform/GameTool.h"

namespace game {

namespace {

const std::string kPetDir = "images/layer/gameLayer/Pet";
const std::string kShadow = "images/layer/gameLayer/ParlourRoom/spr_dog_shadow.png";
const std::string kPaopaoBigName = "paopaobigArmature";
// The groups the washing games switch on where nothing shows yet, so their quads must be known even
// while they are hidden. The clip is left out: it is wiped only where it shows.
constexpr const char* kPatchGroups[] = {E_ANIMATION_TYPE::DIRTY, E_ANIMATION_TYPE::PAOPAO,
                                        E_ANIMATION_TYPE::SHUIDI};

// The horizontal scale of a family facing left; facing right is the opposite. The yard family is drawn
// facing the other way. The other families are never mirrored.
struct Facing {
    std::string_view family;
    float left;
};
// The opposite direction is the negated value: the first row gives -1 for left and 1 for right,
// the second 1 for left and -1 for right.
constexpr Facing kFacing[] = {{PET_FAMILY_::CM, -1}, {PET_FAMILY_::QCM, 1}};

nlohmann::json decodeObject(const std::string& text) {
    // Malformed text or anything but an object becomes an empty object, so the callers can loop
    // over it and look up slots without checking.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

std::string textOf(const nlohmann::json& member, const char* key) {
    auto it = member.find(key);
    return it != member.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A substring match: any slot whose name contains one of the group names counts as a patch.
bool isPatch(const std::string& slot) {
    for (const char* group : kPatchGroups)
        if (slot.find(group) != std::string::npos) return true;
    return false;
}

// The skeleton's tables. The native layer lists only the quads that show at the moment, so patches
// that are off are shown for the reading and emptied again: a reset or an animation that hid them
// before the reading would otherwise leave the games nothing to switch back on.
PetNode::AttachmentTables readTables(engine::SkeletonAnimation* skeleton) {
    using platform::GameTool;
    PetNode::AttachmentTables tables;
    tables.info = decodeObject(GameTool::getAttachmentWithSpineSkeleton(skeleton));
    tables.rect = decodeObject(GameTool::getRectVecWithSpineSkeleton(skeleton));
    std::vector<std::string> hidden;
    for (const auto& [key, member] : tables.info.items()) {
        if (key == "name" || !member.is_object()) continue;
        const std::string slot = textOf(member, "SlotName");
        // A slot that already has a quad is showing; leaving it out of hidden also keeps it from
        // being emptied at the end.
        if (!isPatch(slot) || tables.rect.contains(slot)) continue;
        GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, textOf(member, "AttachName"));
        hidden.push_back(slot);
    }
    if (hidden.empty()) return tables;
    // The second reading must come after all hidden patches are shown and before they are emptied,
    // as it replaces the first table whole.
    tables.rect = decodeObject(GameTool::getRectVecWithSpineSkeleton(skeleton));
    for (const std::string& slot : hidden) GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, "nil");
    return tables;
}

}  // namespace

engine::Ptr<PetNode> PetNode::create(const Params& params) {
    return engine::make<PetNode>(params);
}

PetNode::PetNode(const Params& params)
    : engine::LayerColor({255, 255, 255, 0}),
      parent(params.parent),
      areaType(params.areaType),
      width(params.width),
      height(params.height),
      isCanTouch(params.isCanTouch) {
    setContentSize({width, height});
    auto shadow = engine::Sprite::create(kShadow);
    shadow->setAnchorPoint({0.5f, 0});
    shadow->setPosition({width / 2, -30});
    addChild(shadow);

    // The bathroom dog starts on the bath family with its own animation, elsewhere the dog simply
    // stands; only the bathroom gets the big foam.
    const bool bath = areaType == E_AREA_TYPE::BATH_ROOM;
    armature = buildSkeleton(bath ? PET_FAMILY_::BATH : PET_FAMILY_::BZM);
    armature->setAnimation(petStateRow(bath ? E_PET_STATE::BZM_BATH_ALL : E_PET_STATE::BZM_STAND).animation,
                           true);
    addChild(armature, 0);
    setIsHaveClip(isHaveClip);
    if (bath) createPAOPAO1();

    // Entering the stage queues a reading of the tables. Leaving it ends the ticks scheduled on
    // this node, which would otherwise call into a dog that is off stage.
    setOnEnterCallback([this] { setArmatureData(); });
    setOnExitCallback([this] { SchedulerManager::instance().unscheduleWithNode(this); });
}

const char* PetNode::getFileNameWithStateType(E_PET_STATE state) {
    return petStateRow(state).family;
}

// Adding overwrites the value under a key already present, and erasing a missing key does nothing,
// so repeated hits on one patch do no harm to the count.
void PetNode::setRectInfo(const std::vector<RectHit>& hits, RectSet& set, bool add) {
    for (const RectHit& hit : hits) {
        if (add)
            set[hit.key] = hit.value;
        else
            set.erase(hit.key);
    }
}

engine::Ptr<engine::SkeletonAnimation> PetNode::buildSkeleton(const std::string& family) const {
    auto skeleton = GameTools::getInstance().createBoneAnimationWithSpine(kPetDir, family);
    skeleton->setAnchorPoint({0, 0});
    skeleton->setPosition({width / 2, 0});
    return skeleton;
}

void PetNode::changeState(E_PET_STATE state, std::optional<E_DIRECTION> direction, bool isLoop,
                          const std::vector<QueueEntry>& queue) {
    const std::string_view family = getFileNameWithStateType(state);
    // A replacement still waiting is never shown: drop it rather than leave it hidden in the tree.
    if (tmpArmature && tmpArmature != armature) removeChild(tmpArmature.get());
    auto skeleton = buildSkeleton(std::string(family));
    // Takes over the current place, so the dog does not jump when the new skeleton replaces the
    // old one.
    if (armature) skeleton->setPosition(armature->getPosition());
    skeleton->setVisible(false);
    addChild(skeleton, 0);
    // Must be set before setPetAnimation, whose setIsHaveClip reaches new skeletons only through
    // this member.
    tmpArmature = skeleton;
    setPetAnimation(skeleton.get(), petStateRow(state).animation, isLoop, false);
    // Queued animations follow the first in order: a single shout with a looping stand queued ends
    // in the stand.
    for (const QueueEntry& entry : queue)
        setPetAnimation(skeleton.get(), petStateRow(entry.name).animation, entry.isLoop, true);
    float scaleX = 1;
    // Without a direction, or for a family not in the table, the scale stays 1 and the skeleton is
    // not mirrored.
    for (const Facing& facing : kFacing)
        if (direction && family == facing.family)
            scaleX = *direction == E_DIRECTION::LEFT ? facing.left : -facing.left;
    skeleton->setScaleX(scaleX);
    setArmatureData();
}

void PetNode::setPetAnimation(engine::SkeletonAnimation* skeleton, const std::string& name, bool isLoop,
                              bool isQueue) {
    if (isQueue) {
        skeleton->addAnimation(name, isLoop);
        return;
    }
    skeleton->setAnimation(name, isLoop);
    // Starting an animation is followed by setting the clip again, so the slot shows what the flag
    // says and not what the skeleton came with.
    setIsHaveClip(isHaveClip);
}

void PetNode::setArmatureData() {
    // Run as an action, so the swap happens when the node's actions are next processed and not
    // inside changeState; until then armature is still the old skeleton.
    runAction(engine::CallFunc::create([this] { swapArmature(); }));
}

void PetNode::swapArmature() {
    // Equal pointers here mean that there is no skeleton at all. With none waiting but one in
    // place, as after entering the stage, only the tables are read again.
    if (tmpArmature == armature) return;
    if (tmpArmature) {
        // The old skeleton has to leave the tree before the pointer is overwritten, or it would
        // stay there as a second dog.
        if (armature) removeChild(armature.get());
        armature = std::move(tmpArmature);
        armature->setVisible(true);
    }
    readArmatureData();
}

void PetNode::readArmatureData() {
    if (armature) armatureTables = readTables(armature.get());
    if (paopaobigArmature) paopaobigTables = readTables(paopaobigArmature.get());
}

void PetNode::createPAOPAO1() {
    // Removes an earlier one by name, so calling this again never stacks two foam skeletons.
    removeChildByName(kPaopaoBigName);
    paopaobigArmature = buildSkeleton(PET_FAMILY_::BATH);
    paopaobigArmature->setAnimation(PAOPAO_BIG_ANIMATION_, true);
    addChild(paopaobigArmature, 1, kPaopaoBigName);
    // Hidden until reset() has emptied its foam slots; before that the full foam would cover the
    // dog.
    paopaobigArmature->setVisible(false);
}

void PetNode::reset(bool isDirty) {
    runAction(engine::CallFunc::create([this, isDirty] {
        // The tables may still be those of skeletons built since the last reading.
        readArmatureData();
        if (armature) {
            armature->setVisible(true);
            // Dirt follows the argument, while foam and water are always switched off: a reset
            // gives either a dirty or a plain dog, never a half-washed one.
            SoapGame::setIsShowAllAttachMentFunc(armature.get(), armatureTables.info, E_ANIMATION_TYPE::DIRTY,
                                                 isDirty);
            SoapGame::setIsShowAllAttachMentFunc(armature.get(), armatureTables.info,
                                                 E_ANIMATION_TYPE::PAOPAO, false);
            SoapGame::setIsShowAllAttachMentFunc(armature.get(), armatureTables.info,
                                                 E_ANIMATION_TYPE::SHUIDI, false);
        }
        if (paopaobigArmature) {
            paopaobigArmature->setVisible(true);
            SoapGame::setIsShowAllAttachMentFunc(paopaobigArmature.get(), paopaobigTables.info,
                                                 E_ANIMATION_TYPE::PAOPAO, false);
        }
        // The sets record which patches the games have switched on, so they are emptied together
        // with the slots.
        paopaoInfo.clear();
        paopaobigInfo.clear();
        shuidiInfo.clear();
    }));
}

void PetNode::setIsHaveClip(bool flag) {
    isHaveClip = flag;
    const std::string attachment = flag ? E_ANIMATION_TYPE::CLIP : "nil";
    // The waiting skeleton is included, or a clip wiped between changeState and the swap would
    // come back with it.
    for (engine::SkeletonAnimation* skeleton : {armature.get(), tmpArmature.get()})
        if (skeleton)
            platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, E_ANIMATION_TYPE::CLIP, attachment);
}

}  // namespace game
