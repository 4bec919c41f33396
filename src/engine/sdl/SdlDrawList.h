#pragma once

#include <SDL.h>

#include <vector>

#include "engine/sdl/SdlColourStrip.h"
#include "engine/sdl/SdlScaledBlend.h"

namespace engine {

// One frame's drawing on an SDL renderer, held until the frame ends and then drawn in order. What lies
// wholly under a later opaque picture that covers the whole drawing area (a room's background over the
// home screen's) is not drawn, nor is the clear beneath it when the area is the whole canvas (no bars
// around it): the pixels are the same, the work is not.
class SdlDrawList {
  public:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        double angle;  // degrees clockwise
        bool flipped;  // horizontally
        SDL_Color color;
        bool opaque;  // the picture has no transparent pixel
    };

    // With shortcuts off, every picture is drawn and blended, as a plain renderer would.
    explicit SdlDrawList(bool shortcuts) : shortcuts_(shortcuts) {}

    void copy(const Copy& copy);
    void fill(const SDL_FRect& rect, SDL_Color color);
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);
    // Draws the frame on `renderer` and empties the list: the canvas, `width` x `height` pixels, cleared
    // to `background`, then the pictures, which `clip` holds.
    void drawAndClear(SDL_Renderer* renderer, const SDL_Rect& clip, int width, int height,
                      SDL_Color background);

  private:
    enum class Kind { Copy, Fill, Geometry };
    struct Command {
        Kind kind;
        Copy copy;
        int first, count, firstIndex, indexCount;  // into the vertex and index lists
    };

    bool covers(const Command& c, const SDL_Rect& area) const;
    void draw(SDL_Renderer* renderer, const Command& c);

    bool shortcuts_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SdlColourStrip strip_;   // for fills that blend
    SdlScaledBlend scaled_;  // for pictures that blend at another size
};

}  // namespace engine
