/*
 * Builds the two action sequences that carry a list button between its list's origin and its
 * place, switching its visibility at one shared tucked point.
 */
#include "game/ui/ListButtonMotion.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

namespace game {

namespace {
constexpr engine::Vec2 kTuck{0, -35};
constexpr engine::Vec2 kOvershoot{0, -5};
constexpr float kTuckSeconds = 0.15f;
constexpr float kApproachSeconds = 0.15f;
constexpr float kSettleSeconds = 0.1f;
}  // namespace

// MoveTo targets are absolute: for `place` (100, 200) the button goes to (0, -35), shows, moves to
// (100, 195) and settles on (100, 200), 0.4 s in all.
engine::Ptr<engine::Action> ListButtonMotion::unfold(engine::Vec2 place) {
    return engine::Sequence::create({engine::MoveTo::create(kTuckSeconds, kTuck), engine::Show::create(),
                                     engine::MoveTo::create(kApproachSeconds, place + kOvershoot),
                                     engine::MoveTo::create(kSettleSeconds, place)});
}

engine::Ptr<engine::Action> ListButtonMotion::fold(engine::Vec2 origin) {
    return engine::Sequence::create({engine::MoveTo::create(kTuckSeconds, kTuck), engine::Hide::create(),
                                     engine::MoveTo::create(kSettleSeconds, origin)});
}

}  // namespace game
