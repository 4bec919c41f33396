#include "game/text/LanguageTexts.h"

namespace game::doc::en_ {

const LanguageTexts texts = {
    "To show you are a grown-up:",
    "Slide a finger $first, then $second,\n"
    "then $third, then $fourth.",
    {"up", "down", "left", "right"},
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
    "Privacy: what the game keeps stays on this\n"
    "device; the game sends nothing anywhere.",
    "Privacy: what the game keeps stays on this\n"
    "device. It asks our promotion service for\n"
    "news of our games and the rating page,\n"
    "sending only the game's name and store.",
    "Today: $minutes min",
    "This week: $minutes min",
    "Played this week:",
    "nothing yet",
    ", ",
    {"Parlour", "Bathroom", "Yard", "Food", "Milk", "Biscuit", "Water", "Face wipe", "Soap", "Brush",
     "Shower", "Blow-dry", "Ball", "Frisbee", "Hand licks", "Screen licks"},
    "Play on",
    "Close",
};

}  // namespace game::doc::en_
