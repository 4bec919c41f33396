#pragma once

#include <functional>
#include <string>

namespace platform {

// The data folder in the browser: a folder kept in IndexedDB, loaded before start-up and written back
// in the frame a file in it changed (a save), and when the page is hidden or left. Without IndexedDB
// (private windows of some browsers), or when it does not answer in time, the game starts on the
// defaults with one log line and keeps nothing.
class WebStorage {
  public:
    static constexpr int kWaitMs = 5000;

    // Once the folder is loaded, or known not to be kept, `ready` runs (kept: whether it is).
    static void mount(const std::string& dir, std::function<void(bool kept)> ready);
    // Writes the folder back if a file in it changed since the last time; cheap when none did.
    static void flush();
};

}  // namespace platform
