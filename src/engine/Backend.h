#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;
class AudioEngine;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct TextStyle {
    std::string fontName;
    float fontSize = 12;
    Size dimensions;  // 0 x 0: as large as the text; a width alone wraps lines at that width
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
    bool operator==(const TextStyle&) const = default;
};

// A picture decoded from its bytes, not yet a texture.
class DecodedPicture {
  public:
    virtual ~DecodedPicture() = default;
};

// What the engine needs from the machine it runs on: pictures decoded, text measured and rendered,
// somewhere to draw and something to play sound with. The SDL backend fills it in for real; the
// headless one knows sizes and draws nothing.
class Backend {
  public:
    virtual ~Backend() = default;
    // Null when the bytes are not a picture the backend reads. Any thread may decode at any time.
    virtual std::unique_ptr<DecodedPicture> decodePicture(const std::vector<uint8_t>& bytes) const = 0;
    // The texture of a decoded picture (null for none), on the engine's thread.
    virtual Ptr<Texture> createTexture(const std::string& path, std::unique_ptr<DecodedPicture> picture) = 0;
    // Both at once; null when the bytes are not a picture the backend reads.
    Ptr<Texture> loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) {
        return createTexture(path, decodePicture(bytes));
    }
    // Something plainly visible that stands for a missing picture.
    virtual Ptr<Texture> createPlaceholderTexture(int width, int height) = 0;
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;
    // Null for empty text. White glyphs; the label tints them.
    virtual Ptr<Texture> renderText(const std::string& text, const TextStyle& style) = 0;
    // Null when nothing can be drawn.
    virtual Renderer* getRenderer() = 0;
    virtual AudioEngine& getAudio() = 0;
};

}  // namespace engine
