/*
 * Holds the sounds to synthesise as plain data: each row gives a file name, a voice, a length in
 * seconds and the numbers that voice reads. What the fourth and fifth values mean depends on the
 * voice, so a row can only be read beside the Voice enum. The list is built on the first call, and
 * later calls return the same one.
 */
#include "SoundTable.h"

namespace assetgen {

namespace {
// Equal-tempered pitches in Hz; a tune's notes count semitones up from one of these, so 12 above
// kE5 is 1318.52 Hz.
constexpr float kC5 = 523.25f, kD5 = 587.33f, kE5 = 659.26f, kG4 = 392.f;
constexpr int R = kRest;
}  // namespace

// Gentle, short and quiet at the edges, for small ears; the musics loop, so each ends where it began.
const std::vector<SoundRow>& soundTable() {
    // Each name becomes a file name, so it must be plain and appear once. Notes share a tune's
    // length evenly: the 16 entries of music_mainBGM over 4 s get 0.25 s each, and its closing R
    // leaves the loop's seam silent.
    static const std::vector<SoundRow> table = {
        {"effect_click_btn", Voice::Click, 0.08f, 1100},
        {"effect_clickBtn", Voice::Click, 0.08f, 1100},
        {"switchLayer", Voice::Sweep, 0.3f, 350, 700},
        {"effect_wang", Voice::Woof, 0.45f, 330, 260},
        {"effect_game_eat_biscuit", Voice::Crunch, 0.7f, 2500},
        {"effect_game_eat_food", Voice::Crunch, 0.7f, 1500},
        {"effect_run", Voice::Crunch, 0.6f, 600},
        {"effect_game_fall_food", Voice::Sweep, 0.3f, 900, 300},
        {"effect_game_drink_milk", Voice::Bubble, 0.8f, 500},
        {"effect_game_drink_water", Voice::Bubble, 0.8f, 650},
        {"effect_down_water", Voice::Bubble, 0.6f, 350},
        {"effect_carry_dog", Voice::Sweep, 0.5f, 400, 800},
        {"effect_down_dog", Voice::Sweep, 0.5f, 800, 400},
        {"effect_fribee", Voice::Sweep, 0.5f, 500, 1000},
        {"effect_top_ball", Voice::Sweep, 0.25f, 300, 600},
        {"effect_out_of_paper", Voice::Sweep, 0.4f, 600, 300},
        {"effect_lick_hand", Voice::Sweep, 0.2f, 600, 900},
        {"effect_lick_screen", Voice::Sweep, 0.2f, 700, 1000},
        {"effect_caress_dog", Voice::Purr, 1.f, 120, 22},
        {"effect_rub_branch", Voice::Hiss, 0.6f, 1200, 5},
        {"effect_rub_soap", Voice::Hiss, 0.6f, 3000, 4},
        {"effect_shower", Voice::Hiss, 1.f, 4000},
        {"effect_blower", Voice::Hiss, 1.f, 800},
        {"effect_happy_dog", Voice::Tune, 0.6f, kE5, 0, {0, 4, 7, 12}},
        {"logoLaunch", Voice::Tune, 1.2f, kC5, 0, {0, 4, 7, 12, R, 12}},
        {"music_mainBGM", Voice::Tune, 4.f, kC5, 0, {0, 4, 7, 4, 5, 9, 12, 9, 7, 4, 5, 2, 0, 7, 0, R}},
        {"music_gameBGM", Voice::Tune, 3.2f, kD5, 0, {0, 2, 4, 7, 4, 2, 4, 7, 9, 7, 4, 2, 0, 2, 0, R}},
        {"music_Arealayer_BGM",
         Voice::Tune,
         4.8f,
         kG4,
         0,
         {0, 4, 7, 12, 11, 7, 4, 7, 5, 9, 12, 9, 7, 2, 0, R}},
    };
    return table;
}

}  // namespace assetgen
