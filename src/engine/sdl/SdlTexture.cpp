#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/sdl/SdlCanvas.h"

namespace engine {

SdlTexture::SdlTexture(std::shared_ptr<SdlCanvas> canvas, SDL_Texture* texture, int width, int height,
                       std::string path, bool opaque)
    : Texture(width, height, std::move(path)),
      canvas_(std::move(canvas)),
      texture_(texture),
      opaque_(opaque) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    canvas_->picturesChanged();
}

SdlTexture::~SdlTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    canvas_->picturesChanged();
}

SDL_Texture* SdlTexture::sdlTexture() const {
    if (!texture_ && !file_.empty()) readAgain();
    return texture_;
}

bool SdlTexture::releasePixels(const std::string& file) {
    if (!texture_ || file.empty()) return false;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    file_ = file;
    canvas_->picturesChanged();
    return true;
}

void SdlTexture::takePixels(Texture& fresh) {
    moveFrom(fresh);
}

void SdlTexture::moveFrom(Texture& fresh) const {
    auto* other = dynamic_cast<SdlTexture*>(&fresh);
    if (texture_ || !other || !other->texture_ || other->getPixelsWide() != getPixelsWide() ||
        other->getPixelsHigh() != getPixelsHigh())
        return;
    texture_ = other->texture_;
    opaque_ = other->opaque_;
    other->texture_ = nullptr;
    file_.clear();
    canvas_->picturesChanged();
}

void SdlTexture::readAgain() const {
    const std::string file = std::move(file_);
    file_.clear();
    auto bytes = FileUtils().getDataFromFile(file);
    if (Ptr<Texture> fresh = bytes ? Director::getInstance().getBackend().loadTexture(file, *bytes) : nullptr)
        moveFrom(*fresh);
    if (!texture_) Log::print("unreadable picture: ", file, " (cannot be read again)");
}

}  // namespace engine
