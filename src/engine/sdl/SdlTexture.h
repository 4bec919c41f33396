#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Texture;

namespace engine {

class SdlCanvas;

// A texture in an SDL renderer. It holds its canvas so that the renderer outlives it. Its pixels may be
// let go while nothing shows it; drawn again before they are read ahead, it reads them from its file at
// once.
class SdlTexture : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlCanvas> canvas, SDL_Texture* texture, int width, int height,
               std::string path = {}, bool opaque = false);
    ~SdlTexture() override;

    // Null only when the pixels went and cannot be read again.
    SDL_Texture* sdlTexture() const;
    // No pixel is transparent: drawn without blending where that is exact.
    bool isOpaque() const { return opaque_; }

    bool hasPixels() const override { return texture_ != nullptr; }
    bool releasePixels(const std::string& file) override;
    void takePixels(Texture& fresh) override;

  private:
    // The pixels read again from `file_`, now; none, with a log line, when they cannot be.
    void readAgain() const;
    // Takes the pixels of `fresh` (an SdlTexture of the same size) when it has none.
    void moveFrom(Texture& fresh) const;

    std::shared_ptr<SdlCanvas> canvas_;
    mutable SDL_Texture* texture_;
    mutable bool opaque_;
    mutable std::string file_;  // where pixels let go are read again from
};

}  // namespace engine
