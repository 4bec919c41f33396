#include "SoundTable.h"

namespace assetgen {

// The dog's sounds have takes: "effect_wang" and "effect_wang_2", "_3" are three barks the game's
// sound manager chooses between. Loops are the sounds the game plays over and over while a care
// game goes on.
const std::vector<SoundRow>& soundTable() {
    static const std::vector<SoundRow> table = {
        {"music_mainBGM", homePiece(), true},
        {"music_Arealayer_BGM", roomsPiece(), true},
        {"music_gameBGM", yardPiece(), true},
        {"logoLaunch", logoTune()},
        {"effect_click_btn", buttonTune("g6")},
        {"effect_clickBtn", buttonTune("e6")},
        {"switchLayer", pageTurnTune()},
        {"effect_wang", Effect{Voice::Bark, 0.3f, 1}},
        {"effect_wang_2", Effect{Voice::Bark, 0.54f, 2}},
        {"effect_wang_3", Effect{Voice::Bark, 0.38f, 3}},
        {"effect_happy_dog", Effect{Voice::Yip, 0.5f, 1}},
        {"effect_happy_dog_2", Effect{Voice::Yip, 0.34f, 2}},
        {"effect_happy_dog_3", Effect{Voice::Yip, 0.66f, 3}},
        {"effect_carry_dog", Effect{Voice::Yip, 0.34f, 4}},
        {"effect_caress_dog", Effect{Voice::Sigh, 1.5f}},
        {"effect_down_dog", Effect{Voice::Thump, 0.55f}},
        {"effect_game_eat_biscuit", Effect{Voice::Crunch, 1.2f, 1}, true},
        {"effect_game_eat_food", Effect{Voice::Crunch, 1.2f, 2}, true},
        {"effect_game_fall_food", Effect{Voice::Kibble, 1.5f}, true},
        {"effect_game_drink_milk", Effect{Voice::Lap, 1.2f, 2}, true},
        {"effect_game_drink_water", Effect{Voice::Lap, 1.2f, 1}, true},
        {"effect_down_water", Effect{Voice::Pour, 1.3f}},
        {"effect_shower", Effect{Voice::Spray, 2.f}, true},
        {"effect_blower", Effect{Voice::Blower, 2.f}, true},
        {"effect_rub_soap", Effect{Voice::Squish, 1.f}, true},
        {"effect_rub_branch", Effect{Voice::Bristle, 1.f}, true},
        {"effect_out_of_paper", Effect{Voice::Rustle, 0.6f}},
        {"effect_top_ball", Effect{Voice::Bounce, 0.32f}},
        {"effect_fribee", Effect{Voice::Catch, 0.56f}},
        {"effect_run", Effect{Voice::Steps, 0.8f}},
        {"effect_lick_hand", Effect{Voice::Lick, 0.28f, 1}},
        {"effect_lick_screen", Effect{Voice::Lick, 0.4f, 2}},
        // What answers a touch that has nothing else to do, the end of a care game, an icon gliding
        // home, the room list and the props of the rooms.
        {"effect_tap_sparkle", answerTune(Answer::Sparkle)},
        {"effect_cheer", answerTune(Answer::Cheer)},
        {"effect_glide_back", answerTune(Answer::GlideBack)},
        {"effect_room_list", answerTune(Answer::RoomList)},
        {"effect_room_change", answerTune(Answer::RoomChange)},
        {"effect_prop_window", answerTune(Answer::Window)},
        {"effect_prop_clock", answerTune(Answer::Clock)},
        {"effect_prop_knock", answerTune(Answer::Knock)},
        {"effect_prop_flower", answerTune(Answer::Flower)},
        {"effect_prop_picture", answerTune(Answer::Picture)},
        {"effect_prop_bubble", answerTune(Answer::Bubble)},
        {"effect_prop_cloud", answerTune(Answer::Cloud)},
        {"effect_prop_sun", answerTune(Answer::Sun)},
        {"effect_prop_cushion", Effect{Voice::Bounce, 0.3f}},
        {"effect_prop_splash", Effect{Voice::Pour, 0.5f}},
        {"effect_prop_towel", Effect{Voice::Rustle, 0.35f}},
        // The dog's short voices, for its reactions.
        {"effect_dog_sniff", Effect{Voice::Sniff, 0.6f}},
        {"effect_dog_pant", Effect{Voice::Pant, 1.05f}},
        {"effect_dog_whine", Effect{Voice::Whine, 0.9f}},
        {"effect_dog_yawn", Effect{Voice::Yawn, 1.4f}},
        {"effect_dog_giggle", Effect{Voice::Giggle, 0.5f}},
        {"music_lullaby", lullabyPiece(), true},
    };
    return table;
}

}  // namespace assetgen
