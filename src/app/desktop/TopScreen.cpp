#include "app/desktop/TopScreen.h"

#include "engine/Director.h"
#include "engine/nodes/Scene.h"
#include "game/ui/UILayerManager.h"

std::string topScreenName() {
    if (engine::Node* top = game::UILayerManager::instance().getRecentLayer()) return top->getName();
    // No screen (the entry sequence stopped early): whatever fills the scene.
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return {};
    return scene->getChildren().back()->getName();
}
