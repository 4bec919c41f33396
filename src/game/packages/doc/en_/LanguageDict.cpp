#include "game/packages/doc/LanguageTexts.h"

namespace game::doc::en_ {

const LanguageTexts texts = {
    "For confirm you are the parents",
    {"Slide a finger up", "Slide a finger down", "Slide a finger to the left", "Slide a finger to the right"},
    {
        "We are a small team that makes games for children.\n"
        "Every game we build is meant to be gentle,\n"
        "safe and fun for little hands.",
        "Tallowfox is our series of games for young children.\n"
        "It covers caring for animals, everyday habits,\n"
        "shapes and colours, music and first words.",
        "Tallowfox lets parents relax: no violence,\n"
        "pictures and words chosen for small children,\n"
        "and a parents' area that opens only for grown-ups.",
        "We would love to hear from you. Please send us\n"
        "your comments and suggestions: they help us\n"
        "make better games for your children.",
    },
    "Write to us:",
    true,
};

}  // namespace game::doc::en_
