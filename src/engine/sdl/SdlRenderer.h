#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlDrawList.h"

namespace engine {

class SdlCanvas;

// Draws the engine's quads and triangles on an SDL canvas. Engine points (origin bottom-left, y up) become
// SDL pixels (origin top-left, y down) here, through the canvas's letterbox (the design size scaled to
// fit and centred), so high-DPI and resized windows stay sharp and touch points stay right. A quad that
// stays a rectangle on screen, or so nearly that no corner is half a pixel off, goes through
// SDL_RenderCopyEx (fast on every renderer); only a visibly skewed one needs SDL_RenderGeometry, several
// times slower on the software renderer. The frame is drawn when it ends (SdlDrawList), so that what an
// opaque full-canvas picture hides costs nothing.
class SdlRenderer : public Renderer {
  public:
    // The most a skewed quad's corner may move (in pixels) when it is drawn as a rectangle.
    static constexpr float kSkewTolerance = 0.5f;

    // `shortcuts`: opaque pictures unblended, hidden ones skipped, a dimming on a GPU tinted into what lies
    // beneath (SdlDrawList).
    SdlRenderer(std::shared_ptr<SdlCanvas> canvas, bool shortcuts);
    ~SdlRenderer() override;

    void beginFrame() override;
    void endFrame() override;
    void present() override;
    void drawQuad(const Quad& quad) override;
    // 0 draws every skewed quad as triangles, the exact way to compare with.
    void setSkewTolerance(float pixels) { skewTolerance_ = pixels; }
    // How far a corner of a quad `height` high, mapped by `m` (to pixels), moves when it is drawn as a
    // rectangle along its x side.
    static float cornerShift(const Affine& m, float height);

  private:
    // The white texture for none, null for another backend's; `opaque`: it has no transparent pixel.
    SDL_Texture* sdlTextureOf(const Texture* texture, bool& opaque) const;

    std::shared_ptr<SdlCanvas> canvas_;
    SDL_Texture* white_ = nullptr;  // 1 x 1, for solid colours
    // Engine points to canvas pixels: the canvas's letterbox, with y turned down.
    Affine toPixels_;
    SDL_Rect clip_{};  // the picture's part of the canvas
    float skewTolerance_ = kSkewTolerance;
    SdlDrawList list_;
    bool drawn_ = true;  // whether the last frame drew anything the one before did not
};

}  // namespace engine
