// The generated skeletons, armature and particles load through the engine's runtimes without a
// complaint, and hold every animation, skin and slot the game asks for by name.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/EngineHarness.h"

using namespace engine;

namespace {

// Both folders end in a slash, as does every dir in kPlayed, because paths are built by plain
// concatenation.
const std::string kRes = PUPCARE_RES_DIR "/";
const std::string kPet = "images/layer/gameLayer/Pet/";

// Folder and name as the game builds them, the animation it plays, and the length its timeline
// counts on (0: not timed).
struct Played {
    std::string dir, name, animation;
    float duration;
};

// One row per animation, so a skeleton with several animations appears several times and is loaded
// afresh for each. A length above 0 is compared with the loaded animation's duration, so a retimed
// asset needs its row changed too.
const std::vector<Played> kPlayed = {
    {kPet, "hsq_bzm", "hsq_bzm_stand", 0},
    {kPet, "hsq_bzm", "hsq_bzm_eatstart", 0},
    {kPet, "hsq_bzm", "hsq_bzm_eatgoon", 0},
    {kPet, "hsq_bzm", "hsq_bzm_eatend", 0},
    {kPet, "hsq_bzm", "hsq_bzm_shout", 1},
    {kPet, "hsq_bzm", "hsq_bzm_milkstart", 0.5f},
    {kPet, "hsq_bzm", "hsq_bzm_milkgoon", 1.5f},
    {kPet, "hsq_bzm", "hsq_bzm_milkend", 1},
    {kPet, "hsq_bzm", "hsq_bzm_waterstart", 0.5f},
    {kPet, "hsq_bzm", "hsq_bzm_watergoon", 1.5f},
    {kPet, "hsq_bzm", "hsq_bzm_waterend", 1},
    {kPet, "hsq_bzm", "hsq_bzm_lickhand", 0},
    {kPet, "hsq_bzm", "hsq_bzm_fankui_1", 1.5f},
    {kPet, "hsq_bzm", "hsq_bzm_fankui_2", 1.5f},
    {kPet, "hsq_bzm", "hsq_bzm_fankui_3", 1.75f},
    {kPet, "hsq_bzm", "hsq_bzm_sleepstart", 0.35f},
    {kPet, "hsq_bzm", "hsq_bzm_sleepgoon", 1},
    {kPet, "hsq_bzm", "hsq_bzm_wakeup", 1.75f},
    {kPet, "hsq_bzm", "hsq_bzm_enjoy", 0},
    {kPet, "hsq_bath", "dog_bzm_all", 0},
    {kPet, "hsq_bath", "dog_bzm_chuifeng_2", 0},
    {kPet, "hsq_bath", "dog_bzm_happy", 0},
    {kPet, "hsq_bath", "dog_bzm_paopao_1", 0},
    {kPet, "hsq_cm", "hsq_cm_amazed_lift", 0},
    {kPet, "hsq_cm", "hsq_cm_amazed_goon", 0},
    {kPet, "hsq_cm", "hsq_cm_amazed_drop", 0},
    {kPet, "hsq_cm", "hsq_cm_enjoy", 0},
    {kPet, "hsq_cm", "hsq_cm_sit", 0},
    {kPet, "hsq_qcm", "hsq_qcm_run", 0},
    {kPet, "hsq_qcm", "hsq_qcm_run_2", 0},
    {kPet, "hsq_qcm", "hsq_qcm_jumpball", 0},
    {kPet, "hsq_qcm", "hsq_qcm_jumpfly", 0.4f},
    {kPet, "hsq_qcm", "hsq_qcm_jumpfly_2", 0.75f},
    {kPet, "hsq_qcm", "hsq_qcm_stand", 0},
    {kPet, "hsq_qcm", "hsq_qcm_walk", 0},
    {kPet, "hsq_qcm", "hsq_qcm_walk_2", 0},
    {kPet, "hsq_zm", "hsq_zm_hand", 3},
    {kPet, "hsq_zm", "hsq_zm_lickscreen", 3},
    {kPet, "hsq_zm", "hsq_zm_slobber", 3},
    {"images/layer/MainLayer/cn_/", "homepage", "homepage_start", 0},
    {"images/layer/MainLayer/cn_/", "homepage", "homepage_goon", 0},
    {"images/layer/MainLayer/cn_/", "homepage", "homepage_star", 0},
    {"images/layer/MainLayer/cn_/", "homepage", "homepage_anniu_light", 0},
    {"images/layer/MainLayer/tw_/", "homepage", "homepage_start", 0},
    {"images/layer/MainLayer/tw_/", "homepage", "homepage_goon", 0},
    {"images/layer/MainLayer/en_/", "homepage", "homepage_start", 0},
    {"images/layer/MainLayer/en_/", "homepage", "homepage_goon", 0},
    {"images/layer/chooseLayer/", "dog_choose_flower", "dog_choose_flower", 0},
    {"images/layer/chooseLayer/", "dog_choose", "dog_choose_butter", 0},
    {"images/layer/gameLayer/ParlourRoom/", "dog_shinei", "dog_shinei_cl", 0},
    {"images/layer/gameLayer/ParlourRoom/", "dog_shinei", "dog_shinei_sunmaoj_1", 0},
    {"images/layer/gameLayer/ParlourRoom/", "dog_shinei", "dog_shinei_sunfl", 0},
    {"images/layer/gameLayer/ParlourRoom/", "dog_water", "dog_water_1", 1.5f},
    {"images/layer/gameLayer/ParlourRoom/", "dog_water", "dog_water_2", 1},
    {"images/layer/gameLayer/BathRoom/", "dog_jz", "dog_jz", 0},
    {"images/layer/gameLayer/BathRoom/", "wangwang_maojin_ani1", "work", 0},
    {"images/layer/gameLayer/BathRoom/", "wangwang_maojin_ani2", "work", 0},
    {"images/layer/gameLayer/YardRoom/", "dog_huwai", "dog_huwai_hua", 0},
    {"images/layer/gameLayer/YardRoom/", "dog_huwai", "dog_huwai_mg", 0},
};

class GeneratedAssetsTest : public ::testing::Test {
  protected:
    // The JSON and the atlas share one folder and stem. A failed load shows in isValid, which
    // tests ask before relying on the node.
    Ptr<SkeletonAnimation> load(const std::string& dir, const std::string& name) {
        return SkeletonAnimation::createWithJsonFile(kRes + dir + name + ".json",
                                                     kRes + dir + name + ".atlas");
    }
    // The index found in the skeleton's data also serves for the live slot list, which shown and
    // centre rely on.
    static int slot(SkeletonAnimation& node, const std::string& name) {
        return node.getSkeleton()->getData().findSlot(name);
    }
    // Reads the live slot, not the setup data, so the answer follows animations and setAttachment.
    // An empty result means that the slot shows nothing. The name must be one of the skeleton's
    // slots, since the index goes straight into the list.
    static std::string shown(SkeletonAnimation& node, const std::string& name) {
        auto* a = node.getSkeleton()->getSlots()[slot(node, name)].attachment;
        return a ? a->name : "";
    }
    // Where a slot's picture sits in the skeleton's space.
    static Vec2 centre(SkeletonAnimation& node, const std::string& name) {
        const Skeleton& sk = *node.getSkeleton();
        const auto& s = sk.getSlots()[slot(node, name)];
        const auto* a = s.attachment;
        // NaN makes EXPECT_NEAR fail whatever the other value is, so an empty slot cannot pass as
        // being in the right place.
        if (!a) return {NAN, NAN};
        // Half the size is the middle of the picture in its own space; the attachment's local
        // transform takes that to the bone, and the bone's world transform to the skeleton. The
        // node's position in the scene plays no part.
        return (sk.getBones()[s.data->bone].world * a->local).apply({a->size.width / 2, a->size.height / 2});
    }

