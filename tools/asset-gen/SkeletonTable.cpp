#include "SkeletonTable.h"

#include <cmath>

namespace assetgen {

namespace {

using M = Motion;
using R = Role;

const std::string kPet = "images/layer/gameLayer/Pet/";
const std::string kChoose = "images/layer/chooseLayer/";
const std::string kParlour = "images/layer/gameLayer/ParlourRoom/";
const std::string kBath = "images/layer/gameLayer/BathRoom/";
const std::string kYard = "images/layer/gameLayer/YardRoom/";

// The slot and attachment names the game switches by name: a group is every slot whose name holds
// its text.
const std::string kClip = "hsq_bzm_sx";
const std::string kDirt = "hsq_bzm_bathzang_";
const std::string kFoam = "hsq_bzm_bathpp_";
const std::string kDrop = "hsq_bzm_bathsd_";

// The puppy's face, scaled by k, on a head bone under `parent`. Parts go in drawing order.
void addHead(Rig& rig, const std::string& parent, float x, float y, float k, Role headRole,
             const std::string& group) {
    auto bone = [&](const char* name, const std::string& of, float bx, float by, Role role) {
        rig.bones.push_back({name, of, bx * k, by * k, role, 0, 1});
    };
    auto part = [&](const char* slot, const char* onBone, const char* drawing, float px, float py, float w,
                    float h, float rotation = 0) {
        rig.parts.push_back({slot, onBone, drawing, px * k, py * k, w * k, h * k, rotation, group, true});
    };
    rig.bones.push_back({"head", parent, x, y, headRole, 0, 1});
    bone("ear_far", "head", -34, 86, R::EarFar);
    bone("muzzle", "head", 64, 26, R::None);
    bone("jaw", "muzzle", 8, -14, R::Jaw);
    bone("tongue", "muzzle", 14, -4, R::Tongue);
    bone("eye_far", "head", 24, 66, R::Eye);
    bone("eye_near", "head", 58, 60, R::Eye);
    bone("ear_near", "head", -8, 90, R::EarNear);
    part("ear_far", "ear_far", "pupEarFar", 0, -34, 48, 92, -8);
    part("head", "head", "pupHead", 12, 48, 150, 136);
    part("mouth", "jaw", "pupMouth", 0, 0, 46, 32);
    part("tongue", "tongue", "pupTongue", 0, -6, 28, 40);
    part("muzzle", "muzzle", "pupMuzzle", 0, 0, 92, 66);
    part("nose", "muzzle", "pupNose", 34, 10, 34, 26);
    part("cheek", "muzzle", "pupCheek", -22, -6, 30, 18);
    part("eye_far", "eye_far", "pupEye", 0, 0, 21, 27);
    part("eye_near", "eye_near", "pupEye", 0, 0, 24, 30);
    part("ear_near", "ear_near", "pupEarNear", 0, -38, 48, 92, 10);
}

enum class Family { Stand, Bath, Held, Yard };

// The whole puppy, facing right with its feet on the origin; the yard dog is drawn facing left.
Rig puppy(Family family) {
    Rig rig;
    const std::string dog = family == Family::Bath ? "dog" : "";
    rig.bones = {
        {"root", "", 0, 0, R::None, 0, family == Family::Yard ? -1.f : 1.f},
        {"body", "root", -30, 100, R::Body, 0, 1},
        {"tail", "body", -88, 22, R::Tail, 0, 1},
        {"leg_back_far", "body", -50, -36, R::LegBackFar, 0, 1},
        {"leg_front_far", "body", 72, -36, R::LegFrontFar, 0, 1},
        {"leg_back_near", "body", -66, -40, R::LegBackNear, 0, 1},
        {"leg_front_near", "body", 56, -40, R::LegFrontNear, 0, 1},
    };
    auto part = [&](const char* slot, const char* bone, const char* drawing, float x, float y, float w,
                    float h, float rotation = 0) {
        rig.parts.push_back({slot, bone, drawing, x, y, w, h, rotation, dog, true});
    };
    part("tail", "tail", "pupTail", -6, 36, 36, 84, -25);
    part("leg_back_far", "leg_back_far", "pupLegFar", 0, -26, 40, 72);
    part("haunch_far", "leg_back_far", "pupHaunchFar", 2, 2, 56, 52);
    part("leg_front_far", "leg_front_far", "pupLegFar", 0, -26, 40, 72);
    part("body", "body", "pupBody", 0, 0, 200, 120);
    part("belly", "body", "pupBelly", 12, -30, 120, 56);
    part("leg_back_near", "leg_back_near", "pupLegNear", 0, -26, 40, 72);
    part("haunch_near", "leg_back_near", "pupHaunch", 2, 4, 64, 60);
    part("leg_front_near", "leg_front_near", "pupLegNear", 0, -26, 40, 72);
    part("tag", "body", "pupTag", 92, 26, 26, 26);
    addHead(rig, "body", 70, 50, 1, R::Head, dog);
    // The one bow the puppy wears on every screen, as on the home page.
    rig.bones.push_back({"bow", "head", 10, 112, R::None, 0, 1});
    part("bow", "bow", "pupBowRed", 0, 0, 60, 36);
    rig.parts.push_back({kClip, "muzzle", "pupCrumbs", -2, -24, 80, 50, 0, "clip", true});
    if (family == Family::Bath) {
        // Patches where the washing tools find them: mud, lather (each on a bone of its own, so the
        // big-foam skeleton can swell it about its centre) and drops.
        const float dirt[][3] = {{0, -52, 22}, {0, 18, 34}, {0, 52, -14}, {0, -78, -18}};
        for (int i = 0; i < 4; ++i) {
            rig.parts.push_back({kDirt + std::to_string(i + 1), "body", "pupMud", dirt[i][1], dirt[i][2], 48,
                                 34, 0, "dirt", true});
        }
        rig.parts.push_back({kDirt + "5", "head", "pupMud", -10, 90, 48, 34, 0, "dirt", true});
        rig.parts.push_back({kDirt + "6", "leg_back_near", "pupMud", 0, -30, 40, 30, 0, "dirt", true});
        const float drops[][3] = {{-72, 8, 0}, {-22, 44, 0}, {38, 34, 0}, {74, -6, 0}};
        for (int i = 0; i < 4; ++i) {
            rig.parts.push_back({kDrop + std::to_string(i + 1), "body", "pupDrop", drops[i][0], drops[i][1],
                                 20, 28, 0, "drops", true});
        }
        rig.parts.push_back({kDrop + "5", "head", "pupDrop", -20, 60, 20, 28, 0, "drops", true});
        rig.parts.push_back({kDrop + "6", "head", "pupDrop", 60, 100, 20, 28, 0, "drops", true});
        const float foam[][3] = {{0, -56, 30}, {0, 4, 40},    {0, 56, 8},
                                 {1, 6, 96},   {0, -24, -24}, {1, -40, 40}};
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            rig.bones.push_back({"foam_" + n, foam[i][0] > 0 ? "head" : "body", foam[i][1], foam[i][2],
                                 R::Foam, 0.17f * i, 1});
            rig.parts.push_back({kFoam + n, "foam_" + n, "pupLather", 0, 0, 80, 66, 0, "foam", true});
        }
    }
    if (family == Family::Stand) {
        rig.parts.push_back({"milk", "muzzle", "pupBottle", 40, -8, 44, 84, -60, "milk", false});
    }
    if (family == Family::Yard) {
        rig.parts.push_back({"frisbee", "jaw", "pupFrisbee", 22, -4, 80, 28, 0, "frisbee", false});
    }
    return rig;
}

SkeletonRow standing() {
    // Durations follow the games' timelines: the food game lowers the head at 4 s and chews from
    // 4.8 s (the biscuit game from 0.2 s, when the head is down), the milk and water games bark 3 s
    // after their first step, the idle animations last 1.5, 1.5, 1.75 and 0.35 + 1 + 1.75 s.
    return {kPet,
            "hsq_bzm",
            puppy(Family::Stand),
            {},
            {{"hsq_bzm_stand", 2, M::Stand, {}, {}},
             {"hsq_bzm_eatstart", 0.8f, M::EatStart, {}, {}},
             {"hsq_bzm_eatgoon", 0.8f, M::Eat, {}, {}},
             {"hsq_bzm_eatend", 0.4f, M::EatEnd, {}, {}},
             {"hsq_bzm_shout", 1, M::Shout, {}, {"milk"}},
             {"hsq_bzm_milkstart", 0.5f, M::DrinkStart, {"milk"}, {}},
             {"hsq_bzm_milkgoon", 1.5f, M::Drink, {"milk"}, {}},
             {"hsq_bzm_milkend", 1, M::DrinkEnd, {"milk"}, {}},
             {"hsq_bzm_waterstart", 0.5f, M::DrinkStart, {}, {}},
             {"hsq_bzm_watergoon", 1.5f, M::Drink, {}, {}},
             {"hsq_bzm_waterend", 1, M::DrinkEnd, {}, {}},
             {"hsq_bzm_lickhand", 1, M::LickHand, {}, {}},
             {"hsq_bzm_fankui_1", 1.5f, M::Wiggle, {}, {}},
             {"hsq_bzm_fankui_2", 1.5f, M::Wonder, {}, {}},
             {"hsq_bzm_fankui_3", 1.75f, M::Sniff, {}, {}},
             {"hsq_bzm_sleepstart", 0.35f, M::SleepStart, {}, {}},
             {"hsq_bzm_sleepgoon", 1, M::Sleep, {}, {}},
             {"hsq_bzm_wakeup", 1.75f, M::WakeUp, {}, {}},
             {"hsq_bzm_enjoy", 2, M::Enjoy, {}, {}}},
            ""};
}

SkeletonRow bathing() {
    // Also the big-foam skeleton: "dog_bzm_paopao_1" hides the dog and swells the lather. The blower
    // finishes a washed dog: drying and the happy jump start without dirt, foam and drops, so that a
    // rebuilt skeleton does not bring back what the washing took off.
    return {kPet,
            "hsq_bath",
            puppy(Family::Bath),
            {},
            {{"dog_bzm_all", 2, M::BathIdle, {}, {}},
             {"dog_bzm_chuifeng_2", 1, M::Dry, {}, {"foam", "drops", "dirt"}},
             {"dog_bzm_happy", 1.5f, M::Happy, {}, {"foam", "drops", "dirt"}},
             {"dog_bzm_paopao_1", 1.5f, M::BigFoam, {}, {"dog", "dirt", "drops", "clip"}}},
            ""};
}

SkeletonRow held() {
    // Lifted 0.2 s into a press and dangling while held; put down 0.4 s after release, standing again
    // 0.5 s later.
    return {kPet,
            "hsq_cm",
            puppy(Family::Held),
            {},
            {{"hsq_cm_amazed_lift", 0.5f, M::Lift, {}, {}},
             {"hsq_cm_amazed_goon", 1, M::Dangle, {}, {}},
             {"hsq_cm_amazed_drop", 0.5f, M::PutDown, {}, {}},
             {"hsq_cm_enjoy", 1.5f, M::Stroked, {}, {}},
             {"hsq_cm_sit", 2, M::Sit, {}, {}}},
            ""};
}

SkeletonRow yard() {
    // The ball is headed 0.35 s into the throw and back 0.35 s later; the frisbee is caught in 0.4 s
    // and the dog hops with it for 0.75 s before running back.
    return {kPet,
            "hsq_qcm",
            puppy(Family::Yard),
            {},
            {{"hsq_qcm_run", 0.5f, M::Run, {}, {}},
             {"hsq_qcm_run_2", 0.5f, M::Run, {"frisbee"}, {}},
             {"hsq_qcm_jumpball", 0.6f, M::JumpBall, {}, {}},
             {"hsq_qcm_jumpfly", 0.4f, M::JumpFly, {}, {}},
             {"hsq_qcm_jumpfly_2", 0.75f, M::Land, {}, {"frisbee"}},
             {"hsq_qcm_stand", 2, M::Stand, {}, {}},
             {"hsq_qcm_walk", 1, M::Walk, {}, {}},
             {"hsq_qcm_walk_2", 1, M::Walk, {"frisbee"}, {}}},
            ""};
}

// The tease game's close-up, over the room from a node 384 points below its bottom edge: three
// skeletons of this file play one animation each, so each shows only its own group.
SkeletonRow closeUp() {
    Rig rig;
    rig.bones = {{"root", "", 0, 0, R::None, 0, 1},
                 {"hand", "root", -280, 340, R::Rise, 0, 1},
                 {"palm", "hand", 0, 0, R::Sway, 0, 1},
                 {"face", "root", 60, 180, R::Rise, 0, 1},
                 {"lick", "face", 150, 40, R::Tongue, 0, 1},
                 // Where the tongue licked the glass, over the muzzle rather than the ear.
                 {"slobber_1", "root", 170, 880, R::Twinkle, 0, 1},
                 {"slobber_2", "root", 320, 840, R::Sweep, 0, 1},
                 {"slobber_3", "root", 440, 900, R::Pour, 0, 1},
                 {"drip", "slobber_2", 0, 0, R::Bob, 0, 1}};
    rig.parts.push_back({"hand", "palm", "hand", 0, 0, 260, 320, 0, "hand", false});
    addHead(rig, "face", 0, 0, 3.2f, R::None, "lick");
    for (auto& part : rig.parts) part.setup = part.group.empty();
    rig.parts.push_back({"lick", "lick", "pupTongue", 0, 0, 110, 160, 0, "lick", false});
    rig.parts.push_back({"slobber_1", "slobber_1", "slobber", 0, -100, 140, 200, 0, "slobber", false});
    rig.parts.push_back({"slobber_2", "drip", "slobber", 0, -100, 120, 180, 0, "slobber", false});
    rig.parts.push_back({"slobber_3", "slobber_3", "slobber", 0, -100, 100, 150, 0, "slobber", false});
    return {kPet,
            "hsq_zm",
            rig,
            {},
            {{"hsq_zm_hand", 3, M::HandPress, {"hand"}, {}},
             {"hsq_zm_lickscreen", 3, M::LickScreen, {"lick"}, {}},
             {"hsq_zm_slobber", 3, M::Slobber, {"slobber"}, {}}},
            ""};
}

// The home page's title with a puppy popping up under it, the stars and the start button's light.
// The Chinese files are shown at half scale, so they are drawn twice as large (k = 2). Placed at y 464
// of the middle, the title spans y 509 to 619 and the puppy 160 to 500, inside what every window
// proportion shows; its shoulders go down behind the start button, so it peeks up from behind it.
SkeletonRow homepage(const std::string& folder, float k, const std::string& words) {
    Rig rig;
    rig.bones = {{"root", "", 0, 0, R::None, 0, 1},
                 {"title", "root", 0, 100 * k, R::Rise, 0, 1},
                 {"pup", "root", -20 * k, -170 * k, R::Bob, 0, 1},
                 {"light", "root", 0, 172 * k, R::Sweep, 0, 1}};
    rig.parts.push_back({"title", "title", "words", 0, 0, 520 * k, 110 * k, 0, "title", false});
    const float face = 1.5f * k;
    rig.parts.push_back(
        {"shoulders", "pup", "pupBody", 0, -40 * face, 130 * face, 80 * face, 0, "title", false});
    addHead(rig, "pup", 0, 0, face, R::None, "title");
    // The star on its collar, as in the rooms.
    rig.parts.push_back(
        {"tag", "pup", "pupTag", 40 * face, -26 * face, 26 * face, 26 * face, 0, "title", false});
    for (auto& part : rig.parts) part.setup = false;
    rig.bones.push_back({"bow", "head", 10 * face, 112 * face, R::None, 0, 1});
    rig.parts.push_back({"bow", "bow", "pupBowRed", 0, 0, 60 * face, 36 * face, 0, "title", false});
    // Stars round the title, in the points of the 1024 x 768 screen from the skeleton's place there.
    // They keep off the title, the sun and the house.
    const float stars[][2] = {{-360, 580}, {-210, 690}, {200, 700}, {300, 690}, {-400, 400}, {-300, 300}};
    for (int i = 0; i < 6; ++i) {
        const std::string n = "star_" + std::to_string(i + 1);
        rig.bones.push_back({n, "root", stars[i][0] * k, stars[i][1] * k, R::Twinkle, 0.19f * i, 1});
        rig.parts.push_back({n, n, "star", 0, 0, 60 * k, 60 * k, 0, "star", false});
    }
    rig.parts.push_back({"light", "light", "glow", 0, 0, 280 * k, 110 * k, 0, "light", false});
    const float glints[][2] = {{-130, 50}, {140, -40}, {100, 60}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "glint_" + std::to_string(i + 1);
        rig.bones.push_back({n, "light", glints[i][0] * k, glints[i][1] * k, R::Twinkle, 0.3f * i, 1});
        rig.parts.push_back({n, n, "glint", 0, 0, 34 * k, 34 * k, 0, "light", false});
    }
    return {"images/layer/MainLayer/" + folder,
            "homepage",
            rig,
            // The two skins wear the same red bow as the room dog: one puppy on every screen.
            {{"homepage_baby_1", {{"bow", "pupBowRed"}}}, {"homepage_baby_2", {{"bow", "pupBowRed"}}}},
            {{"homepage_start", 1.2f, M::TitleIn, {"title"}, {}},
             {"homepage_goon", 2, M::TitleBob, {"title"}, {}},
             {"homepage_star", 2, M::Twinkle, {"star"}, {}},
             {"homepage_anniu_light", 1.5f, M::Glow, {"light"}, {}}},
            words};
}

// A pot of flowers (the choose screen) or a bed of them (the yard), swaying.
void addFlowers(Rig& rig, const std::string& group, float k, const char* const heads[3]) {
    const float stems[][2] = {{-40, 60}, {0, 80}, {40, 64}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = group + "_stem_" + std::to_string(i + 1);
        const std::string h = group + "_head_" + std::to_string(i + 1);
        rig.bones.push_back({n, "root", stems[i][0] * k, stems[i][1] * k, R::Sway, 0.3f * i, 1});
        rig.bones.push_back({h, n, 0, (110 + 30 * (i % 2)) * k, R::Twinkle, 0.25f * i, 1});
        rig.parts.push_back({n, n, "stem", 0, 60 * k, 20 * k, 130 * k, 0, group, false});
        rig.parts.push_back({n + "_leaf", n, "leaf", 18 * k, 50 * k, 44 * k, 26 * k, -20, group, false});
        rig.parts.push_back({h, h, heads[i], 0, 0, 70 * k, 70 * k, 0, group, false});
    }
}

Rig decorRoot() {
    return {{{"root", "", 0, 0, R::None, 0, 1}}, {}};
}

// The choose screen scales the pot by the window's cover scale inside a background stretched to the
// window, so on a wide window it grows wider than tall: about 2.3 x 1.4 at 19.5:9. Drawn small and
// set a little right of its place, it then still clears the window's left edge and the button above.
SkeletonRow chooseFlower() {
    Rig rig = decorRoot();
    constexpr float k = 0.55f;
    rig.bones.front().x = 30 * k;
    static const char* const heads[3] = {"flowerPink", "flowerYellow", "flowerLilac"};
    addFlowers(rig, "flower", k, heads);
    rig.parts.push_back({"pot", "root", "pot", 0, 45 * k, 120 * k, 90 * k, 0, "flower", false});
    return {kChoose, "dog_choose_flower", rig, {}, {{"dog_choose_flower", 2, M::Sway, {"flower"}, {}}}, ""};
}

// Shown at half the fit-in scale, so drawn twice as large.
SkeletonRow chooseButterfly() {
    Rig rig = decorRoot();
    rig.bones.push_back({"fly", "root", 0, 0, R::Fly, 0, 1});
    rig.bones.push_back({"wing_far", "fly", -6, 10, R::Flap, 0.05f, 1});
    rig.bones.push_back({"wing_near", "fly", 6, 10, R::Flap, 0, -1});
    rig.parts.push_back({"wing_far", "wing_far", "wingPink", -68, 0, 140, 160, 0, "butter", false});
    rig.parts.push_back({"wing_near", "wing_near", "wingPink", -68, 0, 140, 160, 0, "butter", false});
    rig.parts.push_back({"body", "fly", "butterflyBody", 0, 0, 34, 120, 0, "butter", false});
    return {kChoose,
            "dog_choose",
            rig,
            {{"dog_choose_butter_1", {{"wing_far", "wingPink"}, {"wing_near", "wingPink"}}},
             {"dog_choose_butter_2", {{"wing_far", "wingBlue"}, {"wing_near", "wingBlue"}}},
             {"dog_choose_butter_3", {{"wing_far", "wingYellow"}, {"wing_near", "wingYellow"}}}},
            {{"dog_choose_butter", 2, M::Flutter, {"butter"}, {}}},
            ""};
}

// The parlour's garland, wall clock and sunflower: one file, each animation shown by a node of its
// own, so each shows its own group.
SkeletonRow parlourDecor() {
    Rig rig = decorRoot();
    // A garland of pennants on the wall, each swinging from the cord.
    rig.parts.push_back({"cord", "root", "cord", 0, -14, 300, 40, 0, "cl", false});
    static const char* const kPennants[] = {"pennantRed", "pennantSun", "pennantSky", "pennantMint",
                                            "pennantRed"};
    for (int i = 0; i < 5; ++i) {
        const std::string n = "pennant_" + std::to_string(i + 1);
        const float x = -120 + 60.f * i;
        rig.bones.push_back({n, "root", x, -4 - 26 * (1 - std::fabs(x) / 150), R::Sway, 0.15f * i, 1});
        rig.parts.push_back({n, n, kPennants[i], 0, -28, 46, 60, 0, "cl", false});
    }
    // The clock hangs above its place, clear of the sofa below it.
    rig.bones.push_back({"pendulum", "root", 0, 60, R::Sway, 0, 1});
    rig.parts.push_back({"pendulum", "pendulum", "pendulum", 0, -40, 28, 90, 0, "clock", false});
    rig.parts.push_back({"clock", "root", "clockFace", 0, 90, 110, 110, 0, "clock", false});
    rig.bones.push_back({"sunflower_stem", "root", 0, 80, R::Sway, 0, 1});
    rig.bones.push_back({"sunflower", "sunflower_stem", 0, 130, R::Twinkle, 0, 1});
    rig.parts.push_back({"sunflower_stem", "sunflower_stem", "stem", 0, 60, 20, 130, 0, "sunfl", false});
    rig.parts.push_back({"sunflower_leaf", "sunflower_stem", "leaf", 20, 40, 50, 30, -20, "sunfl", false});
    rig.parts.push_back({"sunflower", "sunflower", "sunflower", 0, 0, 100, 100, 0, "sunfl", false});
    rig.parts.push_back({"vase", "root", "vase", 0, 50, 80, 100, 0, "sunfl", false});
    return {kParlour,
            "dog_shinei",
            rig,
            {},
            {{"dog_shinei_cl", 3, M::Sway, {"cl"}, {}},
             {"dog_shinei_sunmaoj_1", 2, M::Sway, {"clock"}, {}},
             {"dog_shinei_sunfl", 2.5f, M::Sway, {"sunfl"}, {}}},
            ""};
}

// Shown at half scale in the bathroom: soap bubbles bobbing.
SkeletonRow bathBubbles() {
    Rig rig = decorRoot();
    const float bubbles[][3] = {
        {-120, 40, 120}, {0, 160, 160}, {130, 60, 100}, {-40, 300, 90}, {110, 260, 130}};
    for (int i = 0; i < 5; ++i) {
        const std::string n = "bubble_" + std::to_string(i + 1);
        rig.bones.push_back({n, "root", bubbles[i][0], bubbles[i][1], R::Bob, 0.21f * i, 1});
        rig.parts.push_back({n, n, "bubble", 0, 0, bubbles[i][2], bubbles[i][2], 0, "", true});
    }
    return {kBath, "dog_jz", rig, {}, {{"dog_jz", 2, M::Sway, {}, {}}}, ""};
}

// A towel on its hook, swaying; shown at half scale.
SkeletonRow towel(const std::string& name, const char* drawing, float phase) {
    Rig rig = decorRoot();
    rig.bones.push_back({"towel", "root", 0, 0, R::Sway, phase, 1});
    rig.parts.push_back({"towel", "towel", drawing, 0, -200, 300, 430, 0, "", true});
    return {kBath, name, rig, {}, {{"work", 3, M::Sway, {}, {}}}, ""};
}

SkeletonRow yardDecor() {
    Rig rig = decorRoot();
    static const char* const heads[3] = {"flowerYellow", "flowerPink", "flowerYellow"};
    addFlowers(rig, "hua", 1.2f, heads);
    rig.bones.push_back({"mushroom_cap", "root", 0, 60, R::Flap, 0, 1});
    rig.parts.push_back({"mushroom_stem", "root", "mushroomStem", 0, 34, 60, 70, 0, "mg", false});
    rig.parts.push_back({"mushroom_cap", "mushroom_cap", "mushroomCap", 0, 26, 140, 80, 0, "mg", false});
    return {kYard,
            "dog_huwai",
            rig,
            {},
            {{"dog_huwai_hua", 2, M::Sway, {"hua"}, {}}, {"dog_huwai_mg", 2, M::Sway, {"mg"}, {}}},
            ""};
}

// Water poured into the parlour's bowl, from the bowl's bottom centre: 1.5 s pouring, 1 s to stop,
// so the dog drinks at 2.5 s.
SkeletonRow waterJug() {
    Rig rig = decorRoot();
    rig.bones.push_back({"pool", "root", 0, 52, R::Rise, 0, 1});
    // Poured from the right, clear of the dog drinking on the left: the jug and its stream are
    // drawn mirrored.
    rig.bones.push_back({"right", "root", 0, 0, R::None, 0, -1});
    rig.bones.push_back({"stream", "right", -36, 232, R::Pour, 0, 1});
    rig.bones.push_back({"jug", "right", -100, 262, R::Tilt, 0, 1});
    rig.parts.push_back({"pool", "pool", "pool", 0, 0, 110, 24, 0, "", true});
    rig.parts.push_back({"stream", "stream", "stream", 0, -88, 22, 176, 0, "", true});
    rig.parts.push_back({"jug", "jug", "jug", 0, 0, 110, 120, 0, "", true});
    return {kParlour,
            "dog_water",
            rig,
            {},
            {{"dog_water_1", 1.5f, M::Pour, {}, {}}, {"dog_water_2", 1, M::PourEnd, {}, {}}},
            ""};
}

std::vector<SkeletonRow> build() {
    return {standing(),
            bathing(),
            held(),
            yard(),
            closeUp(),
            homepage("cn_/", 2, "照顾小狗"),
            homepage("tw_/", 2, "照顧小狗"),
            homepage("en_/", 1, "Pupcare"),
            chooseFlower(),
            chooseButterfly(),
            parlourDecor(),
            bathBubbles(),
            towel("wangwang_maojin_ani1", "towelPink", 0),
            towel("wangwang_maojin_ani2", "towelMint", 0.4f),
            yardDecor(),
            waterJug()};
}

}  // namespace

const std::vector<SkeletonRow>& skeletonTable() {
    static const std::vector<SkeletonRow> rows = build();
    return rows;
}

}  // namespace assetgen
