#include "platform/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

// In web_platform.js.
extern "C" {
void pupcare_storage_mount(const char* dir, int waitMs);
void pupcare_storage_flush();
}

namespace platform {

namespace {
std::function<void(bool)>& whenReady() {
    static std::function<void(bool)> ready;
    return ready;
}
}  // namespace

void WebStorage::mount(const std::string& dir, std::function<void(bool kept)> ready) {
    whenReady() = std::move(ready);
    pupcare_storage_mount(dir.c_str(), kWaitMs);
}

void WebStorage::flush() {
    pupcare_storage_flush();
}

}  // namespace platform

// The page's script: the folder is loaded (1) or will not be kept (0). Called once.
extern "C" EMSCRIPTEN_KEEPALIVE void pupcare_storage_ready(int kept) {
    auto ready = std::exchange(platform::whenReady(), nullptr);
    if (ready) ready(kept != 0);
}
