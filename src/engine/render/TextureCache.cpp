#include "engine/render/TextureCache.h"

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PngHeader.h"

namespace engine {

namespace {
// The texture of bytes that pass the PNG check, or null with `fault` saying why.
Ptr<Texture> checkedTexture(const std::string& path, const std::vector<uint8_t>& bytes, std::string& fault) {
    if (!PngHeader::check(bytes, kMostPictureSide, fault)) return nullptr;
    Ptr<Texture> texture = Director::getInstance().getBackend().loadTexture(path, bytes);
    if (!texture) fault = "cannot be decoded";
    return texture;
}
}  // namespace

Ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto& director = Director::getInstance();
    ++filesRead_;
    Ptr<Texture> texture;
    std::string path = director.getFileUtils().fullPathForFilename(name);
    if (path.empty()) {
        Log::print("missing picture: ", name);
    } else if (auto bytes = director.getFileUtils().getDataFromFile(path)) {
        std::string fault;
        texture = checkedTexture(path, *bytes, fault);
        if (!texture) Log::print("unreadable picture: ", path, " (", fault, ")");
    } else {
        Log::print("unreadable picture: ", path, " (not a file that can be read)");
    }
    if (!texture) {
        texture = director.getBackend().createPlaceholderTexture(kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
    }
    textures_[name] = texture;
    return texture;
}

Ptr<Texture> TextureCache::addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes) {
    std::string fault;
    auto texture = checkedTexture(key, bytes, fault);
    if (texture) textures_[key] = texture;
    return texture;
}

Ptr<Texture> TextureCache::addPicture(const std::string& key, const Picture& picture) {
    auto texture = Director::getInstance().getBackend().createTexture(picture, key);
    if (texture) textures_[key] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::removeUnusedTextures() {
    FileUtils& files = Director::getInstance().getFileUtils();
    std::erase_if(textures_, [&files](const auto& entry) {
        const auto& [name, texture] = entry;
        return texture->referenceCount() == 1 && !texture->isPlaceholder() &&
               !files.fullPathForFilename(name).empty();
    });
}

}  // namespace engine
