#include "engine/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PngHeader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Width of one UTF-8 code point in em: wide for CJK, narrower for Latin.
float advance(uint32_t cp) {
    return cp >= 0x2E80 ? 1.0f : 0.6f;
}

// A picture known by its size alone.
struct SizeOnly : DecodedPicture {
    SizeOnly(int w, int h) : width(w), height(h) {}
    int width, height;
};

}  // namespace

std::unique_ptr<DecodedPicture> HeadlessBackend::decodePicture(const std::vector<uint8_t>& bytes) const {
    auto png = PngHeader::read(bytes);
    if (!png || png->width == 0 || png->height == 0 || png->width > 16384 || png->height > 16384)
        return nullptr;
    return std::make_unique<SizeOnly>(int(png->width), int(png->height));
}

Ptr<Texture> HeadlessBackend::createTexture(const std::string& path,
                                            std::unique_ptr<DecodedPicture> picture) {
    auto* size = dynamic_cast<const SizeOnly*>(picture.get());
    return size ? make<Texture>(size->width, size->height, path) : nullptr;
}

Ptr<Texture> HeadlessBackend::createPlaceholderTexture(int width, int height) {
    return make<Texture>(width, height);
}

Size HeadlessBackend::measureText(const std::string& text, const TextStyle& style) {
    const float em = style.fontSize;
    const float lineHeight = std::ceil(em * 1.2f);
    float maxWidth = style.dimensions.width;
    float lineWidth = 0, widest = 0;
    int lines = text.empty() ? 0 : 1;
    for (size_t i = 0; i < text.size();) {
        uint8_t c = uint8_t(text[i]);
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < len && i + k < text.size(); ++k) cp = cp << 6 | (uint8_t(text[i + k]) & 0x3F);
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        float w = advance(cp) * em;
        if (maxWidth > 0 && lineWidth + w > maxWidth && lineWidth > 0) {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        }
        lineWidth += w;
    }
    widest = std::max(widest, lineWidth);
    Size s{std::ceil(widest), lines * lineHeight};
    if (style.dimensions.width > 0) s.width = style.dimensions.width;
    if (style.dimensions.height > 0) s.height = style.dimensions.height;
    return s;
}

Ptr<Texture> HeadlessBackend::renderText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    Size s = measureText(text, style);
    return make<Texture>(int(s.width), int(s.height));
}

}  // namespace engine
