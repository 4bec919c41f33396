#include "EffectTable.h"

namespace assetgen {

namespace {

// The launch logo: the fox badge pops up, the name fades in under it, three stars twinkle round it,
// over the 5 s the launch screen shows it.
ArmatureRow logo() {
    ArmatureRow row{
        "images/layer/LaunchLayer/",
        "tallowfoxLogo",
        Lang::Each,
        "Tallowfox",
        {{"foxBadge.png", "foxBadge", 220, 220},
         {"tallowfoxWords.png", "words", 420, 90},
         {"logoStar.png", "star", 50, 50}},
        {{"badge", "", "foxBadge.png", 0, 70, 0}, {"words", "", "tallowfoxWords.png", 0, -100, 1}},
        "appear",
        5,
        {{"badge",
          {{0, 0, 70, 0, 0, 0},
           {0.5f, 0, 70, 1.15f, 0, 255},
           {0.8f, 0, 70, 1, 0, 255},
           {4.2f, 0, 70, 1, 0, 255},
           {4.5f, 0, 70, 1.06f, 0, 255},
           {4.8f, 0, 70, 1, 0, 255}}},
         {"words", {{0, 0, -130, 1, 0, 0}, {0.7f, 0, -130, 1, 0, 0}, {1.3f, 0, -100, 1, 0, 255}}}}};
    const float stars[][2] = {{-150, 150}, {150, 120}, {130, -20}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "star_" + std::to_string(i + 1);
        const float x = stars[i][0], y = stars[i][1], t = 0.9f + 0.3f * i;
        row.bones.push_back({name, "", "logoStar.png", x, y, 2});
        row.tracks.push_back({name,
                              {{0, x, y, 0, 0, 0},
                               {t, x, y, 0, 0, 0},
                               {t + 0.3f, x, y, 1.2f, 40, 255},
                               {t + 0.8f, x, y, 0.8f, 80, 255},
                               {t + 1.5f, x, y, 1.1f, 120, 255},
                               {t + 2.3f, x, y, 0.8f, 160, 255},
                               {5, x, y, 1, 200, 255}}});
    }
    return row;
}

}  // namespace

const std::vector<ParticleRow>& particleTable() {
    static const std::vector<ParticleRow> rows = {
        // Stars twinkling over the home page, slowly drifting in every direction.
        {"images/layer/MainLayer/",
         "flashStar",
         "star",
         48,
         10,
         -1,
         5,
         1.6f,
         0.5f,
         18,
         10,
         90,
         180,
         0,
         0,
         60,
         40,
         34,
         10,
         4,
         rgb(0xfff4b0),
         rgb(0xffd24a, 0)},
        // The shower's spray, from a node turned 45 degrees: straight down in the node is down and to
        // the left on screen, where the shower washes.
        {"images/layer/gameLayer/BathRoom/",
         "spr_shower",
         "waterDrop",
         24,
         60,
         -1,
         60,
         0.9f,
         0.2f,
         260,
         40,
         270,
         12,
         0,
         -200,
         10,
         0,
         16,
         6,
         10,
         rgb(0xd8f2ff),
         rgb(0x8fd3f5, 0.2f)},
        // The blower's warm air, up and to the left, where the blower dries: soft puffs that grow and fade.
        {"images/layer/gameLayer/BathRoom/",
         "spr_blower",
         "warmPuff",
         48,
         30,
         -1,
         30,
         0.8f,
         0.2f,
         200,
         30,
         150,
         10,
         0,
         0,
         6,
         6,
         18,
         6,
         60,
         rgb(0xffe6b8, 0.8f),
         rgb(0xfff4e0, 0)},
        // A touch that has nothing else to do: a small puff of pale stars where the finger is.
        {"images/layer/gameLayer/Common/",
         "spr_tap_sparkle",
         "star",
         32,
         16,
         0.1f,
         160,
         0.6f,
         0.15f,
         190,
         50,
         90,
         180,
         0,
         -160,
         6,
         6,
         36,
         8,
         8,
         rgb(0xfff7c2),
         rgb(0xffd24a, 0)},
        // The end of a care game: stars and hearts burst up round the dog and fall back.
        {"images/layer/gameLayer/Common/",
         "spr_cheer_stars",
         "star",
         48,
         40,
         0.25f,
         160,
         1.4f,
         0.2f,
         270,
         70,
         90,
         70,
         0,
         -320,
         40,
         20,
         46,
         14,
         24,
         rgb(0xffe066),
         rgb(0xffa351, 0)},
        {"images/layer/gameLayer/Common/",
         "spr_cheer_hearts",
         "heart",
         48,
         24,
         0.25f,
         100,
         1.4f,
         0.2f,
         240,
         60,
         90,
         70,
         0,
         -300,
         40,
         20,
         44,
         12,
         26,
         rgb(0xff8fb0),
         rgb(0xf57f9e, 0)},
    };
    return rows;
}

const std::vector<ArmatureRow>& armatureTable() {
    static const std::vector<ArmatureRow> rows = {logo()};
    return rows;
}

}  // namespace assetgen
