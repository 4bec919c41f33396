#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Pictures by name, loaded once through the backend. A picture that is missing or unreadable becomes a
// 64 x 64 placeholder, with one log line per name.
class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;

    Ptr<Texture> addImage(const std::string& name);
    // A picture that arrived as bytes (a download): null when the bytes are not a picture.
    Ptr<Texture> addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes);
    // A texture made elsewhere (decoded ahead of need) under the name addImage knows it by.
    void addTexture(const std::string& name, Ptr<Texture> texture) { textures_[name] = std::move(texture); }
    Texture* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures() { textures_.clear(); }
    size_t size() const { return textures_.size(); }

  private:
    std::unordered_map<std::string, Ptr<Texture>> textures_;
};

}  // namespace engine
