#include "engine/render/SpriteFrameCache.h"

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/PlistReader.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// A member that is a finite number, or the fallback when it is absent; NAN when it is anything else.
float numberIn(const nlohmann::json& dict, const char* key, float fallback) {
    auto it = dict.find(key);
    if (it == dict.end()) return fallback;
    return it->is_number() ? it->get<float>() : NAN;
}

std::string siblingOf(const std::string& file, const std::string& name) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? name : file.substr(0, slash + 1) + name;
}
}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, const std::string& textureFile) {
    std::string fault;
    auto sheet = PlistReader::read(plistFile, fault);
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
        picture = siblingOf(plistFile, it->get<std::string>());
    }
    struct Entry {
        std::string name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size source;
    };
    std::vector<Entry> entries;
    for (const auto& [name, f] : (*sheet)["frames"].items()) {
        if (!f.is_object()) return fail("frame \"" + name + "\" is not a dict");
        float x = numberIn(f, "x", 0), y = numberIn(f, "y", 0);
        float w = numberIn(f, "width", NAN), h = numberIn(f, "height", NAN);
        auto rotated = f.find("rotated");
        bool isRotated = rotated != f.end() && rotated->is_boolean() && rotated->get<bool>();
        Vec2 offset{numberIn(f, "offsetX", 0), numberIn(f, "offsetY", 0)};
        Size source{numberIn(f, "sourceWidth", w), numberIn(f, "sourceHeight", h)};
        for (float v : {x, y, w, h, offset.x, offset.y, source.width, source.height})
            if (!std::isfinite(v)) return fail("frame \"" + name + "\" has a missing or bad number");
        if (w < 0 || h < 0 || source.width < 0 || source.height < 0)
            return fail("frame \"" + name + "\" has a negative size");
        // The stored footprint of a frame turned clockwise in the sheet is its upright size swapped.
        Rect rect{x, y, isRotated ? h : w, isRotated ? w : h};
        entries.push_back({name, rect, isRotated, offset, source});
    }
    Ptr<Texture> texture = Director::getInstance().getTextureCache().addImage(picture);
    for (auto& e : entries)
        addSpriteFrame(SpriteFrame::create(texture, e.rect, e.rotated, e.offset, e.source), e.name);
    return true;
}

}  // namespace engine
