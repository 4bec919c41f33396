#include "engine/render/TextureCache.h"

#include "engine/Backend.h"
#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

Ptr<Texture> TextureCache::addImage(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    auto& director = Director::getInstance();
    Ptr<Texture> texture;
    std::string path = director.getFileUtils().fullPathForFilename(name);
    if (path.empty()) {
        Log::print("missing picture: ", name);
    } else if (auto bytes = director.getFileUtils().getDataFromFile(path)) {
        texture = director.getBackend().loadTexture(path, *bytes);
        if (!texture) Log::print("unreadable picture: ", path);
    }
    if (!texture) {
        texture = director.getBackend().createPlaceholderTexture(kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
    }
    textures_[name] = texture;
    return texture;
}

Ptr<Texture> TextureCache::addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes) {
    auto texture = Director::getInstance().getBackend().loadTexture(key, bytes);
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

}  // namespace engine
