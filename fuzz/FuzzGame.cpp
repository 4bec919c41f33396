#include "FuzzGame.h"

#include "FuzzEngine.h"
#include "engine/base/Log.h"

namespace fuzz {

FuzzGame::FuzzGame(std::function<void(platform::Settings&)> configure) : configure_(std::move(configure)) {
    boot();
}

void FuzzGame::boot() {
    harness_.reset();  // first: it hands the native layer back
    native_.reset();
    harness_.emplace();
    if (configure_) configure_(harness_->settings());
    native_.emplace(harness_->settings(), [](const std::string&) {});
    platform::PlatformUtil::setInstance(&*native_);
    harness_->boot();
    harness_->advance(test::kPastTheLaunch);
    // The harness keeps every line; over millions of inputs that is the whole memory.
    engine::Log::setSink(logSink());
}

void FuzzGame::advance(float seconds) {
    if (harness_->director().isEnded()) boot();
    harness_->advance(seconds);
}

}  // namespace fuzz
