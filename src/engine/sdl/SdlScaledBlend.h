#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

// Blends a picture drawn at another size in two passes: scaled unblended into a scratch picture of its
// own pixel format (SDL's quick stretch), then blended from it 1:1. SDL's software renderer blends while
// it scales pixel by pixel through its slowest path (three times the two passes for a 150 x 136
// picture), and does the same two passes itself where a scaled picture crosses the canvas's edge.
//
// A turned picture SDL first copies (cut from its sheet, scaled, into 32-bit ARGB), then turns, then
// blends. Both copies are kept while a picture is drawn at the same size frame after frame (a skeleton's
// parts, a list's buttons), so that only the blend, or the turn and the blend, is left to do; a copy not
// drawn in a frame goes at its end. The pixels are SDL's own to the bit.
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
    // Draws `source` of `texture` blended as SDL_RenderCopyExF does (turned `angle` degrees about the
    // target's centre, mirrored if `flipped`) from the copy SDL would make first, when one is kept; false,
    // drawing nothing, otherwise (the first frame at a size, SDL makes no copy, not the software renderer).
    // It leaves `texture` unblended and untinted.
    bool turn(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
              double angle, bool flipped, SDL_Color color);
    // Lets go of the copies this frame did not draw.
    void endFrame();

  private:
    struct Scratch {
        Uint32 format;
        SDL_Texture* texture;
        int width, height;
    };
    // A picture's part at a size, in its own format for a blend or in ARGB for a turn. `stamp` tells a
    // texture from one made later at the same address.
    using Key = std::tuple<SDL_Texture*, uintptr_t, int, int, int, int, int, int, bool>;
    struct Kept {
        SDL_Texture* copy;  // null while seen in one frame only
        unsigned frame;     // the last that drew it
    };

    bool software(SDL_Renderer* renderer);
    // A scratch picture in `format` at least `width` x `height`; null when SDL cannot make one.
    SDL_Texture* scratch(SDL_Renderer* renderer, Uint32 format, int width, int height);
    // The kept copy of `source` of `texture` at `size`, made now if it was drawn so in the frame before;
    // null when there is none.
    SDL_Texture* kept(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& source,
                      const SDL_Rect& size, bool turned);
    // Copies `source` of `texture` unblended into `into` at `size`, as SDL scales it.
    static void scale(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, SDL_Texture* into,
                      const SDL_Rect& size);

    std::vector<Scratch> scratches_;  // one a format
    std::map<Key, Kept> kept_;
    unsigned frame_ = 1;
    uintptr_t stamps_ = 0;  // the last given
    int software_ = -1;     // whether the renderer is SDL's software one, once asked
};

}  // namespace engine
