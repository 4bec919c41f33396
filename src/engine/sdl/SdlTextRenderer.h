#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlFontFinder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlCanvas;

// Text through SDL2_ttf: lines broken at newlines and, with a width, between words (or between any two
// Chinese characters), aligned in the label's box, white glyphs that the label tints. Latin text
// uses DejaVu Sans Bold (our "Arial-BoldMT"); a string with any CJK character uses WenQuanYi Micro
// Hei; both found through fontconfig (SdlFontFinder). Rendered strings are kept, so an unchanged label
// is never rendered twice.
class SdlTextRenderer {
  public:
    static constexpr SdlFontFace kLatinFace{"DejaVu Sans", "Bold",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    static constexpr SdlFontFace kChineseFace{"WenQuanYi Micro Hei", "Regular",
                                              "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

    explicit SdlTextRenderer(std::shared_ptr<SdlCanvas> canvas);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    Size measure(const std::string& text, const TextStyle& style);
    // Null for empty text or when no font can be opened.
    Ptr<Texture> render(const std::string& text, const TextStyle& style);

    static bool hasChinese(const std::string& text);

  private:
    struct Layout {
        TTF_Font* font = nullptr;
        std::vector<std::string> lines;
        std::vector<int> widths;
        int lineSkip = 0;
        Size box;
    };
    Layout layout(const std::string& text, const TextStyle& style);
    TTF_Font* font(const char* file, int size);

    std::shared_ptr<SdlCanvas> canvas_;
    const std::string latinFile_, chineseFile_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> missingFonts_;
    std::unordered_map<std::string, Ptr<Texture>> rendered_;
};

}  // namespace engine
