#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/sdl/SdlColourStrip.h"
#include "engine/sdl/SdlScaledBlend.h"

namespace engine {

// One frame's drawing on an SDL renderer, held until the frame ends and then drawn in order. What lies
// wholly under a later opaque picture that covers the whole drawing area (a room's background over the
// home screen's) is not drawn, nor is the clear beneath it when the area is the whole canvas (no bars
// around it): the pixels are the same, the work is not. A texture's blend mode and tint are set only
// where they change from its draw before.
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
    ~SdlDrawList();
    SdlDrawList(const SdlDrawList&) = delete;
    SdlDrawList& operator=(const SdlDrawList&) = delete;

    // Starts a frame whose pictures `clip` holds (the drawing area).
    void begin(const SDL_Rect& clip);
    void copy(const Copy& copy);
    void fill(const SDL_FRect& rect, SDL_Color color);
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                  int indexCount);
    // Draws the frame on `renderer` and empties the list: the canvas, `width` x `height` pixels, cleared
    // to `background`, then the pictures. With shortcuts on, a frame the same as the one drawn before
    // (the same list, canvas and `changes`, the canvas's count of what a list cannot show) is not drawn
    // again: false then, and the canvas still holds it.
    bool drawAndClear(SDL_Renderer* renderer, int width, int height, SDL_Color background, uint64_t changes);

  private:
    enum class Kind : unsigned char { Copy, Fill, Geometry };
    struct Command {
        Copy copy;
        Kind kind;
        int geometry;  // a geometry's place in the geometry list
        bool operator==(const Command& o) const;
    };
    struct Geometry {
        int first, count, firstIndex, indexCount;  // into the vertex and index lists
        bool operator==(const Geometry&) const = default;
    };
    // What makes a frame's pixels besides its list.
    struct Canvas {
        SDL_Rect clip;
        int width, height;
        SDL_Color background;
        uint64_t changes;
    };
    // One of the frame's lists, written over the last frame's in place: an item like the one it
    // replaces is only read, and the list tells whether any differed.
    template <class T>
    struct Recorded {
        std::vector<T> items;
        size_t used = 0;  // this frame's so far
        bool changed = false;

        void put(const T* from, size_t n);
        // Ends the frame's list, which stays for the next frame to be written over: true when it
        // differs from the last frame's.
        bool end();
    };

    void add(const Command& c);
    bool covers(const Command& c) const;
    void draw(SDL_Renderer* renderer, const Command& c);
    void drawList(SDL_Renderer* renderer, const Canvas& canvas);
    // Sets what differs from the texture's last draw.
    void prepare(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color);
    // `source` of `texture` as a texture of its own (null where none can be made), kept while the
    // canvas's count of changes stays.
    SDL_Texture* regionOf(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source);
    void forgetRegions();

    bool shortcuts_;
    SDL_Rect clip_{};
    Recorded<Command> commands_;
    Recorded<Geometry> geometries_;
    Recorded<SDL_Vertex> vertices_;
    Recorded<int> indices_;
    size_t hiddenBefore_ = 0;  // the last command that covers the drawing area, found as they come
    bool covered_ = false;
    // The canvas of the frame drawn last: with the lists, what tells a frame that would draw the same.
    std::optional<Canvas> shownCanvas_;
    // The last drawn texture's state, as this list set it (none at a frame's start).
    SDL_Texture* stateOf_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
    SDL_Color tint_{};
    // Turned copies of part of a texture (a sheet's region) drawn by SDL's software renderer, which
    // would otherwise crop and convert that part into a new surface at every such draw.
    bool software_ = false;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, SDL_Texture*> regions_;
    uint64_t regionsChanges_ = 0;  // the canvas's count of changes when they were made
    SdlColourStrip strip_;         // for fills that blend
    SdlScaledBlend scaled_;        // for pictures that blend at another size
};

}  // namespace engine
