#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace test {

// A renderer that draws nothing and keeps what it was given, in order, so that a test can look at
// what a frame would show. beginFrame forgets the previous frame; drawing a node directly through
// visit() without a frame appends.
class RecordingRenderer : public engine::Renderer {
  public:
    void beginFrame() override {
        clear();
        ++frames;
    }
    void drawQuad(const engine::Quad& quad) override { quads.push_back(quad); }
    void clear() { quads.clear(); }

    std::vector<engine::Quad> quads;
    int frames = 0;
};

}  // namespace test
