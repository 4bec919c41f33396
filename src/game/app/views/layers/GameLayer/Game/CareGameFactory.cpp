#include "game/app/views/layers/GameLayer/Game/CareGameFactory.h"

#include "game/app/manager/PlayTimeKeeper.h"

#include "engine/base/Log.h"
#include "game/app/views/layers/GameLayer/Game/BallGame.h"
#include "game/app/views/layers/GameLayer/Game/BiscuitGame.h"
#include "game/app/views/layers/GameLayer/Game/BlowerGame.h"
#include "game/app/views/layers/GameLayer/Game/BrushGame.h"
#include "game/app/views/layers/GameLayer/Game/FoodGame.h"
#include "game/app/views/layers/GameLayer/Game/FrisbeeGame.h"
#include "game/app/views/layers/GameLayer/Game/MilkGame.h"
#include "game/app/views/layers/GameLayer/Game/PalmGame.h"
#include "game/app/views/layers/GameLayer/Game/RagGame.h"
#include "game/app/views/layers/GameLayer/Game/ShowerGame.h"
#include "game/app/views/layers/GameLayer/Game/SoapGame.h"
#include "game/app/views/layers/GameLayer/Game/TeaseGame.h"
#include "game/app/views/layers/GameLayer/Game/WaterGame.h"

namespace game {

namespace {

struct CareGameRow {
    const char* key;
    engine::Ptr<BaseGameLayer> (*create)(const BaseGameLayer::Args&);
};

template <class T>
engine::Ptr<BaseGameLayer> build(const BaseGameLayer::Args& args) {
    return BaseGameLayer::create<T>(args);
}

// One row per care game.
constexpr CareGameRow kCareGames[] = {
    {"food", &build<FoodGame>},     {"milk", &build<MilkGame>},       {"biscuit", &build<BiscuitGame>},
    {"water", &build<WaterGame>},   {"soap", &build<SoapGame>},       {"brush", &build<BrushGame>},
    {"shower", &build<ShowerGame>}, {"blower", &build<BlowerGame>},   {"paper", &build<RagGame>},
    {"ball", &build<BallGame>},     {"frisbee", &build<FrisbeeGame>}, {"palm", &build<PalmGame>},
    {"tease", &build<TeaseGame>},
};

}  // namespace

engine::Ptr<BaseGameLayer> CareGameFactory::create(std::string_view key, const BaseGameLayer::Args& args) {
    // Play time is up: what runs may end, nothing new begins.
    if (PlayTimeKeeper::isUp()) {
        engine::Log::print("CareGameFactory:create play time is up: no ", key);
        return nullptr;
    }
    for (const CareGameRow& row : kCareGames)
        if (key == row.key) return row.create(args);
    engine::Log::print("CareGameFactory:create no care game for ", key);
    return nullptr;
}

}  // namespace game
