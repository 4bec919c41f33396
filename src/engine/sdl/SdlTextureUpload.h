#pragma once

#include <memory>
#include <string>

#include "engine/render/TextureMaking.h"
#include "engine/sdl/SdlPicture.h"

struct SDL_Texture;

namespace engine {

class SdlCanvas;

// A decoded picture copied into a new SDL texture a band of rows at a time: the picture is in the
// texture's own format already, so each piece is a plain copy. Creating the texture is a piece of its
// own when the picture is bigger than the piece asked for (SDL clears a new texture's pixels).
class SdlTextureUpload : public TextureMaking {
  public:
    SdlTextureUpload(std::shared_ptr<SdlCanvas> canvas, std::shared_ptr<const SdlPicture> picture,
                     std::string path);
    ~SdlTextureUpload() override;
    SdlTextureUpload(const SdlTextureUpload&) = delete;
    SdlTextureUpload& operator=(const SdlTextureUpload&) = delete;

    size_t step(size_t bytes) override;
    bool done() const override { return finished_; }
    Ptr<Texture> texture() const override { return made_; }

  private:
    std::shared_ptr<SdlCanvas> canvas_;
    std::shared_ptr<const SdlPicture> picture_;
    std::string path_;
    SDL_Texture* texture_ = nullptr;  // being filled; the made texture's once done
    int rows_ = 0;                    // copied so far
    bool finished_ = false;
    Ptr<Texture> made_;
};

}  // namespace engine
