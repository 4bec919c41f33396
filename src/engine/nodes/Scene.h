#pragma once

#include "engine/nodes/Layer.h"

namespace engine {

// The root of a running tree, as large as the window.
class Scene : public Node {
  public:
    static Ptr<Scene> create() { return make<Scene>(); }
    Scene();
};

}  // namespace engine
