#include "engine/sdl/SdlDrawList.h"

namespace engine {

void SdlDrawList::copy(const Copy& copy) {
    commands_.push_back({Kind::Copy, copy, 0, 0, 0, 0});
}

void SdlDrawList::fill(const SDL_FRect& rect, SDL_Color color) {
    commands_.push_back({Kind::Fill, Copy{nullptr, {}, rect, 0, false, color, false}, 0, 0, 0, 0});
}

void SdlDrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount) {
    Command c{Kind::Geometry, Copy{texture, {}, {}, 0, false, {}, false}, int(vertices_.size()),
              count,          indices ? int(indices_.size()) : -1,        indexCount};
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(c);
}

// An upright opaque copy or fill over every pixel of `area`, in SDL's float and whole-pixel placements
// alike.
bool SdlDrawList::covers(const Command& c, const SDL_Rect& area) const {
    const Copy& p = c.copy;
    if (c.kind == Kind::Geometry || p.color.a != 255 || p.angle != 0 || p.flipped) return false;
    if (c.kind == Kind::Copy && !p.opaque) return false;
    const SDL_FRect& t = p.target;
    const float right = float(area.x + area.w), bottom = float(area.y + area.h);
    const bool exact =
        t.x <= float(area.x) && t.y <= float(area.y) && t.x + t.w >= right && t.y + t.h >= bottom;
    const int x = int(t.x), y = int(t.y);
    return exact && x <= area.x && y <= area.y && x + int(t.w) >= area.x + area.w &&
           y + int(t.h) >= area.y + area.h;
}

void SdlDrawList::draw(SDL_Renderer* renderer, const Command& c) {
    const Copy& p = c.copy;
    switch (c.kind) {
        case Kind::Fill:
            if (p.color.a < 255) return strip_.blend(renderer, p.target, p.color);
            SDL_SetRenderDrawColor(renderer, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_RenderFillRectF(renderer, &p.target);
            return;
        case Kind::Geometry:
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(p.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(p.texture, 255);
            SDL_RenderGeometry(renderer, p.texture, vertices_.data() + c.first, c.count,
                               c.firstIndex < 0 ? nullptr : indices_.data() + c.firstIndex, c.indexCount);
            return;
        case Kind::Copy:
            break;
    }
    // An opaque picture copied upright needs no blending; a turned one keeps it for its corners.
    const bool upright = p.angle == 0 && !p.flipped;
    const bool plain = shortcuts_ && p.opaque && p.color.a == 255 && upright;
    if (upright && !plain && scaled_.blend(renderer, p.texture, p.source, p.target, p.color)) return;
    SDL_SetTextureBlendMode(p.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
    SDL_SetTextureAlphaMod(p.texture, p.color.a);
    if (upright)
        SDL_RenderCopyF(renderer, p.texture, &p.source, &p.target);
    else
        SDL_RenderCopyExF(renderer, p.texture, &p.source, &p.target, p.angle, nullptr,
                          p.flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDrawList::drawAndClear(SDL_Renderer* renderer, const SDL_Rect& clip, int width, int height,
                               SDL_Color background) {
    // The last picture that covers the drawing area hides all before it.
    size_t from = commands_.size();
    if (shortcuts_)
        for (size_t i = commands_.size(); i-- > 0;)
            if (covers(commands_[i], clip)) {
                from = i;
                break;
            }
    const bool hidden = from < commands_.size();
    if (!hidden) from = 0;
    // The clear fills the bars beside the drawing area too (it ignores the clip).
    if (!hidden || clip.x > 0 || clip.y > 0 || clip.x + clip.w < width || clip.y + clip.h < height) {
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer);
    }
    for (size_t i = from; i < commands_.size(); ++i) draw(renderer, commands_[i]);
    // SDL queues the drawing; done now, a frame's drawing is not counted as its present.
    SDL_RenderFlush(renderer);
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
