#include "support/SdlHarness.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/sdl/SdlCanvas.h"

namespace test {

using namespace engine;

namespace {
int counter = 0;
}

SdlHarness::SdlHarness(Size winSize)
    : SdlHarness(SdlCanvas::createOffscreen(int(winSize.width), int(winSize.height))) {}

SdlHarness::SdlHarness(std::shared_ptr<SdlCanvas> canvas) {
    folder_ = std::filesystem::temp_directory_path() /
              ("pupcare-sdl-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
    auto audio = std::make_unique<HeadlessAudio>();
    audio_ = audio.get();
    const Size winSize = canvas->sizeInPoints();
    backend_ = std::make_unique<SdlBackend>(std::move(canvas), std::move(audio));
    auto& d = Director::getInstance();
    d.reset();
    d.setBackend(backend_.get());
    d.setWinSize(winSize);
    d.setDrawEveryTick(false);
    Log::setEcho(false);
    scene_ = Scene::create();
    d.runWithScene(scene_);
}

SdlHarness::~SdlHarness() {
    scene_ = nullptr;
    auto& d = Director::getInstance();
    d.reset();
    d.setBackend(nullptr);
    Log::setEcho(true);
    backend_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

SdlBackend::Pixels SdlHarness::draw() {
    Director::getInstance().drawScene();
    return backend_->readPixels();
}

std::string SdlHarness::writePng(const std::string& name, int width, int height, Color4B color) {
    return writePng(name, width, height, color, color);
}

std::string SdlHarness::writePng(const std::string& name, int width, int height, Color4B top,
                                 Color4B bottom) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect upper{0, 0, width, height / 2}, lower{0, height / 2, width, height - height / 2};
    SDL_FillRect(s, &upper, SDL_MapRGBA(s->format, top.r, top.g, top.b, top.a));
    SDL_FillRect(s, &lower, SDL_MapRGBA(s->format, bottom.r, bottom.g, bottom.b, bottom.a));
    std::string path = (folder_ / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

}  // namespace test
