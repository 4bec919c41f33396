#include "platform/GameHelper.h"

#include "engine/base/Log.h"

namespace platform {

void GameHelper::logd(const std::string& text) {
    engine::Log::line(text);
}

}  // namespace platform
