#include "game/dog/PetNode.h"

#include "game/dog/PetAttachments.h"

#include <string_view>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/JsonFields.h"
#include "game/dog/GameKeyDomain.h"
#include "game/ui/AreaType.h"
#include "game/ui/GameTools.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"

namespace game {

namespace {

const std::string kPetDir = "images/layer/gameLayer/Pet";
const std::string kShadow = "images/layer/gameLayer/ParlourRoom/spr_dog_shadow.png";
const std::string kBigFoamName = "paopaobigArmature";
const char* const kCarrySound = "musics/effect_carry_dog.mp3";
const char* const kCaressSound = "musics/effect_caress_dog.mp3";
const char* const kDownSound = "musics/effect_down_dog.mp3";
// How long the touch mask holds the game off while the dog is picked up or stroked, and while it
// performs an idle animation (long enough for the longest, the sleep of 3.1 s).
constexpr float kGestureMaskSeconds = 1.5f;
constexpr float kUpdateMaskSeconds = 3.5f;
constexpr float kWantSeconds = 1;

// What a tap on the dog gets, in turn: a giggling bark, a wag, a lick.
struct TapAnswer {
    E_PET_STATE state;
    const char* sound;
};
constexpr TapAnswer kTapAnswers[] = {
    {E_PET_STATE::HOME_SHOUT, "musics/effect_wang.mp3"},
    {E_PET_STATE::HOME_REACT2, "musics/effect_happy_dog.mp3"},
    {E_PET_STATE::HOME_REACT1, "musics/effect_lick_hand.mp3"},
};
constexpr int kTapMoveTag = 400;
constexpr float kBobSeconds = 0.12f;
constexpr float kBobScale = 0.94f;
constexpr float kLeanDegrees = 6;
constexpr float kLeanSeconds = 0.2f;

// The want bubbles: red low beside the dog, blue half way up; the icon sits inside at `iconAt`.
struct TipsBubble {
    const char* image;
    float heightShare;
    engine::Vec2 iconAt;
};
constexpr TipsBubble kRedBubble = {"images/layer/gameLayer/Common/spr_tips_bubble_1.png", 0, {110, 60}};
constexpr TipsBubble kBlueBubble = {"images/layer/gameLayer/Common/spr_tips_bubble_2.png", 0.5f, {70, 90}};
constexpr int kBubbleZ = 100;

// The groups the washing games switch on where nothing shows yet, so their quads must be known even
// while they are hidden. The clip is left out: it is wiped only where it shows.
constexpr const char* kPatchGroups[] = {E_ANIMATION_TYPE::DIRTY, E_ANIMATION_TYPE::FOAM,
                                        E_ANIMATION_TYPE::DROPS};

// The horizontal scale of a family facing left; facing right is the opposite. The yard family is drawn
// facing the other way. The other families are never mirrored.
struct Facing {
    std::string_view family;
    float left;
};
constexpr Facing kFacing[] = {{PET_FAMILY_::CM, -1}, {PET_FAMILY_::QCM, 1}};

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
    PetNode::AttachmentTables tables{GameTool::getAttachmentWithSpineSkeleton(skeleton),
                                     GameTool::getRectVecWithSpineSkeleton(skeleton)};
    std::vector<std::string> hidden;
    for (const auto& [slot, attachment] : tables.info) {
        if (!isPatch(slot) || tables.rect.contains(slot)) continue;
        GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, attachment);
        hidden.push_back(slot);
    }
    if (hidden.empty()) return tables;
    tables.rect = GameTool::getRectVecWithSpineSkeleton(skeleton);
    for (const std::string& slot : hidden) GameTool::setAttachmentWithSpineSkeleton(skeleton, slot, "");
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

    const bool bath = areaType == E_AREA_TYPE::BATH_ROOM;
    armature = buildSkeleton(bath ? PET_FAMILY_::BATH : PET_FAMILY_::BZM);
    armature->setAnimation(petStateRow(bath ? E_PET_STATE::HOME_BATH_ALL : E_PET_STATE::HOME_STAND).animation,
                           true);
    addChild(armature, 0);
    setIsHaveClip(isHaveClip);
    if (bath) createBigFoam();

    initTouch();
    setOnEnterCallback([this] { setArmatureData(); });
    setOnExitCallback([this] { SchedulerManager::instance().unscheduleWithNode(this); });
    // Under the room, which drops it when it leaves; the timer holds the pet until then.
    if (parent && areaType == E_AREA_TYPE::PARLOUR_ROOM)
        SchedulerManager::instance().schedule(
            parent, "updateWaitTime", [pet = engine::Ptr<PetNode>(this)](float) { pet->updateWaitTime(); },
            1);
}

