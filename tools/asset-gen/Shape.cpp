/*
 * Describes a primitive by its signed distance to a point, its bounding box and its colour at a
 * height, which is what painting it pixel by pixel takes. The named constructors pack their
 * numbers into v_ in an order that depends on the kind, and edgeDistance() and edgeBounds() read
 * them back by index, so the three must change together. Modifiers return a changed copy and can
 * be chained. Growth is added on top by distance() and bounds(); outline width and tiling are only
 * stored, and neither function includes them.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Projects p onto the line and clamps to the ends, which gives capsules their round caps. From (0,
// 0) to (10, 0), the point (13, 4) has t = 1.3, clamped to 1, and a distance of 5. A segment of
// zero length counts as the point a.
float segmentDistance(Point p, Point a, Point b) {
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float wx = p.x - a.x, wy = p.y - a.y;
    const float len2 = ex * ex + ey * ey;
    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
    return length(wx - ex * t, wy - ey * t);
}

// Distance to a simple polygon given as x, y pairs; the sign flips at each edge crossed on the way in.
float polygonDistance(Point p, const std::vector<float>& v) {
    const size_t n = v.size() / 2;
    float d = 1e30f;
    bool inside = false;
    // Starting j at the last corner makes the first edge the closing one. Without corners the loop
    // does not run and the result is far outside.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point a{v[2 * i], v[2 * i + 1]}, b{v[2 * j], v[2 * j + 1]};
        d = std::min(d, segmentDistance(p, a, b));
        // Counts the edges crossed by a ray to the right. Level edges fail the first test, so the
        // division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -d : d;
}

}  // namespace

Shape Shape::circle(float cx, float cy, float r, Rgba fill) {
    return {Kind::Circle, {cx, cy, r}, fill};
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry, Rgba fill) {
    return {Kind::Ellipse, {cx, cy, rx, ry}, fill};
}

// The radius must not exceed half the shorter side, as the distance measures from a core box
// shrunk by it.
Shape Shape::box(float x0, float y0, float x1, float y1, float radius, Rgba fill) {
    return {Kind::Box, {x0, y0, x1, y1, radius}, fill};
}

Shape Shape::capsule(float x0, float y0, float x1, float y1, float halfWidth, Rgba fill) {
    return {Kind::Capsule, {x0, y0, x1, y1, halfWidth}, fill};
}

Shape Shape::polygon(std::initializer_list<Point> corners, Rgba fill) {
    return polygon(std::vector<Point>(corners), fill);
}

Shape Shape::polygon(const std::vector<Point>& corners, Rgba fill) {
    std::vector<float> v;
    for (Point c : corners) {
        v.push_back(c.x);
        v.push_back(c.y);
    }
    return {Kind::Polygon, std::move(v), fill};
}

Shape Shape::ring(float cx, float cy, float r, float halfWidth, Rgba fill) {
    return {Kind::Ring, {cx, cy, r, halfWidth}, fill};
}

Shape Shape::outline(float width, Rgba colour) const {
    Shape s = *this;
    s.outlineWidth_ = width;
    s.outlineColour_ = colour;
    return s;
}

Shape Shape::fadeTo(Rgba bottom) const {
    Shape s = *this;
    s.fillBottom_ = bottom;
    s.faded_ = true;
    return s;
}

Shape Shape::tile(int cols, int rows, float dx, float dy) const {
    Shape s = *this;
    s.cols_ = cols;
    s.rows_ = rows;
    s.step_ = {dx, dy};
    return s;
}

Shape Shape::erase() const {
    Shape s = *this;
    s.erase_ = true;
    return s;
}

// Growth adds up over repeated calls. The fade and the outline are dropped to leave one flat
// colour, while erasing and tiling carry over.
Shape Shape::grown(float width, Rgba colour) const {
    Shape s = *this;
    s.grow_ += width;
    s.fill_ = colour;
    s.faded_ = false;
    s.outlineWidth_ = 0;
    return s;
}

float Shape::distance(Point p) const {
    return edgeDistance(p) - grow_;
}

float Shape::edgeDistance(Point p) const {
    const auto& v = v_;
    switch (kind_) {
        case Kind::Circle:
            return length(p.x - v[0], p.y - v[1]) - v[2];
        case Kind::Ellipse: {
            // A close approximation of the true distance, exact on the axes.
            const float x = (p.x - v[0]) / v[2], y = (p.y - v[1]) / v[3];
            const float k0 = length(x, y);
            const float k1 = length(x / v[2], y / v[3]);
            // With radii 4 and 2, a point 6 to the right has k0 = 1.5 and k1 = 0.375, giving 2.
            // Only the centre makes k1 zero; it takes the shorter radius.
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(v[2], v[3]);
        }
        case Kind::Box: {
            const float r = v[4];
            const float hx = (v[2] - v[0]) / 2, hy = (v[3] - v[1]) / 2;
            const float qx = std::abs(p.x - (v[0] + hx)) - (hx - r);
            const float qy = std::abs(p.y - (v[1] + hy)) - (hy - r);
            // The first term measures outside the core box, the second inside it; subtracting r
            // then rounds the corners.
            return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        }
        case Kind::Capsule:
            return segmentDistance(p, {v[0], v[1]}, {v[2], v[3]}) - v[4];
        case Kind::Polygon:
            return polygonDistance(p, v);
        case Kind::Ring:
            return std::abs(length(p.x - v[0], p.y - v[1]) - v[2]) - v[3];
    }
    return 1e30f;
}

Bounds Shape::bounds() const {
    const Bounds b = edgeBounds();
    return {b.x0 - grow_, b.y0 - grow_, b.x1 + grow_, b.y1 + grow_};
}

Bounds Shape::edgeBounds() const {
    const auto& v = v_;
    switch (kind_) {
        case Kind::Circle:
            return {v[0] - v[2], v[1] - v[2], v[0] + v[2], v[1] + v[2]};
        case Kind::Ellipse:
            return {v[0] - v[2], v[1] - v[3], v[0] + v[2], v[1] + v[3]};
        case Kind::Box:
            return {v[0], v[1], v[2], v[3]};
        case Kind::Capsule:
            return {std::min(v[0], v[2]) - v[4], std::min(v[1], v[3]) - v[4], std::max(v[0], v[2]) + v[4],
                    std::max(v[1], v[3]) + v[4]};
        case Kind::Polygon: {
            // Starts from the first corner, not from zeros, which would pull the origin into the
            // box. At least one corner is required.
            Bounds b{v[0], v[1], v[0], v[1]};
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                b = {std::min(b.x0, v[i]), std::min(b.y0, v[i + 1]), std::max(b.x1, v[i]),
                     std::max(b.y1, v[i + 1])};
            }
            return b;
        }
        case Kind::Ring:
            return {v[0] - v[2] - v[3], v[1] - v[2] - v[3], v[0] + v[2] + v[3], v[1] + v[2] + v[3]};
    }
    return {};
}

// Measures against the ungrown shape, clamping beyond it. For a box from y 0 to 768, y 384 gives
// an even mix. A shape without height keeps its top colour.
Rgba Shape::fillAt(float y) const {
    if (!faded_) return fill_;
    const Bounds b = edgeBounds();
    const float t = b.y1 > b.y0 ? std::clamp((y - b.y0) / (b.y1 - b.y0), 0.f, 1.f) : 0.f;
    return mix(fill_, fillBottom_, t);
}

}  // namespace assetgen
