#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// The text atlas of a skeleton: picture pages and named rectangles on them. Lines are
// "page FILE" or "NAME X Y WIDTH HEIGHT [rotated]"; "#" starts a comment.
class SkeletonAtlas {
  public:
    struct Region {
        int page = 0;
        Rect rect;  // upright size; a rotated region covers HEIGHT x WIDTH pixels of its page
        bool rotated = false;
    };
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws Error naming the line at fault.
    static SkeletonAtlas parse(std::string_view text);

    const std::vector<std::string>& getPages() const { return pages_; }
    const Region* findRegion(const std::string& name) const;

  private:
    std::vector<std::string> pages_;
    std::unordered_map<std::string, Region> regions_;
};

}  // namespace engine
