#include "engine/sdl/SdlDrawList.h"

#include <algorithm>
#include <iterator>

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
// What has no padding.
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}
}  // namespace

bool SdlDrawList::Command::operator==(const Command& o) const {
    return kind == o.kind && geometry == o.geometry && same(copy, o.copy);
}

template <class T>
void SdlDrawList::Recorded<T>::put(const T* from, size_t n) {
    for (const T* item = from; item != from + n; ++item, ++used) {
        if (used == items.size()) {
            items.push_back(*item);
            changed = true;
        } else if (!same(items[used], *item)) {
            items[used] = *item;
            changed = true;
        }
    }
}

template <class T>
bool SdlDrawList::Recorded<T>::end() {
    const bool differs = changed || used != items.size();
    items.resize(used);
    used = 0, changed = false;
    return differs;
}

SdlDrawList::~SdlDrawList() {
    forgetRegions();
}

void SdlDrawList::forgetRegions() {
    for (auto& [key, texture] : regions_)
        if (texture) SDL_DestroyTexture(texture);
    regions_.clear();
}

SDL_Texture* SdlDrawList::regionOf(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source) {
    auto [at, made] = regions_.try_emplace({texture, source.x, source.y, source.w, source.h}, nullptr);
    if (!made) return at->second;
    // In the format SDL turns and blends fastest onto the canvas; copied unblended, so exactly.
    SDL_Texture* region =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, source.w, source.h);
    if (!region || SDL_SetRenderTarget(renderer, region) != 0) {
        if (region) SDL_DestroyTexture(region);
        return nullptr;
    }
    prepare(texture, SDL_BLENDMODE_NONE, {255, 255, 255, 255});
    SDL_RenderCopy(renderer, texture, &source, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return at->second = region;
}

void SdlDrawList::begin(const SDL_Rect& clip) {
    clip_ = clip;
}

void SdlDrawList::add(const Command& c) {
    if (shortcuts_ && covers(c)) hiddenBefore_ = commands_.used, covered_ = true;
    commands_.put(&c, 1);
}

void SdlDrawList::copy(const Copy& copy) {
    add({copy, Kind::Copy, 0});
}

void SdlDrawList::fill(const SDL_FRect& rect, SDL_Color color) {
    add({Copy{nullptr, {}, rect, 0, false, color, false}, Kind::Fill, 0});
}

void SdlDrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount) {
    const Geometry g{int(vertices_.used), count, indices ? int(indices_.used) : -1, indexCount};
    geometries_.put(&g, 1);
    vertices_.put(vertices, size_t(count));
    if (indices) indices_.put(indices, size_t(indexCount));
    add({Copy{texture, {}, {}, 0, false, {}, false}, Kind::Geometry, int(geometries_.used) - 1});
}

// An upright opaque copy or fill over every pixel of the drawing area, in SDL's float and whole-pixel
// placements alike.
bool SdlDrawList::covers(const Command& c) const {
    const Copy& p = c.copy;
    if (c.kind == Kind::Geometry || p.color.a != 255 || p.angle != 0 || p.flipped) return false;
    if (c.kind == Kind::Copy && !p.opaque) return false;
    const SDL_FRect& t = p.target;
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
            if (p.color.a < 255) return strip_.blend(renderer, p.target, p.color);
            SDL_SetRenderDrawColor(renderer, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer, &p.target);
            return;
        case Kind::Geometry: {
            const Geometry& g = geometries_.items[size_t(c.geometry)];
            prepare(p.texture, SDL_BLENDMODE_BLEND, {255, 255, 255, 255});
            SDL_RenderGeometry(renderer, p.texture, vertices_.items.data() + g.first, g.count,
                               g.firstIndex < 0 ? nullptr : indices_.items.data() + g.firstIndex,
                               g.indexCount);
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
    if (upright) {
        prepare(p.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, p.color);
        SDL_RenderCopyF(renderer, p.texture, &p.source, &p.target);
        return;
    }
    // A turned part of a sheet is turned from a texture of that part alone.
    SDL_Texture* texture = p.texture;
    SDL_Rect source = p.source;
    int w = 0, h = 0;
    if (software_ && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
        (source.x != 0 || source.y != 0 || source.w != w || source.h != h))
        if (SDL_Texture* region = regionOf(renderer, texture, source))
            texture = region, source = {0, 0, p.source.w, p.source.h};
    prepare(texture, SDL_BLENDMODE_BLEND, p.color);
    SDL_RenderCopyExF(renderer, texture, &source, &p.target, p.angle, nullptr,
                      p.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

bool SdlDrawList::drawAndClear(SDL_Renderer* renderer, int width, int height, SDL_Color background,
                               uint64_t changes) {
    const Canvas canvas{clip_, width, height, background, changes};
    const bool changed[] = {commands_.end(), geometries_.end(), vertices_.end(), indices_.end()};
    const bool listed = std::find(std::begin(changed), std::end(changed), true) != std::end(changed);
    const Canvas* shown = shownCanvas_ ? &*shownCanvas_ : nullptr;
    const bool sameCanvas = shown && same(shown->clip, canvas.clip) && shown->width == canvas.width &&
                            shown->height == canvas.height && same(shown->background, canvas.background) &&
                            shown->changes == canvas.changes;
    const bool draw = !shortcuts_ || !sameCanvas || listed;
    if (draw) drawList(renderer, canvas), shownCanvas_ = canvas;
    covered_ = false, hiddenBefore_ = 0;
    return draw;
}

void SdlDrawList::drawList(SDL_Renderer* renderer, const Canvas& canvas) {
    const int width = canvas.width, height = canvas.height;
    const SDL_Color& background = canvas.background;
    // The last picture that covers the drawing area hides all before it.
    const size_t from = covered_ ? hiddenBefore_ : 0;
    // The clear fills the bars beside the drawing area too (it ignores the clip).
    const SDL_Rect& clip = clip_;
    if (!covered_ || clip.x > 0 || clip.y > 0 || clip.x + clip.w < width || clip.y + clip.h < height) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
    }
    // Other code may have changed a texture since the last frame; a texture made or let go may take a
    // region's texture's address.
    stateOf_ = nullptr;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (canvas.changes != regionsChanges_) forgetRegions(), regionsChanges_ = canvas.changes;
    for (size_t i = from; i < commands_.items.size(); ++i) draw(renderer, commands_.items[i]);
    // SDL queues the drawing; done now, a frame's drawing is not counted as its present.
    SDL_RenderFlush(renderer);
}

}  // namespace engine
