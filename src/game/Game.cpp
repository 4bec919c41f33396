#include "game/Game.h"

#include <utility>

#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "game/StartUp.h"
#include "game/parents/GateLock.h"
#include "game/parents/ParentalGate.h"
#include "game/screens/LaunchLayer.h"
#include "game/store/PlayerEntity.h"
#include "game/store/SQLManager.h"
#include "game/ui/PopWinUiManager.h"
#include "game/ui/UILayerManager.h"
#include "platform/GameTool.h"

namespace game {

bool Game::start(const platform::Settings& settings) {
    return StartUp::run(settings);
}

void Game::stop() {
    // Downloads decode through the backend on their own threads: give them up before it goes.
    platform::GameTool::getInstance().reset();
    // The screen stack and the popups hold nodes, whose textures must go while their renderer lives.
    PopWinUiManager::reset();
    UILayerManager::instance().reset();
    // Closing the store copies its write-ahead log back: the database file alone holds every save.
    SQLManager::reset();
    // A new run finds the gates open, as a fresh start of the app does.
    GateLock::reset();
}

std::string Game::topScreenName() {
    if (engine::Node* top = UILayerManager::instance().getRecentLayer()) return top->getName();
    // No screen (the entry sequence stopped early): whatever fills the scene.
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return {};
    return scene->getChildren().back()->getName();
}

std::vector<engine::Vec2> Game::gateStrokes() {
    const ParentalGate* gate = ParentalGate::showing();
    if (!gate || gate->disarmed) return {};
    std::vector<engine::Vec2> strokes;
    for (size_t i = size_t(gate->done); i < gate->ways.size(); ++i)
        strokes.push_back(ParentalGate::directionOf(gate->ways[i]));
    return strokes;
}

int Game::launchCount() {
    return PlayerEntity::instance().enterGameTimes;
}

void Game::setHomeArrived(std::function<bool(bool needed)> arrived) {
    LaunchLayer::setHomeArrived(std::move(arrived));
}

}  // namespace game
