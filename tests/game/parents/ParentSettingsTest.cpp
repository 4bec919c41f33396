// The parents' controls end to end: what a parent sets behind the gate holds at the next launch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "game/ParentGate.h"
#include "game/ScreenNodes.h"
#include "game/native/GlobalV.h"
#include "game/parents/ParentControlLayer.h"
#include "game/parents/ParentSettingsNode.h"
#include "game/screens/MainLayer.h"
#include "game/text/LanguageDict.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"

using game::ParentControlLayer;
using game::UILayerManager;

namespace {

// A data folder that outlives the harnesses of the launches sharing it.
struct SharedFolder {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("pupcare-parents-" + std::to_string(getpid()) + "-" +
                         testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .string() +
                       "/";
    SharedFolder() { std::filesystem::create_directories(path); }
    ~SharedFolder() { std::filesystem::remove_all(path); }
};

// One launch on `folder` in the system language `language`, to the home screen.
bool launch(test::GameHarness& h, const SharedFolder& folder, const char* language = "3") {
    h.settings().dataDir = folder.path;
    h.native().setAnswer("getLanguage", language);
    if (!h.boot()) return false;
    h.advance(test::kPastTheLaunch);
    return true;
}

// The parents' button held, the asked strokes: the parents' area.
ParentControlLayer* throughTheGate(test::GameHarness& h) {
    h.advance(test::kEntrySeconds);
    test::holdDoor(h, {69, 699});
    h.advance(0.6f);
    game::ParentalGate* gate = game::ParentalGate::showing();
    if (!gate) return nullptr;
    test::answer(h, *gate);
    h.frame();
    return dynamic_cast<ParentControlLayer*>(UILayerManager::instance().getRecentLayer());
}

// A tap on a control; the screen is rebuilt at the next frame.
ParentControlLayer* tapAndRebuild(test::GameHarness& h, engine::MenuItem* control) {
    test::tapCentre(h, control);
    h.frame();
    h.frame();
    return dynamic_cast<ParentControlLayer*>(UILayerManager::instance().getRecentLayer());
}

// Whether the picture is shown anywhere under `node`.
bool showsPicture(engine::Node* node, const std::string& file) {
    if (test::pictureOf(node, file)) return true;
    for (auto& child : node->getChildren())
        if (showsPicture(child.get(), file)) return true;
    return false;
}

bool showsOff(engine::MenuItem* control) {
    return control->getChildByName("off")->isVisible();
}

int settingsAudioCalls(test::GameHarness& h, const std::string& what) {
    int n = 0;
    for (const auto& call : h.backend().audio().calls()) n += call.what == what;
    return n;
}

}  // namespace

TEST(ParentSettings, SwitchedOffSoundStaysOffAtTheNextLaunch) {
    SharedFolder folder;
    {
        test::GameHarness h;
        ASSERT_TRUE(launch(h, folder));
        ParentControlLayer* area = throughTheGate(h);
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(showsOff(area->getSettings()->musicSwitch));
        h.backend().audio().clearCalls();
        area = tapAndRebuild(h, area->getSettings()->musicSwitch);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(settingsAudioCalls(h, "stopMusic"), 1);
        EXPECT_TRUE(showsOff(area->getSettings()->musicSwitch));
        area = tapAndRebuild(h, area->getSettings()->effectSwitch);
        EXPECT_EQ(settingsAudioCalls(h, "stopAllEffects"), 1);
        EXPECT_TRUE(showsOff(area->getSettings()->effectSwitch));
        // Music on again plays at once; off again for the next launch.
        h.backend().audio().clearCalls();
        area = tapAndRebuild(h, area->getSettings()->musicSwitch);
        EXPECT_EQ(settingsAudioCalls(h, "playMusic"), 1);
        area = tapAndRebuild(h, area->getSettings()->musicSwitch);
    }
    test::GameHarness h;
    ASSERT_TRUE(launch(h, folder));
    EXPECT_FALSE(game::SoundManager::instance().isMusicOpen);
    EXPECT_FALSE(game::SoundManager::instance().isEffectOpen);
    ParentControlLayer* area = throughTheGate(h);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(showsOff(area->getSettings()->musicSwitch));
    EXPECT_TRUE(showsOff(area->getSettings()->effectSwitch));
    // Neither the logo's sound, the home music nor a click was started on the way.
    EXPECT_EQ(settingsAudioCalls(h, "playMusic"), 0);
    EXPECT_EQ(settingsAudioCalls(h, "playEffect"), 0);
}

TEST(ParentSettings, TheChosenLanguageRebuildsTheAreaAndBeatsTheSystemAtTheNextLaunchButNotTheSetting) {
    SharedFolder folder;
    const std::string twTitle = "images/layer/ParentControl/tw_/about.png";
    const std::string twParents = "images/layer/MainLayer/tw_/parentRect.png";
    {
        test::GameHarness h;
        ASSERT_TRUE(launch(h, folder, "3"));
        ParentControlLayer* area = throughTheGate(h);
        ASSERT_NE(area, nullptr);
        auto* chosen =
            dynamic_cast<engine::Label*>(area->getSettings()->languageChoices[1]->getChildren().back().get());
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->getString(), "繁體中文");
        area = tapAndRebuild(h, area->getSettings()->languageChoices[1]);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(game::GlobalV.language, "2");
        EXPECT_NE(test::pictureOf(area->getTop(), twTitle), nullptr);
        EXPECT_EQ(game::LanguageDict::ParentTexts.music, "音樂");
        EXPECT_EQ(game::LanguageDict::gatePrompt({1, 1, 1, 1}),
                  "為了證明你是大人：\n請用一根手指先向上滑，再向上滑，\n然後向上滑，最後向上滑。");
        // Leaving builds the home screen in it too.
        area->backFunc();
        area->onAdmobActivityNoReady();
        auto* home = dynamic_cast<game::MainLayer*>(UILayerManager::instance().getRecentLayer());
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(showsPicture(home, twParents));
    }
    {
        test::GameHarness h;
        ASSERT_TRUE(launch(h, folder, "3"));
        EXPECT_EQ(game::GlobalV.language, "2");
        auto* home = dynamic_cast<game::MainLayer*>(UILayerManager::instance().getRecentLayer());
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(showsPicture(home, twParents));
    }
    test::GameHarness h;
    h.settings().language = "1";
    ASSERT_TRUE(launch(h, folder, "1"));
    EXPECT_EQ(game::GlobalV.language, "1");
    EXPECT_EQ(game::LanguageDict::ParentTexts.music, "音乐");
}

