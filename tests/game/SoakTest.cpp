// A replayable stream of random input through the whole game: after every step the game's own
// bookkeeping must still hold. The input comes from the soak's own generator with a fixed seed per case,
// and the game's generator is seeded from it after each boot, so a failing case replays step for step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Scene.h"
#include "game/app/views/popwins/PopWin_exitGameLayer.h"
#include "game/app/views/widgets/TouchLayer.h"
#include "game/packages/base/PopWinUiManager.h"
#include "game/packages/managers/UILayerManager.h"
#include "platform/DesktopPlatform.h"
#include "support/GameHarness.h"
#include "support/PromoStub.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

struct SoakCase {
    const char* name;
    std::uint32_t seed;
    const char* platform;  // "android", or "" for the desktop
    engine::Size window;
    const char* language;
    bool promotion;  // the promotion service answers (the home screen then has its promotion button)
    float seconds;   // of virtual time
};

// Words of log lines that mean something went wrong.
constexpr const char* kFaultWords[] = {"missing", "error",   "cannot",     "unknown",   "refused",
                                       "failed",  "denied",  "unreadable", "not saved", "bad request",
                                       "dropped", "skipped", "not a JSON"};
// Such lines that are expected here, by their start.
constexpr const char* kExpectedLines[] = {
    // The soak sends an empty native report on purpose.
    "callLua error : param = nil",
    // The soak's own reports are echoed, whatever they hold.
    "callLua=",
    // No sound files exist yet: every sound is silence, with its one line.
    "missing sound: ",
    // Offline (no service address) the launch's queries are refused by the tool, and the game goes on.
    "GameTool:getString failed: not an http or https address: ",
};

// What the native layer may report to the game: the messages it understands, and a few it must shrug
// off.
constexpr const char* kNativeReports[] = {
    R"({"fun":"AdmobActivityClosed"})",
    R"({"fun":"AdmobActivityNoReady"})",
    R"({"fun":"openVideo"})",
    R"({"fun":"closeVideo"})",
    R"({"fun":"somethingNew"})",
    R"({"fun":7})",
    R"([1,2])",
    "{",
    "",
};

enum class Step { Tap, Hold, Drag, Swipe, Cancel, Back, Background, Native, Wait, Relaunch };
// How often each step is drawn, in Step order.
constexpr double kWeights[] = {30, 8, 8, 6, 3, 8, 4, 8, 14, 1};

// Where a drawn touch point comes from half of the time: what a child aims at.
struct Target {
    Rect box;
    Node* node;
};

bool inScene(const Node* node) {
    const Node* scene = engine::Director::getInstance().getRunningScene();
    if (!node || !node->isRunning()) return false;
    while (node && node != scene) node = node->getParent();
    return node == scene;
}

