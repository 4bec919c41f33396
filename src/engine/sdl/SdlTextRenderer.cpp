/*
 * Lays out a string, draws its lines into one surface and uploads that as a texture. measure and
 * render share layout, so a measured box matches the one drawn. layout picks one font for the
 * whole string, splits it at newlines, fills lines with the pieces from breakUnits and records
 * each line's width for alignment. Two stores back this: fonts by file and size, which live as
 * long as the object, and finished textures by text and style, which are dropped together when
 * full.
 */
#include "engine/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTexture.h"

namespace engine {

namespace {
// Rendered strings kept at most; past that the store starts again (labels keep their own textures).
constexpr size_t kRenderedCap = 512;

// Decodes one UTF-8 code point at text[i] and moves i past it.
uint32_t nextCodePoint(const std::string& text, size_t& i) {
    // The lead byte gives the length and the top bits, and each following byte adds six: C3 A9 is
    // 3 << 6 | 0x29 = 0xE9. A sequence cut off by the end of the text stops there, with i at
    // text.size(). The caller must pass i < text.size().
    uint8_t c = uint8_t(text[i]);
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len && i + k < text.size(); ++k) cp = cp << 6 | (uint8_t(text[i + k]) & 0x3F);
    i = std::min(text.size(), i + len);
    return cp;
}

bool isCjk(uint32_t cp) {
    // The first range also takes in kana and CJK punctuation, and 0xFF00 to 0xFFEF the full-width
    // forms, so a full-width comma alone is enough to select the Chinese font.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Pieces a line may break after: a word with its trailing spaces, or one CJK character.
std::vector<std::string> breakUnits(const std::string& paragraph) {
    // "go to 中国" gives "go ", "to ", "中", "国". Joined again, the units give back the paragraph,
    // spaces included.
    std::vector<std::string> units;
    std::string current;
    for (size_t i = 0; i < paragraph.size();) {
        size_t start = i;
        uint32_t cp = nextCodePoint(paragraph, i);
        std::string piece = paragraph.substr(start, i - start);
        bool spaceEnded = !current.empty() && current.back() == ' ';
        if (isCjk(cp)) {
            if (!current.empty()) units.push_back(std::move(current));
            current = piece;
            units.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before more text is
            // appended.
            current.clear();
        } else if (cp != ' ' && spaceEnded) {
            units.push_back(std::move(current));
            current = piece;
        } else {
            current += piece;
        }
    }
    if (!current.empty()) units.push_back(std::move(current));
    return units;
}

void trimRight(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}
}  // namespace

SdlTextRenderer::SdlTextRenderer(std::shared_ptr<SdlCanvas> canvas)
    : canvas_(std::move(canvas)),
      latinFile_(findFontFile(kLatinFace)),
      chineseFile_(findFontFile(kChineseFace)) {
    if (TTF_Init() != 0) Log::print("SDL_ttf: ", TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer() {
    // Labels may still hold some of these textures; this gives up only the store's own references.
    rendered_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // Comes last, because fonts have to be closed while SDL_ttf is still initialised.
    TTF_Quit();
}

bool SdlTextRenderer::hasChinese(const std::string& text) {
    for (size_t i = 0; i < text.size();)
        if (isCjk(nextCodePoint(text, i))) return true;
    return false;
}

TTF_Font* SdlTextRenderer::font(const char* file, int size) {
    // A font is opened at one size, so each size has its own entry. The map owns the fonts:
    // callers must not close them.
    auto key = std::make_pair(std::string(file), size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file, size);
    // Remembered even when missing; the log line comes once a file, whatever the sizes asked.
    if (!font && missingFonts_.insert(file).second) Log::print("missing font: ", file);
    fonts_[key] = font;
    return font;
}

SdlTextRenderer::Layout SdlTextRenderer::layout(const std::string& text, const TextStyle& style) {
    Layout out;
    const int size = std::max(1, int(std::lround(style.fontSize)));
    // One CJK character moves the whole string, Latin letters included, to the Chinese font.
    out.font = font(hasChinese(text) ? chineseFile_.c_str() : latinFile_.c_str(), size);
    if (!out.font || text.empty()) return out;
    out.lineSkip = TTF_FontLineSkip(out.font);
    // Zero or less means no wrapping; a fraction is dropped, so 100.7 wraps at 100.
    const int maxWidth = int(style.dimensions.width);

    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (maxWidth <= 0) {
            out.lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (auto& unit : breakUnits(paragraph)) {
            std::string candidate = line + unit, trimmed = candidate;
            // Measured without trailing spaces, so a space that would hang over the edge does not
            // push its word to the next line.
            trimRight(trimmed);
            // A unit wider than maxWidth is not split: it gets a line to itself and sticks out.
            if (!line.empty() && widthOf(out.font, trimmed) > maxWidth) {
                trimRight(line);
                out.lines.push_back(line);
                line = unit;
            } else {
                line = std::move(candidate);
            }
        }
        trimRight(line);
        // Runs for a blank paragraph too, which keeps empty lines in the count and the height.
        out.lines.push_back(line);
    }
    // getline reports nothing after a final newline, so "a\n" would otherwise be one line instead
    // of two.
    if (!text.empty() && text.back() == '\n') out.lines.emplace_back();

    int widest = 0;
    for (auto& line : out.lines) {
        out.widths.push_back(widthOf(out.font, line));
        widest = std::max(widest, out.widths.back());
    }
    // A given dimension wins over the text's own, even when the text is larger; each axis is
    // decided separately.
    out.box = {
        style.dimensions.width > 0 ? style.dimensions.width : float(widest),
        style.dimensions.height > 0 ? style.dimensions.height : float(out.lineSkip * out.lines.size())};
    return out;
}

Size SdlTextRenderer::measure(const std::string& text, const TextStyle& style) {
    // Nothing is kept here: each call breaks and measures the text again.
    return layout(text, style).box;
}

Ptr<Texture> SdlTextRenderer::render(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    std::ostringstream key;
    // Any style field that changes the pixels has to be in this key. The separators keep
    // neighbouring numbers apart: size 1 with width 23 must not read like size 12 with width 3.
    key << text << '\x1f' << style.fontName << '\x1f' << style.fontSize << '\x1f' << style.dimensions.width
        << 'x' << style.dimensions.height << '\x1f' << int(style.hAlign) << int(style.vAlign);
    if (auto it = rendered_.find(key.str()); it != rendered_.end()) return it->second;

    Layout l = layout(text, style);
    if (!l.font) return nullptr;
    // Rounded up so that a fractional box is not cut, and at least 1 because SDL makes no texture
    // of zero size.
    const int w = std::max(1, int(std::ceil(l.box.width))), h = std::max(1, int(std::ceil(l.box.height)));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, 0);

    const int total = l.lineSkip * int(l.lines.size());
    // With h = 100 and three lines of 20, centred text starts at 20 and bottom text at 40. Text
    // taller than the box gets a negative start unless top-aligned, and the blit clips it.
    int y = style.vAlign == TextVAlignment::Top      ? 0
            : style.vAlign == TextVAlignment::Center ? (h - total) / 2
                                                     : h - total;
    for (size_t i = 0; i < l.lines.size(); ++i, y += l.lineSkip) {
        // The loop header still advances y, so a blank line keeps its height.
        if (l.lines[i].empty()) continue;
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(l.font, l.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs) continue;
        int x = style.hAlign == TextHAlignment::Left     ? 0
                : style.hAlign == TextHAlignment::Center ? (w - l.widths[i]) / 2
                                                         : w - l.widths[i];
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        // Copies colour and alpha as they are. Blending onto the transparent surface would darken
        // the white of the soft edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas_->renderer(), canvas);
    SDL_FreeSurface(canvas);
    if (!texture) return nullptr;

    // The SdlTexture now owns the handle. Failures return earlier and are not stored, so the next
    // call tries again.
    Ptr<Texture> result = make<SdlTexture>(canvas_, texture, w, h);
    // Cleared before the insert, so the new texture stays.
    if (rendered_.size() >= kRenderedCap) rendered_.clear();
    rendered_[key.str()] = result;
    return result;
}

}  // namespace engine
