/*
 * Takes an armature from its three files to drawn quads. A test registers the picture, plist and
 * ExportJson with the director's armature data manager, creates the armature by name, then moves
 * time on through the harness or by calling update directly. Results are read from bones,
 * displays, recorded quads and the log. Registration has to come first, because an unregistered
 * name yields an invalid armature and a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/EngineHarness.h"
#include "support/RecordingRenderer.h"

using namespace engine;

namespace {

const std::string kLogo = PUPCARE_SOURCE_DIR "/tests/data/armature/logo";

class ArmatureTest : public ::testing::Test {
  protected:
    ArmatureTest() { h.backend().setRenderer(&renderer); }
    bool registerLogo() {
        return h.director().getArmatureDataManager().addArmatureFileInfo(kLogo + ".png", kLogo + ".plist",
                                                                         kLogo + ".ExportJson");
    }

    test::EngineHarness h;
    test::RecordingRenderer renderer;
};

}  // namespace

TEST_F(ArmatureTest, TheFirstAnimationPlaysOnceAndHoldsItsLastFrame) {
    ASSERT_TRUE(registerLogo());
    // Registering also loads the plist: its frames can be found in the shared sprite frame cache
    // before any armature is made.
    EXPECT_TRUE(h.director().getSpriteFrameCache().getSpriteFrameByName("letters_dim.png"));
    auto logo = Armature::create("logo");
    logo->setPosition(512, 152);
    h.scene()->addChild(logo);
    ASSERT_TRUE(logo->playWithIndex(0));
    EXPECT_EQ(logo->getCurrentAnimation()->name, "appear");
    Node* badge = logo->getBone("badge");
    Sprite* letters = logo->getDisplay("letters");

    h.advance(0.25f);
    // A quarter second is halfway to the key at 0.5, so scale and opacity are read in mid-blend;
    // 128 is about half of 255.
    EXPECT_NEAR(badge->getScaleX(), 0.6f, 0.03f);
    // Left out of the key at 0.5: the setup opacity.
    EXPECT_NEAR(logo->getDisplay("badge")->getOpacity(), 128, 8);
    EXPECT_EQ(letters->getSpriteFrame(),
              h.director().getSpriteFrameCache().getSpriteFrameByName("letters_dim.png"));
    EXPECT_FLOAT_EQ(logo->getBone("letters")->getPositionY(), -70);  // stepped

    h.advance(5.f);
    EXPECT_TRUE(logo->isComplete());
    // Time stops at the animation's length: 5.25 seconds have passed, yet it reads 1.
    EXPECT_FLOAT_EQ(logo->getTime(), 1);
    EXPECT_FLOAT_EQ(badge->getScaleX(), 1);
    EXPECT_EQ(logo->getDisplay("badge")->getOpacity(), 255);
    EXPECT_EQ(letters->getSpriteFrame(),
              h.director().getSpriteFrameCache().getSpriteFrameByName("letters.png"));
    EXPECT_FLOAT_EQ(logo->getBone("letters")->getPositionY(), -60);

    // Drawn centred on the armature's origin, letters above the badge.
    renderer.beginFrame();
    h.director().drawScene();
    ASSERT_EQ(renderer.quads.size(), 2u);
    EXPECT_EQ(renderer.quads[0].source, Rect(0, 0, 120, 120));
    // Half of the 120 by 120 source is (60, 60), which the quad's transform must carry to the
    // armature's position.
    Vec2 badgeCentre = renderer.quads[0].transform.apply({60, 60});
    EXPECT_NEAR(badgeCentre.x, 512, 1e-3);
    EXPECT_NEAR(badgeCentre.y, 152, 1e-3);
    Vec2 lettersCentre = renderer.quads[1].transform.apply({65, 20});
    // The armature's 152 plus the letters bone's final -60 gives 92.
    EXPECT_NEAR(lettersCentre.y, 92, 1e-3);
}

TEST_F(ArmatureTest, LoopingWrapsAndUnknownAnimationsChangeNothing) {
    ASSERT_TRUE(registerLogo());
    auto logo = Armature::create("logo");
    ASSERT_TRUE(logo->play("spin", true));
    // One 2.5 second step outside the scene, so wrapping has to work within a single update.
    logo->update(2.5f);
    EXPECT_NEAR(logo->getBone("badge")->getRotation(), 90, 1e-3);
    EXPECT_FALSE(logo->isComplete());
    EXPECT_FALSE(logo->play("vanish"));
    EXPECT_FALSE(logo->playWithIndex(2));
    EXPECT_EQ(logo->getCurrentAnimation()->name, "spin");
}

TEST_F(ArmatureTest, BrokenDescriptionsRegisterNothingAndUnknownNamesShowNothing) {
    auto dir = std::filesystem::temp_directory_path() / ("pupcare-armature-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // JSON text paired with a fragment the log line must contain. Empty text means that no file is
    // written. In the third case b names a as its parent before a is listed, so the order of bones
    // matters.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is missing"},
        {R"({"bones":[{"name":"a"})", "is not valid JSON"},
        {R"({"bones":[{"name":"b","parent":"a"},{"name":"a"}]})", "unknown parent \"a\""},
        {R"({"bones":[{"name":"a"}],"animations":[{"name":"x","bones":{"z":[]}}]})",
         "keys missing bone \"z\""},
        {R"({"bones":[{"name":"a"}],"animations":[{"name":"x","bones":{"a":[{"time":1},{"time":0}]}}]})",
         "out of time order"},
        {R"({"bones":[{"name":"a","opacity":300}]})", "opacity outside 0 to 255"},
        // Numbers beyond a double, and beyond an int where an int is made of them.
        {R"({"bones":[{"name":"a","x":1e400}]})", "is not valid JSON"},
        {R"({"bones":[{"name":"a","z":1e20}]})", "\"z\" that is not a whole number"},
        {R"({"bones":[{"name":"a","z":-3.5}]})", "\"z\" that is not a whole number"},
        {R"({"bones":[{"name":"a","rotation":1e300}]})", "not a finite number"},
    };
    int n = 0;
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(fault);
        std::string file = (dir / ("broken" + std::to_string(n++) + ".ExportJson")).string();
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the file is loaded.
        if (!text.empty()) std::ofstream(file) << text;
        size_t before = h.logLines().size();
        EXPECT_FALSE(h.director().getArmatureDataManager().addArmatureFileInfo(kLogo + ".png",
                                                                               kLogo + ".plist", file));
        ASSERT_EQ(h.logLines().size(), before + 1);
        EXPECT_NE(h.logLines().back().find(file), std::string::npos);
        EXPECT_NE(h.logLines().back().find(fault), std::string::npos) << h.logLines().back();
        // n has already moved on: broken0.ExportJson is named while n is 0 and looked up as n - 1
        // once n is 1.
        EXPECT_FALSE(h.director().getArmatureDataManager().getArmatureData("broken" + std::to_string(n - 1)));
    }
    std::filesystem::remove_all(dir);

    // An unknown name still gives an object, so the caller has to ask isValid; it has no children
    // and refuses to play.
    auto nothing = Armature::create("tallowfoxLogo");
    EXPECT_TRUE(h.logged("armature \"tallowfoxLogo\" is not registered"));
    EXPECT_FALSE(nothing->isValid());
    EXPECT_FALSE(nothing->playWithIndex(0));
    EXPECT_EQ(nothing->getChildrenCount(), 0u);
}
