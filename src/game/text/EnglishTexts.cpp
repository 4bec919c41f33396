#include "game/text/LanguageTexts.h"

namespace game::doc::en_ {

const LanguageTexts texts = {
    "For confirm you are the parents",
    {"Slide a finger up", "Slide a finger down", "Slide a finger to the left", "Slide a finger to the right"},
    {
        "We are a small team that makes games\n"
        "for children, gentle, safe and fun\n"
        "for little hands.",
        "Tallowfox is our series of games for young\n"
        "children: caring for animals, habits,\n"
        "shapes, colours and music.",
        "Tallowfox lets parents relax: no violence,\n"
        "pictures and words for small children,\n"
        "a parents' area for grown-ups.",
        "We would love to hear your comments and\n"
        "suggestions: they help us make better\n"
        "games for your children.",
    },
    "Write to us:",
    true,
    "Music",
    "Sound effects",
    "Language",
    "Play time",
    "Off",
    "min",
    "Privacy: the launch count and these\n"
    "settings stay on this device; the game\n"
    "sends nothing anywhere.",
    "Privacy: the launch count and these\n"
    "settings stay on this device. The game\n"
    "asks our promotion service for news of\n"
    "our games and the rating page, sending\n"
    "only the game's name and store.",
};

}  // namespace game::doc::en_
