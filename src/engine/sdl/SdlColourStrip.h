#pragma once

#include <SDL.h>

namespace engine {

// Blends a rectangle of one colour: straight into the software renderer's pixels where it has them
// (SdlFillBlend), otherwise as 1:1 copies of a strip of that colour, a few rows high: SDL's software
// renderer blends an opaque picture under an alpha mod several times faster than it blends a fill (a
// window-wide dimming layer: 3.6 ms filled), and a strip costs a sliver of a whole-window picture's
// memory.
class SdlColourStrip {
  public:
    static constexpr int kRows = 64;

    SdlColourStrip() = default;
    SdlColourStrip(const SdlColourStrip&) = delete;
    SdlColourStrip& operator=(const SdlColourStrip&) = delete;
    ~SdlColourStrip();

    // `rect` in `color`, blended by its alpha, as SDL_RenderFillRectF places it. `pixels`: what the
    // renderer draws on when it is SDL's software one drawing on no texture, else null.
    void blend(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_FRect& rect, SDL_Color color);

  private:
    // A strip at least `width` wide in `color` (its alpha aside); false when SDL cannot make one.
    bool prepare(SDL_Renderer* renderer, int width, SDL_Color color);

    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    SDL_Color color_{};
};

}  // namespace engine
