#include "engine/sdl/SdlFillBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/sdl/SdlColourStrip.h"
#include "engine/sdl/SdlDrawList.h"

namespace {

constexpr int kWidth = 61, kHeight = 37;  // rows that end in a part of a vector

struct Canvas {
    explicit Canvas(Uint32 format) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, SDL_BITSPERPIXEL(format), format);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Every byte different from its neighbours, so that a channel taken for another shows.
    void noise() {
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        for (int i = 0; i < surface->pitch * kHeight; ++i) bytes[i] = Uint8(i * 73 + i / 5);
    }
    std::vector<Uint8> bytes() const {
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        return {p, p + surface->pitch * kHeight};
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Each translucent fill drawn by SDL (the colour strip under an alpha mod) and into the pixels straight:
// the same bytes, for every alpha SDL has a way of its own for, colours that are not black, rectangles
// that leave the canvas or the clip, and canvases left to SDL (blue first, 16 bits a pixel).
TEST(SdlDimming, BlendedStraightIntoThePixelsAsSdlBlendsIt) {
    struct Case {
        const char* what;
        Uint32 format;
        SDL_FRect rect;
        SDL_Color color;
        bool clipped;
    } cases[] = {
        {"the dimming", SDL_PIXELFORMAT_ARGB8888, {0, 0, kWidth, kHeight}, {0, 0, 0, 100}, false},
        {"half", SDL_PIXELFORMAT_ARGB8888, {0, 0, kWidth, kHeight}, {0, 0, 0, 128}, false},
        {"a colour, nearly clear",
         SDL_PIXELFORMAT_ARGB8888,
         {3.7f, 2.2f, 50.5f, 30.9f},
         {200, 90, 17, 1},
         false},
        {"a colour, nearly opaque", SDL_PIXELFORMAT_ARGB8888, {-9, -4, 40, 90}, {12, 250, 140, 254}, false},
        {"inside the clip only", SDL_PIXELFORMAT_ARGB8888, {0, 0, kWidth, kHeight}, {90, 0, 255, 77}, true},
        {"no alpha channel", SDL_PIXELFORMAT_RGB888, {1, 1, 59, 35}, {0, 0, 0, 100}, false},
        {"blue first", SDL_PIXELFORMAT_ABGR8888, {1, 1, 59, 35}, {255, 40, 0, 160}, false},
        {"16 bits", SDL_PIXELFORMAT_RGB565, {1, 1, 59, 35}, {0, 0, 0, 100}, false},
    };
    const SDL_Rect clip{5, 3, 33, 21};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawn = [&](bool straight) {
            Canvas canvas(c.format);
            canvas.noise();
            if (c.clipped) SDL_RenderSetClipRect(canvas.renderer, &clip);
            engine::SdlColourStrip strip;
            strip.blend(canvas.renderer, straight ? canvas.surface : nullptr, c.rect, c.color);
            SDL_RenderFlush(canvas.renderer);
            return canvas.bytes();
        };
        const auto bySdl = drawn(false);
        EXPECT_EQ(drawn(true), bySdl);
        Canvas untouched(c.format);
        untouched.noise();
        EXPECT_NE(untouched.bytes(), bySdl);  // the case draws something
    }
    Canvas sixteen(SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(engine::SdlFillBlend::blend(*sixteen.surface, {0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 0, 9}));
}

// The list's dimming tinted into what lies beneath (as on a GPU) against the dimming blended: the same
// picture to a level or two of rounding, pictures above the dimming left bright, and no tint where no
// opaque picture covers the area (the clear beneath would stay bright).
TEST(SdlDimming, TintedIntoThePicturesBeneathLooksBlended) {
    const SDL_Rect area{0, 0, kWidth, kHeight};
    auto drawn = [&](bool tints, bool background) {
        Canvas canvas(SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* picture = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ABGR8888,
                                                 SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        std::vector<Uint32> pixels(kWidth * kHeight);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | Uint32(i * 2654435761u) >> 8;
        SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        engine::SdlDrawList list(true, tints);
        list.begin(area);
        const SDL_FRect whole{0, 0, kWidth, kHeight};
        if (background) list.copy({picture, area, whole, 0, false, {255, 255, 255, 255}, true});
        list.copy({picture, {0, 0, 20, 20}, {4, 4, 20, 20}, 30, false, {255, 200, 255, 160}, false});
        const SDL_Vertex triangle[3] = {{{2, 30}, {250, 30, 90, 255}, {0, 0}},
                                        {{40, 2}, {250, 30, 90, 255}, {1, 0}},
                                        {{60, 36}, {250, 30, 90, 255}, {1, 1}}};
        list.geometry(picture, triangle, 3, nullptr, 0);
        list.fill(whole, {0, 0, 0, 100});
        list.copy({picture, {0, 0, 10, 10}, {40, 20, 10, 10}, 0, false, {255, 255, 255, 255}, false});
        list.drawAndClear(canvas.renderer, nullptr, kWidth, kHeight, {40, 40, 40, 255}, 0);
        SDL_DestroyTexture(picture);
        return canvas.bytes();
    };
    auto mostApart = [](const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        int most = 0;
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
        return most;
    };
    EXPECT_LE(mostApart(drawn(true, true), drawn(false, true)), 2);
    EXPECT_EQ(drawn(true, false), drawn(false, false));
}

}  // namespace
