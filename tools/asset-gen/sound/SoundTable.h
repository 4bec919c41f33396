#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Score.h"
#include "Voices.h"

namespace assetgen {

// A synthesised effect: its voice, its take of that voice and its length in seconds (for a loop, the
// length of one round).
struct Effect {
    Voice voice;
    float seconds;
    int take = 1;
};

// One sound the game plays: "musics/NAME.ogg", which the engine plays for "musics/NAME.mp3". Music
// and the little tunes are scores played on a General MIDI font; the rest are synthesised.
struct SoundRow {
    std::string name;
    std::variant<Score, Effect> source;
    bool loop = false;  // the game loops it: its end runs seamlessly into its start
};

const std::vector<SoundRow>& soundTable();

// The three pieces of music and the short tunes (Pieces.cpp).
Score homePiece();
Score roomsPiece();
Score yardPiece();
Score lullabyPiece();
Score buttonTune(const std::string& note);
Score pageTurnTune();
Score logoTune();

// The answers to a child's touches (AnswerTunes.cpp).
enum class Answer {
    Sparkle,
    Cheer,
    GlideBack,
    RoomList,
    RoomChange,
    Window,
    Clock,
    Knock,
    Flower,
    Picture,
    Bubble,
    Cloud,
    Sun,
};
Score answerTune(Answer answer);

}  // namespace assetgen
