/*
 * Runs the drinking sequence shared by the milk and water games as a single timeline, with its
 * entries offset by the drink's own start time. The subclass passes its sound and dog states to
 * the constructor, and runFoodAction turns them into timed steps.
 */
#include "game/care/feeding/DrinkGame.h"

#include "game/care/GameTimeline.h"
#include "game/dog/PetNode.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {
constexpr const char* kDrinkBark = "musics/effect_wang.mp3";
// From the start of the drinking.
constexpr float kSoundStops = 2.5f;
constexpr float kBarkAt = 3;
constexpr float kCloseAt = 4;
}  // namespace

DrinkGame::DrinkGame(const std::string& name, const Drink& drink)
    : CareGameLayer(name, E_GAME_KIND::TIMELINE), m_drink(drink) {
    m_standsOnClosing = true;
}

void DrinkGame::runFoodAction() {
    const Drink& d = m_drink;
    runAction(GameTimeline::create({
        {d.startAt,
         [this, d] {
             SoundManager::instance().playEffect(d.sound, true);
             // The dog's later states are queued here in one go, so the timeline below has to time
             // just the sounds and the closing.
             pet().changeState(d.start, E_DIRECTION::RIGHT, false,
                               {{d.goon, false}, {d.end, false}, {E_PET_STATE::HOME_SHOUT, false}});
         }},
        {d.startAt + kSoundStops, [] { SoundManager::instance().stopAllEffects(); }},
        {d.startAt + kBarkAt, [] { SoundManager::instance().playEffect(kDrinkBark); }},
        {d.startAt + kCloseAt, [this] { clickBtnGoBack(); }},
    }));
}

}  // namespace game
