#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sdl/SdlColourStrip.h"
#include "engine/sdl/SdlScaledBlend.h"

namespace engine {

// One frame's drawing on an SDL renderer, held until the frame ends and then drawn in order. What lies
// wholly under a later opaque picture that covers the whole drawing area (a room's background over the
// home screen's) is not drawn, nor is the clear beneath it when the area is the whole canvas (no bars
// around it), where a plain colour that covers it is drawn as the clear: the pixels are the same, the
// work is not. A texture's blend mode and tint are set only where they change from its draw before.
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

    // With shortcuts off, every picture is drawn and blended, as a plain renderer would. With `tintsDimming`
    // (for a GPU, which tints for nothing), a translucent black over the whole drawing area is drawn as the
    // pictures beneath it tinted darker, where blending it would cost a pass over every pixel.
    SdlDrawList(bool shortcuts, bool tintsDimming) : shortcuts_(shortcuts), tintsDimming_(tintsDimming) {}

    // Starts a frame whose pictures `clip` holds (the drawing area).
    void begin(const SDL_Rect& clip);
    void copy(const Copy& copy);
    void fill(const SDL_FRect& rect, SDL_Color color);
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);
    // Draws the frame on `renderer` and empties the list: the canvas, `width` x `height` pixels, cleared
    // to `background`, then the pictures; `pixels` are the software renderer's, or null (SdlColourStrip).
    // With shortcuts on, a frame the same as the one drawn before (the same list, canvas and `changes`, the
    // canvas's count of what a list cannot show) is not drawn again: false then, and the canvas still holds
    // it.
    bool drawAndClear(SDL_Renderer* renderer, SDL_Surface* pixels, int width, int height,
                      SDL_Color background, uint64_t changes);

  private:
    enum class Kind : unsigned char { Copy, Fill, Geometry };
    struct Command {
        Copy copy;
        Kind kind;
        int geometry;  // a geometry's place in geometries_
    };
    struct Geometry {
        int first, count, firstIndex, indexCount;  // into the vertex and index lists
    };
    // What makes a frame's pixels besides its list.
    struct Canvas {
        SDL_Rect clip;
        int width, height;
        SDL_Color background;
        uint64_t changes;
    };

    bool sameAsShown(const Canvas& canvas) const;
    void drawList(SDL_Renderer* renderer, const Canvas& canvas);

    void add(const Command& c);
    bool spans(const SDL_FRect& target) const;
    bool covers(const Command& c) const;
    // Tints what lies under a black of `alpha` over the whole drawing area as that black would darken it.
    void darkenBeneath(Uint8 alpha);
    void draw(SDL_Renderer* renderer, const Command& c);
    // Sets what differs from the texture's last draw.
    void prepare(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color);

    bool shortcuts_;
    bool tintsDimming_;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    size_t hiddenBefore_ = 0;  // the last command that covers the drawing area, found as they come
    bool covered_ = false;
    std::vector<Geometry> geometries_;
    std::vector<Geometry> shownGeometries_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The frame drawn last, kept to tell a frame that would draw the same pixels.
    std::optional<Canvas> shownCanvas_;
    std::vector<Command> shown_;
    std::vector<SDL_Vertex> shownVertices_;
    std::vector<int> shownIndices_;
    // The last drawn texture's state, as this list set it (none at a frame's start).
    SDL_Texture* stateOf_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
    SDL_Color tint_{};
    SDL_Surface* pixels_ = nullptr;  // the frame's, while it is drawn
    SdlColourStrip strip_;           // for fills that blend
    SdlScaledBlend scaled_;          // for pictures that blend at another size or turned
};

}  // namespace engine