TEST(ParentSettings, ContactLinesAndTheSocialButtonNeverOverlapInAnyLanguage) {
    const std::vector<std::string> many = {"Web: pupcare.example", "Microblog: pupcare",
                                           "E-mail: hello@pupcare.example", "E-mail: help@pupcare.example",
                                           "Tel: 000"};
    for (const char* language : {"1", "2", "3"}) {
        SCOPED_TRACE(language);
        test::GameHarness h;
        h.settings().contactLines = many;
        h.settings().socialUrl = "https://social.example/pupcare";
        h.settings().promoUrl = "http://127.0.0.1:9";
        SharedFolder folder;
        ASSERT_TRUE(launch(h, folder, language));
        ParentControlLayer* area = throughTheGate(h);
        ASSERT_NE(area, nullptr);
        engine::MenuItem* social = area->getFaceBookButton();
        ASSERT_EQ(social != nullptr, std::string(language) != "1");
        // Every text of the left column clears the right column, the social button among it.
        const float rightColumn = area->getSettings()->getBoundingBox().minX();
        for (auto& child : area->getMid()->getChildren())
            if (auto* text = dynamic_cast<engine::Label*>(child.get())) {
                EXPECT_LT(text->getBoundingBox().maxX(), rightColumn) << text->getString();
                EXPECT_GT(text->getBoundingBox().minY(), 0) << text->getString();
                if (social) {
                    EXPECT_LT(text->getBoundingBox().maxX(), social->getBoundingBox().minX());
                }
            }
    }
}
