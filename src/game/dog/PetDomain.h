#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

// The dog's animation states. Each plays the animation of the same row of PET_STATES_ from the skeleton
// file of its family.
enum class E_PET_STATE {
    HOME_STAND,
    HOME_EAT_START,
    HOME_EAT_GOON,
    HOME_EAT_END,
    HOME_SHOUT,
    HOME_MILK_START,
    HOME_MILK_GOON,
    HOME_MILK_END,
    HOME_WATER_START,
    HOME_WATER_GOON,
    HOME_WATER_END,
    HOME_LICK_END,
    HOME_REACT1,
    HOME_REACT2,
    HOME_REACT3,
    HOME_SLEEP_START,
    HOME_SLEEP_GOON,
    HOME_WAKEUP,
    HOME_ENJOY,
    HOME_BATH_ALL,
    HOME_BLOW_DRY2,
    HOME_HAPPY,
    HELD_LIFT,
    HELD_GOON,
    HELD_DROP,
    HELD_ENJOY,
    HELD_SIT,
    YARD_RUN_EMPTY,
    YARD_RUN_FULL,
    YARD_JUMPBALL,
    YARD_JUMPFLY,
    YARD_JUMPFLY2,
    YARD_STAND,
    YARD_WALK,
    YARD_WALK2,
};

// Skeleton files of the dog, one per family of states.
namespace PET_FAMILY_ {
inline constexpr const char* BZM = "hsq_bzm";
inline constexpr const char* BATH = "hsq_bath";
inline constexpr const char* CM = "hsq_cm";
inline constexpr const char* QCM = "hsq_qcm";
}  // namespace PET_FAMILY_

// How the callers play a state: looping, once (also when queued), or not at all.
enum class E_PLAYED_AS { LOOP, ONCE, NONE };

struct PetStateRow {
    E_PET_STATE state;
    const char* animation;
    const char* family;
    E_PLAYED_AS playedAs;
};

// In the order of E_PET_STATE, so a state's row is PET_STATES_[int(state)].
inline constexpr std::array<PetStateRow, 35> PET_STATES_ = {{
    {E_PET_STATE::HOME_STAND, "hsq_bzm_stand", PET_FAMILY_::BZM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_EAT_START, "hsq_bzm_eatstart", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_EAT_GOON, "hsq_bzm_eatgoon", PET_FAMILY_::BZM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_EAT_END, "hsq_bzm_eatend", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_SHOUT, "hsq_bzm_shout", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_MILK_START, "hsq_bzm_milkstart", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_MILK_GOON, "hsq_bzm_milkgoon", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_MILK_END, "hsq_bzm_milkend", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_WATER_START, "hsq_bzm_waterstart", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_WATER_GOON, "hsq_bzm_watergoon", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_WATER_END, "hsq_bzm_waterend", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_LICK_END, "hsq_bzm_lickhand", PET_FAMILY_::BZM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_REACT1, "hsq_bzm_fankui_1", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_REACT2, "hsq_bzm_fankui_2", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_REACT3, "hsq_bzm_fankui_3", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_SLEEP_START, "hsq_bzm_sleepstart", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_SLEEP_GOON, "hsq_bzm_sleepgoon", PET_FAMILY_::BZM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_WAKEUP, "hsq_bzm_wakeup", PET_FAMILY_::BZM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HOME_ENJOY, "hsq_bzm_enjoy", PET_FAMILY_::BZM, E_PLAYED_AS::NONE},
    {E_PET_STATE::HOME_BATH_ALL, "dog_bzm_all", PET_FAMILY_::BATH, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_BLOW_DRY2, "dog_bzm_chuifeng_2", PET_FAMILY_::BATH, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HOME_HAPPY, "dog_bzm_happy", PET_FAMILY_::BATH, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HELD_LIFT, "hsq_cm_amazed_lift", PET_FAMILY_::CM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HELD_GOON, "hsq_cm_amazed_goon", PET_FAMILY_::CM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HELD_DROP, "hsq_cm_amazed_drop", PET_FAMILY_::CM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::HELD_ENJOY, "hsq_cm_enjoy", PET_FAMILY_::CM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::HELD_SIT, "hsq_cm_sit", PET_FAMILY_::CM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::YARD_RUN_EMPTY, "hsq_qcm_run", PET_FAMILY_::QCM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::YARD_RUN_FULL, "hsq_qcm_run_2", PET_FAMILY_::QCM, E_PLAYED_AS::LOOP},
    {E_PET_STATE::YARD_JUMPBALL, "hsq_qcm_jumpball", PET_FAMILY_::QCM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::YARD_JUMPFLY, "hsq_qcm_jumpfly", PET_FAMILY_::QCM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::YARD_JUMPFLY2, "hsq_qcm_jumpfly_2", PET_FAMILY_::QCM, E_PLAYED_AS::ONCE},
    {E_PET_STATE::YARD_STAND, "hsq_qcm_stand", PET_FAMILY_::QCM, E_PLAYED_AS::NONE},
    {E_PET_STATE::YARD_WALK, "hsq_qcm_walk", PET_FAMILY_::QCM, E_PLAYED_AS::NONE},
    {E_PET_STATE::YARD_WALK2, "hsq_qcm_walk_2", PET_FAMILY_::QCM, E_PLAYED_AS::NONE},
}};

