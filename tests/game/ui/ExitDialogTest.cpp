/*
 * Opens the exit confirmation on a headless game and checks its layout, its two buttons and the
 * way the back key reaches it. Tests place the dialog either by handing it to the popup manager
 * themselves or by sending a back key to a pushed screen whose back function presents it. They
 * then move time forward, since the panel grows in and shrinks out, and read the outcome from the
 * scene, the manager's high list and the recorded native calls. The language code and the popup
 * list are global state, so each test starts its own harness and those that choose a language
 * restore it afterwards.
 */
#include "game/ui/ExitDialog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/nodes/MenuItem.h"
#include "game/ScreenNodes.h"
#include "game/native/GlobalV.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/GameTools.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "support/GameHarness.h"
#include "support/PngBytes.h"

using game::BaseScreenLayer;
using game::ExitDialog;
using game::PopWinUiManager;
using game::UILayerManager;

namespace {

const std::string kExitDir = "images/layer/PopWinLayer/exitGamePopWin/";

// The popup's pictures, with sizes of their own: as much of a PNG as the headless backend reads. The
// panel is taller than a wide window's height at the width's scale.
void addPictures(test::GameHarness& h) {
    // On a 2048 x 768 window the width's scale is 2, so a panel 560 high would need 1120 units:
    // only a dialog that limits its scale by the height can pass the proportion test.
    const struct {
        const char* name;
        uint32_t w, h;
    } pictures[] = {{"bg.png", 600, 560},          {"button.png", 200, 90}, {"bone.png", 100, 60},
                    {"en_/exitWord.png", 400, 80}, {"en_/ok.png", 120, 50}, {"en_/cancle.png", 120, 50}};
    std::filesystem::path root = std::filesystem::path(h.writablePath()) / "res";
    for (const auto& p : pictures) {
        test::writePng((root / kExitDir / p.name).string(), p.w, p.h);
    }
    // The names the dialog asks for are relative, so the folder above "images" has to be a search
    // path before the dialog is created; otherwise its pictures and their sizes are not found.
    h.director().getFileUtils().addSearchPath(root.string() + "/");
}

// Gives a pointer that the manager's list still owns, or nullptr when no exit dialog is listed.
// Check exitPopups() first, as the callers do, before following it.
ExitDialog* openExitPopup() {
    auto& high = PopWinUiManager::Dialog_PermissionHigh;
    for (auto& p : high)
        if (auto* exit = dynamic_cast<ExitDialog*>(p.get())) return exit;
    return nullptr;
}

// Each comparison adds 0 or 1, so other kinds of popup in the same list are passed over and a
// second exit dialog would show as 2.
int exitPopups() {
    int n = 0;
    for (auto& p : PopWinUiManager::Dialog_PermissionHigh) n += dynamic_cast<ExitDialog*>(p.get()) != nullptr;
    return n;
}

// A main screen of the game: its back function opens the exit confirmation.
engine::Ptr<BaseScreenLayer> mainScreen(const std::string& name) {
    auto screen = engine::make<BaseScreenLayer>(engine::Color4B{255, 0, 0, 0}, "", false, false,
                                                [] { ExitDialog::present(); });
    screen->setName(name);
    return screen;
}

// Sets the language code for one scope. The destructor also runs when a failed ASSERT leaves the
// test early, so the code does not leak into the next test.
struct LanguageGuard {
    explicit LanguageGuard(const std::string& code) : saved(game::GlobalV.language) {
        game::GlobalV.language = code;
    }
    ~LanguageGuard() { game::GlobalV.language = saved; }
    std::string saved;
};

}  // namespace

