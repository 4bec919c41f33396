#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureMaking.h"

namespace engine {

class Texture;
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

// What the engine needs from the machine it runs on: pictures decoded, text measured and rendered,
// somewhere to draw and something to play sound with. The SDL backend fills it in for real; the
// headless one knows sizes and draws nothing.
class Backend {
  public:
    virtual ~Backend() = default;
    // Null when the bytes are not a picture the backend reads.
    virtual Ptr<Texture> loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // Safe on any thread, so that a download is decoded where it arrived: false when the bytes are not
    // a picture the backend reads. Bytes from outside pass PngHeader::check first.
    virtual bool decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const = 0;
    // Engine thread: the texture of a picture decodePicture made.
    virtual Ptr<Texture> createTexture(const Picture& picture, const std::string& path) = 0;
    // Engine thread: the same, made a piece at a time (at once unless the backend copies pixels).
    virtual std::unique_ptr<TextureMaking> makeTexture(const Picture& picture, const std::string& path) {
        return std::make_unique<MadeTexture>(createTexture(picture, path));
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
