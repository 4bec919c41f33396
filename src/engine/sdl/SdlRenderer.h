#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlCanvas;

// Draws the engine's quads and triangles on an SDL canvas. Engine points (origin bottom-left, y up) become
// SDL pixels (origin top-left, y down) here, scaled by the canvas's pixels per point, so high-DPI
// windows stay sharp and touch points stay right. A quad that stays a rectangle on screen goes through
// SDL_RenderCopyEx (fast on every renderer); only a skewed one needs SDL_RenderGeometry.
class SdlRenderer : public Renderer {
  public:
    explicit SdlRenderer(std::shared_ptr<SdlCanvas> canvas);
    ~SdlRenderer() override;

    void beginFrame() override;
    void endFrame() override;
    void drawQuad(const Quad& quad) override;
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;

  private:
    SDL_Texture* sdlTextureOf(const Texture* texture) const;

    std::shared_ptr<SdlCanvas> canvas_;
    SDL_Texture* white_ = nullptr;  // 1 x 1, for solid colours
    // Engine points to canvas pixels: the canvas's letterbox, with y turned down.
    Affine toPixels_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
