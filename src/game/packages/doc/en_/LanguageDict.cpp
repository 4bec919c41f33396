#include "game/packages/doc/LanguageTexts.h"

namespace game::doc::en_ {

const LanguageTexts texts = {
    "For confirm you are the parents",
    {"Slide a finger up", "Slide a finger down", "Slide a finger to the left", "Slide a finger to the right"},
    {
        "We are a small team that makes games for children,\n"
        "gentle, safe and fun for little hands.",
        "Tallowfox is our series of games for young children:\n"
        "caring for animals, habits, shapes, colours and music.",
        "Tallowfox lets parents relax: no violence, pictures and\n"
        "words for small children, a parents' area for grown-ups.",
        "We would love to hear your comments and suggestions:\n"
        "they help us make better games for your children.",
    },
    "Write to us:",
    true,
};

}  // namespace game::doc::en_
