#include "support/SdlGameScreens.h"

#include "game/rooms/AreaLayer.h"
#include "game/rooms/FuncListNode.h"
#include "game/ui/AreaType.h"

namespace test {

namespace {

// The barking home-page animation, its star loop and the three star particle systems.
void showHome(SdlGame& g) {
    g.h.advance(1.5f);
}

// The dog, the room's decorations and the care-game list.
void showParlour(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::PARLOUR_ROOM);
}

// A tool of the bathroom's list taken at `icon` (it follows the finger from there) and moved over
// `patches`, a few ticks on each, then let go.
void rub(SdlGame& g, engine::Vec2 icon, std::initializer_list<engine::Vec2> patches) {
    g.h.touchDown(icon.x, icon.y);
    engine::Vec2 at = icon;
    for (engine::Vec2 patch : patches) {
        at = patch;
        g.h.touchMove(at.x, at.y);
        g.h.advance(0.2f);
    }
    g.h.touchUp(at.x, at.y);
    g.h.advance(0.5f);  // the list slides back before the next tool can be taken
}

// The soap lathers four patches, the brush turns two into big foam, and the shower then sprays down and
// left of the dog, so that the foam stays on show.
void showShower(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::BATH_ROOM);
    rub(g, {954, 554}, {{414, 360}, {474, 370}, {526, 338}, {546, 476}});
    rub(g, {954, 444}, {{474, 370}, {546, 476}});
    g.h.touchDown(954, 334);
    g.h.touchMove(250, 250);
    g.h.advance(1);  // the spray has filled out
}

// The frisbee, second in the yard's list, dropped on the dog, and its first throw once the dog sits: the
// chase, the catch and the carry back.
void throwFrisbee(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::YARD_ROOM);
    g.h.drag(954, 444, 500, 430, 0.3f);
    g.h.advance(1.1f);
    g.h.tap(500, 300);
}

// From the parlour to the bathroom: the dimmed parlour under the filling bar, the running dog and the
// bouncing house.
void leaveParlour(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::PARLOUR_ROOM).mFuncListNode->clickBathRoom();
}

// The rooms as they first show, their lists unfolded.
void showBathroom(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::BATH_ROOM);
}
void showYard(SdlGame& g) {
    g.enter(game::E_AREA_TYPE::YARD_ROOM);
}

}  // namespace

const SdlGameScreen kHomeScreen{"home", showHome, 20}, kParlourScreen{"parlour", showParlour, 20},
    kBathroomScreen{"bathroom", showBathroom, 20}, kYardScreen{"yard", showYard, 20},
    kShowerScreen{"shower", showShower, 10}, kFrisbeeScreen{"frisbee", throwFrisbee, 2.5f},
    kTransitionScreen{"transition", leaveParlour, 2.4f};

}  // namespace test