inline constexpr const PetStateRow& petStateRow(E_PET_STATE state) {
    return PET_STATES_[static_cast<size_t>(state)];
}

// The big-foam skeleton's animation, in the bath family's file; no state plays it.
inline constexpr const char* BIG_FOAM_ANIMATION_ = "dog_bzm_paopao_1";

enum class E_DIRECTION { LEFT = 1, RIGHT = 2 };

// Attachment groups of the dog's skeletons: every slot whose name holds the group's text.
namespace E_ANIMATION_TYPE {
inline constexpr const char* CLIP = "hsq_bzm_sx";
inline constexpr const char* DIRTY = "hsq_bzm_bathzang";
inline constexpr const char* FOAM = "hsq_bzm_bathpp";
inline constexpr const char* DROPS = "hsq_bzm_bathsd";
}  // namespace E_ANIMATION_TYPE

// The gesture under way.
enum class E_TOUCH_MODE_TYPE { NONE = 0, CLICK = 1, DRAG = 2, PRESS = 3 };

// One step of an idle animation.
struct PetUpdateStep {
    E_PET_STATE name;
    bool isLoop;
    float time;  // seconds
};

// An idle animation: a start, and optionally a loop and an end.
struct PetUpdateEntry {
    PetUpdateStep startAni;
    std::optional<PetUpdateStep> loopAni;
    std::optional<PetUpdateStep> endAni;
};

// The idle animations, in the order they are picked from.
inline constexpr std::array<PetUpdateEntry, 4> E_UPDATE_STATE = {{
    {{E_PET_STATE::HOME_REACT1, false, 1.5f}, std::nullopt, std::nullopt},
    {{E_PET_STATE::HOME_REACT2, false, 1.5f}, std::nullopt, std::nullopt},
    {{E_PET_STATE::HOME_REACT3, false, 1.75f}, std::nullopt, std::nullopt},
    {{E_PET_STATE::HOME_SLEEP_START, false, 0.35f},
     PetUpdateStep{E_PET_STATE::HOME_SLEEP_GOON, true, 1},
     PetUpdateStep{E_PET_STATE::HOME_WAKEUP, false, 1.75f}},
}};

inline constexpr int CLICK_TIME_LIMIT = 200;  // milliseconds
inline constexpr float ECM_DISTANCE = 5;      // points
inline constexpr int UPDATE_COUNT = 15;       // one-second ticks
inline constexpr int PET_PRESS_TAG = 100;     // the hold that turns a touch into a press, on the pet node
inline constexpr int PET_IDLE_TAG = 200;      // the idle sequence, an action on the pet node
inline constexpr int PET_RESET_TAG = 300;     // the put-down after a gesture, which a care game cuts short

}  // namespace game
