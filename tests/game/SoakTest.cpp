// A replayable stream of random input through the whole game: after every step the game's own
// bookkeeping must still hold. The input comes from the soak's own generator with a fixed seed per case,
// and the game's generator is seeded from it after each boot, so a failing case replays step for step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/care/CareGameLayer.h"
#include "game/care/GameListNode.h"
#include "game/dog/BowlNode.h"
#include "game/dog/GameKeyDomain.h"
#include "game/dog/PetNode.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/rooms/RoomArea.h"
#include "game/screens/ChooseLayer.h"
#include "game/screens/MainLayer.h"
#include "game/screens/PromoteLayerPop.h"
#include "game/ui/ExitDialog.h"
#include "game/ui/GameIcon.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/SchedulerManager.h"
#include "game/ui/TouchLayer.h"
#include "game/ui/UILayerManager.h"
#include "platform/desktop/DesktopPlatform.h"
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
    // Of virtual time; up to 1/15 s, the longest frame the window's loop gives a slow device.
    float frame;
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

enum class Step {
    Tap,
    Hold,
    Drag,
    Swipe,
    Cancel,
    Back,
    Background,
    Native,
    Wait,
    Relaunch,
    // What a child aims at; where there is none of it, a tap on something that takes touches.
    CareIcon,  // takes a care-game icon out of the list and carries it to the dog, the bowl or anywhere
    Pet,       // holds or strokes the dog
    Navigate,  // the way on from the screen on top, as the navigation list in a room
    GoBack,    // the go-back button of a throw game
};
// How often each step is drawn, in Step order.
constexpr double kWeights[] = {25, 8, 8, 6, 3, 10, 3, 6, 8, 1, 45, 10, 16, 12};

// What the whole soak must have reached, by the names of the layers on top of the screen stack.
constexpr const char* kMustReachScreens[] = {"ChooseLayer", "ParlourRoomArea", "BathRoomArea", "YardRoomArea",
                                             "UIProgresser"};
// Every care game, by its key and the name of its layer.
constexpr std::pair<const char*, const char*> kCareGames[] = {
    {"food", "FoodGame"},     {"milk", "MilkGame"}, {"biscuit", "BiscuitGame"}, {"water", "WaterGame"},
    {"paper", "RagGame"},     {"soap", "SoapGame"}, {"brush", "BrushGame"},     {"shower", "ShowerGame"},
    {"blower", "BlowerGame"}, {"ball", "BallGame"}, {"frisbee", "FrisbeeGame"}, {"palm", "PalmGame"},
    {"tease", "TeaseGame"},
};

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

void collectNodes(const Node* node, std::set<const Node*>& out) {
    out.insert(node);
    for (const auto& child : node->getChildren()) collectNodes(child, out);
}

