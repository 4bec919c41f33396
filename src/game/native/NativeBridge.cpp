/*
 * Passes a named call and its argument to the platform singleton and returns the string it
 * answers.
 */
#include "game/native/NativeBridge.h"

#include "platform/PlatformUtil.h"

namespace game {

std::string NativeBridge::callPlatformFunction(const std::string& name, const std::string& arg) {
    return platform::PlatformUtil::getInstance().callPlatformFunction(name, arg);
}

}  // namespace game