    test::EngineHarness h;
};

}  // namespace

TEST_F(GeneratedAssetsTest, EverySkeletonLoadsAndHoldsTheAnimationsTheGamePlays) {
    for (const auto& p : kPlayed) {
        SCOPED_TRACE(p.dir + p.name + " " + p.animation);
        auto node = load(p.dir, p.name);
        ASSERT_TRUE(node->isValid());
        // In the scene the node is reached by h.advance, so half a second of the animation is
        // really run and not just looked up.
        h.scene()->addChild(node);
        ASSERT_TRUE(node->setAnimation(p.animation, false));
        if (p.duration > 0) {
            EXPECT_FLOAT_EQ(node->getState().getCurrent()->duration, p.duration);
        }
        h.advance(0.5f);
        // Taken out again so that the next row advances without this skeleton in the scene.
        node->removeFromParent();
    }
    // Checked once after all rows, this also catches complaints that did not make a load fail. The
    // streamed front() is evaluated only when the check fails, and then the log has at least one
    // line.
    EXPECT_TRUE(h.logLines().empty()) << h.logLines().front();
}

TEST_F(GeneratedAssetsTest, TheSkinsTheScreensChooseExist) {
    const std::map<std::string, std::vector<std::string>> skins = {
        {"images/layer/MainLayer/cn_/homepage", {"homepage_baby_1", "homepage_baby_2"}},
        {"images/layer/MainLayer/tw_/homepage", {"homepage_baby_1", "homepage_baby_2"}},
        {"images/layer/chooseLayer/dog_choose",
         {"dog_choose_butter_1", "dog_choose_butter_2", "dog_choose_butter_3"}},
    };
    // The key already holds folder and stem together, so the paths are built here and not through
    // load.
    for (const auto& [file, names] : skins) {
        auto node = SkeletonAnimation::createWithJsonFile(kRes + file + ".json", kRes + file + ".atlas");
        for (const auto& skin : names) EXPECT_TRUE(node->setSkin(skin)) << file << " " << skin;
    }
    EXPECT_TRUE(h.logLines().empty());
}