const char* PetNode::getFileNameWithStateType(E_PET_STATE state) {
    return petStateRow(state).family;
}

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
    if (armature) skeleton->setPosition(armature->getPosition());
    skeleton->setVisible(false);
    addChild(skeleton, 0);
    tmpArmature = skeleton;
    setPetAnimation(skeleton.get(), petStateRow(state).animation, isLoop, false);
    for (const QueueEntry& entry : queue)
        setPetAnimation(skeleton.get(), petStateRow(entry.name).animation, entry.isLoop, true);
    float scaleX = 1;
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
    setIsHaveClip(isHaveClip);
}

void PetNode::setArmatureData() {
    runAction(engine::CallFunc::create([this] { swapArmature(); }));
}

void PetNode::swapArmature() {
    if (tmpArmature == armature) return;
    if (tmpArmature) {
        if (armature) removeChild(armature.get());
        armature = std::move(tmpArmature);
        armature->setVisible(true);
    }
    readArmatureData();
}

void PetNode::readArmatureData() {
    if (armature) armatureTables = readTables(armature.get());
    if (bigFoamArmature) bigFoamTables = readTables(bigFoamArmature.get());
}

void PetNode::createBigFoam() {
    removeChildByName(kBigFoamName);
    bigFoamArmature = buildSkeleton(PET_FAMILY_::BATH);
    bigFoamArmature->setAnimation(BIG_FOAM_ANIMATION_, true);
    addChild(bigFoamArmature, 1, kBigFoamName);
    bigFoamArmature->setVisible(false);
}

void PetNode::reset(bool isDirty) {
    runAction(engine::CallFunc::create([this, isDirty] {
        // The tables may still be those of skeletons built since the last reading.
        readArmatureData();
        if (armature) {
            armature->setVisible(true);
            showAttachmentGroup(armature.get(), armatureTables.info, E_ANIMATION_TYPE::DIRTY, isDirty);
            showAttachmentGroup(armature.get(), armatureTables.info, E_ANIMATION_TYPE::FOAM, false);
            showAttachmentGroup(armature.get(), armatureTables.info, E_ANIMATION_TYPE::DROPS, false);
        }
        if (bigFoamArmature) {
            bigFoamArmature->setVisible(true);
            showAttachmentGroup(bigFoamArmature.get(), bigFoamTables.info, E_ANIMATION_TYPE::FOAM, false);
        }
        foamInfo.clear();
        bigFoamInfo.clear();
        dropsInfo.clear();
    }));
}

void PetNode::setIsHaveClip(bool flag) {
    isHaveClip = flag;
    const std::string attachment = flag ? E_ANIMATION_TYPE::CLIP : "";
    for (engine::SkeletonAnimation* skeleton : {armature.get(), tmpArmature.get()})
        if (skeleton)
            platform::GameTool::setAttachmentWithSpineSkeleton(skeleton, E_ANIMATION_TYPE::CLIP, attachment);
}

void PetNode::initTouch() {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const engine::Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const engine::Touch&) { onTouchEnded(); };
    listener->onTouchCancelled = [this](const engine::Touch&) { onTouchEnded(); };
    addEventListener(listener);
}

bool PetNode::isRoomOnTop() const {
    return parent && UILayerManager::instance().getRecentLayer() == parent;
}

bool PetNode::onTouchBegan(const engine::Touch& touch) {
    if (!isRoomOnTop()) return false;
    const engine::Vec2 at = convertToNodeSpace(touch.getLocation());
    if (!engine::Rect({}, getContentSize()).containsPoint(at)) return false;
    // A dog that cannot be held answers at once and takes nothing further.
    if (!isCanTouch) {
        answerTap();
        return true;
    }
    stopAllActionsByTag(PET_IDLE_TAG);
    touchBeginPos = at;
    auto timer = engine::Sequence::create({engine::DelayTime::create(CLICK_TIME_LIMIT / 1000.f),
                                           engine::CallFunc::create([this] { runEventWithPress(); })});
    timer->setTag(PET_PRESS_TAG);
    runAction(timer);
    return true;
}

void PetNode::onTouchMoved(const engine::Touch& touch) {
    if (!isCanTouch) return;
    if (convertToNodeSpace(touch.getLocation()).distance(touchBeginPos) >= ECM_DISTANCE) runEventWithDrag();
}

