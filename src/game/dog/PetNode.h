#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dog/DropTarget.h"
#include "game/dog/PetDomain.h"
#include "platform/GameTool.h"

namespace game {

class BaseScreenLayer;

// The dog of a room: a transparent box whose bottom edge the skeleton stands on, over its shadow. It
// owns the dog's animation state and the attachments the washing and wiping games work on.
class PetNode : public engine::LayerColor, public DropTarget {
  public:
    struct Params {
        BaseScreenLayer* parent = nullptr;  // the room screen, which owns the pet
        std::string areaType;               // the room screen's kind (E_AREA_TYPE)
        float width = 0;
        float height = 0;
        bool isCanTouch = false;
    };
    // A follow-up state, started when the one before it ends.
    struct QueueEntry {
        E_PET_STATE name;
        bool isLoop;
    };
    // What the game tools tell of one skeleton: what each slot shows or can show, and the quads of
    // what shows (those of the patches that are off included, read while they were shown).
    struct AttachmentTables {
        platform::SlotAttachments info;
        platform::SlotQuads rect;
    };
    // A quad's slot, and the quad when it was switched on.
    struct RectHit {
        std::string key;
        platform::Quad value{};
    };
    using RectSet = platform::SlotQuads;

    static engine::Ptr<PetNode> create(const Params& params);
    explicit PetNode(const Params& params);

    static const char* getFileNameWithStateType(E_PET_STATE state);
    // For each hit: set[key] = value when adding, else the key goes.
    static void setRectInfo(const std::vector<RectHit>& hits, RectSet& set, bool add);

    // Builds a new skeleton of the state's family, hidden, and swaps it in at the next frame.
    void changeState(E_PET_STATE state, std::optional<E_DIRECTION> direction = std::nullopt,
                     bool isLoop = true, const std::vector<QueueEntry>& queue = {});
    void setPetAnimation(engine::SkeletonAnimation* skeleton, const std::string& name, bool isLoop,
                         bool isQueue);
    // At the next frame: swaps in the pending skeleton and reads both skeletons' tables again.
    void setArmatureData();
    // A fresh big-foam skeleton, hidden.
    void createBigFoam();
    // At the next frame: both skeletons shown, dirt on or off, every foam and drop off, the sets emptied.
    void reset(bool isDirty);
    void setIsHaveClip(bool flag);

    // Gestures: a hold lifts the dog, a stroke makes it enjoy, a short tap gets a bark, a wag or a lick.
    void runEventWithPress();
    void runEventWithDrag();
    void runEventWithClick();
    void runEventWithReset();
    // The parlour's idle tick, once a second.
    void updateWaitTime();
    // The two want bubbles beside the dog in the room's background; after the dog is placed and scaled.
    void setTipsBubble();
    // Shows the room's next wanted care game for a second, alternately in the red and the blue bubble;
    // the need met last is passed over.
    void thinkChange(const std::string& roomType);
    // A care game of `gameKey` ended with the dog happy: its next want is another one.
    void needMet(const std::string& gameKey);
    // The answer to a tap on the dog, also when it cannot be held: the next of a bark, a wag and a lick,
    // each with its sound. The bathroom's dog, whose skeleton carries the wash, only bobs.
    void answerTap();
    // Something to the dog's right called it (a care-game icon): it leans that way for a moment.
    void turnToList();
    // A care-game icon let go over the dog: the games that open on a drop open over the room.
    bool runEventWithTouch(const DropSource& gameNode, bool roomHasBowl) override;
    // Idle behaviour on or off: off stops the idle and put-down sequences; the parlour's dog stands.
    void setIsUpdate(bool flag);

    BaseScreenLayer* parent;
    std::string areaType;
    float width;
    float height;
    bool isCanTouch;

    engine::Ptr<engine::SkeletonAnimation> armature;
    engine::Ptr<engine::SkeletonAnimation> tmpArmature;
    engine::Ptr<engine::SkeletonAnimation> bigFoamArmature;
    AttachmentTables armatureTables;
    AttachmentTables bigFoamTables;

    RectSet foamInfo;
    RectSet bigFoamInfo;
    RectSet dropsInfo;
    bool isHaveClip = false;
    bool isUpdate = true;  // idle behaviour allowed; off during a gesture or a care game

    E_TOUCH_MODE_TYPE curTouchMode = E_TOUCH_MODE_TYPE::NONE;
    engine::Vec2 touchBeginPos;  // in the pet's own coordinates
    int updateIndex = 0;         // the idle counter, 1 to UPDATE_COUNT
    bool isRedOrBlue = false;    // false: the next want shows in the red bubble
    engine::Ptr<engine::Sprite> thinkRed;
    engine::Ptr<engine::Sprite> thinkBlue;
    int thinkNum = 1;     // 1-based place of the next want in the room's list
    std::string wantKey;  // the want shown last; empty before the first
    std::string metKey;   // the need met last
    int tapAnswer = 0;    // which answer the next tap gets

  private:
    void initTouch();
    bool onTouchBegan(const engine::Touch& touch);
    // Starts a press or a drag unless one is under way: false then.
    bool beginGesture(E_TOUCH_MODE_TYPE mode, const char* sound);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    bool isRoomOnTop() const;
    void runUpdateAnimation(const PetUpdateEntry& entry);
    // Not yet playing anything: the caller sets the animation.
    engine::Ptr<engine::SkeletonAnimation> buildSkeleton(const std::string& family) const;
    void swapArmature();
    void readArmatureData();
};

}  // namespace game
