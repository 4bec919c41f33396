#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kEffectRate = 44100;

// The synthesised effects (Voices.cpp), each modelled on what makes the real sound: a voice through the
// resonances of a mouth, wet noise, grains of a crunch, a bubble's rising ring, a motor's hum.
enum class Voice {
    Bark,    // the dog's bark, opening with a burst of breath; takes 1-3: one woof, two quick woofs, a deeper
             // "rowf"
    Yip,     // happy yips; takes 1-3: runs of three, two and four, take 4 one rising "arf?"
    Sigh,    // a contented breath out, ending in a hum
    Lap,     // the tongue lapping at a bowl; take 2 is thicker (milk)
    Crunch,  // chewing something crisp; take 2 is softer (food)
    Kibble,  // dry food pattering into a bowl
    Pour,    // water poured into a bowl, with bubbles
    Spray,   // a shower's spray
    Blower,  // a hair dryer's soft hum and air
    Bounce,  // a rubber ball bouncing off a head
    Catch,   // a frisbee whooshing in, caught with a snap
    Steps,   // paws running
    Thump,   // a soft landing and a huff
    Rustle,  // a paper tissue wiping
    Lick,    // a wet lick; take 2 is longer (the screen)
    Bristle,  // a brush through fur
    Squish,   // soap lather
    Sniff,    // three quick sniffs and a long one
    Pant,     // happy panting, four breaths a second
    Whine,    // a happy whine, rising and falling
    Yawn,     // a wide yawn ending in a squeak
    Giggle,   // five quick yips stepping down, like a giggle
};

// `seconds` of mono samples at kEffectRate, full scale about 1 (the writer sets the level). A sound
// that loops is written `seconds` plus `overhang` long, its events running on past the loop's end
// as if it went round, so the writer can fold the overhang onto the start.
std::vector<float> synthesise(Voice voice, int take, float seconds, float overhang);

}  // namespace assetgen
