/*
 * Registers the frames of a plist sheet under their names. addSpriteFramesWithFile works in two
 * passes: it first checks every frame and collects it in a local list, then loads the picture and
 * registers the whole list. A fault in the first pass therefore leaves the cache untouched.
 */
#include "engine/render/SpriteFrameCache.h"

#include <vector>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/JsonFields.h"
#include "engine/files/PlistReader.h"
#include "engine/render/PngHeader.h"
#include "engine/render/TextureCache.h"

namespace engine {

// insert tells whether the name is new, which limits the log to one line a name.
// removeSpriteFrames empties the set, after which a name can be reported again.
void SpriteFrameCache::reportMissing(const std::string& name) {
    if (reportedMissing_.insert(name).second) Log::print("missing sprite frame: ", name);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile) {
    std::string fault;
    auto sheet = PlistReader::read(plistFile, fault);
    // Logs the reason and returns false, so that each check below can leave in one statement.
    auto fail = [&](const std::string& why) {
        Log::print("sprite sheet \"", plistFile, "\" ", why);
        return false;
    };
    if (!sheet) return fail(fault);
    if (!sheet->is_object() || !sheet->contains("frames") || !(*sheet)["frames"].is_object())
        return fail("has no frames");
    std::string picture = textureFile;
    if (picture.empty()) {
        auto it = sheet->find("texture");
        if (it == sheet->end() || !it->is_string()) return fail("names no texture");
        picture = jsonfields::besides(plistFile, it->get<std::string>());
    }
    struct Entry {
        std::string name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size source;
    };
    std::vector<Entry> entries;
    // A jsonfields::Fault thrown while the fields are read ends as the same kind of log line as
    // the other faults; nothing has been registered at that point.
    try {
        for (const auto& [name, f] : (*sheet)["frames"].items()) {
            std::string where = "frame \"" + name + "\"";
            if (!f.is_object()) return fail(where + " is not a dict");
            using jsonfields::number;
            if (!f.contains("width") || !f.contains("height")) return fail(where + " has no size");
            float w = number(f, "width", 0, where), h = number(f, "height", 0, where);
            Vec2 offset{number(f, "offsetX", 0, where), number(f, "offsetY", 0, where)};
            // Without a source size the frame counts as untrimmed and its own size is used.
            Size source{number(f, "sourceWidth", w, where), number(f, "sourceHeight", h, where)};
            if (w < 0 || h < 0 || source.width < 0 || source.height < 0)
                return fail(where + " has a negative size");
            auto rotated = jsonfields::member(f, "rotated", nlohmann::json::value_t::boolean, where);
            // A frame 30 wide and 50 high that is marked as rotated gets a rect 50 wide and 30
            // high. Without the mark it counts as upright.
            bool isRotated = rotated && rotated->get<bool>();
            // The stored footprint of a frame turned clockwise in the sheet is its upright size swapped.
            Rect rect{number(f, "x", 0, where), number(f, "y", 0, where), isRotated ? h : w,
                      isRotated ? w : h};
            // Nothing of a frame lies beyond the largest picture there is.
            const float most = float(kMostPictureSide);
            // Offsets may point either way, so they are bounded on both sides, while a rect may
            // not start below 0.
            auto within = [&](float v) { return v >= -most && v <= most; };
            if (rect.origin.x < 0 || rect.origin.y < 0 || rect.maxX() > most || rect.maxY() > most ||
                source.width > most || source.height > most || !within(offset.x) || !within(offset.y))
                return fail(where + " lies beyond " + std::to_string(kMostPictureSide) + " pixels");
            entries.push_back({name, rect, isRotated, offset, source});
        }
    } catch (const jsonfields::Fault& f) {
        return fail(f.what());
    }
    // All frames share this one texture. addImage answers a picture it cannot load with a
    // placeholder, so the sheet is still registered and the result is still true.
    Ptr<Texture> texture = Director::getInstance().getTextureCache().addImage(picture);
    // A frame registered earlier under the same name is replaced.
    for (auto& e : entries)
        addSpriteFrame(SpriteFrame::create(texture, e.rect, e.rotated, e.offset, e.source), e.name);
    return true;
}

}  // namespace engine
