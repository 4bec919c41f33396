#pragma once

#include <initializer_list>
#include <vector>

#include "Colour.h"

namespace assetgen {

struct Point {
    float x = 0, y = 0;
};

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One filled primitive of a drawing, in the drawing's own units with y pointing down (as picture rows
// run). Built by the named constructors and refined by the modifiers, so drawings read as data.
class Shape {
  public:
    static Shape circle(float cx, float cy, float r, Rgba fill);
    static Shape ellipse(float cx, float cy, float rx, float ry, Rgba fill);
    // A rectangle from (x0, y0) to (x1, y1) with corners rounded by radius.
    static Shape box(float x0, float y0, float x1, float y1, float radius, Rgba fill);
    // A thick line with round ends, half as thick as halfWidth says.
    static Shape capsule(float x0, float y0, float x1, float y1, float halfWidth, Rgba fill);
    static Shape polygon(std::initializer_list<Point> corners, Rgba fill);
    static Shape polygon(const std::vector<Point>& corners, Rgba fill);
    static Shape ring(float cx, float cy, float r, float halfWidth, Rgba fill);

    // An outline of the given width drawn outside the shape's edge.
    Shape outline(float width, Rgba colour) const;
    // The fill runs from its colour at the top of the shape to this one at the bottom.
    Shape fadeTo(Rgba bottom) const;
    // The shape drawn cols x rows times, copy (i, j) moved by (i * dx, j * dy).
    Shape tile(int cols, int rows, float dx, float dy) const;
    // Paints transparency instead of colour: takes a bite out of what is below.
    Shape erase() const;
    // The same shape grown by width on every side and filled with colour: a silhouette's edge.
    Shape grown(float width, Rgba colour) const;

    // Signed distance from p to the edge, negative inside.
    float distance(Point p) const;
    Bounds bounds() const;
    Rgba fillAt(float y) const;

    bool erases() const { return erase_; }
    float outlineWidth() const { return outlineWidth_; }
    Rgba outlineColour() const { return outlineColour_; }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Point step() const { return step_; }

  private:
    enum class Kind { Circle, Ellipse, Box, Capsule, Polygon, Ring };
    float edgeDistance(Point p) const;
    Bounds edgeBounds() const;
    Shape(Kind kind, std::vector<float> v, Rgba fill) : kind_(kind), v_(std::move(v)), fill_(fill) {}

    Kind kind_;
    std::vector<float> v_;
    Rgba fill_;
    Rgba fillBottom_{};
    bool faded_ = false;
    float outlineWidth_ = 0;
    Rgba outlineColour_{};
    float grow_ = 0;
    bool erase_ = false;
    int cols_ = 1, rows_ = 1;
    Point step_{};
};

}  // namespace assetgen
