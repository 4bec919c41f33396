#include "Motion.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// How a wave goes over one animation, u running from 0 to 1.
enum class Shape {
    Sine,    // a full swing each cycle, both ways
    Hop,     // a bump each cycle, one way only
    Ramp,    // eases from 0 to 1 by the fraction `cycles` of the animation (after `phase`), then holds
    Settle,  // the reverse: from 1 back to 0
    Hold,    // 1 throughout
    Pulse,   // a short bump in the middle of each cycle (a blink)
    Squash,  // a jump's body: squashed at take-off and landing (-1), stretched in the air (+1)
};

// One wave on one channel of the bones of one role. Waves on the same channel add up; a scale
// wave adds to 1.
struct Wave {
    Motion motion;
    Role role;
    Channel channel;
    Shape shape;
    float ax, ay;  // amplitude: the angle in ax for rotations
    float cycles;
    float phase;
};

using M = Motion;
using R = Role;
using C = Channel;
using S = Shape;

// The dog faces right: a positive angle turns the head down towards its nose, the legs backwards.
const std::vector<Wave> kWaves = {
    // Standing: breathing, a slow tail, ears and a blink.
    {M::Stand, R::Body, C::Scale, S::Sine, 0.015f, 0.03f, 1, 0},
    {M::Stand, R::Head, C::Rotate, S::Sine, 3, 0, 1, 0.25f},
    {M::Stand, R::Tail, C::Rotate, S::Sine, 14, 0, 2, 0},
    {M::Stand, R::EarFar, C::Rotate, S::Sine, 4, 0, 1, 0},
    {M::Stand, R::EarNear, C::Rotate, S::Sine, 4, 0, 1, 0.1f},
    {M::Stand, R::Eye, C::Scale, S::Pulse, 0, -0.9f, 1, 0.3f},
    // A second blink, and a quick flick of the near ear now and then.
    {M::Stand, R::Eye, C::Scale, S::Pulse, 0, -0.9f, 1, 0.85f},
    {M::Stand, R::EarNear, C::Rotate, S::Pulse, -16, 0, 1, 0.1f},

    // Eating from the bowl: down, chew, up again.
    {M::EatStart, R::Head, C::Rotate, S::Ramp, 28, 0, 0.25f, 0},
    {M::EatStart, R::Body, C::Rotate, S::Ramp, 6, 0, 0.25f, 0},
    {M::EatStart, R::Tail, C::Rotate, S::Sine, 12, 0, 2, 0},
    {M::Eat, R::Head, C::Rotate, S::Hold, 28, 0, 1, 0},
    {M::Eat, R::Head, C::Rotate, S::Sine, 4, 0, 2, 0},
    {M::Eat, R::Body, C::Rotate, S::Hold, 6, 0, 1, 0},
    {M::Eat, R::Jaw, C::Translate, S::Hop, 0, -10, 4, 0},
    {M::Eat, R::Tail, C::Rotate, S::Sine, 18, 0, 4, 0},
    {M::Eat, R::EarNear, C::Rotate, S::Sine, 5, 0, 2, 0},
    {M::EatEnd, R::Head, C::Rotate, S::Settle, 28, 0, 0.5f, 0},
    {M::EatEnd, R::Body, C::Rotate, S::Settle, 6, 0, 0.5f, 0},
    {M::EatEnd, R::Tongue, C::Translate, S::Hop, 0, -16, 1, 0},

    // Barking twice: mouth open, head up, a little bounce.
    {M::Shout, R::Jaw, C::Translate, S::Hop, 0, -16, 2.5f, 0},
    {M::Shout, R::Head, C::Rotate, S::Hop, -12, 0, 2.5f, 0},
    {M::Shout, R::Body, C::Translate, S::Hop, 0, 8, 2.5f, 0},
    {M::Shout, R::EarFar, C::Rotate, S::Hop, -14, 0, 2.5f, 0},
    {M::Shout, R::EarNear, C::Rotate, S::Hop, -14, 0, 2.5f, 0},
    {M::Shout, R::Tail, C::Rotate, S::Sine, 22, 0, 4, 0},

    // Drinking: head down, the tongue laps.
    {M::DrinkStart, R::Head, C::Rotate, S::Ramp, 30, 0, 0.8f, 0},
    {M::DrinkStart, R::Body, C::Rotate, S::Ramp, 6, 0, 0.8f, 0},
    {M::Drink, R::Head, C::Rotate, S::Hold, 30, 0, 1, 0},
    {M::Drink, R::Head, C::Rotate, S::Sine, 3, 0, 4, 0},
    {M::Drink, R::Body, C::Rotate, S::Hold, 6, 0, 1, 0},
    {M::Drink, R::Tongue, C::Translate, S::Hop, 0, -22, 4, 0},
    {M::Drink, R::Tail, C::Rotate, S::Sine, 10, 0, 3, 0},
    {M::DrinkEnd, R::Head, C::Rotate, S::Settle, 30, 0, 0.5f, 0},
    {M::DrinkEnd, R::Body, C::Rotate, S::Settle, 6, 0, 0.5f, 0},
    {M::DrinkEnd, R::Tongue, C::Translate, S::Hop, 0, -18, 2, 0},
    {M::DrinkEnd, R::Tail, C::Rotate, S::Sine, 16, 0, 3, 0},

    // Licking the child's hand: the head reaches up and forward, the tongue goes once a second.
    {M::LickHand, R::Head, C::Rotate, S::Hold, -10, 0, 1, 0},
    {M::LickHand, R::Head, C::Rotate, S::Hop, 8, 0, 1, 0.5f},
    {M::LickHand, R::Tongue, C::Translate, S::Hop, 0, -22, 1, 0.5f},
    {M::LickHand, R::Tail, C::Rotate, S::Sine, 20, 0, 3, 0},
    {M::LickHand, R::Eye, C::Scale, S::Hold, 0, -0.8f, 1, 0},

    // Idle animations: a happy wiggle, a wondering head tilt, sniffing the floor.
    {M::Wiggle, R::Body, C::Rotate, S::Sine, 5, 0, 3, 0},
    {M::Wiggle, R::Head, C::Rotate, S::Sine, -8, 0, 3, 0},
    {M::Wiggle, R::Tail, C::Rotate, S::Sine, 28, 0, 6, 0},
    {M::Wiggle, R::Body, C::Translate, S::Hop, 0, 6, 3, 0},
    {M::Wiggle, R::EarFar, C::Rotate, S::Sine, 10, 0, 3, 0.2f},
    {M::Wiggle, R::EarNear, C::Rotate, S::Sine, 10, 0, 3, 0},
    {M::Wonder, R::Head, C::Rotate, S::Hop, -18, 0, 1, 0},
    {M::Wonder, R::EarNear, C::Rotate, S::Hop, -25, 0, 1, 0},
    {M::Wonder, R::EarFar, C::Rotate, S::Hop, -15, 0, 1, 0},
    {M::Wonder, R::Eye, C::Scale, S::Hop, 0.2f, 0.25f, 1, 0},
    {M::Wonder, R::Tail, C::Rotate, S::Sine, 10, 0, 2, 0},
    {M::Sniff, R::Head, C::Rotate, S::Hop, 32, 0, 1, 0},
    {M::Sniff, R::Head, C::Rotate, S::Sine, 3, 0, 7, 0},
    {M::Sniff, R::Body, C::Rotate, S::Hop, 6, 0, 1, 0},
    {M::Sniff, R::Tail, C::Rotate, S::Sine, 18, 0, 4, 0},

    // Falling asleep, asleep, waking with a stretch and a yawn.
    {M::SleepStart, R::Body, C::Translate, S::Ramp, 0, -34, 1, 0},
    {M::SleepStart, R::Head, C::Rotate, S::Ramp, 22, 0, 1, 0},
    {M::SleepStart, R::LegFrontFar, C::Rotate, S::Ramp, -70, 0, 1, 0},
    {M::SleepStart, R::LegFrontNear, C::Rotate, S::Ramp, -70, 0, 1, 0},
    {M::SleepStart, R::LegBackFar, C::Rotate, S::Ramp, 70, 0, 1, 0},
    {M::SleepStart, R::LegBackNear, C::Rotate, S::Ramp, 70, 0, 1, 0},
    {M::SleepStart, R::Eye, C::Scale, S::Ramp, 0, -0.88f, 1, 0},
    {M::SleepStart, R::EarNear, C::Rotate, S::Ramp, 12, 0, 1, 0},
    {M::Sleep, R::Body, C::Translate, S::Hold, 0, -34, 1, 0},
    {M::Sleep, R::Body, C::Scale, S::Sine, 0.02f, 0.04f, 1, 0},
    {M::Sleep, R::Head, C::Rotate, S::Hold, 22, 0, 1, 0},
    {M::Sleep, R::Head, C::Rotate, S::Sine, 2, 0, 1, 0.25f},
    {M::Sleep, R::LegFrontFar, C::Rotate, S::Hold, -70, 0, 1, 0},
    {M::Sleep, R::LegFrontNear, C::Rotate, S::Hold, -70, 0, 1, 0},
    {M::Sleep, R::LegBackFar, C::Rotate, S::Hold, 70, 0, 1, 0},
    {M::Sleep, R::LegBackNear, C::Rotate, S::Hold, 70, 0, 1, 0},
    {M::Sleep, R::Eye, C::Scale, S::Hold, 0, -0.88f, 1, 0},
    {M::Sleep, R::EarNear, C::Rotate, S::Hold, 12, 0, 1, 0},
    {M::WakeUp, R::Body, C::Translate, S::Settle, 0, -34, 0.5f, 0},
    {M::WakeUp, R::Head, C::Rotate, S::Settle, 22, 0, 0.4f, 0},
    {M::WakeUp, R::Head, C::Rotate, S::Hop, -14, 0, 1, 0},
    {M::WakeUp, R::LegFrontFar, C::Rotate, S::Settle, -70, 0, 0.5f, 0},
    {M::WakeUp, R::LegFrontNear, C::Rotate, S::Settle, -70, 0, 0.5f, 0},
    {M::WakeUp, R::LegBackFar, C::Rotate, S::Settle, 70, 0, 0.5f, 0},
    {M::WakeUp, R::LegBackNear, C::Rotate, S::Settle, 70, 0, 0.5f, 0},
    {M::WakeUp, R::Eye, C::Scale, S::Settle, 0, -0.88f, 0.3f, 0},
    {M::WakeUp, R::Jaw, C::Translate, S::Hop, 0, -18, 1, 0},
    {M::WakeUp, R::Body, C::Scale, S::Hop, 0.06f, -0.04f, 1, 0},
    {M::WakeUp, R::Tail, C::Rotate, S::Sine, 16, 0, 3, 0},
    {M::WakeUp, R::EarNear, C::Rotate, S::Settle, 12, 0, 0.5f, 0},

    // Content with closed eyes, head swaying.
    {M::Enjoy, R::Eye, C::Scale, S::Hold, 0, -0.85f, 1, 0},
    {M::Enjoy, R::Head, C::Rotate, S::Sine, -8, 0, 1, 0},
    {M::Enjoy, R::Tail, C::Rotate, S::Sine, 24, 0, 4, 0},
    {M::Enjoy, R::Body, C::Rotate, S::Sine, 2, 0, 1, 0.25f},

    // The bathroom dog keeps its body and head still, so the patches on them stay where the tools
    // find them.
    {M::BathIdle, R::Tail, C::Rotate, S::Sine, 16, 0, 2, 0},
    {M::BathIdle, R::EarFar, C::Rotate, S::Sine, 5, 0, 1, 0},
    {M::BathIdle, R::EarNear, C::Rotate, S::Sine, 5, 0, 1, 0.1f},
    {M::BathIdle, R::Eye, C::Scale, S::Pulse, 0, -0.9f, 1, 0.6f},
    // Warm air from the blower: ears blown back, eyes squinting, fur shivering.
    {M::Dry, R::EarFar, C::Rotate, S::Hold, -40, 0, 1, 0},
    {M::Dry, R::EarNear, C::Rotate, S::Hold, -40, 0, 1, 0},
    {M::Dry, R::EarFar, C::Rotate, S::Sine, 10, 0, 6, 0},
    {M::Dry, R::EarNear, C::Rotate, S::Sine, 10, 0, 6, 0.3f},
    {M::Dry, R::Eye, C::Scale, S::Hold, 0, -0.7f, 1, 0},
    {M::Dry, R::Body, C::Rotate, S::Sine, 1.5f, 0, 8, 0},
    {M::Dry, R::Tail, C::Rotate, S::Sine, 30, 0, 4, 0},
    // Clean and happy: two jumps.
    {M::Happy, R::Body, C::Translate, S::Hop, 0, 40, 2, 0},
    {M::Happy, R::Head, C::Rotate, S::Hop, -12, 0, 2, 0},
    {M::Happy, R::LegFrontFar, C::Rotate, S::Hop, -30, 0, 2, 0},
    {M::Happy, R::LegFrontNear, C::Rotate, S::Hop, -30, 0, 2, 0},
    {M::Happy, R::LegBackFar, C::Rotate, S::Hop, 30, 0, 2, 0},
    {M::Happy, R::LegBackNear, C::Rotate, S::Hop, 30, 0, 2, 0},
    {M::Happy, R::Tail, C::Rotate, S::Sine, 30, 0, 6, 0},
    {M::Happy, R::Jaw, C::Translate, S::Hop, 0, -12, 2, 0},
    {M::Happy, R::EarFar, C::Rotate, S::Hop, -30, 0, 2, 0.1f},
    {M::Happy, R::EarNear, C::Rotate, S::Hop, -30, 0, 2, 0.1f},
    // The big-foam skeleton: each patch of lather swollen and wobbling about its centre.
    {M::BigFoam, R::Foam, C::Scale, S::Hold, 0.55f, 0.55f, 1, 0},
    {M::BigFoam, R::Foam, C::Scale, S::Sine, 0.08f, -0.06f, 2, 0},

    // Held up by the child: lifted, dangling, put down.
    {M::Lift, R::Body, C::Translate, S::Ramp, 0, 50, 0.8f, 0},
    {M::Lift, R::Eye, C::Scale, S::Ramp, 0.2f, 0.25f, 0.5f, 0},
    {M::Lift, R::LegFrontFar, C::Rotate, S::Ramp, 15, 0, 0.8f, 0},
    {M::Lift, R::LegFrontNear, C::Rotate, S::Ramp, 15, 0, 0.8f, 0},
    {M::Lift, R::LegBackFar, C::Rotate, S::Ramp, -15, 0, 0.8f, 0},
    {M::Lift, R::LegBackNear, C::Rotate, S::Ramp, -15, 0, 0.8f, 0},
    {M::Lift, R::EarFar, C::Rotate, S::Ramp, -20, 0, 0.6f, 0},
    {M::Lift, R::EarNear, C::Rotate, S::Ramp, -20, 0, 0.6f, 0},
    {M::Dangle, R::Body, C::Translate, S::Hold, 0, 50, 1, 0},
    {M::Dangle, R::Body, C::Rotate, S::Sine, 4, 0, 1, 0},
    {M::Dangle, R::Eye, C::Scale, S::Hold, 0.2f, 0.25f, 1, 0},
    {M::Dangle, R::LegFrontFar, C::Rotate, S::Sine, 18, 0, 2, 0},
    {M::Dangle, R::LegFrontNear, C::Rotate, S::Sine, 18, 0, 2, 0.5f},
    {M::Dangle, R::LegBackFar, C::Rotate, S::Sine, 18, 0, 2, 0.25f},
    {M::Dangle, R::LegBackNear, C::Rotate, S::Sine, 18, 0, 2, 0.75f},
    {M::Dangle, R::EarFar, C::Rotate, S::Hold, -20, 0, 1, 0},
    {M::Dangle, R::EarNear, C::Rotate, S::Hold, -20, 0, 1, 0},
    {M::Dangle, R::Tail, C::Rotate, S::Sine, 25, 0, 3, 0},
    {M::PutDown, R::Body, C::Translate, S::Settle, 0, 50, 0.6f, 0},
    {M::PutDown, R::Body, C::Scale, S::Hop, 0.06f, -0.06f, 1, 0.6f},
    {M::PutDown, R::Eye, C::Scale, S::Settle, 0.2f, 0.25f, 0.6f, 0},
    {M::PutDown, R::EarFar, C::Rotate, S::Settle, -20, 0, 0.8f, 0},
    {M::PutDown, R::EarNear, C::Rotate, S::Settle, -20, 0, 0.8f, 0},
    {M::PutDown, R::Tail, C::Rotate, S::Sine, 20, 0, 2, 0},
    // Stroked: eyes shut, leaning into the hand.
    {M::Stroked, R::Eye, C::Scale, S::Hold, 0, -0.85f, 1, 0},
    {M::Stroked, R::Head, C::Rotate, S::Sine, -10, 0, 1, 0},
    {M::Stroked, R::Body, C::Rotate, S::Sine, -3, 0, 1, 0},
    {M::Stroked, R::Tail, C::Rotate, S::Sine, 28, 0, 5, 0},
    {M::Stroked, R::Tongue, C::Translate, S::Hold, 0, -12, 1, 0},
    // Sitting, waiting for a throw.
    {M::Sit, R::Body, C::Rotate, S::Hold, -22, 0, 1, 0},
    {M::Sit, R::Body, C::Translate, S::Hold, -8, -18, 1, 0},
    {M::Sit, R::Head, C::Rotate, S::Hold, 18, 0, 1, 0},
    {M::Sit, R::Head, C::Rotate, S::Sine, 3, 0, 1, 0},
    {M::Sit, R::LegFrontFar, C::Rotate, S::Hold, 22, 0, 1, 0},
    {M::Sit, R::LegFrontNear, C::Rotate, S::Hold, 22, 0, 1, 0},
    {M::Sit, R::LegBackFar, C::Rotate, S::Hold, -60, 0, 1, 0},
    {M::Sit, R::LegBackNear, C::Rotate, S::Hold, -60, 0, 1, 0},
    {M::Sit, R::Tail, C::Rotate, S::Sine, 20, 0, 2, 0},
    {M::Sit, R::Tongue, C::Translate, S::Sine, 0, -6, 2, 0},
    {M::Sit, R::Tongue, C::Translate, S::Hold, 0, -14, 1, 0},

    // Running: a gallop, the pairs of legs half a stride apart.
    {M::Run, R::Body, C::Translate, S::Hop, 0, 14, 1, 0},
    {M::Run, R::Body, C::Rotate, S::Sine, 5, 0, 1, 0},
    {M::Run, R::LegFrontFar, C::Rotate, S::Sine, 40, 0, 1, 0},
    {M::Run, R::LegFrontNear, C::Rotate, S::Sine, 40, 0, 1, 0.1f},
    {M::Run, R::LegBackFar, C::Rotate, S::Sine, 40, 0, 1, 0.5f},
    {M::Run, R::LegBackNear, C::Rotate, S::Sine, 40, 0, 1, 0.6f},
    {M::Run, R::EarFar, C::Rotate, S::Sine, 14, 0, 1, 0.2f},
    {M::Run, R::EarNear, C::Rotate, S::Sine, 14, 0, 1, 0.3f},
    {M::Run, R::EarFar, C::Rotate, S::Hold, -25, 0, 1, 0},
    {M::Run, R::EarNear, C::Rotate, S::Hold, -25, 0, 1, 0},
    {M::Run, R::Tail, C::Rotate, S::Sine, 20, 0, 2, 0},
    {M::Run, R::Tongue, C::Translate, S::Hold, 0, -16, 1, 0},
    // Walking: the same legs, slower and smaller.
    {M::Walk, R::Body, C::Translate, S::Hop, 0, 4, 2, 0},
    {M::Walk, R::LegFrontFar, C::Rotate, S::Sine, 20, 0, 1, 0},
    {M::Walk, R::LegFrontNear, C::Rotate, S::Sine, 20, 0, 1, 0.5f},
    {M::Walk, R::LegBackFar, C::Rotate, S::Sine, 20, 0, 1, 0.5f},
    {M::Walk, R::LegBackNear, C::Rotate, S::Sine, 20, 0, 1, 0},
    {M::Walk, R::Head, C::Rotate, S::Sine, 3, 0, 2, 0},
    {M::Walk, R::Tail, C::Rotate, S::Sine, 14, 0, 2, 0},
    // Jumping for the ball (heading it) and for the frisbee (catching it).
    {M::JumpBall, R::Body, C::Translate, S::Hop, 0, 60, 1, 0},
    {M::JumpBall, R::Body, C::Scale, S::Squash, -0.07f, 0.1f, 1, 0},
    {M::JumpBall, R::Body, C::Rotate, S::Hop, -18, 0, 1, 0},
    {M::JumpBall, R::Head, C::Rotate, S::Hop, -20, 0, 1, 0},
    {M::JumpBall, R::LegFrontFar, C::Rotate, S::Hop, -40, 0, 1, 0},
    {M::JumpBall, R::LegFrontNear, C::Rotate, S::Hop, -40, 0, 1, 0},
    {M::JumpBall, R::LegBackFar, C::Rotate, S::Hop, 40, 0, 1, 0},
    {M::JumpBall, R::LegBackNear, C::Rotate, S::Hop, 40, 0, 1, 0},
    {M::JumpBall, R::Tail, C::Rotate, S::Sine, 25, 0, 2, 0},
    {M::JumpFly, R::Body, C::Translate, S::Hop, 0, 80, 1, 0},
    {M::JumpFly, R::Body, C::Scale, S::Squash, -0.07f, 0.1f, 1, 0},
    {M::JumpFly, R::Body, C::Rotate, S::Hop, -25, 0, 1, 0},
    {M::JumpFly, R::Head, C::Rotate, S::Hop, -25, 0, 1, 0},
    {M::JumpFly, R::Jaw, C::Translate, S::Hop, 0, -16, 1, 0},
    {M::JumpFly, R::LegFrontFar, C::Rotate, S::Hop, -50, 0, 1, 0},
    {M::JumpFly, R::LegFrontNear, C::Rotate, S::Hop, -50, 0, 1, 0},
    {M::JumpFly, R::LegBackFar, C::Rotate, S::Hop, 35, 0, 1, 0},
    {M::JumpFly, R::LegBackNear, C::Rotate, S::Hop, 35, 0, 1, 0},
    // Back with the frisbee: a proud little hop, then wagging.
    {M::Land, R::Body, C::Translate, S::Hop, 0, 16, 2, 0},
    {M::Land, R::Head, C::Rotate, S::Hop, -10, 0, 2, 0},
    {M::Land, R::Tail, C::Rotate, S::Sine, 28, 0, 5, 0},

    // Decorations and props.
    {M::Sway, R::Sway, C::Rotate, S::Sine, 7, 0, 1, 0},
    {M::Sway, R::Bob, C::Translate, S::Sine, 0, 8, 1, 0},
    {M::Sway, R::Twinkle, C::Scale, S::Sine, 0.12f, 0.12f, 2, 0},
    {M::Sway, R::Flap, C::Scale, S::Sine, 0.06f, -0.04f, 2, 0},
    {M::Flutter, R::Fly, C::Translate, S::Sine, 40, 25, 1, 0},
    {M::Flutter, R::Fly, C::Rotate, S::Sine, 8, 0, 2, 0},
    {M::Flutter, R::Flap, C::Scale, S::Sine, 0.7f, 0, 8, 0},
    {M::Twinkle, R::Twinkle, C::Scale, S::Sine, 0.45f, 0.45f, 1, 0},
    {M::Twinkle, R::Twinkle, C::Rotate, S::Sine, 20, 0, 1, 0},
    {M::Glow, R::Twinkle, C::Scale, S::Sine, 0.1f, 0.1f, 2, 0},
    {M::Glow, R::Sweep, C::Scale, S::Pulse, 0.6f, 0.6f, 1, 0},
    {M::TitleIn, R::Rise, C::Scale, S::Settle, -1, -1, 0.6f, 0},
    {M::TitleIn, R::Rise, C::Rotate, S::Settle, -12, 0, 0.7f, 0},
    {M::TitleIn, R::Bob, C::Translate, S::Settle, 0, -260, 0.5f, 0.3f},
    {M::TitleIn, R::Jaw, C::Translate, S::Hop, 0, -16, 2, 0.5f},
    {M::TitleBob, R::Rise, C::Translate, S::Sine, 0, 10, 1, 0},
    {M::TitleBob, R::Rise, C::Rotate, S::Sine, 2, 0, 1, 0.25f},
    {M::TitleBob, R::Bob, C::Rotate, S::Sine, 5, 0, 1, 0},
    {M::TitleBob, R::Jaw, C::Translate, S::Hop, 0, -14, 2, 0},
    {M::TitleBob, R::EarFar, C::Rotate, S::Sine, 10, 0, 2, 0},
    {M::TitleBob, R::EarNear, C::Rotate, S::Sine, 10, 0, 2, 0.2f},
    {M::TitleBob, R::Twinkle, C::Scale, S::Sine, 0.2f, 0.2f, 2, 0},
    // Water from a jug: it tips, pours and fills the bowl, then stops and goes.
    {M::Pour, R::Tilt, C::Rotate, S::Ramp, 70, 0, 0.35f, 0},
    {M::Pour, R::Pour, C::Scale, S::Settle, -0.95f, -0.95f, 0.3f, 0.3f},
    {M::Pour, R::Rise, C::Scale, S::Settle, -0.9f, -0.9f, 0.7f, 0.3f},
    {M::PourEnd, R::Tilt, C::Rotate, S::Settle, 70, 0, 0.5f, 0},
    {M::PourEnd, R::Tilt, C::Translate, S::Ramp, 0, 120, 0.6f, 0.4f},
    {M::PourEnd, R::Pour, C::Scale, S::Ramp, -0.95f, -0.95f, 0.3f, 0},
    {M::PourEnd, R::Rise, C::Scale, S::Sine, 0.06f, 0.06f, 2, 0},
    // The close-up at the screen: a hand pressed on the glass, a big face licking it, slobber.
    {M::HandPress, R::Rise, C::Translate, S::Ramp, 0, 420, 0.2f, 0},
    {M::HandPress, R::Rise, C::Translate, S::Ramp, 0, -420, 0.2f, 0.8f},
    {M::HandPress, R::Sway, C::Rotate, S::Sine, 8, 0, 3, 0},
    {M::LickScreen, R::Rise, C::Translate, S::Ramp, 0, 520, 0.25f, 0},
    {M::LickScreen, R::Rise, C::Translate, S::Ramp, 0, -520, 0.2f, 0.8f},
    {M::LickScreen, R::Tongue, C::Translate, S::Hop, 0, 160, 3, 0.1f},
    {M::LickScreen, R::Tongue, C::Rotate, S::Sine, 14, 0, 3, 0},
    {M::LickScreen, R::Eye, C::Scale, S::Pulse, 0, -0.9f, 2, 0},
    {M::LickScreen, R::EarFar, C::Rotate, S::Sine, 8, 0, 3, 0},
    {M::LickScreen, R::EarNear, C::Rotate, S::Sine, 8, 0, 3, 0.2f},
    {M::Slobber, R::Twinkle, C::Scale, S::Settle, -1, -1, 0.15f, 0.3f},
    {M::Slobber, R::Sweep, C::Scale, S::Settle, -1, -1, 0.15f, 0.5f},
    {M::Slobber, R::Pour, C::Scale, S::Settle, -1, -1, 0.15f, 0.65f},
    {M::Slobber, R::Bob, C::Translate, S::Ramp, 0, -30, 0.3f, 0.6f},
};

