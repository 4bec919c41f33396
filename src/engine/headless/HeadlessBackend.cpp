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
}  // namespace

Ptr<Texture> HeadlessBackend::loadTexture(const std::string& path, const std::vector<uint8_t>& bytes) {
    Picture picture;
    return decodePicture(bytes, picture) ? createTexture(picture, path) : nullptr;
}

bool HeadlessBackend::decodePicture(const std::vector<uint8_t>& bytes, Picture& out) const {
    std::string fault;
    auto png = PngHeader::check(bytes, kMostPictureSide, fault);
    if (!png) return false;
    out = {int(png->width), int(png->height), {}};
    return true;
}

Ptr<Texture> HeadlessBackend::createTexture(const Picture& picture, const std::string& path) {
    return make<Texture>(picture.width, picture.height, path);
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
