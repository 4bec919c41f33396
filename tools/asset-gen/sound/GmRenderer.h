#pragma once

#include <string>
#include <vector>

#include "Score.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace assetgen {

// Plays scores on a General MIDI sound font through FluidSynth, offline: no audio device, no threads,
// no chorus and no reverb (addRoom gives the music its echoes), so the same score always gives the
// same samples.
class GmRenderer {
  public:
    static constexpr int kRate = 44100;

    explicit GmRenderer(std::string soundFont);
    ~GmRenderer();
    GmRenderer(const GmRenderer&) = delete;
    GmRenderer& operator=(const GmRenderer&) = delete;

    // Stereo samples, interleaved. A loop is played twice and the second time kept, so the notes and
    // echoes that ring past its end are heard again at its start, as they are when it repeats; a
    // sound that does not loop keeps `tail` seconds after its last note for the release.
    // Throws std::runtime_error when the sound font cannot be read.
    std::vector<float> render(const Score& score, bool loop, double tail = 1);

  private:
    // Plays the events `delay` frames late, appending `frames` frames to `out`.
    static void play(fluid_synth_t* synth, const std::vector<NoteEvent>& events, double stepSeconds,
                     size_t delay, size_t frames, std::vector<float>& out);

    std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;
};

}  // namespace assetgen
