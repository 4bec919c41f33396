#include "game/packages/util/PlatformUtil_test.h"

#include "platform/PlatformUtil.h"

namespace game {

std::string PlatformUtil_test::callPlatformFunction(const std::string& name, const std::string& arg) {
    return platform::PlatformUtil::getInstance().callPlatformFunction(name, arg);
}

}  // namespace game
