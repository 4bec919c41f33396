#pragma once

#include <memory>

#include "engine/render/Texture.h"

struct SDL_Texture;

namespace engine {

class SdlCanvas;

// A texture in an SDL renderer. It holds its canvas so that the renderer outlives it.
class SdlTexture : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlCanvas> canvas, SDL_Texture* texture, int width, int height,
               std::string path = {}, bool opaque = false);
    ~SdlTexture() override;

    SDL_Texture* sdlTexture() const { return texture_; }
    // No pixel is transparent: drawn without blending where that is exact.
    bool isOpaque() const { return opaque_; }

  private:
    std::shared_ptr<SdlCanvas> canvas_;
    SDL_Texture* texture_;
    bool opaque_;
};

}  // namespace engine
