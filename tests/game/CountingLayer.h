#pragma once

#include <string>

#include "game/ui/BaseScreenLayer.h"

namespace test {

// A screen or dialog of the screen stack that counts how often it was rebuilt.
class CountingLayer : public game::BaseScreenLayer {
  public:
    CountingLayer(const std::string& name, bool dialog) {
        setName(name);
        isDialogLayer = dialog;
    }
    void initLayer() override { ++refreshes; }
    int refreshes = 0;
};

inline engine::Ptr<CountingLayer> screen(const std::string& name) {
    return engine::make<CountingLayer>(name, false);
}
inline engine::Ptr<CountingLayer> dialog(const std::string& name) {
    return engine::make<CountingLayer>(name, true);
}

}  // namespace test
