/*
 * Turns a game key into a ready care game by looking it up in a table of build functions. Once
 * play time is up it refuses every key, so callers must expect null for a known key too.
 */
#include "game/care/CareGameFactory.h"

#include "game/store/PlayTimeKeeper.h"

#include "engine/base/Log.h"
#include "game/care/feeding/BiscuitGame.h"
#include "game/care/feeding/FoodGame.h"
#include "game/care/feeding/MilkGame.h"
#include "game/care/feeding/WaterGame.h"
#include "game/care/petting/PalmGame.h"
#include "game/care/petting/TeaseGame.h"
#include "game/care/washing/BlowerGame.h"
#include "game/care/washing/BrushGame.h"
#include "game/care/washing/RagGame.h"
#include "game/care/washing/ShowerGame.h"
#include "game/care/washing/SoapGame.h"
#include "game/care/yard/BallGame.h"
#include "game/care/yard/FrisbeeGame.h"

namespace game {

namespace {

struct CareGameRow {
    const char* key;
    // A plain function pointer, which lets the table be constexpr; build<T> gives each game class
    // a function of this one signature.
    engine::Ptr<CareGameLayer> (*create)(const CareGameLayer::Args&);
};

template <class T>
engine::Ptr<CareGameLayer> build(const CareGameLayer::Args& args) {
    return CareGameLayer::create<T>(args);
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

engine::Ptr<CareGameLayer> CareGameFactory::create(std::string_view key, const CareGameLayer::Args& args) {
    // Play time is up: what runs may end, nothing new begins.
    if (PlayTimeKeeper::isUp()) {
        // This test comes before the lookup, so an unknown key is also logged as out of time.
        engine::Log::print("CareGameFactory:create play time is up: no ", key);
        return nullptr;
    }
    for (const CareGameRow& row : kCareGames)
        if (key == row.key) {
            engine::Ptr<CareGameLayer> game = row.create(args);
            // Set only after the game has been created, so code run during creation cannot rely on
            // it. The game later passes this key to careDone to report which care was given.
            game->gameKey = row.key;
            return game;
        }
    engine::Log::print("CareGameFactory:create no care game for ", key);
    return nullptr;
}

}  // namespace game
