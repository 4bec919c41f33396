#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by name, loaded once through the backend. A picture that is missing, unreadable, not a
// well-formed PNG or more than kMostPictureSide a side becomes a 64 x 64 placeholder, with one log line
// per name.
class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;

    Ptr<Texture> addImage(const std::string& name);
    // A picture that arrived as bytes: null when the bytes are not a picture that passes the PNG check.
    Ptr<Texture> addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes);
    // A picture decoded elsewhere (a download, on its own thread).
    Ptr<Texture> addPicture(const std::string& key, const Picture& picture);
    Texture* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures() { textures_.clear(); }
    // Lets go of the pictures nothing else holds that can be read again from their files: not a
    // placeholder (its log line was said once), nor a picture that came as bytes (a download).
    void removeUnusedTextures();
    size_t size() const { return textures_.size(); }
    // Pictures addImage has looked for in their files so far, found or not (the read-ahead's come
    // through addPicture).
    size_t filesRead() const { return filesRead_; }

  private:
    std::unordered_map<std::string, Ptr<Texture>> textures_;
    size_t filesRead_ = 0;
};

}  // namespace engine
