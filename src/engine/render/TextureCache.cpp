/*
 * Keeps textures in a map by key, with a running byte total that changes along with it. A decoded
 * picture must fit the budget before put stores it, stamps it with the current frame and adds its
 * bytes. addImage answers from the map when it can; otherwise it finds the file, checks and
 * decodes it, and stores a placeholder on failure. Two sweeps go by reference counts:
 * removeUnusedTextures drops entries held by the map alone, while releaseHiddenPixels keeps the
 * entries and frees pixels of textures that are also held elsewhere.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstdio>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PngHeader.h"

namespace engine {

namespace {
constexpr double kMB = 1 << 20;

// Four bytes a pixel, widened to 64 bits before multiplying: 1024 x 512 counts as 2,097,152. A
// placeholder counts as 0 both when added and when removed, so it must be marked before put sees
// it, or the total would drift.
uint64_t bytesOf(const Texture& texture) {
    return texture.isPlaceholder()
               ? 0
               : uint64_t(texture.getPixelsWide()) * uint64_t(texture.getPixelsHigh()) * 4;
}
}  // namespace

bool TextureCache::admits(const std::string& path, uint64_t width, uint64_t height) const {
    if (fitsBudget(width, height)) return true;
    char megabytes[64];
    std::snprintf(megabytes, sizeof megabytes, "%.1f of %.1f MB", double(used_) / kMB, double(budget_) / kMB);
    Log::print("picture beyond the memory budget: ", path, " (", width, " x ", height, " with ", megabytes,
               " in use)");
    return false;
}

// The texture of bytes that pass the PNG check and fit the budget, or null with `fault` saying why (empty
// when the budget refused it, which logs its own line).
Ptr<Texture> TextureCache::checkedTexture(const std::string& path, const std::vector<uint8_t>& bytes,
                                          std::string& fault) {
    // The size comes from the header, so a picture that is too big or beyond the budget is refused
    // before its pixels are decoded.
    auto header = PngHeader::check(bytes, kMostPictureSide, fault);
    if (!header || !admits(path, header->width, header->height)) return nullptr;
    Ptr<Texture> texture = Director::getInstance().getBackend().loadTexture(path, bytes);
    if (!texture) fault = "cannot be decoded";
    return texture;
}

void TextureCache::put(const std::string& key, const Ptr<Texture>& texture) {
    // Takes an older entry's bytes off used_ first; assigning over it alone would leave them
    // counted.
    removeTextureForKey(key);
    texture->want(Director::getInstance().getTotalFrames());
    used_ += bytesOf(*texture);
    textures_[key] = texture;
}

Ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto& director = Director::getInstance();
    // Placeholders are found here too, so a missing name is not looked for or logged again while
    // its entry stays.
    if (auto it = textures_.find(name); it != textures_.end()) {
        it->second->want(director.getTotalFrames());
        return it->second;
    }
    ++filesRead_;
    Ptr<Texture> texture;
    std::string path = director.getFileUtils().fullPathForFilename(name);
    if (path.empty()) {
        Log::print("missing picture: ", name);
    } else if (auto bytes = director.getFileUtils().getDataFromFile(path)) {
        std::string fault;
        texture = checkedTexture(path, *bytes, fault);
        if (!texture && !fault.empty()) Log::print("unreadable picture: ", path, " (", fault, ")");
    } else {
        Log::print("unreadable picture: ", path, " (not a file that can be read)");
    }
    if (!texture) {
        texture = director.getBackend().createPlaceholderTexture(kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
    }
    put(name, texture);
    return texture;
}

Ptr<Texture> TextureCache::addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes) {
    std::string fault;
    auto texture = checkedTexture(key, bytes, fault);
    if (texture) put(key, texture);
    return texture;
}

Ptr<Texture> TextureCache::addPicture(const std::string& key, const Picture& picture) {
    // A negative side cast straight to uint64_t would become enormous, so it is raised to 0 first.
    if (!admits(key, uint64_t(std::max(picture.width, 0)), uint64_t(std::max(picture.height, 0))))
        return nullptr;
    auto texture = Director::getInstance().getBackend().createTexture(picture, key);
    if (texture) put(key, texture);
    return texture;
}

bool TextureCache::addTexture(const std::string& key, const Ptr<Texture>& texture) {
    if (!texture || !admits(key, uint64_t(texture->getPixelsWide()), uint64_t(texture->getPixelsHigh())))
        return false;
    put(key, texture);
    return true;
}

// Only looks: a miss loads nothing, and a hit does not count as wanting the texture in this frame.
Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    used_ -= bytesOf(*it->second);
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    used_ = 0;
}

void TextureCache::removeUnusedTextures() {
    FileUtils& files = Director::getInstance().getFileUtils();
    std::erase_if(textures_, [this, &files](const auto& entry) {
        const auto& [name, texture] = entry;
        // A count of 1 is the map's own reference. The bytes come off used_ inside the predicate,
        // while the texture still exists.
        const bool unused = texture->referenceCount() == 1 && !texture->isPlaceholder() &&
                            !files.fullPathForFilename(name).empty();
        if (unused) used_ -= bytesOf(*texture);
        return unused;
    });
}

void TextureCache::releaseHiddenPixels(uint64_t frame) {
    FileUtils& files = Director::getInstance().getFileUtils();
    for (const auto& [name, texture] : textures_) {
        // Textures held by the map alone are left to removeUnusedTextures. The size limit is
        // 262,144 bytes, so a 256 x 256 picture just qualifies and a 255 x 256 one keeps its
        // pixels.
        if (texture->referenceCount() == 1 || texture->lastWanted() == frame || texture->isPlaceholder() ||
            !texture->hasPixels() || bytesOf(*texture) < kSmallestReleased)
            continue;
        if (std::string file = files.fullPathForFilename(name); !file.empty()) texture->releasePixels(file);
    }
}

}  // namespace engine
