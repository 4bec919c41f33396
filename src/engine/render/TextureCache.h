#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by name, loaded once through the backend. A picture that is missing, unreadable, not a
// well-formed PNG or more than kMostPictureSide a side becomes a 64 x 64 placeholder, with one log line
// per name. The decoded pictures share one memory budget, counted from the size each declares before
// it is decoded: a picture that would take them past it is refused the same way.
class TextureCache {
  public:
    static constexpr int kPlaceholderSize = 64;
    static constexpr uint64_t kDefaultPictureBudget = uint64_t(256) << 20;

    Ptr<Texture> addImage(const std::string& name);
    // A picture that arrived as bytes: null when the bytes are not a picture that passes the PNG check
    // or do not fit the budget.
    Ptr<Texture> addImageFromData(const std::string& key, const std::vector<uint8_t>& bytes);
    // A picture decoded elsewhere (a download, on its own thread); null, logged, beyond the budget.
    Ptr<Texture> addPicture(const std::string& key, const Picture& picture);
    // A texture made elsewhere from such a picture (the read-ahead's, a piece a frame); false, logged,
    // beyond the budget.
    bool addTexture(const std::string& key, const Ptr<Texture>& texture);
    Texture* getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Lets go of the pictures nothing else holds that can be read again from their files: not a
    // placeholder (its log line was said once), nor a picture that came as bytes (a download).
    void removeUnusedTextures();
    // Of the pictures something still holds (a screen under the one on top) that can be read again from
    // their files and take at least kSmallestReleased, lets go of the pixels of those nothing wanted in
    // `frame`: they are read again when drawn or read ahead. Counted in the budget all the same.
    void releaseHiddenPixels(uint64_t frame);
    static constexpr uint64_t kSmallestReleased = 256 << 10;
    size_t size() const { return textures_.size(); }
    // Pictures addImage has looked for in their files so far, found or not (the read-ahead's come
    // through addPicture).
    size_t filesRead() const { return filesRead_; }

    // Bytes of decoded pixels the cached pictures may take together.
    void setPictureBudget(uint64_t bytes) { budget_ = bytes; }
    uint64_t pictureBudget() const { return budget_; }
    uint64_t pictureBytes() const { return used_; }
    // Safe on any thread, so that a worker decodes nothing the cache would refuse.
    bool fitsBudget(uint64_t width, uint64_t height) const { return used_ + width * height * 4 <= budget_; }

  private:
    // Logs the refusal of a picture beyond the budget.
    bool admits(const std::string& path, uint64_t width, uint64_t height) const;
    Ptr<Texture> checkedTexture(const std::string& path, const std::vector<uint8_t>& bytes,
                                std::string& fault);
    void put(const std::string& key, const Ptr<Texture>& texture);

    std::unordered_map<std::string, Ptr<Texture>> textures_;
    std::atomic<uint64_t> budget_ = kDefaultPictureBudget;
    std::atomic<uint64_t> used_ = 0;
    size_t filesRead_ = 0;
};

}  // namespace engine
