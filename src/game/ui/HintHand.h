#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/nodes/Sprite.h"

namespace game {

class BaseScreenLayer;

// What the child can do next, in window points.
struct HintGesture {
    enum class Kind { TAP, DRAG, RUB };
    Kind kind = Kind::TAP;
    engine::Vec2 from;  // where the finger goes down
    engine::Vec2 to;    // where a drag ends; a tap and a rub stay at `from`
    std::string what;   // what it is about, for the log line ("play", "food")
};

// A drawn pointing hand that shows a child who has stopped what to do next: 4 s after the last touch
// (a finger going down or moving) it plays the gesture its screen names, again every 8 s while nothing
// happens, and goes at the first touch. It never takes a touch, and waits while its screen is not
// on top, a popup or the touch mask is presented, or it is bedtime. Each showing logs
// "hint: SCREEN KIND WHAT".
class HintHand : public engine::Sprite {
  public:
    // The screen's next gesture, asked each time the hand is due; none: nothing shows this time.
    using Finder = std::function<std::optional<HintGesture>()>;

    static constexpr float kFirstSeconds = 4;
    static constexpr float kRepeatSeconds = 8;

    // Puts a hand on `screen`, above everything on it.
    static HintHand* addTo(BaseScreenLayer& screen, Finder finder);
    HintHand(BaseScreenLayer& screen, Finder finder);

    // Plays `gesture` now, whatever the idle time, as an answer to a tap that asks for one.
    void showNow(const HintGesture& gesture);

  private:
    void update(float dt);
    bool mayShow() const;
    void play(const HintGesture& gesture);

    BaseScreenLayer* m_screen;
    Finder m_finder;
    unsigned long long m_seenActivity = 0;
    float m_idle = 0;
    float m_dueAt = kFirstSeconds;
};

}  // namespace game