// Visible with all its ancestors.
bool shown(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The care games on the screen stack, bottom first.
std::vector<game::CareGameLayer*> careGames() {
    std::vector<game::CareGameLayer*> games;
    for (const auto& layer : game::UILayerManager::instance().getLayerList())
        if (auto* g = dynamic_cast<game::CareGameLayer*>(layer.get())) games.push_back(g);
    return games;
}

std::vector<game::AreaLayer*> rooms() {
    std::vector<game::AreaLayer*> out;
    for (const auto& layer : game::UILayerManager::instance().getLayerList())
        if (auto* room = dynamic_cast<game::AreaLayer*>(layer.get())) out.push_back(room);
    return out;
}

// The navigation list of the screen on top of the stack, if it has one.
game::FuncListNode* topNavigation() {
    Node* top = game::UILayerManager::instance().getRecentLayer();
    if (auto* room = dynamic_cast<game::AreaLayer*>(top)) return room->mFuncListNode;
    if (auto* choose = dynamic_cast<game::ChooseLayer*>(top)) return choose->mFuncListNode;
    return nullptr;
}

// The room a navigation button leads to, by its picture; null for the other buttons.
const char* roomOf(engine::Menu* button) {
    static constexpr std::pair<const char*, const char*> kRoomButtons[] = {
        {"btn_funclist_parlourroom.png", "ParlourRoomArea"},
        {"btn_funclist_bathroom.png", "BathRoomArea"},
        {"btn_funclist_yardroom.png", "YardRoomArea"},
    };
    auto* item = dynamic_cast<engine::MenuItemSprite*>(button->getChildren()[0].get());
    auto* picture = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
    if (!picture) return nullptr;
    const auto& textures = engine::Director::getInstance().getTextureCache();
    for (const auto& [file, room] : kRoomButtons)
        if (picture->getTexture() ==
            textures.getTextureForKey("images/layer/gameLayer/BtnList/" + std::string(file)))
            return room;
    return nullptr;
}

// A list that no move is sliding any more stands where its screen laid it out.
bool slidAway(const Node* list, Vec2 home) {
    return list->getNumberOfRunningActions() == 0 &&
           (std::abs(list->getPositionX() - home.x) > 0.5f || std::abs(list->getPositionY() - home.y) > 0.5f);
}

game::ExitDialog* exitConfirmation() {
    for (auto& p : game::PopWinUiManager::Dialog_PermissionHigh)
        if (auto* exit = dynamic_cast<game::ExitDialog*>(p.get())) return exit;
    return nullptr;
}

std::string describe(Vec2 p) {
    std::ostringstream s;
    s << int(p.x) << ' ' << int(p.y);
    return s.str();
}

class Soak {
  public:
    // `reachedBefore`: what earlier cases reached, which this one aims at less.
    Soak(const SoakCase& c, const std::set<std::string>& reachedBefore)
        : case_(c), rng_(c.seed), reachedBefore_(reachedBefore) {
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
    // Touches (down, each move, up, cancel), back keys, trips to the background and back, native reports.
    long events() const { return events_; }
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
        fingerDown_ = false;
        history_.push_back("launch");
        if (!h().boot()) failure_ = "the game did not boot";
        engine::Random::seed(case_.seed * 1000 + std::uint32_t(launches_));
    }

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Frames while the game runs; time counts as spent past the launch once the launch screen is gone.
    void wait(float seconds) {
        auto& d = engine::Director::getInstance();
        for (int i = 0, n = std::max(1, int(seconds / case_.frame)); i < n && !d.isEnded(); ++i) {
            d.tick(case_.frame);
            checkRooms();
            total_ += case_.frame;
            if (Node* top = game::UILayerManager::instance().getRecentLayer()) {
                seen_.insert(top->getName());
                if (top->getName() != "LaunchLayer") pastLaunch_ += case_.frame;
            }
            if (exitConfirmation()) seen_.insert("exit confirmation");
            if (native_->overlays().isInterstitialShowing()) seen_.insert("interstitial");
        }
    }

    Vec2 anyPoint() { return {uniform(0, case_.window.width), uniform(0, case_.window.height)}; }
    Vec2 pointIn(const Rect& box) {
        return {uniform(box.origin.x, box.origin.x + box.size.width),
                uniform(box.origin.y, box.origin.y + box.size.height)};
    }
    template <class T>
    T* pick(const std::vector<T*>& from) {
        return from.empty() ? nullptr : from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng_)];
    }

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
                    p = pointIn(
                        targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng_)].box);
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

    void down(float x, float y) {
        h().touchDown(x, y);
        ++events_;
        fingerDown_ = true;
    }
    void up(float x, float y) {
        h().touchUp(x, y);
        ++events_;
        fingerDown_ = false;
        liftedAt_ = total_;
    }
    void cancel() {
        h().touchCancel();
        ++events_;
        fingerDown_ = false;
        liftedAt_ = total_;
    }

    void move(Vec2 from, Vec2 to, float seconds) {
        const int steps = std::max(1, int(seconds / case_.frame));
        for (int i = 1; i <= steps; ++i) {
            wait(case_.frame);
            float t = float(i) / float(steps);
            h().touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            ++events_;
        }
    }

    void tap(Vec2 p) {
        history_.push_back("tap " + describe(p));
        down(p.x, p.y);
        wait(uniform(0.02f, 0.2f));
        up(p.x, p.y);
    }

    // Down on an icon of the top room's list, a slow carry to the dog, the bowl or anywhere, a while
    // there (rubbing, for a tool), and a release; now and then the system cancels the touch instead.
    bool carryIcon() {
        auto* room = dynamic_cast<game::AreaLayer*>(game::UILayerManager::instance().getRecentLayer());
        if (!room) return false;
        // Mostly a game not played yet; once the room has none, half of the time the way on instead.
        std::vector<game::GameIcon*> icons, fresh;
        for (game::GameIcon* icon : room->mGameListNode->gameNodeList)
            if (shown(icon)) (gameReached(icon->gameType) ? icons : fresh).push_back(icon);
        if (!icons.empty() && fresh.empty() && chance(0.5)) return false;
        game::GameIcon* icon = pick(!fresh.empty() && chance(0.8) ? fresh : icons);
        if (!icon) icon = pick(fresh);
        if (!icon) return false;
        std::vector<Node*> targets{room->areaNode->petNode};
        if (room->areaNode->bowlNode) targets.push_back(room->areaNode->bowlNode);
        // The big icon keeps its offset from the finger: aim its centre at the target.
        Rect iconBox = worldBox(icon);
        Vec2 from = pointIn(iconBox);
        Vec2 to = anyPoint();
        if (chance(0.85)) {
            Vec2 aim = pointIn(worldBox(pick(targets)));
            to = {aim.x + from.x - (iconBox.origin.x + iconBox.size.width / 2),
                  aim.y + from.y - (iconBox.origin.y + iconBox.size.height / 2)};
        }
        float seconds = uniform(0.3f, 2), stay = chance(0.5) ? uniform(0.1f, 3) : 0;
        const bool cancelled = chance(0.1);
        history_.push_back("carry " + icon->gameType + " " + describe(from) + " " + describe(to) + " " +
                           std::to_string(seconds) + " " + std::to_string(stay) +
                           (cancelled ? " cancel" : ""));
        down(from.x, from.y);
        move(from, to, seconds);
        Vec2 at = to;
        for (float left = stay; left > 0; left -= 0.4f) {
            Vec2 next{to.x + uniform(-30, 30), to.y + uniform(-30, 30)};
            move(at, next, 0.4f);
            at = next;
        }
        if (cancelled)
            cancel();
        else
            up(at.x, at.y);
        return true;
    }

    // A hold on the dog or strokes across it.
    bool touchPet() {
        auto* room = dynamic_cast<game::AreaLayer*>(game::UILayerManager::instance().getRecentLayer());
        if (!room) return false;
        Rect box = worldBox(room->areaNode->petNode);
        Vec2 at = pointIn(box);
        const int strokes = chance(0.5) ? 0 : std::uniform_int_distribution<int>(1, 6)(rng_);
        float seconds = uniform(0.3f, 3);
        history_.push_back("pet " + describe(at) + " " + std::to_string(strokes) + " strokes " +
                           std::to_string(seconds));
        down(at.x, at.y);
        if (strokes == 0) move(at, at, seconds);
        for (int i = 0; i < strokes; ++i) {
            Vec2 next = pointIn(box);
            move(at, next, seconds / float(strokes));
            at = next;
        }
        up(at.x, at.y);
        return true;
    }

    // The way on from what is on top: the exit confirmation's cancel, the promotion page's close
    // button, home's start button, the choose screen's touch area, or a screen's navigation list.
    bool navigate() {
        if (auto* exit = exitConfirmation(); exit && exit->menu->getChildren().size() == 2) {
            history_.push_back("stay");
            tap(pointIn(worldBox(exit->menu->getChildren()[1])));
            return true;
        }
        Node* top = game::UILayerManager::instance().getRecentLayer();
        if (auto* promotion = dynamic_cast<game::PromoteLayerPop*>(top)) {
            history_.push_back("close the promotion");
            tap(pointIn(worldBox(promotion->getCloseButton())));
            return true;
        }
        if (auto* home = dynamic_cast<game::MainLayer*>(top)) {
            for (const auto& child : home->getMid()->getChildren())
                if (auto* start = dynamic_cast<engine::Menu*>(child.get()); start && shown(start)) {
                    history_.push_back("start");
                    tap(pointIn(worldBox(start->getChildren()[0])));
                    return true;
                }
            return false;
        }
        auto* choose = dynamic_cast<game::ChooseLayer*>(top);
        if (choose && chance(0.5)) {
            history_.push_back("into the parlour");
            tap(pointIn(worldBox(choose->pLayerColor)));
            return true;
        }
        return useNavigation();
    }

    // The settings button, then one of the buttons it unfolds.
    bool useNavigation() {
        game::FuncListNode* list = topNavigation();
        if (!list || !shown(list->setBtnList.closeBtn)) return false;
        history_.push_back("navigate");
        tap(pointIn(worldBox(list->setBtnList.closeBtn->getChildren()[0])));
        wait(0.5f);
        // Mostly a room with games not played yet.
        std::vector<engine::Menu*> buttons, fresh;
        for (engine::Menu* button : list->btnList)
            if (button && shown(button)) {
                buttons.push_back(button);
                if (const char* room = roomOf(button); room && roomUnplayed(room)) fresh.push_back(button);
            }
        engine::Menu* button = pick(!fresh.empty() && chance(0.8) ? fresh : buttons);
        if (button) tap(pointIn(worldBox(button->getChildren()[0])));
        return true;
    }

    bool goBack() {
        for (game::CareGameLayer* g : careGames())
            if (g->mBtn_goback && shown(g->mBtn_goback)) {
                history_.push_back("go back");
                tap(pointIn(worldBox(g->mBtn_goback->getChildren()[0])));
                return true;
            }
        return false;
    }

    void step() {
        std::discrete_distribution<int> kinds(std::begin(kWeights), std::end(kWeights));
        Step kind = Step(kinds(rng_));
        // Each Android case is to see the exit confirmation: until it has, the back key comes oftener.
        if (std::string(case_.platform) == "android" && !seen_.count("exit confirmation") && chance(0.1))
            kind = Step::Back;
        switch (kind) {
            case Step::CareIcon:
                if (!carryIcon() && !navigate()) tap(aimedPoint());
                break;
            case Step::Pet:
                if (!touchPet()) tap(aimedPoint());
                break;
            case Step::Navigate:
                if (!navigate()) tap(aimedPoint());
                break;
            case Step::GoBack:
                if (!goBack()) tap(aimedPoint());
                break;
            case Step::Tap:
                tap(aimedPoint());
                break;
            case Step::Hold: {
                Vec2 p = aimedPoint();
                float seconds = uniform(0.3f, 3);
                history_.push_back("hold " + describe(p) + " " + std::to_string(seconds));
                down(p.x, p.y);
                move(p, {p.x + uniform(-4, 4), p.y + uniform(-4, 4)}, seconds);
                up(p.x, p.y);
                break;
            }
            case Step::Drag: {
                Vec2 from = aimedPoint(), to = aimedPoint();
                float seconds = uniform(0.1f, 1.5f);
                history_.push_back("drag " + describe(from) + " " + describe(to) + " " +
                                   std::to_string(seconds));
                down(from.x, from.y);
                move(from, to, seconds);
                up(to.x, to.y);
                break;
            }
            case Step::Swipe: {
                // A short stroke in a random direction, as a swipe gesture asks for.
                Vec2 from = aimedPoint();
                float angle = uniform(0, 6.2832f), length = uniform(80, 500);
                Vec2 to{from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
                history_.push_back("swipe " + describe(from) + " " + describe(to));
                down(from.x, from.y);
                move(from, to, uniform(0.1f, 0.4f));
                up(to.x, to.y);
                break;
            }
            case Step::Cancel: {
                Vec2 from = aimedPoint(), to = anyPoint();
                history_.push_back("cancel " + describe(from) + " " + describe(to));
                down(from.x, from.y);
                move(from, to, uniform(0.05f, 0.5f));
                cancel();
                break;
            }
            case Step::Back:
                history_.push_back("back");
                h().back();
                ++events_;
                break;
            case Step::Background: {
                float away = uniform(0.1f, 3);
                history_.push_back("background " + std::to_string(away));
                h().background();
                ++events_;
                wait(away);
                h().foreground();
                ++events_;
                break;
            }
            case Step::Native: {
                const char* report = kNativeReports[std::uniform_int_distribution<size_t>(
                    0, std::size(kNativeReports) - 1)(rng_)];
                history_.push_back(std::string("native ") + report);
                h().nativeReport(report);
                ++events_;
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
        checkIcons();
        checkTimers();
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

    // Cheap enough for every frame, so that a state that lasts only a few frames is seen too.
    void checkRooms() {
        std::vector<game::CareGameLayer*> games = careGames();
        if (games.size() > 1) fail(std::to_string(games.size()) + " care games open");
        for (game::CareGameLayer* g : games)
            if (g->tarLayer->roomPet().isUpdate)
                fail("the dog of the room under " + g->getName() + " may idle");
        for (game::CareGameLayer* g : games) {
            // The blower, the slowest to close, goes 1.5 s after the release.
            if (g->tarObject && !fingerDown_ && total_ - liftedAt_ > 2)
                fail(g->getName() + " is still open 2 s after the finger that holds its tool was lifted");
            if (!shown(dynamic_cast<game::AreaLayer*>(g->tarLayer)->mFuncListNode->setBtnList.closeBtn))
                fail("the navigation list under " + g->getName() + " is not folded");
        }
        int transitions = 0;
        for (const auto& layer : game::UILayerManager::instance().getLayerList())
            transitions += layer->getName() == "UIProgresser";
        if (transitions > 1) fail(std::to_string(transitions) + " transition screens on the stack");
        if (!games.empty()) return;
        for (game::AreaLayer* room : rooms()) {
            if (slidAway(room->mGameListNode, game::GameListNode::screenPosition()))
                fail("the care-game list of " + room->getName() + " is off its place");
            if (slidAway(room->mFuncListNode, game::FuncListNode::screenPosition()))
                fail("the navigation list of " + room->getName() + " is off its place");
        }
    }

    // With no finger down no icon is out: every room's drag layer is empty and its small icons show.
    void checkIcons() {
        if (fingerDown_) return;
        for (game::AreaLayer* room : rooms()) {
            // An icon let go where it opened nothing glides home, its small copy hidden till it lands.
            if (room->mGameListNode->mDragLayer->getChildByName(game::GameNode::kGlidingName)) continue;
            if (!room->mGameListNode->mDragLayer->getChildren().empty())
                fail("a big icon is left out in " + room->getName());
            for (game::GameIcon* icon : room->mGameListNode->gameNodeList)
                if (!icon->isVisible())
                    fail("the " + icon->gameType + " icon of " + room->getName() + " is hidden");
        }
    }

    // Registered timers go with their owners.
    void checkTimers() {
        std::set<const Node*> nodes;
        collectNodes(h().scene(), nodes);
        for (const auto& entry : game::SchedulerManager::instance().getSchedulerList())
            if (!nodes.count(entry.layer)) fail("the timer " + entry.funcName + " outlives its owner");
    }

    bool reached(const std::string& name) const { return seen_.count(name) || reachedBefore_.count(name); }
    // Whether the room, or one of its games, has not been reached yet.
    bool roomUnplayed(const std::string& room) const {
        if (!reached(room)) return true;
        for (const game::GameKeyRow* row : game::gameKeysOf(room))
            if (!gameReached(row->key)) return true;
        return false;
    }
    bool gameReached(const std::string& key) const {
        for (const auto& [k, name] : kCareGames)
            if (key == k) return reached(name);
        return true;
    }

    const SoakCase& case_;
    std::mt19937 rng_;
    const std::set<std::string>& reachedBefore_;
    std::string dataDir_;
    std::optional<test::PromoStub> promo_;
    std::optional<test::GameHarness> harness_;
    std::optional<platform::DesktopPlatform> native_;
    std::vector<std::string> history_;
    std::string failure_;
    size_t logChecked_ = 0;
    bool fingerDown_ = false;
    float liftedAt_ = 0;
    int launches_ = 0;
    int exits_ = 0;
    long events_ = 0;
    float total_ = 0;
    float pastLaunch_ = 0;
    std::set<std::string> seen_;
};

const SoakCase kCases[] = {
    {"DesktopClassic", 11, "", {1024, 768}, "3", true, 80, 1 / 60.f},
    {"DesktopClassic", 12, "", {1024, 768}, "1", false, 80, 1 / 20.f},
    {"AndroidWide", 23, "android", {2048, 768}, "1", false, 80, 1 / 30.f},
    {"AndroidWide", 24, "android", {2048, 768}, "3", true, 80, 1 / 15.f},
    {"DesktopFullHd", 37, "", {1920, 1080}, "2", false, 80, 1 / 30.f},
    {"DesktopFullHd", 38, "", {1920, 1080}, "3", true, 80, 1 / 15.f},
    {"AndroidClassic", 41, "android", {1024, 768}, "3", true, 80, 1 / 60.f},
    {"AndroidClassic", 42, "android", {1024, 768}, "2", false, 80, 1 / 20.f},
};

// One test for all cases, so that what they reach together can be asserted; each failure names its
// case and seed. Each case aims at what the cases before it missed, so the cases replay in order.
TEST(SoakTest, RandomInputKeepsTheGameSoundAndReachesAllOfIt) {
    std::set<std::string> reached;
    long events = 0;
    for (const SoakCase& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(c.seed));
        Soak soak(c, reached);
        std::string failure = soak.run();
        EXPECT_EQ(failure, "");
        std::string seen;
        for (const auto& s : soak.seen()) seen += s + ", ";
        const std::string property = std::string(c.name) + "." + std::to_string(c.seed) + ".";
        RecordProperty(property + "screens", seen);
        RecordProperty(property + "launches", soak.launches());
        RecordProperty(property + "exits", soak.exits());
        RecordProperty(property + "events", int(soak.events()));
        // The run reaches past the launch and mostly stays there, rather than ending and relaunching.
        EXPECT_TRUE(soak.seen().count("MainLayer")) << seen;
        EXPECT_GT(soak.pastLaunch(), 0.6f * soak.total()) << seen;
        if (std::string(c.platform) == "android") {
            EXPECT_TRUE(soak.seen().count("exit confirmation")) << seen;
        }
        reached.insert(soak.seen().begin(), soak.seen().end());
        events += soak.events();
    }
    std::cout << "soak: " << std::size(kCases) << " fixed cases, " << events << " input events" << std::endl;
    for (const char* name : kMustReachScreens)
        EXPECT_TRUE(reached.count(name)) << name << " was never reached";
    for (const auto& [key, name] : kCareGames)
        EXPECT_TRUE(reached.count(name)) << name << " was never reached";
}

// A number from the environment, or `fallback` when the variable is unset or not a number.
double fromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    char* end = nullptr;
    double value = text ? std::strtod(text, &end) : 0;
    return text && end != text && *end == '\0' ? value : fallback;
}

// The soak on demand: PUPCARE_SOAK_ROUNDS more rounds, each with a fresh seed, PUPCARE_SOAK_SCALE
// times as long as a fixed case (default 1). A round is fixed by its seed alone (its seed also picks
// the case it takes its window, platform and frame from), so PUPCARE_SOAK_SEED=N replays the round
// reported as "seed N". Skipped when neither variable is set.
TEST(SoakTest, MoreRoundsWithFreshSeedsOnDemand) {
    const long rounds = long(fromEnvironment("PUPCARE_SOAK_ROUNDS", 0));
    const double replay = fromEnvironment("PUPCARE_SOAK_SEED", -1);
    if (rounds <= 0 && replay < 0) GTEST_SKIP() << "set PUPCARE_SOAK_ROUNDS or PUPCARE_SOAK_SEED";
    const float scale = float(std::max(0.01, fromEnvironment("PUPCARE_SOAK_SCALE", 1)));
    std::random_device fresh;
    long events = 0, failed = 0;
    float seconds = 0;
    // Every round aims at everything, as the first fixed case does.
    const std::set<std::string> reachedBefore;
    for (long round = 0; round < std::max(1L, rounds); ++round) {
        const std::uint32_t seed = replay >= 0 ? std::uint32_t(replay) : fresh();
        SoakCase c = kCases[seed % std::size(kCases)];
        c.seed = seed;
        c.seconds *= scale;
        Soak soak(c, reachedBefore);
        std::string failure = soak.run();
        events += soak.events();
        seconds += soak.total();
        std::cout << "soak round " << round + 1 << ": seed " << seed << ", " << c.name << ", "
                  << soak.events() << " input events, " << (failure.empty() ? "held" : "FAILED") << std::endl;
        if (!failure.empty()) {
            ++failed;
            ADD_FAILURE() << "seed " << seed << " (" << c.name << "): " << failure;
        }
    }
    std::cout << "soak: " << std::max(1L, rounds) << " rounds, " << events << " input events, " << seconds
              << " s of virtual time, " << failed << " failed" << std::endl;
}

}  // namespace
