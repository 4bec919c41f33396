/*
 * Answers a tap on a room by finding the prop under it. The window point is turned into the
 * background's points, then tried against the small prop sprites and after them against the
 * rectangles of the table that matches the room's name. The first hit is logged, plays its sound,
 * shows stars and stops the search. Small props wiggle, while table props bounce the decorations
 * standing in their rectangle.
 */
#include "game/rooms/RoomProps.h"

#include <span>
#include <string_view>

#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "game/rooms/AreaLayer.h"
#include "game/rooms/RoomArea.h"
#include "game/ui/AreaType.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TapSparkle.h"

namespace game {

namespace {

struct RoomProp {
    const char* name;
    // Left, bottom, width and height: the parlour clock spans x 785 to 895 and y 535 to 645. A tap
    // at 790, 600 also lies in the flowers, but the clock's row comes first.
    engine::Rect area;
    const char* sound;
};

// In each table the first prop that holds the point answers: smaller props stand before the ones
// behind them.
constexpr RoomProp kParlourProps[] = {
    {"clock", {785, 535, 110, 110}, "musics/effect_prop_clock.mp3"},
    {"flowers", {690, 345, 110, 260}, "musics/effect_prop_flower.mp3"},
    {"garland", {500, 440, 300, 70}, "musics/effect_prop_bubble.mp3"},
    {"picture", {420, 528, 180, 142}, "musics/effect_prop_picture.mp3"},
    {"window", {70, 428, 272, 262}, "musics/effect_prop_window.mp3"},
    {"sofa", {685, 215, 339, 225}, "musics/effect_prop_cushion.mp3"},
};
// Bubbles and tub overlap from y 388 to 403, so a tap at 700, 395 goes to the bubbles.
constexpr RoomProp kBathProps[] = {
    {"bubbles", {665, 388, 195, 215}, "musics/effect_prop_bubble.mp3"},
    {"tub", {600, 193, 300, 210}, "musics/effect_prop_splash.mp3"},
    {"towel", {318, 243, 125, 205}, "musics/effect_prop_towel.mp3"},
    {"towels", {385, 423, 190, 200}, "musics/effect_prop_towel.mp3"},
    {"mirror", {146, 340, 168, 196}, "musics/effect_prop_window.mp3"},
};
// Names need not be unique, as with the two clouds: they only reach the log.
constexpr RoomProp kYardProps[] = {
    {"sun", {50, 588, 140, 140}, "musics/effect_prop_sun.mp3"},
    {"cloud", {340, 618, 160, 85}, "musics/effect_prop_cloud.mp3"},
    {"cloud", {765, 581, 110, 60}, "musics/effect_prop_cloud.mp3"},
    {"flowers", {175, 378, 165, 240}, "musics/effect_prop_flower.mp3"},
    {"dog house", {15, 223, 240, 265}, "musics/effect_prop_knock.mp3"},
    {"mushroom", {670, 358, 145, 120}, "musics/effect_prop_cushion.mp3"},
};

struct RoomPropTable {
    std::string_view areaType;
    std::span<const RoomProp> props;
};
constexpr RoomPropTable kTables[] = {
    {E_AREA_TYPE::PARLOUR_ROOM, kParlourProps},
    {E_AREA_TYPE::BATH_ROOM, kBathProps},
    {E_AREA_TYPE::YARD_ROOM, kYardProps},
};

constexpr float kPropBounce = 1.15f;
constexpr float kPropBounceSeconds = 0.12f;
// Shared by bounce and wiggle, so a node runs one of them at a time.
constexpr int kPropBounceTag = 0x5B0C;

void bounce(engine::Node* node) {
    // From the scale it was made with, which an earlier bounce left it at.
    if (node->getActionByTag(kPropBounceTag)) return;
    // Read only once no bounce is running: a scale caught halfway, say 1.1, would become the new
    // resting size.
    const float scale = node->getScaleX();
    auto steps = engine::Sequence::create({engine::ScaleTo::create(kPropBounceSeconds, scale * kPropBounce),
                                           engine::ScaleTo::create(kPropBounceSeconds, scale)});
    steps->setTag(kPropBounceTag);
    node->runAction(steps);
}

constexpr float kWiggleDegrees = 12;
constexpr float kWiggleStepSeconds = 0.08f;

// A tilt one way, the other, and back upright.
void wiggle(engine::Node* node) {
    // A tap during a wiggle leaves it running, though the sound and stars still come again.
    if (node->getActionByTag(kPropBounceTag)) return;
    // The middle turn covers 24 degrees, twice the others, so it gets twice the time and the speed
    // stays even.
    auto steps = engine::Sequence::create({engine::RotateTo::create(kWiggleStepSeconds, kWiggleDegrees),
                                           engine::RotateTo::create(2 * kWiggleStepSeconds, -kWiggleDegrees),
                                           engine::RotateTo::create(kWiggleStepSeconds, 0)});
    steps->setTag(kPropBounceTag);
    node->runAction(steps);
}

// The small prop under `at` (the background's points) wiggles with its sound; false when none is there.
bool answerSmallProp(RoomArea& room, engine::Vec2 at, engine::Vec2 windowPoint) {
    for (size_t i = 0; i < room.props.size(); ++i) {
        engine::Sprite* prop = room.props[i];
        // The box is in the parent's points, so `at` must be in the background's.
        if (!prop->getBoundingBox().containsPoint(at)) continue;
        engine::Log::line("RoomProps:answerTap " + prop->getName());
        SoundManager::instance().playEffect(room.propLooks[i].sound);
        TapSparkle::starsAt(windowPoint);
        wiggle(prop);
        return true;
    }
    return false;
}

}  // namespace

bool RoomProps::answerTap(RoomArea& room, engine::Vec2 windowPoint) {
    const engine::Node* background = room.parent->m_background.get();
    const engine::Vec2 at = background->convertToNodeSpace(windowPoint);
    if (answerSmallProp(room, at, windowPoint)) return true;
    for (const RoomPropTable& table : kTables) {
        // Matches the name RoomArea takes from its look; a room renamed later would find no table.
        if (table.areaType != room.getName()) continue;
        for (const RoomProp& prop : table.props) {
            if (!prop.area.containsPoint(at)) continue;
            engine::Log::line(std::string("RoomProps:answerTap ") + prop.name);
            SoundManager::instance().playEffect(prop.sound);
            TapSparkle::starsAt(windowPoint);
            // Goes through world space because a decoration may hang on the picture or on the
            // background. Only its origin counts: the parlour one at 740, 350 falls in the
            // flowers' rectangle and bounces with them. Where no origin falls inside, the prop
            // just sounds and sparkles.
            for (engine::Node* decoration : room.decorations)
                if (prop.area.containsPoint(
                        background->convertToNodeSpace(decoration->convertToWorldSpace({}))))
                    bounce(decoration);
            return true;
        }
    }
    return false;
}

}  // namespace game
