#include "game/store/PlayTimeKeeper.h"

#include <string_view>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "game/store/ParentEntity.h"
#include "game/ui/BaseScreenLayer.h"
#include "game/ui/ScreenMakers.h"
#include "game/ui/UILayerManager.h"

namespace game {

namespace {

constexpr float kTick = 1;

// Screens where the time is not the child's: the logo, and the grown-ups' own screen.
constexpr std::string_view kUncounted[] = {"LaunchLayer", "ParentControlLayer"};

engine::Node* topScreen() {
    return UILayerManager::instance().getRecentLayer();
}

// Nothing the child is in the middle of: a full screen on top, no care game or transition over it.
bool isBetweenGames() {
    auto* screen = dynamic_cast<BaseScreenLayer*>(topScreen());
    return screen && !screen->isDialogLayer;
}

}  // namespace

void PlayTimeKeeper::onEnter() {
    engine::Node::onEnter();
    // A new run's keeper starts from what the store says; the flags are this run's.
    s_up = false;
    s_foreground = true;
    s_unsaved = 0;
    schedule([this](float elapsed) { count(elapsed); }, kTick);
}

bool PlayTimeKeeper::counts() {
    engine::Node* top = topScreen();
    if (!s_foreground || s_up || !top || ParentEntity::instance().playTimeLimit == 0) return false;
    for (std::string_view name : kUncounted)
        if (top->getName() == name) return false;
    return true;
}

void PlayTimeKeeper::count(float elapsed) {
    auto& parent = ParentEntity::instance();
    if (counts()) {
        parent.addPlayed(ParentEntity::today(), elapsed);
        s_unsaved += elapsed;
        const bool reached = parent.playedSeconds >= parent.playTimeLimit * double(secondsPerMinute);
        if (reached || s_unsaved >= kSaveEvery) {
            parent.savePlayed();
            s_unsaved = 0;
        }
        if (reached) {
            engine::Log::line("PlayTimeKeeper: play time is up");
            s_up = true;
        }
    }
    if (s_up && isBetweenGames()) screenMakers().bedtime();
}

void PlayTimeKeeper::goOn() {
    auto& parent = ParentEntity::instance();
    parent.resetPlayed(ParentEntity::today());
    parent.savePlayed();
    s_up = false;
    s_unsaved = 0;
}

void PlayTimeKeeper::setForeground(bool foreground) {
    s_foreground = foreground;
    // What was counted is kept if the app is never brought back.
    if (!foreground && s_unsaved > 0) {
        ParentEntity::instance().savePlayed();
        s_unsaved = 0;
    }
}

}  // namespace game
