// The music, written as notes. Each piece is a melody over chords with an accompaniment that the
// chords drive; it ends on the chord it starts from, so it goes round without a seam.
#include <map>
#include <sstream>

#include "SoundTable.h"

namespace assetgen {

namespace {

// General MIDI programs, 0-based.
enum Program {
    kPiano = 0,
    kCelesta = 8,
    kMusicBox = 10,
    kVibraphone = 11,
    kMarimba = 12,
    kNylonGuitar = 24,
    kAcousticBass = 32,
    kStrings = 48,
    kPizzicato = 45,
    kHarp = 46,
    kClarinet = 71,
    kFlute = 73,
    kRecorder = 74,
};

// Chords named by their symbols, spelled out as the voicings a piece plays them in.
std::vector<std::string> spell(const std::map<std::string, std::string>& voicings, const std::string& names) {
    std::vector<std::string> out;
    std::istringstream in(names);
    for (std::string name; in >> name;) out.push_back(voicings.at(name));
    return out;
}

std::string rest(int bars, int beatsPerBar) {
    return "r:" + std::to_string(bars * beatsPerBar * 4) + " ";
}

}  // namespace

// Home: a music box tune over a nylon guitar, in C, at an easy walk; strings join the second half.
Score homePiece() {
    const std::map<std::string, std::string> v = {
        {"C", "c3 g3 c4 e4"},  {"Am", "a2 e3 a3 c4"}, {"F", "f2 c3 f3 a3"}, {"G", "g2 d3 g3 b3"},
        {"Em", "e2 b2 e3 g3"}, {"Dm", "d2 a2 d3 f3"}, {"G7", "g2 d3 f3 b3"}};
    const std::string a1 =
        "e5:4 g5 c6 g5 | a5:6 g5:2 e5:8 | f5:4 a5 c6 a5 | g5:12 r:4 | "
        "e5:4 g5 c6 e6 | d6:4 c6 a5:8 | a5:4 c6 b5 d6 | ";
    const std::string a = a1 + "c6:12 r:4 | ", aEnd = a1 + "c6:8 g5:4 d5:4 | ";
    const std::string b =
        "a5:2 g5 f5 g5 a5:4 c6 | b5:2 a5 g5 a5 b5:4 d6 | e6:4 d6:2 c6 b5:4 g5 | "
        "c6:4 b5:2 a5 e5:8 | f5:4 a5 d6 c6 | b5:4 g5 d5:8 | e5:4 g5 a5 c6 | b5:4 d6 g5 g5 | ";
    const std::string halvesA = "C C Am Am F F G G C C Am Am F G C C ";
    const std::string halvesB = "F F G G Em Em Am Am Dm Dm G G C Am G7 G7 ";
    const auto halves = spell(v, halvesA + halvesB + halvesA);
    const auto bars = spell(v, "F G Em Am Dm G C G7 C Am F G C Am F C");
    return {100,
            4,
            {{kCelesta, 0, 88, a + b + aEnd, 70},
             {kNylonGuitar, 1, 62, broken(halves, "1:2 2:2 3:2 2:2"), 50},
             {kAcousticBass, 2, 80, broken(halves, "0:6 0:2"), 64},
             {kStrings, 3, 40, rest(8, 4) + broken(bars, "1+2+3:16"), 80}}};
}

// The rooms: a waltz for flute over a piano, in F, with a harp in the middle part.
Score roomsPiece() {
    const std::map<std::string, std::string> v = {{"F", "f2 a3 c4 f4"},
                                                  {"C7", "c2 g3 bb3 e4"},
                                                  {"Bb", "bb1 bb3 d4 f4"},
                                                  {"Dm", "d2 a3 d4 f4"},
                                                  {"Gm", "g2 bb3 d4 g4"}};
    const std::string a =
        "c5:4 f5 a5 | c6:8 a5:4 | g5:4 e5 g5 | bb5:8 g5:4 | e5:4 g5 c6 | bb5:4 a5 g5 | "
        "a5:8 f5:4 | f5:12 | d5:4 f5 bb5 | d6:8 bb5:4 | c6:4 a5 f5 | a5:8 c6:4 | "
        "bb5:4 g5 e5 | g5:4 bb5 e5 | f5:12 | r:4 a4 bb4 | ";
    const std::string b =
        "a5:4 f5 d5 | a5:8 d6:4 | bb5:4 g5 d5 | bb5:8 g5:4 | c6:4 bb5 g5 | e5:4 g5 bb5 | "
        "a5:4 c6 a5 | f5:12 | d6:4 c6 a5 | f5:8 a5:4 | g5:4 bb5 d6 | bb5:8 g5:4 | "
        "e5:4 g5 c6 | bb5:4 g5 e5 | f5:8 a5:4 | g5:8 e5:4 | ";
    const std::string chordsA = "F F C7 C7 C7 C7 F F Bb Bb F F C7 C7 F F ";
    const std::string chordsB = "Dm Dm Gm Gm C7 C7 F F Dm Dm Gm Gm C7 C7 F C7 ";
    return {
        132,
        3,
        {{kFlute, 0, 84, a + b + a, 64},
         {kPiano, 1, 58, broken(spell(v, chordsA + chordsB + chordsA), "0:4 1+2+3:4 1+2+3:4"), 56},
         {kHarp, 2, 52, rest(16, 3) + broken(spell(v, chordsB), "0:2 1:2 2:2 3:2 2:2 1:2") + rest(16, 3), 84},
         {kClarinet, 3, 44, rest(32, 3) + "a4:24 g4:48 a4:24 bb4:24 a4:24 g4:24 a4:24", 40}}};
}

// Yard play: a bouncing marimba in G, pizzicato strings on the off-beats, a light kit; a recorder
// takes the last tune.
Score yardPiece() {
    const std::map<std::string, std::string> v = {{"G", "g2 b3 d4 g4"},   {"C", "c3 c4 e4 g4"},
                                                  {"D", "d3 a3 d4 f#4"},  {"Em", "e2 b3 e4 g4"},
                                                  {"Bm", "b2 b3 d4 f#4"}, {"Am", "a2 a3 c4 e4"}};
    const std::string a =
        "g5:2 r b5 r d6:4 b5 | c6:2 r e6 r g6:4 e6 | d6:2 c6 b5 a5 f#5:4 a5 | g5:8 d5:4 r | "
        "e5:2 g5 b5 e6 d6:4 b5 | c6:2 b5 a5 g5 e5:4 g5 | a5:4 f#5 d6 c6 | b5:8 g5:4 r | ";
    const std::string b =
        "e6:4 d6:2 c6 g5:8 | f#6:4 e6:2 d6 a5:8 | f#6:2 e6 d6 b5 d6:8 | e6:4 b5 g5:8 | "
        "c6:2 b5 a5 b5 c6:4 e6 | d6:4 a5 f#5:8 | g5:4 b5 e6 d6 | d6:8 a5:4 f#5 | ";
    const std::string halvesA = "G G C C D D G G Em Em C C D D G G ";
    const std::string halvesB = "C C D D Bm Bm Em Em Am Am D D G Em D D ";
    const auto halves = spell(v, halvesA + halvesB + halvesA + halvesB);
    return {126,
            4,
            {{kMarimba, 0, 96, a + b + a + rest(8, 4), 60},
             {kRecorder, 1, 78, rest(24, 4) + b, 70},
             {kPizzicato, 2, 66, broken(halves, "r:2 1+2+3:2 r:2 1+2+3:2"), 84},
             {kAcousticBass, 3, 84, broken(halves, "0:3 0:1 0:4"), 64},
             {0, 9, 52, times("n36:4 r n36 r ", 32), 64},
             {0, 9, 34, times("n42:2 ", 256), 76},
             {0, 9, 30, times("r:4 n54 r n54 ", 32), 52}}};
}

// A button: one soft marimba note.
Score buttonTune(const std::string& note) {
    return {120, 4, {{kMarimba, 0, 90, note + ":1", 64}}};
}

// Moving between screens: a quick harp run up.
Score pageTurnTune() {
    return {240, 4, {{kHarp, 0, 80, "c5:1 e5 g5 c6 e6 g6:4", 64}}};
}

// The launch logo: a celesta's four notes over a vibraphone chord.
Score logoTune() {
    return {120, 4, {{kCelesta, 0, 92, "c6:2 e6 g6 c7:6", 64}, {kVibraphone, 1, 60, "r:2 c5+e5+g5:10", 64}}};
}

// Bedtime: a lullaby for a music box over a harp and hushed strings, in G, rocking in three.
Score lullabyPiece() {
    const std::map<std::string, std::string> v = {{"G", "g2 d3 g3 b3"},  {"Em", "e2 b2 e3 g3"},
                                                  {"C", "c3 g3 c4 e4"},  {"D", "d2 a2 d3 f#3"},
                                                  {"Am", "a2 e3 a3 c4"}, {"Bm", "b2 f#3 b3 d4"}};
    const std::string tune =
        "d5:8 b4:4 | g5:8 e5:4 | e5:4 g5 e5 | d5:12 | d5:8 b4:4 | g5:8 b5:4 | a5:4 c6 a5 | f#5:12 | "
        "g5:4 e5 c5 | a5:4 f#5 d5 | b5:8 a5:4 | g5:8 e5:4 | e5:4 c5 e5 | f#5:4 a5 f#5 | g5:12 | r:4 d5 b4 | ";
    const auto bars = spell(v, "G Em C D G Em Am D C D Bm Em Am D G G");
    return {66,
            3,
            {{kMusicBox, 0, 70, tune, 64},
             {kHarp, 1, 52, broken(bars, "0:2 1:2 2:2 3:2 2:2 1:2"), 44},
             {kStrings, 2, 30, broken(bars, "1+2+3:12"), 84}}};
}

}  // namespace assetgen
