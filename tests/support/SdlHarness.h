#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/nodes/Scene.h"
#include "engine/sdl/SdlBackend.h"

namespace test {

// Runs a scene on the SDL backend drawing offscreen (software renderer, one pixel per point), or on the
// canvas given (a window), with the recording audio, so tests can look at real pixels. Starts from a
// fresh engine and leaves one behind.
class SdlHarness {
  public:
    explicit SdlHarness(engine::Size winSize = {256, 256});
    explicit SdlHarness(std::shared_ptr<engine::SdlCanvas> canvas);
    ~SdlHarness();

    engine::Scene* scene() { return scene_; }
    engine::SdlBackend& backend() { return *backend_; }
    engine::HeadlessAudio& audio() { return *audio_; }

    // Draws the scene once and reads the canvas back.
    engine::SdlBackend::Pixels draw();
    // A PNG of one colour in a folder of this harness; returns its path.
    std::string writePng(const std::string& name, int width, int height, engine::Color4B color);
    // A PNG whose top half is `top` and bottom half `bottom`.
    std::string writePng(const std::string& name, int width, int height, engine::Color4B top,
                         engine::Color4B bottom);
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    engine::HeadlessAudio* audio_;
    std::unique_ptr<engine::SdlBackend> backend_;
    engine::Ptr<engine::Scene> scene_;
};

}  // namespace test
