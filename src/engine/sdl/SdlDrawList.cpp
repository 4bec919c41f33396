#include "engine/sdl/SdlDrawList.h"

#include <algorithm>

namespace engine {

namespace {
// Field by field: the structs have padding.
bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
bool same(const SdlDrawList::Copy& a, const SdlDrawList::Copy& b) {
    return a.texture == b.texture && same(a.source, b.source) && same(a.target, b.target) &&
           a.angle == b.angle && a.flipped == b.flipped && same(a.color, b.color) && a.opaque == b.opaque;
}
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return same(x, y); });
}
}  // namespace

void SdlDrawList::begin(const SDL_Rect& clip) {
    clip_ = clip;
}

void SdlDrawList::add(const Command& c) {
    if (shortcuts_ && covers(c)) hiddenBefore_ = commands_.size(), covered_ = true;
    commands_.push_back(c);
}

void SdlDrawList::copy(const Copy& copy) {
    add({copy, Kind::Copy, 0});
}

void SdlDrawList::fill(const SDL_FRect& rect, SDL_Color color) {
    // Only over an opaque picture that covers the area: the clear beneath would stay undimmed.
    const bool dimming = color.r == 0 && color.g == 0 && color.b == 0 && color.a < 255;
    if (shortcuts_ && tintsDimming_ && dimming && covered_ && spans(rect)) return darkenBeneath(color.a);
    add({Copy{nullptr, {}, rect, 0, false, color, false}, Kind::Fill, 0});
}

void SdlDrawList::darkenBeneath(Uint8 alpha) {
    const int kept = 255 - alpha;
    auto darken = [kept](SDL_Color& c) {
        c.r = Uint8((c.r * kept + 127) / 255), c.g = Uint8((c.g * kept + 127) / 255);
        c.b = Uint8((c.b * kept + 127) / 255);
    };
    for (size_t i = hiddenBefore_; i < commands_.size(); ++i) {
        Command& c = commands_[i];
        if (c.kind != Kind::Geometry) {
            darken(c.copy.color);
            continue;
        }
        const Geometry& g = geometries_[size_t(c.geometry)];
        for (int v = g.first; v < g.first + g.count; ++v) darken(vertices_[size_t(v)].color);
    }
}

void SdlDrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount) {
    geometries_.push_back({int(vertices_.size()), count, indices ? int(indices_.size()) : -1, indexCount});
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    add({Copy{texture, {}, {}, 0, false, {}, false}, Kind::Geometry, int(geometries_.size()) - 1});
}

// An upright opaque copy or fill over every pixel of the drawing area.
bool SdlDrawList::covers(const Command& c) const {
    const Copy& p = c.copy;
    if (c.kind == Kind::Geometry || p.color.a != 255 || p.angle != 0 || p.flipped) return false;
    if (c.kind == Kind::Copy && !p.opaque) return false;
    return spans(p.target);
}

// An upright rectangle over every pixel of the drawing area, in SDL's float and whole-pixel placements
// alike.
bool SdlDrawList::spans(const SDL_FRect& t) const {
    const SDL_Rect& area = clip_;
    const float right = float(area.x + area.w), bottom = float(area.y + area.h);
    const bool exact =
        t.x <= float(area.x) && t.y <= float(area.y) && t.x + t.w >= right && t.y + t.h >= bottom;
    const int x = int(t.x), y = int(t.y);
    return exact && x <= area.x && y <= area.y && x + int(t.w) >= area.x + area.w &&
           y + int(t.h) >= area.y + area.h;
}

void SdlDrawList::prepare(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color) {
    const bool same = texture == stateOf_;
    if (!same || blend != blend_) SDL_SetTextureBlendMode(texture, blend);
    if (!same || color.r != tint_.r || color.g != tint_.g || color.b != tint_.b)
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    if (!same || color.a != tint_.a) SDL_SetTextureAlphaMod(texture, color.a);
    stateOf_ = texture, blend_ = blend, tint_ = color;
}

