#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace test {

// A renderer that draws nothing and keeps what it was given, in order, so that a test can look at
// what a frame would show. beginFrame forgets the previous frame; drawing a node directly through
// visit() without a frame appends.
class RecordingRenderer : public engine::Renderer {
  public:
    struct Triangles {
        const engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
    };
    // One entry per call, quads and triangle lists interleaved as drawn: an index into `quads` or
    // into `triangles`.
    struct Call {
        bool isQuad;
        size_t index;
    };

    void beginFrame() override {
        clear();
        ++frames;
    }
    void drawQuad(const engine::Quad& quad) override {
        calls.push_back({true, quads.size()});
        quads.push_back(quad);
    }
    void drawTriangles(const engine::Texture* texture, const std::vector<engine::Vertex>& vertices,
                       const std::vector<int>& indices) override {
        calls.push_back({false, triangles.size()});
        triangles.push_back({texture, vertices, indices});
    }
    void clear() {
        quads.clear();
        triangles.clear();
        calls.clear();
    }

    std::vector<engine::Quad> quads;
    std::vector<Triangles> triangles;
    std::vector<Call> calls;
    int frames = 0;
};

}  // namespace test