float smooth(float u) {
    u = std::clamp(u, 0.f, 1.f);
    return u * u * (3 - 2 * u);
}

float frac(float v) {
    return v - std::floor(v);
}

float shapeAt(const Wave& w, float phase, float u) {
    const float ph = w.phase + phase;
    switch (w.shape) {
        case Shape::Sine:
            return std::sin(2 * kPi * (w.cycles * u + ph));
        case Shape::Hop:
            return std::fabs(std::sin(kPi * (w.cycles * u + ph)));
        case Shape::Ramp:
            return smooth((u - ph) / w.cycles);
        case Shape::Settle:
            return 1 - smooth((u - ph) / w.cycles);
        case Shape::Hold:
            return 1;
        case Shape::Pulse:
            return std::max(0.f, 1 - std::fabs(frac(w.cycles * u + ph) - 0.5f) * 16);
        case Shape::Squash: {
            const float v = frac(w.cycles * u + ph), edge = 0.12f;
            const float squash =
                std::exp(-(v / edge) * (v / edge)) + std::exp(-((1 - v) / edge) * ((1 - v) / edge));
            return std::sin(kPi * v) - 2 * squash;
        }
    }
    return 0;
}

// Drops keys that the straight line between their neighbours already gives, so files stay small.
std::vector<MotionKey> thin(const std::vector<MotionKey>& keys, float tolerance) {
    if (keys.size() <= 2) return keys;
    std::vector<MotionKey> out{keys.front()};
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        const MotionKey& a = out.back();
        const MotionKey& b = keys[i + 1];
        const float t = (keys[i].time - a.time) / (b.time - a.time);
        const float ex = a.x + (b.x - a.x) * t, ey = a.y + (b.y - a.y) * t;
        if (std::fabs(ex - keys[i].x) > tolerance || std::fabs(ey - keys[i].y) > tolerance) {
            out.push_back(keys[i]);
        }
    }
    out.push_back(keys.back());
    return out;
}

}  // namespace

std::vector<MotionTrack> motionTracks(Motion motion, Role role, float phase, float duration) {
    std::vector<MotionTrack> tracks;
    for (Channel channel : {Channel::Rotate, Channel::Translate, Channel::Scale}) {
        std::vector<const Wave*> waves;
        for (const auto& w : kWaves) {
            if (w.motion == motion && w.role == role && w.channel == channel) waves.push_back(&w);
        }
        if (waves.empty()) continue;
        // Twenty keys a second follow the fastest wave closely enough for the eye.
        const int steps = std::max(8, static_cast<int>(std::ceil(duration * 20)));
        const float base = channel == Channel::Scale ? 1.f : 0.f;
        std::vector<MotionKey> keys;
        for (int i = 0; i <= steps; ++i) {
            const float u = static_cast<float>(i) / steps;
            MotionKey k{duration * u, base, base};
            for (const Wave* w : waves) {
                const float f = shapeAt(*w, phase, u);
                k.x += w->ax * f;
                k.y += w->ay * f;
            }
            keys.push_back(k);
        }
        tracks.push_back({channel, thin(keys, channel == Channel::Scale ? 0.002f : 0.05f)});
    }
    return tracks;
}

}  // namespace assetgen
