#include "support/SdlGame.h"

#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/app/views/layers/GameLayer/AreaLayer.h"
#include "game/packages/managers/UILayerManager.h"

namespace test {

SdlGame::SdlGame(bool shortcuts, engine::Size winSize)
    : sdl_(engine::SdlCanvas::createOffscreen(int(winSize.width), int(winSize.height)),
           std::make_unique<engine::HeadlessAudio>(), shortcuts),
      h(winSize) {
    h.director().setBackend(&sdl_);
    booted_ = h.boot();
    h.director().setDrawEveryTick(false);
    h.advance(kPastTheLaunch);
}

game::AreaLayer& SdlGame::enter(const std::string& kind) {
    auto room = game::AreaLayer::create(kind);
    game::UILayerManager::instance().pushLayer(room);
    h.advance(0.5f);
    return *room;
}

void SdlGame::draw() {
    h.director().drawScene();
}

}  // namespace test
