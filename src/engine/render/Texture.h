#pragma once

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

  private:
    int wide_, high_;
    std::string path_;
    bool placeholder_ = false;
};

}  // namespace engine
