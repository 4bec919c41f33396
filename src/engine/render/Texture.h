#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// A picture the renderer can draw. Backends derive from it to hold their pixels; a headless texture
// has a size and no pixels. One texture pixel is one point.
class Texture : public Ref {
  public:
    Texture(int pixelsWide, int pixelsHigh, std::string path = {})
        : wide_(pixelsWide), high_(pixelsHigh), path_(std::move(path)) {}

    int getPixelsWide() const { return wide_; }
    int getPixelsHigh() const { return high_; }
    Size getContentSize() const { return Size(float(wide_), float(high_)); }
    const std::string& getPath() const { return path_; }
    // Stands in for a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }

    // Whether it holds its pixels: one let go while nothing showed it holds none until it is drawn (then
    // read again from its file at once) or read ahead again.
    virtual bool hasPixels() const { return true; }
    // Lets go of the pixels, to be read again from `file` when drawn; false where there are none to let go.
    virtual bool releasePixels(const std::string& file) {
        (void)file;
        return false;
    }
    // Takes over the pixels of `fresh`, the same picture made again (read ahead), when it has none.
    virtual void takePixels(Texture& fresh) { (void)fresh; }
    // The engine frame in which it was last asked for, read ahead or shown: the cache lets go of the
    // pixels of held pictures that nothing wanted in the frame it sweeps.
    uint64_t lastWanted() const { return wanted_; }
    void want(uint64_t frame) const { wanted_ = frame; }

  private:
    int wide_, high_;
    std::string path_;
    bool placeholder_ = false;
    mutable uint64_t wanted_ = 0;
};

}  // namespace engine
