// What the native layer and the game say to each other: a first line naming a bridge call of the desktop
// layer, or "callLua" for a report of the native layer to the game, then the argument as the rest. The game
// runs on for two frames after each, so that what a call schedules runs too.

#include <filesystem>
#include <string>

#include "FuzzGame.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "platform/PlatformUtil.h"

namespace {
// Events the layer appends to its file may fill it without end; it is emptied past this size.
constexpr std::uintmax_t kEventsFileCap = 1 << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FuzzGame game;
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string name = input.substr(0, newline),
                arg = newline == std::string::npos ? "" : input.substr(newline + 1);
    if (name == "callLua")
        platform::PlatformUtil::callLua(arg);
    else
        game.native().callPlatformFunction(name, arg);
    // The next frame and one more: where what a call schedules runs (a frame of the home screen is most
    // of an input's time).
    game.advance(2 / 60.f);
    std::string events = engine::Director::getInstance().getFileUtils().getWritablePath() +
                         platform::DesktopPlatform::kEventsFile;
    std::error_code ec;
    if (std::filesystem::file_size(events, ec) > kEventsFileCap && !ec) std::filesystem::remove(events, ec);
    return 0;
}
