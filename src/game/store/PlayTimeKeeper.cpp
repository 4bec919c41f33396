#include "game/store/PlayTimeKeeper.h"

#include <string_view>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "game/store/ParentEntity.h"
#include "game/text/LanguageDict.h"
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
    s_noted = false;
    schedule([this](float elapsed) { count(elapsed); }, kTick);
    // Every frame, so that a care game over in a moment is seen too.
    schedule([](float) { noteTopScreen(); });
}

bool PlayTimeKeeper::isChildsTime() {
    engine::Node* top = topScreen();
    if (!s_foreground || s_up || !top) return false;
    for (std::string_view name : kUncounted)
        if (top->getName() == name) return false;
    return true;
}

void PlayTimeKeeper::noteTopScreen() {
    if (!isChildsTime()) return;
    const std::string& name = topScreen()->getName();
    if (LanguageDict::playedName(name).empty()) return;
    s_noted = ParentEntity::instance().playLog.note(ParentEntity::today(), name) || s_noted;
}

void PlayTimeKeeper::count(float elapsed) {
    auto& parent = ParentEntity::instance();
    if (isChildsTime()) {
        const std::string today = ParentEntity::today();
        parent.playLog.add(today, elapsed);
        s_unsaved += elapsed;
        bool reached = false;
        if (parent.playTimeLimit != 0) {
            parent.addPlayed(today, elapsed);
            reached = parent.playedSeconds >= parent.playTimeLimit * double(secondsPerMinute);
        }
        if (reached || s_unsaved >= kSaveEvery) save();
        if (reached) {
            engine::Log::line("PlayTimeKeeper: play time is up");
            s_up = true;
        }
    }
    if (s_up && isBetweenGames()) screenMakers().bedtime();
}

void PlayTimeKeeper::save() {
    auto& parent = ParentEntity::instance();
    if (parent.playTimeLimit != 0) parent.savePlayed();
    parent.savePlayLog();
    s_unsaved = 0;
    s_noted = false;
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
    if (!foreground && (s_unsaved > 0 || s_noted)) save();
}

}  // namespace game
