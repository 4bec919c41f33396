/*
 * Reads the atlas text line by line into a list of pages and a table of regions. A region belongs
 * to the nearest page line above it, so the order of lines matters. The first bad line ends the
 * parse with an Error, and no partial atlas comes back.
 */
#include "engine/skeleton/SkeletonAtlas.h"

#include <sstream>

#include "engine/render/PngHeader.h"

namespace engine {

SkeletonAtlas SkeletonAtlas::parse(std::string_view text) {
    SkeletonAtlas atlas;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        auto fault = [&](const std::string& what) {
            return Error("line " + std::to_string(number) + " " + what);
        };
        // This word is taken for pages, so no region can be named "page".
        if (first == "page") {
            std::string file;
            if (!(words >> file)) throw fault("names no page picture");
            atlas.pages_.push_back(file);
            continue;
        }
        if (atlas.pages_.empty()) throw fault("has a region before any page");
        Region region;
        region.page = int(atlas.pages_.size()) - 1;
        float x, y, w, h;
        if (!(words >> x >> y >> w >> h)) throw fault("is not NAME X Y WIDTH HEIGHT");
        // Within the largest picture there is: whatever lies beyond is no region of a page.
        auto within = [](float v) { return v >= 0 && v <= float(kMostPictureSide); };
        // The sums are tested as well, since x and w can each be in range while x + w runs past
        // it.
        if (!within(x) || !within(y) || !within(w) || !within(h) || !within(x + w) || !within(y + h))
            throw fault("has a bad rectangle");
        region.rect = {x, y, w, h};
        std::string flag;
        if (words >> flag) {
            if (flag != "rotated") throw fault("ends in \"" + flag + "\", not \"rotated\"");
            region.rotated = true;
        }
        // Names must be unique across all pages, because findRegion() is given no page to tell
        // them apart.
        if (!atlas.regions_.emplace(first, region).second) throw fault("repeats region " + first);
    }
    return atlas;
}

const SkeletonAtlas::Region* SkeletonAtlas::findRegion(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
