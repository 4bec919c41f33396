#include "platform/PlatformUtil.h"

#include "platform/ScriptedPlatform.h"

namespace platform {

namespace {
PlatformUtil*& installed() {
    static PlatformUtil* layer = nullptr;
    return layer;
}
PlatformUtil::ReportHandler& reportHandler() {
    static PlatformUtil::ReportHandler handler;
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

void PlatformUtil::setReportHandler(ReportHandler handler) {
    reportHandler() = std::move(handler);
}

void PlatformUtil::callLua(const std::string& json) {
    if (reportHandler()) reportHandler()(json);
}

}  // namespace platform
