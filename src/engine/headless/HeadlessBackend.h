#pragma once

#include "engine/Backend.h"
#include "engine/headless/HeadlessAudio.h"

namespace engine {

// A backend without a display: textures take their size from the PNG header and have no pixels, text
// is measured from the font size, nothing is drawn unless a renderer is installed.
class HeadlessBackend : public Backend {
  public:
    std::unique_ptr<DecodedPicture> decodePicture(const std::vector<uint8_t>& bytes) const override;
    Ptr<Texture> createTexture(const std::string& path, std::unique_ptr<DecodedPicture> picture) override;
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
