#pragma once

#include <string>
#include <vector>

namespace assetgen {

// One instrument's line in a score, written as text: tokens split by spaces, each `PITCH:STEPS`.
// PITCH is a note name with its octave (`c5`, `f#4`, `bb3`), several joined by `+` for a chord, `nK`
// for MIDI key K (the drum kit's sounds), or `r` for a rest; STEPS is its length in sixteenth notes
// and may be left out to repeat the previous one. `|` marks a bar line: the notes before it must fill
// whole bars, which catches a miscounted bar.
struct Part {
    int program;   // General MIDI program, 0-based (0 piano, 73 flute, ...); ignored on the drum channel
    int channel;   // 0-15, 9 is the drum kit
    int velocity;  // 1-127
    std::string notes;
    int pan = 64;  // 0 left, 127 right
};

// A piece: its tempo, its metre and its parts, which all last the same whole number of bars.
struct Score {
    float bpm;
    int beatsPerBar;  // quarter notes
    std::vector<Part> parts;
};

struct NoteEvent {
    int step;  // sixteenths from the start
    int length;
    int key;  // MIDI key
    int channel;
    int velocity;
};

// The notes of every part in start order, or one line per problem in `problems`.
std::vector<NoteEvent> notesOf(const Score& score, std::vector<std::string>& problems);
// The score's length in sixteenths (that of its longest part), 0 when it does not read.
int stepsOf(const Score& score);
double secondsPerStep(const Score& score);

// Text helpers for writing parts: `times(text, n)` repeats it; `broken(chords, shape)` plays each
// chord (its tones split by spaces) through a shape whose tokens name the chord's tones by index
// (`0:2 2:2 1+2:4`, `r:4`), so one shape turns a list of chords into an accompaniment.
std::string times(const std::string& text, int n);
std::string broken(const std::vector<std::string>& chords, const std::string& shape);

}  // namespace assetgen
