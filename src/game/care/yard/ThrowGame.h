#pragma once

#include <functional>
#include <string>

#include "engine/actions/BezierBy.h"
#include "engine/nodes/Sprite.h"
#include "game/care/CareGameLayer.h"
#include "game/dog/PetDomain.h"
#include "game/ui/GameTools.h"

namespace game {

// Where a throw game's prop lies, or which throw comes next.
enum class E_THROW_LOCATION { UP, DOWN };

// What the ball and frisbee games share: the dog runs a little to the right and sits down, the prop
// shows at the upper left and flies along three-point paths on the taps that come late enough after the
// last accepted one; on closing the dog runs back to where it stood. The game ends by itself, as the
// back arrow ends it, once the dog has caught kCatchesToEnd throws or after kIdleSeconds without a touch.
class ThrowGame : public CareGameLayer {
  public:
    // Room background points.
    static constexpr float W = GameTools::designWidth;
    static constexpr float H = GameTools::designHeight;
    // The first two points steer the flight, the third is where it ends.
    using Path = engine::BezierConfig;

    static constexpr int kCatchesToEnd = 6;
    static constexpr float kIdleSeconds = 15;

    void initData(const Args& args) override;
    void resetPetNode(bool opening) override;

    E_THROW_LOCATION curLocation = E_THROW_LOCATION::UP;
    long long gameTime = 0;   // of the last accepted throw, in whole seconds of the wall clock
    engine::Vec2 initPetPos;  // where the dog stood when the game was built
    engine::Vec2 curPetPos;   // where it plays

  protected:
    // `throwSeconds`: whole seconds from one accepted throw to the next; `firstThrowLead`: how many of
    // them count as gone by when the game is built.
    ThrowGame(const std::string& name, int throwSeconds, int firstThrowLead);

    // The prop on the room background, hidden until the dog sits; it is the game's own node.
    engine::Ptr<engine::Sprite> addProp(const std::string& file, engine::Vec2 at);
    // Whether a tap may throw now; if so its time is kept as the last throw's.
    bool acceptThrow();
    void flipLocation();
    // Under a mask the dog runs to its play position and sits down, and the prop shows.
    void runToPlay();
    static engine::Ptr<engine::FiniteTimeAction> flight(const Path& path);

  private:
    // Under a mask the dog runs for 1 s facing `facing` to `to`; there the mask goes, the dog takes
    // `then` facing the other way, and `arrived` runs.
    void runPetTo(engine::Vec2 to, E_DIRECTION facing, E_PET_STATE then, std::function<void()> arrived);

    // Tapping the prop, once it shows.
    std::optional<HintGesture> hintGesture() const override;
    // Every quarter second: whether the game is over.
    void checkEnd(float dt);

    int m_throwSeconds;
    int m_firstThrowLead;
    int m_throws = 0;
    float m_idle = 0;
    unsigned long long m_seenActivity = 0;
    bool m_ended = false;
};

}  // namespace game
