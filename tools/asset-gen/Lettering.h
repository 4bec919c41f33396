#pragma once

#include <memory>
#include <string>

#include "Canvas.h"
#include "Colour.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// How words are inked: a fill and, when its alpha is above 0, an outline around the letters.
struct Ink {
    Rgba fill;
    Rgba outline;
};

// A box on the canvas, in pixels from the top-left corner.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// Words in the right face: Latin text in the bold sans face, anything else (Chinese) in the CJK face.
// Lines are separated by '\n'; the text is set as large as fits the area, centred.
class Lettering {
  public:
    static constexpr int kSmallestSize = 10;

    // Throws std::runtime_error when a font file cannot be opened.
    Lettering(const std::string& latinFont, const std::string& cjkFont);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    // The largest point size at which the text fits the area, 0 when it does not fit even at the smallest.
    int fitSize(const std::string& text, Area area) const;
    // Draws the text at its fitting size; false when it does not fit or cannot be rendered.
    bool draw(Canvas& canvas, const std::string& text, Area area, Ink ink) const;

  private:
    TTF_Font* faceFor(const std::string& text) const;
    bool measure(TTF_Font* face, const std::string& text, int size, int& w, int& h) const;

    struct FontCloser {
        void operator()(TTF_Font* f) const;
    };
    std::unique_ptr<TTF_Font, FontCloser> latin_, cjk_;
};

}  // namespace assetgen