TEST_F(GeneratedAssetsTest, EveryDogCarriesTheClipAndTheBathDogItsPatchGroups) {
    for (const char* family : {"hsq_bzm", "hsq_bath", "hsq_cm", "hsq_qcm"}) {
        auto node = load(kPet, family);
        ASSERT_TRUE(node->isValid()) << family;
        // The clip's slot and the attachment in it bear the same name, and it is on show straight
        // after loading.
        EXPECT_EQ(shown(*node, "hsq_bzm_sx"), "hsq_bzm_sx") << family;
        EXPECT_TRUE(node->setAttachment("hsq_bzm_sx", "")) << family;
    }
    auto bath = load(kPet, "hsq_bath");
    std::map<std::string, int> groups;
    for (const auto& s : bath->getSkeleton()->getData().slots) {
        // Groups are told by a fragment of the slot's name, so a numbered or prefixed slot still
        // counts. Slots that match no group are passed over.
        for (const char* group : {"hsq_bzm_bathzang", "hsq_bzm_bathpp", "hsq_bzm_bathsd"}) {
            if (s.name.find(group) == std::string::npos) continue;
            ++groups[group];
            // Shown in the setup pose, so the quads of the whole group are there to be read.
            EXPECT_EQ(shown(*bath, s.name), s.name);
        }
    }
    // Indexing the map creates a missing group with a count of 0, so a group that is absent fails
    // here as 0 against 4.
    EXPECT_GE(groups["hsq_bzm_bathzang"], 4);
    EXPECT_GE(groups["hsq_bzm_bathpp"], 4);
    EXPECT_GE(groups["hsq_bzm_bathsd"], 4);
}

