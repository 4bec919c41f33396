// The little sounds that answer a child's touches: each a few notes, soft and short, on instruments
// that sound like what was touched (a wind chime for the window, a wood block for the clock).
#include "SoundTable.h"

namespace assetgen {

namespace {

// General MIDI programs, 0-based.
enum Program {
    kCelesta = 8,
    kGlockenspiel = 9,
    kMusicBox = 10,
    kVibraphone = 11,
    kMarimba = 12,
    kXylophone = 13,
    kHarp = 46,
    kOcarina = 79,
    kKalimba = 108,
    kWoodblock = 115,
};

Score solo(int program, int velocity, const std::string& notes, float bpm = 240) {
    return {bpm, 4, {{program, 0, velocity, notes, 64}}};
}

}  // namespace

Score answerTune(Answer answer) {
    switch (answer) {
        case Answer::Sparkle:
            return solo(kCelesta, 58, "e7:1 b7:3");
        case Answer::Cheer:
            return {240,
                    4,
                    {{kGlockenspiel, 0, 84, "c6:1 e6 g6 c7:3 g6:1 c7:6", 64},
                     {kMarimba, 1, 72, "c5+e5:3 g5+c6:9", 64}}};
        case Answer::GlideBack:
            return solo(kHarp, 62, "g6:1 e6 c6 g5:4");
        case Answer::RoomList:
            return solo(kMarimba, 80, "g5:1 c6:3");
        case Answer::RoomChange:
            return solo(kVibraphone, 70, "e6:2 c6:6");
        case Answer::Window:
            return solo(kGlockenspiel, 66, "c7:1 g6 e6 c6:4");
        case Answer::Clock:
            return solo(kWoodblock, 86, "c5:2 g4:2 c5:2 g4:2");
        case Answer::Knock:
            return solo(kWoodblock, 90, "g4:1 r:1 g4:3");
        case Answer::Flower:
            return solo(kKalimba, 78, "c6:1 e6 g6:4");
        case Answer::Picture:
            return solo(kXylophone, 74, "g5:1 b5:3");
        case Answer::Bubble:
            return solo(kMusicBox, 66, "a6:1 e7:3");
        case Answer::Cloud:
            return solo(kOcarina, 60, "g5:3 c6:5");
        case Answer::Sun:
            return solo(kVibraphone, 62, "c6+e6+g6:8");
    }
    return solo(kCelesta, 58, "e7:1");
}

}  // namespace assetgen
