#include "platform/PlatformUtil.h"

#include "platform/ScriptedPlatform.h"

namespace platform {

namespace {
PlatformUtil*& installed() {
    static PlatformUtil* layer = nullptr;
    return layer;
}
PlatformUtil::LuaHandler& luaHandler() {
    static PlatformUtil::LuaHandler handler;
    return handler;
}
}  // namespace

PlatformUtil& PlatformUtil::getInstance() {
    static ScriptedPlatform standIn;
    return installed() ? *installed() : standIn;
}

void PlatformUtil::setInstance(PlatformUtil* layer) {
    installed() = layer;
}

void PlatformUtil::setLuaHandler(LuaHandler handler) {
    luaHandler() = std::move(handler);
}

void PlatformUtil::callLua(const std::string& json) {
    if (luaHandler()) luaHandler()(json);
}

}  // namespace platform