// Positions are checked as fractions of the panel's own size, so they hold for whatever picture is
// used. For a 600 x 560 panel the question stands at (300, 280) and the buttons at (150, 122) and
// (450, 122).
TEST(ExitDialog, ItsPicturesComeFromTheLanguageFolderAndSitOnThePanel) {
    test::GameHarness h;
    LanguageGuard tw("2");
    addPictures(h);  // in English only: the Chinese ones show placeholders
    auto popup = ExitDialog::create();
    EXPECT_EQ(popup->getType(), game::PopWinDomain_type::PopWinType_warnDialog);
    EXPECT_EQ(popup->getTag(), "exitGame");
    engine::Sprite* panel = popup->popwinBg;
    // Looking the picture up from the parent and getting popwinBg back proves that this member is
    // the sprite showing bg.png, not a node around it.
    EXPECT_EQ(panel, test::pictureOf(panel->getParent(), kExitDir + "bg.png"));
    engine::Size size = panel->getContentSize();
    float w = size.width, hgt = size.height;

    // Code "2" selects the tw_ folder, which has no files here. The lookup goes by the path that
    // was asked for, so it finds the sprite even though a placeholder is drawn.
    engine::Sprite* word = test::pictureOf(panel, kExitDir + "tw_/exitWord.png");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(word->getPosition(), engine::Vec2(w / 2, hgt / 2));
    engine::Sprite* bone = test::pictureOf(panel, kExitDir + "bone.png");
    ASSERT_NE(bone, nullptr);
    EXPECT_FLOAT_EQ(bone->getScale(), 0.75f);
    EXPECT_EQ(bone->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(bone->getPosition(), engine::Vec2(w / 8, 2 * hgt / 3 + 20));

    struct Button {
        const char* label;
        engine::Vec2 centre;
    } buttons[] = {{"tw_/ok.png", {w / 4, hgt / 5 + 10}}, {"tw_/cancle.png", {3 * w / 4, hgt / 5 + 10}}};
    // The order matters beyond this test: the others tap child 0 for OK and child 1 for cancel.
    auto& items = popup->menu->getChildren();
    ASSERT_EQ(items.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        engine::Node* item = items[i];
        EXPECT_EQ(item->getPosition(), buttons[i].centre);
        engine::Sprite* label = test::pictureOf(item, kExitDir + buttons[i].label);
        ASSERT_NE(label, nullptr) << buttons[i].label;
        engine::Size s = item->getContentSize();
        EXPECT_EQ(label->getPosition(), engine::Vec2(s.width / 2, s.height / 2));
    }
}

TEST(ExitDialog, OkAsksTheNativeLayerToEndTheApp) {
    test::GameHarness h;
    LanguageGuard en("3");
    addPictures(h);
    auto popup = ExitDialog::create();
    ASSERT_TRUE(PopWinUiManager::getInstance().popWin(popup));
    // Lets the panel finish growing, because a tap during the growth is dropped.
    h.advance(0.6f);
    test::tapCentre(h, popup->menu->getChildren()[0]);
    auto calls = h.native().callsNamed("exitGame");
    // Stops here if the call is missing or doubled, so that calls[0] below is never read from an
    // empty list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arg, "{}");
    EXPECT_EQ(popup->getParent(), h.scene());  // the native layer ends the app; the popup does nothing more
}

// The first tap comes 0.2 s into the growth, the second at 0.8 s. The shrink it starts is still
// running 0.3 s later and over by 0.6 s.
TEST(ExitDialog, CancelIsIgnoredWhileThePanelGrowsThenShrinksItAway) {
    test::GameHarness h;
    LanguageGuard en("3");
    addPictures(h);
    auto popup = ExitDialog::create();
    PopWinUiManager::getInstance().popWin(popup);
    h.advance(0.2f);
    engine::Node* cancel = popup->menu->getChildren()[1];
    test::tapCentre(h, cancel);
    // As long as a whole shrink may take: had the early tap counted, the popup would be gone by
    // now.
    h.advance(0.6f);
    EXPECT_EQ(popup->getParent(), h.scene());
    test::tapCentre(h, cancel);
    h.advance(0.3f);
    EXPECT_EQ(popup->getParent(), h.scene());  // shrinking
    h.advance(0.3f);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Leaving the scene is not enough. An entry left in this list would still count as an open
    // popup.
    EXPECT_TRUE(PopWinUiManager::Dialog_PermissionHigh.empty());
    EXPECT_FALSE(h.native().wasCalled("exitGame"));
}

// The second key press must neither add a dialog nor close the first, hence both the count and the
// parent are checked after a full animation's wait.
TEST(BackKey, OnAndroidItOpensTheExitConfirmationOnceAndThenDoesNothing) {
    test::GameHarness h;
    // Set before the screen is made and pushed, because without it the screen ends up with no key
    // listener, as the last BackKey test checks.
    game::GameTools::getInstance().setAndroid(true);
    auto& stack = UILayerManager::instance();
    stack.pushLayer(mainScreen("MainLayer"));
    h.back();
    ASSERT_EQ(exitPopups(), 1);
    h.advance(0.6f);
    h.back();
    h.advance(0.6f);
    EXPECT_EQ(exitPopups(), 1);
    EXPECT_EQ(openExitPopup()->getParent(), h.scene());

    // Not even a low popup gets in while it is open.
    auto gate = engine::make<game::PopWinLayer>(
        game::PopWinParams{.type = game::PopWinDomain_type::PopWinType_noticeDialog, .tag = "parentControl"});
    EXPECT_FALSE(PopWinUiManager::getInstance().popWin(gate));
}

// One key press does one thing: the first only closes the gate, and the screen's back function
// gets its turn at the second, once the gate has gone.
TEST(BackKey, WithTheGateOpenItClosesTheGateInstead) {
    test::GameHarness h;
    game::GameTools::getInstance().setAndroid(true);
    auto& stack = UILayerManager::instance();
    stack.pushLayer(mainScreen("ChooseLayer"));
    auto gate = engine::make<game::PopWinLayer>(
        game::PopWinParams{.type = game::PopWinDomain_type::PopWinType_noticeDialog, .tag = "parentControl"});
    PopWinUiManager::getInstance().popWin(gate);
    h.advance(0.6f);
    h.back();
    EXPECT_EQ(exitPopups(), 0);
    EXPECT_EQ(gate->getParent(), h.scene());  // animated: it shrinks first
    h.advance(0.6f);
    EXPECT_EQ(gate->getParent(), nullptr);
    h.back();
    EXPECT_EQ(exitPopups(), 1);
}

TEST(BackKey, EveryScreenWithABackFunctionAsksButOnlyTheVisibleOneActs) {
    test::GameHarness h;
    game::GameTools::getInstance().setAndroid(true);
    auto& stack = UILayerManager::instance();
    // One slot for each screen: the handler copies i but refers to this array, so a press that
    // reached the covered screen would show up in calls[0].
    int calls[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        stack.pushLayer(
            engine::make<BaseScreenLayer>(engine::Color4B{}, "", false, false, [&calls, i] { ++calls[i]; }));
    h.back();
    EXPECT_EQ(calls[0], 0);  // hidden
    EXPECT_EQ(calls[1], 1);
}

// The care game is a PopWinLayer too, but it goes in through pushLayer and not popWin, so it must
// not hold back the exit dialog the way an open gate does.
TEST(BackKey, StackedDialogsDoNotCountAsPopups) {
    test::GameHarness h;
    game::GameTools::getInstance().setAndroid(true);
    auto& stack = UILayerManager::instance();
    stack.pushLayer(mainScreen("AreaLayer"));
    auto careGame = engine::make<game::PopWinLayer>(
        game::PopWinParams{.type = game::PopWinDomain_type::PopWinType_noticeDialog, .opacity = 0});
    stack.pushLayer(careGame);
    h.back();
    ASSERT_EQ(exitPopups(), 1);  // over the care game
    EXPECT_GT(openExitPopup()->getLocalZOrder(), careGame->getLocalZOrder());
}

// The same screen as in the other tests, only without setAndroid(true). Both the cause (no key
// listener) and the effect (no dialog after a key press) are checked.
TEST(BackKey, ElsewhereNoScreenListensForIt) {
    test::GameHarness h;
    auto screen = mainScreen("MainLayer");
    UILayerManager::instance().pushLayer(screen);
    for (auto& l : screen->getEventListeners()) EXPECT_NE(l->getType(), engine::EventListener::Type::Key);
    h.back();
    EXPECT_EQ(exitPopups(), 0);
}

// On every proportion the whole panel shows, centred, with the bone, the question and the two buttons
// on it and apart.
TEST(ExitDialog, ThePanelShowsWholeAndCentredAtEveryProportion) {
    for (const engine::Size window : test::kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        // GameTools keeps the window size it first reads, so every proportion needs a harness of
        // its own.
        test::GameHarness h(window);
        LanguageGuard en("3");
        addPictures(h);
        auto popup = ExitDialog::create();
        ASSERT_TRUE(PopWinUiManager::getInstance().popWin(popup));
        // Measured only once the growth is over; earlier the panel would be smaller than its final
        // size and could pass by mistake.
        h.advance(0.6f);
        const engine::Rect panel = test::onWindow(popup->popwinBg);
        EXPECT_TRUE(test::insideWindow(panel, window)) << panel.minY() << " to " << panel.maxY();
        EXPECT_NEAR(panel.midX(), window.width / 2, 0.5f);
        EXPECT_NEAR(panel.midY(), window.height / 2, 0.5f);
        std::vector<engine::Rect> parts;
        for (const char* picture : {"bone.png", "en_/exitWord.png"})
            parts.push_back(test::onWindow(test::pictureOf(popup->popwinBg, kExitDir + picture)));
        for (auto& item : popup->menu->getChildren()) parts.push_back(test::onWindow(item));
        // The bone, the question and two menu items. A missing button would otherwise just leave
        // fewer pairs to compare.
        ASSERT_EQ(parts.size(), 4u);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i].minX() >= panel.minX() && parts[i].maxX() <= panel.maxX() &&
                        parts[i].minY() >= panel.minY() && parts[i].maxY() <= panel.maxY())
                << i;
            // Starting at i + 1 takes each pair once, six for the four parts, and never compares a
            // part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(test::overlap(parts[i], parts[j])) << i << j;
        }
    }
}
