#pragma once

#include <string>
#include <vector>

#include "Colour.h"
#include "Shape.h"

struct SDL_Surface;

namespace assetgen {

// Where drawing units land on the canvas: pixel = origin + unit * scale.
struct Placement {
    float x = 0, y = 0, scale = 1;
};

// A picture being painted: premultiplied colour per pixel, shapes blended over with smooth edges.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void paint(const Shape& shape, Placement place);
    // Copies another canvas in with its top-left corner at (x, y), replacing what is there.
    void place(const Canvas& other, int x, int y);
    // Blends a surface (any pixel format with alpha) with its top-left corner at (x, y).
    void blit(SDL_Surface* surface, int x, int y);
    // False, with SDL's error set, when the file cannot be written.
    bool savePng(const std::string& path) const;

  private:
    void blend(int x, int y, Rgba colour, float coverage);
    void clear(int x, int y, float coverage);
    void paintCopy(const Shape& shape, Placement place, Point offset);

    int width_, height_;
    std::vector<Rgba> pixels_;
};

}  // namespace assetgen
