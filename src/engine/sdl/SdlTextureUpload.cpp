#include "engine/sdl/SdlTextureUpload.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

SdlTextureUpload::SdlTextureUpload(std::shared_ptr<SdlCanvas> canvas,
                                   std::shared_ptr<const SdlPicture> picture, std::string path)
    : canvas_(std::move(canvas)), picture_(std::move(picture)), path_(std::move(path)) {
    finished_ = !picture_ || !picture_->surface;
}

SdlTextureUpload::~SdlTextureUpload() {
    if (!made_ && texture_) SDL_DestroyTexture(texture_);
}

size_t SdlTextureUpload::step(size_t bytes) {
    if (finished_) return 0;
    const SDL_Surface& surface = *picture_->surface;
    const size_t pitch = size_t(surface.pitch), whole = pitch * size_t(surface.h);
    size_t done = 0;
    if (!texture_) {
        texture_ = SDL_CreateTexture(canvas_->renderer(), surface.format->format, SDL_TEXTUREACCESS_STATIC,
                                     surface.w, surface.h);
        if (!texture_) {
            finished_ = true;
            return 0;
        }
        // SDL clears the new pixels: for a big picture, work enough for one piece.
        if (whole >= bytes) return whole;
        done = whole;
    }
    const int rows = int(std::clamp((bytes - done) / pitch, size_t(1), size_t(surface.h - rows_)));
    const SDL_Rect band{0, rows_, surface.w, rows};
    SDL_UpdateTexture(texture_, &band, static_cast<const Uint8*>(surface.pixels) + size_t(rows_) * pitch,
                      surface.pitch);
    rows_ += rows;
    done += size_t(rows) * pitch;
    if (rows_ == surface.h) {
        finished_ = true;
        made_ = make<SdlTexture>(canvas_, texture_, surface.w, surface.h, path_, picture_->opaque);
        picture_.reset();
    }
    return done;
}

}  // namespace engine
