#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"

namespace engine {
class SdlBackend;
}

// What pupcare shows until the game's entry sequence runs: pictures made in code, turned, scaled,
// tinted and faded; a label in each of the three languages; a skewed quad; a ball that follows the
// finger. The one layer of its scene is named "Showcase".
class Showcase {
  public:
    static constexpr const char* kLayerName = "Showcase";

    explicit Showcase(engine::SdlBackend& backend) : backend_(backend) {}
    // Builds the scene and runs it.
    void start();
    void didEnterBackground();
    void willEnterForeground();
    std::string topLayerName() const;

  private:
    void addLabels(engine::Layer& layer);
    void addSprites(engine::Layer& layer);

    engine::SdlBackend& backend_;
};
