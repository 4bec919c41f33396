#pragma once

#include <string>
#include <vector>

namespace assetgen {

// How a sound is made (Synth.cpp).
enum class Voice {
    Click,   // a short soft tick at `pitch`
    Woof,    // two barks: at `pitch`, then at `to`
    Crunch,  // noise bursts, `pitch` the brightness
    Bubble,  // rising blips from `pitch`
    Sweep,   // one tone gliding from `pitch` to `to`
    Purr,    // a low hum at `pitch`, throbbing `to` times a second
    Hiss,    // soft noise, `pitch` the brightness, swaying `to` times a second (0: steady)
    Tune,    // `notes` in semitones above `pitch`, evenly over the length, kRest for a pause
};

inline constexpr int kRest = 100;

// One sound the game plays: "musics/NAME.wav", standing in for the MP3 of that name.
struct SoundRow {
    std::string name;
    Voice voice;
    float seconds;
    float pitch;  // Hz
    float to = 0;
    std::vector<int> notes = {};
};

const std::vector<SoundRow>& soundTable();

}  // namespace assetgen