Rect worldBox(const Node* node) {
    const engine::Size s = node->getContentSize();
    const Vec2 corners[] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({s.width, 0}),
                            node->convertToWorldSpace({0, s.height}),
                            node->convertToWorldSpace({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool listensForTouches(const Node* node) {
    for (const auto& l : node->getEventListeners())
        if (l->getType() == engine::EventListener::Type::Touch && l->isEnabled()) return true;
    return false;
}

// Visible, enabled menu items and visible nodes with a touch listener of their own that is smaller than
// the window (a full-screen one is hit by any point anyway).
void collectTargets(Node* node, engine::Size window, std::vector<Target>& out) {
    if (!node->isVisible()) return;
    if (auto* menu = dynamic_cast<engine::Menu*>(node); menu && !menu->isEnabled()) return;
    Rect box = worldBox(node);
    const bool small = box.size.width * box.size.height < 0.9f * window.width * window.height;
    auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (box.size.width > 0 && box.size.height > 0 && small &&
        ((item && item->isEnabled()) || listensForTouches(node)))
        out.push_back({box, node});
    for (const auto& child : node->getChildren()) collectTargets(child, window, out);
}

void collectMasks(Node* node, int& count) {
    count += dynamic_cast<game::TouchLayer*>(node) != nullptr;
    for (const auto& child : node->getChildren()) collectMasks(child, count);
}

game::PopWin_exitGameLayer* exitConfirmation() {
    for (auto& p : game::PopWinUiManager::Dialog_PermissionHigh)
        if (auto* exit = dynamic_cast<game::PopWin_exitGameLayer*>(p.get())) return exit;
    return nullptr;
}

std::string describe(Vec2 p) {
    std::ostringstream s;
    s << int(p.x) << ' ' << int(p.y);
    return s.str();
}

class Soak {
  public:
    explicit Soak(const SoakCase& c) : case_(c), rng_(c.seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pupcare-soak-XXXXXX").string();
        if (mkdtemp(pattern.data())) dataDir_ = pattern + "/";
        if (c.promotion) promo_.emplace();
    }
    ~Soak() {
        harness_.reset();
        native_.reset();
        std::error_code ec;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    }

    // Runs the case; "" when every step kept the game sound, else what broke and the steps before.
    std::string run() {
        launch();
        while (total_ < case_.seconds && failure_.empty()) {
            if (engine::Director::getInstance().isEnded()) {
                ++exits_;
                launch();
                continue;
            }
            step();
            check();
        }
        if (failure_.empty()) return "";
        std::ostringstream report;
        report << failure_ << "\nafter " << history_.size() << " steps; the last ones:";
        for (size_t i = history_.size() > 25 ? history_.size() - 25 : 0; i < history_.size(); ++i)
            report << "\n  " << i << ": " << history_[i];
        return report.str();
    }

    int launches() const { return launches_; }
    int exits() const { return exits_; }
    float total() const { return total_; }
    float pastLaunch() const { return pastLaunch_; }
    const std::set<std::string>& seen() const { return seen_; }

  private:
    test::GameHarness& h() { return *harness_; }

    // A fresh start of the app on the same data folder, so the launch count grows as on a device.
    void launch() {
        harness_.reset();  // first: it hands the native layer back
        native_.reset();
        harness_.emplace(case_.window);
        platform::Settings& s = h().settings();
        s.platform = case_.platform;
        s.language = case_.language;
        s.dataDir = dataDir_;
        if (promo_) s.promoUrl = promo_->baseUrl();
        native_.emplace(s, [](const std::string&) {});
        platform::PlatformUtil::setInstance(&*native_);
        ++launches_;
        logChecked_ = 0;
        history_.push_back("launch");
        if (!h().boot()) failure_ = "the game did not boot";
        engine::Random::seed(case_.seed * 1000 + std::uint32_t(launches_));
    }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Frames while the game runs; time counts as spent past the launch once the launch screen is gone.
    void wait(float seconds) {
        auto& d = engine::Director::getInstance();
        for (int i = 0, n = std::max(1, int(seconds / test::EngineHarness::kFrame)); i < n && !d.isEnded();
             ++i) {
            h().frame();
            total_ += test::EngineHarness::kFrame;
            if (Node* top = game::UILayerManager::instance().getRecentLayer()) {
                seen_.insert(top->getName());
                if (top->getName() != "LaunchLayer") pastLaunch_ += test::EngineHarness::kFrame;
            }
            if (exitConfirmation()) seen_.insert("exit confirmation");
            if (native_->overlays().isInterstitialShowing()) seen_.insert("interstitial");
        }
    }

    Vec2 anyPoint() { return {uniform(0, case_.window.width), uniform(0, case_.window.height)}; }

    // Half of the time a point on something that takes touches. The exit confirmation's OK ends the
    // run, so a point on it is drawn again most of the time.
    Vec2 aimedPoint() {
        Vec2 p;
        for (int attempt = 0; attempt < 5; ++attempt) {
            p = anyPoint();
            if (chance(0.5)) {
                std::vector<Target> targets;
                collectTargets(h().scene(), case_.window, targets);
                if (!targets.empty()) {
                    const Target& t =
                        targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)];
                    p = {uniform(t.box.origin.x, t.box.origin.x + t.box.size.width),
                         uniform(t.box.origin.y, t.box.origin.y + t.box.size.height)};
                }
            }
            auto* exit = exitConfirmation();
            bool onOk =
                exit && !exit->menu->getChildren().empty() &&
                static_cast<engine::MenuItem*>(exit->menu->getChildren()[0].get())->containsWorldPoint(p);
            if (!onOk || chance(0.1)) break;
        }
        return p;
    }

    void move(Vec2 from, Vec2 to, float seconds) {
        const int steps = std::max(1, int(seconds / test::EngineHarness::kFrame));
        for (int i = 1; i <= steps; ++i) {
            wait(test::EngineHarness::kFrame);
            float t = float(i) / float(steps);
            h().touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
    }

    void step() {
        std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
        switch (Step(pick(rng_))) {
            case Step::Tap: {
                Vec2 p = aimedPoint();
                history_.push_back("tap " + describe(p));
                h().touchDown(p.x, p.y);
                wait(uniform(0.02f, 0.2f));
                h().touchUp(p.x, p.y);
                break;
            }
            case Step::Hold: {
                Vec2 p = aimedPoint();
                float seconds = uniform(0.3f, 3);
                history_.push_back("hold " + describe(p) + " " + std::to_string(seconds));
                h().touchDown(p.x, p.y);
                move(p, {p.x + uniform(-4, 4), p.y + uniform(-4, 4)}, seconds);
                h().touchUp(p.x, p.y);
                break;
            }
            case Step::Drag: {
                Vec2 from = aimedPoint(), to = aimedPoint();
                float seconds = uniform(0.1f, 1.5f);
                history_.push_back("drag " + describe(from) + " " + describe(to) + " " +
                                   std::to_string(seconds));
                h().touchDown(from.x, from.y);
                move(from, to, seconds);
                h().touchUp(to.x, to.y);
                break;
            }
            case Step::Swipe: {
                // A short stroke in a random direction, as a swipe gesture asks for.
                Vec2 from = aimedPoint();
                float angle = uniform(0, 6.2832f), length = uniform(80, 500);
                Vec2 to{from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
                history_.push_back("swipe " + describe(from) + " " + describe(to));
                h().touchDown(from.x, from.y);
                move(from, to, uniform(0.1f, 0.4f));
                h().touchUp(to.x, to.y);
                break;
            }
            case Step::Cancel: {
                Vec2 from = aimedPoint(), to = anyPoint();
                history_.push_back("cancel " + describe(from) + " " + describe(to));
                h().touchDown(from.x, from.y);
                move(from, to, uniform(0.05f, 0.5f));
                h().touchCancel();
                break;
            }
            case Step::Back:
                history_.push_back("back");
                h().back();
                break;
            case Step::Background: {
                float away = uniform(0.1f, 3);
                history_.push_back("background " + std::to_string(away));
                h().background();
                wait(away);
                h().foreground();
                break;
            }
            case Step::Native: {
                const char* report = kNativeReports[std::uniform_int_distribution<size_t>(
                    0, std::size(kNativeReports) - 1)(rng_)];
                history_.push_back(std::string("native ") + report);
                h().nativeReport(report);
                break;
            }
            case Step::Wait:
                break;
            case Step::Relaunch:
                history_.push_back("relaunch");
                launch();
                return;
        }
        float rest = chance(0.2) ? uniform(1, 6) : uniform(0, 0.5f);
        wait(rest);
    }

    void fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }

    void check() {
        auto& stack = game::UILayerManager::instance();
        auto& d = engine::Director::getInstance();
        int masks = 0;
        collectMasks(h().scene(), masks);
        if (masks > 1) fail(std::to_string(masks) + " touch masks in the scene");
        if (masks == 1 && !inScene(stack.getTouchNode()))
            fail("a touch mask in the scene is not the manager's");
        if (!d.isEnded() && stack.getLayerList().empty()) fail("the screen stack is empty");
        for (const auto& layer : stack.getLayerList())
            if (!inScene(layer)) fail("the stack member " + layer->getName() + " is not in the scene");
        for (Node* target : d.getActionManager().runningTargets())
            if (!inScene(target)) fail("an action runs on a node outside the scene: " + target->getName());
        const auto& lines = h().logLines();
        for (; logChecked_ < lines.size(); ++logChecked_) {
            const std::string& line = lines[logChecked_];
            if (std::any_of(std::begin(kExpectedLines), std::end(kExpectedLines),
                            [&](const char* e) { return line.starts_with(e); }))
                continue;
            for (const char* word : kFaultWords)
                if (line.find(word) != std::string::npos) fail("log: " + line);
        }
    }

    const SoakCase& case_;
    std::mt19937 rng_;
    std::string dataDir_;
    std::optional<test::PromoStub> promo_;
    std::optional<test::GameHarness> harness_;
    std::optional<platform::DesktopPlatform> native_;
    std::vector<std::string> history_;
    std::string failure_;
    size_t logChecked_ = 0;
    int launches_ = 0;
    int exits_ = 0;
    float total_ = 0;
    float pastLaunch_ = 0;
    std::set<std::string> seen_;
};

void PrintTo(const SoakCase& c, std::ostream* out) {
    *out << c.name << " (seed " << c.seed << ")";
}

class SoakTest : public testing::TestWithParam<SoakCase> {};

TEST_P(SoakTest, RandomInputKeepsTheGameSound) {
    const SoakCase& c = GetParam();
    Soak soak(c);
    std::string failure = soak.run();
    ASSERT_EQ(failure, "");

    std::string seen;
    for (const auto& s : soak.seen()) seen += s + ", ";
    RecordProperty("screens", seen);
    RecordProperty("launches", soak.launches());
    RecordProperty("exits", soak.exits());
    // The run reaches past the launch and mostly stays there, rather than ending and relaunching.
    EXPECT_TRUE(soak.seen().count("MainLayer")) << seen;
    EXPECT_GT(soak.pastLaunch(), 0.6f * soak.total()) << seen;
    if (std::string(c.platform) == "android") {
        EXPECT_TRUE(soak.seen().count("exit confirmation")) << seen;
    }
}

const SoakCase kCases[] = {
    {"DesktopClassic", 11, "", {1024, 768}, "3", true, 120},
    {"AndroidWide", 23, "android", {2048, 768}, "1", false, 120},
    {"DesktopFullHd", 37, "", {1920, 1080}, "2", false, 120},
    {"AndroidClassic", 41, "android", {1024, 768}, "3", true, 120},
};

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SoakCase>& info) { return info.param.name; });

}  // namespace
