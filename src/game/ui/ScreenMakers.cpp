/*
 * Holds the one shared table of makers, created empty at the first call.
 */
#include "game/ui/ScreenMakers.h"

namespace game {

ScreenMakers& screenMakers() {
    static ScreenMakers makers;
    return makers;
}

}  // namespace game
