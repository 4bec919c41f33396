#pragma once

#include "engine/Backend.h"
#include "engine/headless/HeadlessAudio.h"

namespace engine {

// A backend without a display: textures take their size from the PNG header and have no pixels, text
// is measured from the font size, nothing is drawn unless a renderer is installed.
class HeadlessBackend : public Backend {
  public:
    Ptr<Texture> loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const override;
    Ptr<Texture> createTexture(const Picture& picture, const std::string& path) override;
    Ptr<Texture> createPlaceholderTexture(int width, int height) override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    Ptr<Texture> renderText(const std::string& text, const TextStyle& style) override;
    Renderer* getRenderer() override { return renderer_; }
    AudioEngine& getAudio() override { return audio_; }

    // Tests may watch what would be drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    HeadlessAudio& audio() { return audio_; }

  private:
    Renderer* renderer_ = nullptr;
    HeadlessAudio audio_;
};

}  // namespace engine