void SdlDrawList::draw(SDL_Renderer* renderer, const Command& c) {
    const Copy& p = c.copy;
    switch (c.kind) {
        case Kind::Fill:
            if (p.color.a < 255) return strip_.blend(renderer, pixels_, p.target, p.color);
            SDL_SetRenderDrawColor(renderer, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer, &p.target);
            return;
        case Kind::Geometry: {
            const Geometry& g = geometries_[size_t(c.geometry)];
            prepare(p.texture, SDL_BLENDMODE_BLEND, {255, 255, 255, 255});
            SDL_RenderGeometry(renderer, p.texture, vertices_.data() + g.first, g.count,
                               g.firstIndex < 0 ? nullptr : indices_.data() + g.firstIndex, g.indexCount);
            return;
        }
        case Kind::Copy:
            break;
    }
    // An opaque picture copied upright needs no blending; a turned one keeps it for its corners.
    const bool upright = p.angle == 0 && !p.flipped;
    const bool plain = shortcuts_ && p.opaque && p.color.a == 255 && upright;
    // The software renderer's whole pixels, as the two passes take them.
    const bool scaled = int(p.target.w) != p.source.w || int(p.target.h) != p.source.h;
    if (upright && !plain && scaled && scaled_.blend(renderer, p.texture, p.source, p.target, p.color)) {
        stateOf_ = nullptr;  // the two passes leave the texture as they need it
        return;
    }
    if (!upright && scaled_.turn(renderer, p.texture, p.source, p.target, p.angle, p.flipped, p.color)) {
        stateOf_ = nullptr;
        return;
    }
    prepare(p.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, p.color);
    if (upright)
        SDL_RenderCopyF(renderer, p.texture, &p.source, &p.target);
    else
        SDL_RenderCopyExF(renderer, p.texture, &p.source, &p.target, p.angle, nullptr,
                          p.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlDrawList::sameAsShown(const Canvas& canvas) const {
    const Canvas* shown = shownCanvas_ ? &*shownCanvas_ : nullptr;
    if (!shown || !same(shown->clip, canvas.clip) || shown->width != canvas.width ||
        shown->height != canvas.height || !same(shown->background, canvas.background) ||
        shown->changes != canvas.changes || commands_.size() != shown_.size() ||
        !same(vertices_, shownVertices_) || indices_ != shownIndices_ ||
        geometries_.size() != shownGeometries_.size())
        return false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command &a = commands_[i], &b = shown_[i];
        if (a.kind != b.kind || !same(a.copy, b.copy)) return false;
        if (a.kind == Kind::Geometry) {
            const Geometry &g = geometries_[size_t(a.geometry)], &h = shownGeometries_[size_t(b.geometry)];
            if (g.first != h.first || g.count != h.count || g.firstIndex != h.firstIndex ||
                g.indexCount != h.indexCount)
                return false;
        }
    }
    return true;
}

bool SdlDrawList::drawAndClear(SDL_Renderer* renderer, SDL_Surface* pixels, int width, int height,
                               SDL_Color background, uint64_t changes) {
    const Canvas canvas{clip_, width, height, background, changes};
    const bool draw = !shortcuts_ || !sameAsShown(canvas);
    pixels_ = pixels;
    if (draw) drawList(renderer, canvas);
    // Kept as the frame shown, the vectors' room reused by the next frame.
    std::swap(commands_, shown_);
    std::swap(geometries_, shownGeometries_);
    std::swap(vertices_, shownVertices_);
    std::swap(indices_, shownIndices_);
    if (draw) shownCanvas_ = canvas;
    commands_.clear();
    geometries_.clear();
    vertices_.clear();
    indices_.clear();
    covered_ = false, hiddenBefore_ = 0;
    return draw;
}

void SdlDrawList::drawList(SDL_Renderer* renderer, const Canvas& canvas) {
    const int width = canvas.width, height = canvas.height;
    const SDL_Color& background = canvas.background;
    // The last picture that covers the drawing area hides all before it.
    size_t from = covered_ ? hiddenBefore_ : 0;
    // The clear fills the bars beside the drawing area too (it ignores the clip).
    const SDL_Rect& clip = clip_;
    const bool bars = clip.x > 0 || clip.y > 0 || clip.x + clip.w < width || clip.y + clip.h < height;
    if (!covered_ || bars) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
    } else if (commands_[from].kind == Kind::Fill) {
        // An opaque fill over the whole canvas is a clear in its colour: the same pixels, and GL drawn by
        // the CPU clears a canvas several times faster than it fills one (a "turn me" cover's frame).
        const SDL_Color& c = commands_[from++].copy.color;
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer);
    }
    // Other code may have changed a texture since the last frame.
    stateOf_ = nullptr;
    for (size_t i = from; i < commands_.size(); ++i) draw(renderer, commands_[i]);
    scaled_.endFrame();
    // SDL queues the drawing; done now, a frame's drawing is not counted as its present.
    SDL_RenderFlush(renderer);
}

}  // namespace engine