void PetNode::onTouchEnded() {
    if (!isCanTouch) return;
    if (curTouchMode == E_TOUCH_MODE_TYPE::NONE) answerTap();
    runEventWithClick();
    runEventWithReset();
    stopAllActionsByTag(PET_PRESS_TAG);
    curTouchMode = E_TOUCH_MODE_TYPE::NONE;
}

bool PetNode::beginGesture(E_TOUCH_MODE_TYPE mode, const char* sound) {
    if (curTouchMode != E_TOUCH_MODE_TYPE::NONE) return false;
    SoundManager::instance().playEffect(sound);
    UILayerManager::instance().showTouchNode(kGestureMaskSeconds);
    isUpdate = false;
    curTouchMode = mode;
    return true;
}

void PetNode::runEventWithPress() {
    if (beginGesture(E_TOUCH_MODE_TYPE::PRESS, kCarrySound))
        changeState(E_PET_STATE::HELD_LIFT, E_DIRECTION::RIGHT, false, {{E_PET_STATE::HELD_GOON, true}});
}

void PetNode::runEventWithDrag() {
    if (beginGesture(E_TOUCH_MODE_TYPE::DRAG, kCaressSound))
        changeState(E_PET_STATE::HELD_ENJOY, E_DIRECTION::RIGHT, true);
}

void PetNode::runEventWithClick() {
    if (curTouchMode == E_TOUCH_MODE_TYPE::NONE) curTouchMode = E_TOUCH_MODE_TYPE::CLICK;
}

void PetNode::runEventWithReset() {
    // Tagged apart from the idle sequence: a new touch lets the dog be put down, heard landing and idle
    // again all the same, but a care game that takes the dog meanwhile stops it, so that it does not
    // turn idling back on and stand the dog in the middle of the game.
    const auto idleAgain = engine::CallFunc::create([this] { setIsUpdate(true); });
    engine::Ptr<engine::Sequence> steps;
    if (curTouchMode == E_TOUCH_MODE_TYPE::PRESS)
        steps = engine::Sequence::create({
            engine::DelayTime::create(0.4f),
            engine::CallFunc::create(
                [this] { changeState(E_PET_STATE::HELD_DROP, E_DIRECTION::RIGHT, false); }),
            engine::DelayTime::create(0.1f),
            engine::CallFunc::create([] { SoundManager::instance().playEffect(kDownSound); }),
            engine::DelayTime::create(0.4f),
            idleAgain,
        });
    else if (curTouchMode == E_TOUCH_MODE_TYPE::DRAG)
        steps = engine::Sequence::create({engine::DelayTime::create(0.4f), idleAgain});
    if (!steps) return;
    steps->setTag(PET_RESET_TAG);
    runAction(steps);
}

void PetNode::updateWaitTime() {
    if (!isRoomOnTop() || !isUpdate) return;
    if (++updateIndex > UPDATE_COUNT) updateIndex -= UPDATE_COUNT;
    // A mask shown then means something else performs, such as the loading overlay of the choose
    // button: the animation would replace that overlay with its own mask and then remove it, opening
    // the room to touches before the choose screen comes.
    if (updateIndex == UPDATE_COUNT - 1 && !UILayerManager::instance().getTouchNode())
        runUpdateAnimation(E_UPDATE_STATE[engine::Random::between(0, int(E_UPDATE_STATE.size()) - 1)]);
}

void PetNode::runUpdateAnimation(const PetUpdateEntry& entry) {
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps = {
        engine::CallFunc::create([] { UILayerManager::instance().showTouchNode(kUpdateMaskSeconds); })};
    for (const std::optional<PetUpdateStep>& step :
         {std::optional(entry.startAni), entry.loopAni, entry.endAni}) {
        if (!step) continue;
        steps.push_back(engine::CallFunc::create([this, state = step->name, loop = step->isLoop] {
            changeState(state, E_DIRECTION::RIGHT, loop);
        }));
        steps.push_back(engine::DelayTime::create(step->time));
    }
    steps.push_back(
        engine::CallFunc::create([this] { changeState(E_PET_STATE::HOME_STAND, E_DIRECTION::RIGHT); }));
    steps.push_back(engine::CallFunc::create([] { UILayerManager::instance().removeTouchNode(); }));
    auto sequence = engine::Sequence::create(std::move(steps));
    sequence->setTag(PET_IDLE_TAG);
    runAction(sequence);
}

