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
        blend_.endFrame();
        return pixels();
    }
    // What SDL draws itself of a turned `source`.
    std::vector<Uint32> turnedBySdl(const SDL_Rect& source, const SDL_FRect& target, double angle,
                                    bool flipped, SDL_Color c) {
        background();
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture_, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(picture_, c.a);
        SDL_RenderCopyExF(renderer_, picture_, &source, &target, angle, nullptr,
                          flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return pixels();
    }
    // A frame that turns `source`: from the kept copy when there is one, else as SDL draws it.
    std::vector<Uint32> turnedFrame(const SDL_Rect& source, const SDL_FRect& target, double angle,
                                    bool flipped, SDL_Color c) {
        background();
        if (!blend_.turn(renderer_, picture_, source, target, angle, flipped, c)) {
            SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(picture_, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(picture_, c.a);
            SDL_RenderCopyExF(renderer_, picture_, &source, &target, angle, nullptr,
                              flipped ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        blend_.endFrame();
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
        const auto bySdl = direct(c.target, c.color), first = twoPasses(c.target, c.color);
        EXPECT_LE(mostApart(bySdl, first), 2);
        // Frames after the first blend from the scaled copy kept since.
        EXPECT_EQ(twoPasses(c.target, c.color), first);
        EXPECT_EQ(twoPasses(c.target, c.color), first);
    }
}

// Turned pictures drawn frame after frame: the first as SDL draws it, the next from a kept copy, to the
// same pixels; parts of a sheet, at their size or scaled, tinted, mirrored; and none kept for a whole
// picture at its size, which SDL turns without a copy.
TEST_F(SdlScaledBlendTest, TurnedFromAKeptCopyAsSdlTurnsThem) {
    struct Case {
        const char* what;
        SDL_Rect source;
        SDL_FRect target;
        double angle;
        bool flipped;
        SDL_Color color;
    } cases[] = {
        {"a part at its size", {5, 4, 20, 17}, {30.4f, 40.7f, 20, 17}, 33.3, false, {255, 255, 255, 255}},
        {"a part scaled down", {0, 0, 40, 30}, {50, 50, 16.6f, 12.2f}, -42.8, false, {255, 255, 255, 255}},
        {"scaled up, tinted, half clear", {2, 2, 30, 20}, {10, 60, 61, 41}, 6.7, false, {250, 90, 40, 128}},
        {"mirrored", {0, 0, 40, 30}, {70, 10, 44, 33}, -5.9, true, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bySdl = turnedBySdl(c.source, c.target, c.angle, c.flipped, c.color);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(turnedFrame(c.source, c.target, c.angle, c.flipped, c.color), bySdl)
                << "frame " << frame;
    }
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(
            blend_.turn(renderer_, picture_, kWhole, {20, 20, 40, 30}, 12, false, {255, 255, 255, 255}));
        blend_.endFrame();
    }
}

// A texture let go and another made in its place (at the same address, as likely as not) is not drawn
// from the first one's copy.
TEST_F(SdlScaledBlendTest, ACopyGoesWithItsTexture) {
    const SDL_Rect part{0, 0, 20, 20};
    const SDL_FRect target{40, 40, 30, 30};
    for (int frame = 0; frame < 3; ++frame) turnedFrame(part, target, 20, false, {255, 255, 255, 255});
    SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    const std::vector<Uint32> red(40 * 30, 0xFF0000FF);
    SDL_UpdateTexture(picture_, nullptr, red.data(), 40 * 4);
    const auto bySdl = turnedBySdl(part, target, 20, false, {255, 255, 255, 255});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(turnedFrame(part, target, 20, false, {255, 255, 255, 255}), bySdl) << "frame " << frame;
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
