#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace game {

class BaseScreenLayer;
class PopWinLayer;

// How long the room transition's bar takes to fill.
inline constexpr float TRANSITION_SECONDS_ = 2.5f;

// The screens that the framework, the store and the rooms open without knowing them, since those sit
// above: each is filled in once at start-up by the screens themselves.
struct ScreenMakers {
    std::function<engine::Ptr<BaseScreenLayer>()> home;
    std::function<engine::Ptr<BaseScreenLayer>()> choose;
    // The room transition from the screen kind `from` to `to` (E_AREA_TYPE; with `isPopLayer` the screen
    // below the one being left); both empty make the loading overlay.
    std::function<engine::Ptr<PopWinLayer>(const std::string& from, const std::string& to, bool isPopLayer)>
        transition;
    // Bedtime begins, unless it is showing already.
    std::function<void()> bedtime;
    // Whether bedtime is showing.
    std::function<bool()> isBedtime;
};

ScreenMakers& screenMakers();

}  // namespace game
