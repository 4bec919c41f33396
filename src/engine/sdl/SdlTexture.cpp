#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

#include "engine/sdl/SdlCanvas.h"

namespace engine {

SdlTexture::SdlTexture(std::shared_ptr<SdlCanvas> canvas, SDL_Texture* texture, int width, int height,
                       std::string path, bool opaque)
    : Texture(width, height, std::move(path)),
      canvas_(std::move(canvas)),
      texture_(texture),
      opaque_(opaque) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

SdlTexture::~SdlTexture() {
    SDL_DestroyTexture(texture_);
}

}  // namespace engine
