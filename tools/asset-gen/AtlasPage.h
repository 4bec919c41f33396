#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Lays pieces out on one page in shelves, tallest first, with a gap so that no piece bleeds into
// its neighbour when drawn scaled.
class AtlasPage {
  public:
    struct Piece {
        std::string name;
        int w, h;
        int x = 0, y = 0;  // top-left corner on the page, once laid out
    };

    void add(std::string name, int w, int h) { pieces_.push_back({std::move(name), w, h}); }
    // A piece at a place of the caller's choosing (sheets whose frames sit side by side).
    void place(std::string name, int w, int h, int x, int y) {
        pieces_.push_back({std::move(name), w, h, x, y});
    }
    // Places every piece; the page is as wide as the widest piece needs, at least `width`.
    void layOut(int width);

    const std::vector<Piece>& pieces() const { return pieces_; }
    int width() const { return width_; }
    int height() const { return height_; }

    static constexpr int kGap = 2;

  private:
    std::vector<Piece> pieces_;
    int width_ = 0, height_ = 0;
};

}  // namespace assetgen
