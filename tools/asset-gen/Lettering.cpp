/*
 * Finds the largest font size at which a text fits an area and draws it there, centred, with
 * SDL_ttf. fitSize probes sizes through measure, and draw uses the result. The two faces are
 * shared state: even const methods change their size and outline, so calls on one Lettering must
 * not overlap in time.
 */
#include "Lettering.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One byte of 0x80 or more sends the whole text to the CJK face. Without the cast, a signed char
// holding 0xE4 would be negative and count as below 0x80.
bool isLatin(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int outlineFor(int size) {
    return std::max(1, size / 14);
}

SDL_Color toColor(Rgba c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void Lettering::FontCloser::operator()(TTF_Font* f) const {
    TTF_CloseFont(f);
}

Lettering::Lettering(const std::string& latinFont, const std::string& cjkFont)
    : latin_(TTF_OpenFont(latinFont.c_str(), 24)), cjk_(TTF_OpenFontIndex(cjkFont.c_str(), 24, 0)) {
    if (!latin_) throw std::runtime_error("cannot open font " + latinFont + ": " + TTF_GetError());
    if (!cjk_) throw std::runtime_error("cannot open font " + cjkFont + ": " + TTF_GetError());
    // The CJK face has no bold cut; emboldened it stands beside the bold Latin face.
    TTF_SetFontStyle(cjk_.get(), TTF_STYLE_BOLD);
}

Lettering::~Lettering() = default;

TTF_Font* Lettering::faceFor(const std::string& text) const {
    return isLatin(text) ? latin_.get() : cjk_.get();
}

// Size of the whole block with its outline, lines stacked at the face's line skip.
bool Lettering::measure(TTF_Font* face, const std::string& text, int size, int& w, int& h) const {
    if (TTF_SetFontSize(face, size) != 0) return false;
    const auto lines = splitLines(text);
    w = 0;
    for (const auto& line : lines) {
        int lw = 0, lh = 0;
        if (TTF_SizeUTF8(face, line.c_str(), &lw, &lh) != 0) return false;
        w = std::max(w, lw);
    }
    // The outline adds to both sides: at size 28 it is 28 / 14 = 2 pixels wide, so the block grows
    // by 4.
    const int pad = 2 * outlineFor(size);
    w += pad;
    h = TTF_FontLineSkip(face) * static_cast<int>(lines.size()) + pad;
    return true;
}

// Binary search for the largest size that fits; 0 means that none was found. A size that cannot be
// measured counts as too large.
int Lettering::fitSize(const std::string& text, Area area) const {
    TTF_Font* face = faceFor(text);
    int lo = kSmallestSize, hi = std::max(area.h, kSmallestSize), best = 0;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        int w = 0, h = 0;
        if (measure(face, text, mid, w, h) && w <= area.w && h <= area.h) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

bool Lettering::draw(Canvas& canvas, const std::string& text, Area area, Ink ink) const {
    const int size = fitSize(text, area);
    if (size == 0) return false;
    TTF_Font* face = faceFor(text);
    int blockW = 0, blockH = 0;
    // Sets the face back to the chosen size, since fitSize's last probe may have been a larger one
    // that did not fit.
    measure(face, text, size, blockW, blockH);
    const int line = outlineFor(size);
    int top = area.y + (area.h - blockH) / 2;
    for (const auto& row : splitLines(text)) {
        if (!row.empty()) {
            int rowW = 0, rowH = 0;
            TTF_SizeUTF8(face, row.c_str(), &rowW, &rowH);
            const int left = area.x + (area.w - rowW) / 2;
            if (ink.outline.a > 0) {
                TTF_SetFontOutline(face, line);
                SDL_Surface* back = TTF_RenderUTF8_Blended(face, row.c_str(), toColor(ink.outline));
                // Reset before the null test, so that a failed render does not leave the outline
                // on the shared face.
                TTF_SetFontOutline(face, 0);
                if (!back) return false;
                canvas.blit(back, left - line, top);
                SDL_FreeSurface(back);
            }
            SDL_Surface* front = TTF_RenderUTF8_Blended(face, row.c_str(), toColor(ink.fill));
            if (!front) return false;
            canvas.blit(front, left, top + line);
            SDL_FreeSurface(front);
        }
        top += TTF_FontLineSkip(face);
    }
    return true;
}

}  // namespace assetgen
