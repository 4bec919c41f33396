#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Blends a picture drawn at another size in two passes: scaled unblended into a scratch picture of its
// own pixel format (SDL's quick stretch), then blended from it 1:1. SDL's software renderer blends while
// it scales pixel by pixel through its slowest path (three times the two passes for a 150 x 136
// picture), and does the same two passes itself where a scaled picture crosses the canvas's edge.
class SdlScaledBlend {
  public:
    static constexpr int kMostSide = 512;  // a scratch picture's, so that each stays 1 MB at most

    SdlScaledBlend() = default;
    SdlScaledBlend(const SdlScaledBlend&) = delete;
    SdlScaledBlend& operator=(const SdlScaledBlend&) = delete;
    ~SdlScaledBlend();

    // Blends `source` of `texture`, tinted by `color`, into `target`, placed as SDL_RenderCopyF places
    // it; false, drawing nothing, where the two passes would not help: the renderer is not SDL's software
    // one, the picture keeps its size, or it is larger than the scratch. It leaves `texture` unblended and
    // untinted.
    bool blend(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
               SDL_Color color);

  private:
    struct Scratch {
        Uint32 format;
        SDL_Texture* texture;
        int width, height;
    };
    // A scratch picture in `format` at least `width` x `height`; null when SDL cannot make one.
    SDL_Texture* scratch(SDL_Renderer* renderer, Uint32 format, int width, int height);

    std::vector<Scratch> scratches_;  // one a format
    int software_ = -1;               // whether the renderer is SDL's software one, once asked
};

}  // namespace engine
