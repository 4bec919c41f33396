#include "engine/sdl/SdlScaledBlend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kSide = 128;

// A software renderer on a canvas of stripes, and a picture whose alpha runs from clear to opaque with
// colours that change every pixel, so that a sampling or blending fault shows.
class SdlScaledBlendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(canvas_);
        std::vector<Uint32> pixels(40 * 30);
        for (int i = 0; i < 40 * 30; ++i) {
            const Uint32 x = Uint32(i % 40), y = Uint32(i / 40);
            pixels[size_t(i)] = (x * 255 / 39) << 24 | (y * 8) << 16 | (x * 6) << 8 | (x * y) % 256;
        }
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
        SDL_UpdateTexture(picture_, nullptr, pixels.data(), 40 * 4);
    }
    void TearDown() override {
        SDL_DestroyTexture(picture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(canvas_);
    }
    std::vector<Uint32> background() {
        SDL_SetRenderDrawColor(renderer_, 30, 200, 90, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, 250, 10, 160, 255);
        for (int x = 0; x < kSide; x += 8) {
            const SDL_Rect stripe{x, 0, 4, kSide};
            SDL_RenderFillRect(renderer_, &stripe);
        }
        return pixels();
    }
    std::vector<Uint32> pixels() {
        SDL_RenderFlush(renderer_);
        const auto* p = static_cast<const Uint32*>(canvas_->pixels);
        return {p, p + kSide * kSide};
    }
    // What SDL draws itself: the picture blended while it is scaled.
    std::vector<Uint32> direct(const SDL_FRect& target, SDL_Color c) {
        background();
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture_, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture_, c.a);
        SDL_RenderCopyF(renderer_, picture_, &kWhole, &target);
        return pixels();
    }
    std::vector<Uint32> twoPasses(const SDL_FRect& target, SDL_Color c) {
        background();
        EXPECT_TRUE(blend_.blend(renderer_, picture_, kWhole, target, c));
        return pixels();
    }

    static constexpr SDL_Rect kWhole{0, 0, 40, 30};
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    engine::SdlScaledBlend blend_;
};

// The largest difference of a channel between two canvases.
int mostApart(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int most = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            most = std::max(most, std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF)));
    return most;
}

TEST_F(SdlScaledBlendTest, TwoPassesDrawWhatSdlDrawsBlendingWhileScaling) {
    struct Case {
        const char* what;
        SDL_FRect target;
        SDL_Color color;
    } cases[] = {
        {"larger, between pixels", {10.6f, 20.3f, 61.7f, 47.2f}, {255, 255, 255, 255}},
        {"smaller", {5, 5, 23, 17}, {255, 255, 255, 255}},
        {"a pixel wider", {30, 30, 41, 30}, {255, 255, 255, 255}},
        {"tinted and half clear", {0, 0, 80, 60}, {255, 120, 40, 128}},
        {"across the canvas's corner", {-20, 100, 90, 70}, {255, 255, 255, 255}},
    };
    // The second draws after a larger one: it must use only its part of the scratch picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the rounding of the blend differs (the 1:1 blend divides by 256 where scaling by 255).
        EXPECT_LE(mostApart(direct(c.target, c.color), twoPasses(c.target, c.color)), 2);
    }
}

TEST_F(SdlScaledBlendTest, LeavesToSdlWhatTwoPassesWouldNotSpeedUp) {
    const SDL_FRect cases[] = {
        {0, 0, 40.9f, 30.5f},  // the picture's own size in whole pixels
        {0, 0, 0.5f, 30},      // nothing to draw
        {0, 0, engine::SdlScaledBlend::kMostSide + 1.f, 30},
    };
    for (const SDL_FRect& target : cases) {
        const auto before = background();
        EXPECT_FALSE(blend_.blend(renderer_, picture_, kWhole, target, {255, 255, 255, 255}));
        EXPECT_EQ(pixels(), before);
    }
}

}  // namespace
