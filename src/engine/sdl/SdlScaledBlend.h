#pragma once

#include <SDL.h>

namespace engine {

// Blends a picture drawn at another size in two passes: scaled unblended into a scratch picture, then
// blended from it 1:1. SDL's software renderer blends while it scales pixel by pixel through its
// slowest path (2.5 times the two passes for a 150 x 136 picture), and does the same two passes itself
// where a scaled picture crosses the canvas's edge.
class SdlScaledBlend {
  public:
    static constexpr int kMostSide = 512;  // the scratch picture's, so that it stays 1 MB at most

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
    // A scratch picture at least `width` x `height`; false when SDL cannot make one.
    bool prepare(SDL_Renderer* renderer, int width, int height);

    SDL_Texture* scratch_ = nullptr;
    int width_ = 0, height_ = 0;
    int software_ = -1;  // whether the renderer is SDL's software one, once asked
};

}  // namespace engine
