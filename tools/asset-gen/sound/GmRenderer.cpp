#include "GmRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// FluidSynth works in blocks of this many frames and starts a note at a block's start, so notes and
// the loop's length are put on that grid: the second time round then matches the first.
constexpr size_t kBlock = 64;

size_t onGrid(double frames) {
    return size_t(std::llround(frames / kBlock)) * kBlock;
}

struct Change {
    size_t frame;
    bool on;
    int key, channel, velocity;
};

// Note-offs before note-ons at the same frame, so a repeated key sounds again.
bool earlier(const Change& a, const Change& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
}

}  // namespace

GmRenderer::GmRenderer(std::string soundFont) : soundFont_(std::move(soundFont)) {
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    // FluidSynth's reverb modulates its delay lines as time goes on, so a loop's end would not match its
    // start; addRoom (Room.cpp) puts the music in a room that does not change.
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    fluid_settings_setint(settings_, "synth.polyphony", 256);
    // Only the samples of the programs we play are read from the big font.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
}

GmRenderer::~GmRenderer() {
    delete_fluid_settings(settings_);
}

void GmRenderer::play(fluid_synth_t* synth, const std::vector<NoteEvent>& events, double stepSeconds,
                      size_t delay, size_t frames, std::vector<float>& out) {
    std::vector<Change> changes;
    auto at = [&](int step) { return delay + onGrid(step * stepSeconds * kRate); };
    for (const auto& e : events) {
        changes.push_back({at(e.step), true, e.key, e.channel, e.velocity});
        changes.push_back({at(e.step + e.length), false, e.key, e.channel, 0});
    }
    std::stable_sort(changes.begin(), changes.end(), earlier);
    std::vector<float> left, right;
    size_t done = 0;
    auto renderTo = [&](size_t frame) {
        frame = std::min(frame, frames);
        if (frame <= done) return;
        const size_t n = frame - done;
        left.assign(n, 0.f), right.assign(n, 0.f);
        fluid_synth_write_float(synth, int(n), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < n; ++i) out.push_back(left[i]), out.push_back(right[i]);
        done = frame;
    };
    for (const auto& c : changes) {
        renderTo(c.frame);
        if (c.on)
            fluid_synth_noteon(synth, c.channel, c.key, c.velocity);
        else
            fluid_synth_noteoff(synth, c.channel, c.key);
    }
    renderTo(frames);
}

std::vector<float> GmRenderer::render(const Score& score, bool loop, double tail) {
    std::vector<std::string> problems;
    const auto events = notesOf(score, problems);
    const int steps = stepsOf(score);
    const double stepSeconds = secondsPerStep(score);
    // A synthesiser of its own for each sound: nothing rings on from the one before.
    fluid_synth_t* synth = new_fluid_synth(settings_);
    if (!synth || fluid_synth_sfload(synth, soundFont_.c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        throw std::runtime_error("cannot read the sound font " + soundFont_);
    }
    for (const auto& part : score.parts) {
        if (part.channel != 9) fluid_synth_program_change(synth, part.channel, part.program);
        fluid_synth_cc(synth, part.channel, 7, 100);
        fluid_synth_cc(synth, part.channel, 10, part.pan);
    }
    const size_t loopFrames = onGrid(steps * stepSeconds * kRate);
    std::vector<float> out;
    if (loop) {
        // Both times round start on the same frame boundary, so the second is the first sample for
        // sample; the file starts a moment before the downbeat, so the seam never falls on an attack.
        const size_t lead = kBlock * 20;
        play(synth, events, stepSeconds, 0, loopFrames, out);
        play(synth, events, stepSeconds, 0, loopFrames - lead, out);
        out.erase(out.begin(), out.begin() + std::ptrdiff_t(2 * (loopFrames - lead)));
    } else {
        // A moment of silence first: the first note's attack starts from nothing.
        play(synth, events, stepSeconds, kBlock * 7, loopFrames + size_t(tail * kRate), out);
    }
    delete_fluid_synth(synth);
    return out;
}

}  // namespace assetgen
