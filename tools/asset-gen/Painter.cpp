#include "Painter.h"

#include <algorithm>

namespace assetgen {

namespace {

// Share of the shorter side kept free inside a button's or panel's edge.
constexpr float kPadding = 0.16f;
// Share of the height a button's darker lip takes below its face.
constexpr float kLip = 0.07f;

}  // namespace

Area Painter::contentArea(const AssetRow& row) {
    if (row.look == Look::Clear || row.look == Look::Scene) return {2, 2, row.w - 4, row.h - 4};
    const int pad = static_cast<int>(std::min(row.w, row.h) * kPadding);
    const int lip = (row.look == Look::Panel) ? 0 : static_cast<int>(row.h * kLip);
    return {pad, pad, row.w - 2 * pad, row.h - 2 * pad - lip};
}

Area Painter::wordsArea(const AssetRow& row) {
    Area a = contentArea(row);
    if (row.drawing.empty()) return a;
    // A drawing beside words takes a square on the left.
    const int side = std::min(a.h, a.w / 2);
    return {a.x + side, a.y, a.w - side, a.h};
}

void Painter::paintLook(const AssetRow& row, Canvas& canvas) {
    const float w = static_cast<float>(row.w), h = static_cast<float>(row.h);
    const Rgba c = row.colour;
    switch (row.look) {
        case Look::Clear:
        case Look::Scene:
            return;
        case Look::Button: {
            const float r = std::min(w, h) * 0.32f, lip = h * kLip;
            canvas.paint(Shape::box(1, lip, w - 1, h - 1, r, shade(c, 0.72f)), {});
            canvas.paint(Shape::box(1, 1, w - 1, h - 1 - lip, r, shade(c, 1.18f)).fadeTo(c), {});
            canvas.paint(
                Shape::capsule(r, h * 0.2f, w - r, h * 0.2f, std::max(2.f, h * 0.06f), palette::gloss), {});
            return;
        }
        case Look::Round: {
            const float r = std::min(w, h) / 2 - 1, lip = h * kLip;
            canvas.paint(Shape::circle(w / 2, h / 2, r, shade(c, 0.72f)), {});
            canvas.paint(Shape::circle(w / 2, h / 2 - lip / 2, r - lip / 2, shade(c, 1.18f)).fadeTo(c), {});
            canvas.paint(Shape::ellipse(w / 2, h * 0.26f, r * 0.55f, r * 0.16f, palette::gloss), {});
            return;
        }
        case Look::Panel: {
            const float r = std::min(w, h) * 0.22f, border = std::max(4.f, std::min(w, h) * 0.04f);
            canvas.paint(Shape::box(0, 0, w, h, r, mix(c, palette::ink, 0.35f)), {});
            canvas.paint(Shape::box(border, border, w - border, h - border, r - border, c), {});
            return;
        }
    }
}

void Painter::paintDrawing(const Drawing& drawing, Area area, Canvas& canvas) {
    const float scale = std::min(area.w / drawing.w, area.h / drawing.h);
    const Placement place{area.x + (area.w - drawing.w * scale) / 2,
                          area.y + (area.h - drawing.h * scale) / 2, scale};
    for (const auto& shape : drawing.shapes) canvas.paint(shape, place);
}

bool Painter::paint(const AssetRow& row, const std::string& words, Canvas& canvas) const {
    paintLook(row, canvas);
    const Area content = contentArea(row);
    if (const Drawing* drawing = findDrawing(row.drawing)) {
        if (row.look == Look::Scene) {
            paintDrawing(*drawing, {0, 0, row.w, row.h}, canvas);
        } else if (words.empty()) {
            paintDrawing(*drawing, content, canvas);
        } else {
            const Area text = wordsArea(row);
            paintDrawing(*drawing, {content.x, content.y, text.x - content.x, content.h}, canvas);
        }
    }
    return words.empty() || lettering_.draw(canvas, words, wordsArea(row), row.ink);
}

}  // namespace assetgen