// Two nodes from the same files share their slot names, so each slot can be compared by name: one
// plays the whole bath dog, the other the foam alone.
TEST_F(GeneratedAssetsTest, BigFoamShowsOnlyLatherWhereTheDogsLatherIs) {
    auto dog = load(kPet, "hsq_bath");
    auto foam = load(kPet, "hsq_bath");
    dog->setAnimation("dog_bzm_all", true);
    foam->setAnimation("dog_bzm_paopao_1", true);
    h.scene()->addChild(dog);
    h.scene()->addChild(foam);
    // One call moves both nodes on by the same 0.7 seconds; their poses can only be compared at
    // equal times.
    h.advance(0.7f);
    for (const auto& s : foam->getSkeleton()->getData().slots) {
        SCOPED_TRACE(s.name);
        // Outside the lather group the foam node must show nothing, or parts of a second dog would
        // be drawn with it.
        if (s.name.find("hsq_bzm_bathpp") == std::string::npos) {
            EXPECT_EQ(shown(*foam, s.name), "");
            continue;
        }
        // Both centres are in skeleton space, so this compares the two animations' poses. A lather
        // slot that is empty in either node gives NaN and fails.
        const Vec2 a = centre(*dog, s.name), b = centre(*foam, s.name);
        EXPECT_NEAR(a.x, b.x, 0.01);
        EXPECT_NEAR(a.y, b.y, 0.01);
    }
}

// The blower rebuilds the washed dog's skeleton for these two: the dirt must not come back with it.
TEST_F(GeneratedAssetsTest, DryingAndTheHappyJumpStartWithoutDirtFoamOrDrops) {
    for (const char* animation : {"dog_bzm_chuifeng_2", "dog_bzm_happy"}) {
        auto dog = load(kPet, "hsq_bath");
        // No time is advanced after this call. The patches are on show in the setup pose, so
        // setAnimation itself has to apply the keys that hide them; otherwise they would be seen
        // until the first update.
        dog->setAnimation(animation, false);
        for (const auto& s : dog->getSkeleton()->getData().slots) {
            const bool patch = s.name.find("hsq_bzm_bathpp") != std::string::npos ||
                               s.name.find("hsq_bzm_bathsd") != std::string::npos ||
                               s.name.find("hsq_bzm_bathzang") != std::string::npos;
            if (patch) {
                EXPECT_EQ(shown(*dog, s.name), "") << animation << " " << s.name;
            }
        }
    }
}

TEST_F(GeneratedAssetsTest, TheLogoArmatureAndTheParticlesLoad) {
    // All three languages register under the same armature name, so a repeated registration has to
    // succeed while the earlier one is still there.
    for (const char* lang : {"cn_/", "tw_/", "en_/"}) {
        const std::string base = kRes + "images/layer/LaunchLayer/" + lang + "tallowfoxLogo";
        EXPECT_TRUE(h.director().getArmatureDataManager().addArmatureFileInfo(base + ".png", base + ".plist",
                                                                              base + ".ExportJson"));
        auto logo = Armature::create("tallowfoxLogo");
        ASSERT_TRUE(logo->isValid());
        h.scene()->addChild(logo);
        ASSERT_TRUE(logo->playWithIndex(0));
        // Once over the logo's five seconds, then it holds.
        h.advance(4.9f);
        // The two checks bracket the end: 4.9 seconds is still short of 5, and 0.2 more makes 5.1.
        EXPECT_FALSE(logo->isComplete());
        h.advance(0.2f);
        EXPECT_TRUE(logo->isComplete());
        logo->removeFromParent();
    }
    for (const char* file :
         {"images/layer/MainLayer/flashStar.plist", "images/layer/gameLayer/BathRoom/spr_shower.plist",
          "images/layer/gameLayer/BathRoom/spr_blower.plist"}) {
        auto system = ParticleSystem::create(kRes + file);
        // The config is empty when the plist could not be used; stopping here names the file at
        // fault before the system is run.
        ASSERT_TRUE(system->getConfig().has_value()) << file;
        h.scene()->addChild(system);
        h.advance(0.5f);
        // Half a second must be enough for each effect to have live particles, so a config that
        // loads but emits nothing fails as well.
        EXPECT_GT(system->getParticleCount(), 0u) << file;
    }
    EXPECT_TRUE(h.logLines().empty()) << h.logLines().front();
}
