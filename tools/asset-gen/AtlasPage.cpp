#include "AtlasPage.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

void AtlasPage::layOut(int width) {
    for (const auto& p : pieces_) width = std::max(width, p.w + 2 * kGap);
    std::vector<size_t> order(pieces_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pieces_[a].h > pieces_[b].h; });
    int x = kGap, y = kGap, shelf = 0;
    for (size_t i : order) {
        Piece& p = pieces_[i];
        if (x + p.w + kGap > width) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.w + kGap;
        shelf = std::max(shelf, p.h);
    }
    width_ = width;
    height_ = y + shelf + kGap;
}

}  // namespace assetgen
