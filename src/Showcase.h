#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class SdlBackend;
}

// What pupcare shows while the game's scene has no screen yet: pictures made in code, turned, scaled,
// tinted and faded by actions; a label in each of the three languages on a nine-slice panel; a
// particle fountain; a skewed quad; a ball that follows the finger. Its name is "Showcase".
class Showcase : public engine::LayerColor {
  public:
    static constexpr const char* kName = "Showcase";

    static engine::Ptr<Showcase> create(engine::SdlBackend& backend);
    explicit Showcase(engine::SdlBackend& backend);

  private:
    void addLabels();
    void addSprites();

    engine::SdlBackend& backend_;
};
