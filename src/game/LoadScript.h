#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

namespace game {

// The game's modules in the order they load. Some act when they load and later ones rely on that,
// so a new module joins the list at its place in the order, not at the end.
class LoadScript {
  public:
    struct Module {
        std::string_view path;
        // Null for a module that does nothing when it loads.
        std::function<void(const platform::Settings&)> load;
    };

    static const std::vector<Module>& modules();
    // Loads every module in order. An error names the module it came from, with the error nested.
    static void run(const platform::Settings& settings);
};

}  // namespace game
