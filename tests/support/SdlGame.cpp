#include "support/SdlGame.h"

#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlCanvas.h"
#include "game/rooms/AreaLayer.h"
#include "game/ui/UILayerManager.h"

namespace test {

SdlGame::SdlGame(bool shortcuts, float startAt)
    : sdl_(engine::SdlCanvas::createOffscreen(1024, 768), std::make_unique<engine::HeadlessAudio>(),
           shortcuts) {
    h.director().setBackend(&sdl_);
    booted_ = h.boot();
    h.director().setDrawEveryTick(false);
    h.advance(startAt);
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
