#pragma once

#include <vector>

namespace assetgen {

// What a bone is to the motions: the waves of a motion are written per role.
enum class Role {
    None,
    Body,
    Head,
    Tail,
    EarFar,
    EarNear,
    LegFrontFar,
    LegFrontNear,
    LegBackFar,
    LegBackNear,
    Eye,
    Jaw,
    Tongue,
    Foam,
    Sway,
    Bob,
    Twinkle,
    Flap,
    Fly,
    Tilt,
    Pour,
    Rise,
    Sweep,
};

// The motion styles an animation can have. The dog's come first, then the props' and decorations'.
enum class Motion {
    Stand,
    EatStart,
    Eat,
    EatEnd,
    Shout,
    DrinkStart,
    Drink,
    DrinkEnd,
    LickHand,
    Wiggle,
    Wonder,
    Sniff,
    SleepStart,
    Sleep,
    WakeUp,
    Enjoy,
    BathIdle,
    Dry,
    Happy,
    BigFoam,
    Lift,
    Dangle,
    PutDown,
    Stroked,
    Sit,
    Run,
    JumpBall,
    JumpFly,
    Land,
    Walk,
    Sway,
    Flutter,
    Twinkle,
    Glow,
    TitleIn,
    TitleBob,
    Pour,
    PourEnd,
    HandPress,
    LickScreen,
    Slobber,
};

enum class Channel { Rotate, Translate, Scale };

struct MotionKey {
    float time, x, y;  // rotate: angle in x; scale: factors
};

struct MotionTrack {
    Channel channel;
    std::vector<MotionKey> keys;
};

// The key lists a motion gives a bone of this role over the duration; empty when the motion leaves
// the role alone. Loops close: the last key equals the first for the periodic waves.
std::vector<MotionTrack> motionTracks(Motion motion, Role role, float phase, float duration);

}  // namespace assetgen
