#include "game/app/views/layers/GameLayer/Game/CareGameFactory.h"

#include <array>

#include "engine/base/Log.h"
#include "game/app/views/layers/GameLayer/Game/BallGame.h"
#include "game/app/views/layers/GameLayer/Game/FrisbeeGame.h"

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
constexpr std::array kCareGames{
    CareGameRow{"ball", &build<BallGame>},
    CareGameRow{"frisbee", &build<FrisbeeGame>},
};

}  // namespace

engine::Ptr<BaseGameLayer> CareGameFactory::create(std::string_view key, const BaseGameLayer::Args& args) {
    for (const CareGameRow& row : kCareGames)
        if (key == row.key) return row.create(args);
    engine::Log::print("CareGameFactory:create no care game for ", key);
    return nullptr;
}

}  // namespace game
