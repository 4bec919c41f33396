#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
class Sprite;
}

namespace game {

// A door to the parental gate that a tap never opens: a finger must stay on it for a second while a
// ring of dots fills around it (lifting the finger or sliding off empties the ring), and only then is
// `onHeld` run. While the gates are shut after a miss (GateLock) it shows a sleeping lock in place of
// its picture and takes no touch; while `isReady` says no it takes none either. Its position is its
// centre.
class GateButton : public engine::Node {
  public:
    static constexpr float kHoldSeconds = 1;
    static constexpr int kDots = 16;

    static engine::Ptr<GateButton> create(const std::string& picture, std::function<void()> onHeld) {
        return engine::make<GateButton>(picture, std::move(onHeld));
    }
    GateButton(const std::string& picture, std::function<void()> onHeld);

    // Empty: always ready.
    std::function<bool()> isReady;
    // Seconds the finger has held it so far; 0 when none does.
    float held() const { return m_held; }
    // The ring's dots that show now.
    int dotsShown() const;
    bool isAsleep() const;

  private:
    bool ready() const;
    bool take(const engine::Touch& touch);
    bool contains(const engine::Touch& touch) const;
    void update(float elapsed);
    void letGo();

    std::function<void()> m_onHeld;
    bool m_holding = false;
    float m_held = 0;
    engine::Sprite* m_picture = nullptr;  // children, as are the dots
    engine::Sprite* m_asleep = nullptr;
    std::vector<engine::Sprite*> m_dots;
};

}  // namespace game