void PetNode::setTipsBubble() {
    engine::Node* background = parent ? parent->m_background.get() : nullptr;
    if (!background) return;
    const GameTools& tools = GameTools::getInstance();
    for (bool blue : {false, true}) {
        const TipsBubble& look = blue ? kBlueBubble : kRedBubble;
        engine::Ptr<engine::Sprite>& bubble = blue ? thinkBlue : thinkRed;
        if (bubble) bubble->removeFromParent();
        bubble = engine::Sprite::create(look.image);
        bubble->setAnchorPoint({0.5f, 0});
        bubble->setPosition({getPositionX() + width + 50, getPositionY() + height * look.heightShare});
        tools.scalePropScreen(bubble, background);
        bubble->setVisible(false);
        background->addChild(bubble, kBubbleZ);
    }
}

void PetNode::thinkChange(const std::string& roomType) {
    const std::vector<const GameKeyRow*> wants = gameKeysOf(roomType);
    engine::Ptr<engine::Sprite> bubble = isRedOrBlue ? thinkBlue : thinkRed;
    if (wants.empty() || !bubble) return;
    if (thinkNum > int(wants.size())) thinkNum = 1;
    if (wants.size() > 1 && metKey == wants[thinkNum - 1]->key && ++thinkNum > int(wants.size()))
        thinkNum = 1;
    wantKey = wants[thinkNum - 1]->key;
    engine::Log::line("PetNode:thinkChange " + wantKey);
    auto icon = engine::Sprite::create(gameIconFile(wantKey));
    icon->setPosition((isRedOrBlue ? kBlueBubble : kRedBubble).iconAt);
    bubble->addChild(icon);
    bubble->setVisible(true);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWantSeconds), engine::CallFunc::create([bubble, icon] {
             bubble->setVisible(false);
             icon->removeFromParent();
         })}));
    isRedOrBlue = !isRedOrBlue;
    ++thinkNum;
}

void PetNode::needMet(const std::string& gameKey) {
    metKey = gameKey;
}

void PetNode::answerTap() {
    const TapAnswer& answer = kTapAnswers[size_t(tapAnswer)];
    tapAnswer = (tapAnswer + 1) % int(std::size(kTapAnswers));
    SoundManager::instance().playEffect(answer.sound);
    if (areaType == E_AREA_TYPE::BATH_ROOM) {
        if (getActionByTag(kTapMoveTag)) return;
        const float x = getScaleX(), y = getScaleY();
        auto bob = engine::Sequence::create({engine::ScaleTo::create(kBobSeconds, x, y * kBobScale),
                                             engine::ScaleTo::create(kBobSeconds, x, y)});
        bob->setTag(kTapMoveTag);
        runAction(bob);
        return;
    }
    changeState(answer.state, E_DIRECTION::RIGHT, false, {{E_PET_STATE::HOME_STAND, true}});
}

void PetNode::turnToList() {
    if (getActionByTag(kTapMoveTag)) return;
    auto lean = engine::Sequence::create(
        {engine::RotateTo::create(kLeanSeconds, kLeanDegrees), engine::RotateTo::create(kLeanSeconds, 0)});
    lean->setTag(kTapMoveTag);
    runAction(lean);
}

bool PetNode::runEventWithTouch(const DropSource& gameNode, bool roomHasBowl) {
    const GameKeyRow* row = gameNode.mDragSprite ? gameKeyRow(gameNode.mDragSprite->gameType) : nullptr;
    // Every game that opens on a drop opens on the dog: the feeding games and the yard's throw games.
    if (!row || (row->opens != E_GAME_OPENS::ON_DOG && row->opens != E_GAME_OPENS::ON_BOWL_OR_DOG))
        return false;
    // The feeding games serve their food in the parlour's bowl; no other room has one.
    if (row->opens == E_GAME_OPENS::ON_BOWL_OR_DOG && !roomHasBowl) {
        engine::Log::print("PetNode:runEventWithTouch no bowl for ", row->key);
        return false;
    }
    return true;
}

void PetNode::setIsUpdate(bool flag) {
    if (!flag) {
        stopActionByTag(PET_IDLE_TAG);
        stopActionByTag(PET_RESET_TAG);
    }
    isUpdate = flag;
    if (areaType == E_AREA_TYPE::PARLOUR_ROOM) changeState(E_PET_STATE::HOME_STAND, E_DIRECTION::RIGHT, true);
}

}  // namespace game
