#pragma once

#include "platform/script/ScriptHooks.h"

namespace engine {
class HeadlessAudio;
class SdlBackend;
}  // namespace engine

class Showcase;

// Scripted runs of the showcase: the life cycle goes to it, shots come from the SDL backend, sounds
// from the recording audio. There is no bridge yet: no calls, and native messages are only logged.
class ShowcaseScriptHooks : public platform::ScriptHooks {
  public:
    ShowcaseScriptHooks(Showcase& showcase, engine::SdlBackend& backend, engine::HeadlessAudio& audio)
        : showcase_(showcase), backend_(backend), audio_(audio) {}

    void didEnterBackground() override;
    void willEnterForeground() override;
    void nativeMessage(const std::string& json) override;
    bool shot(const std::string& path) override;
    std::string topLayerName() override;
    std::vector<std::string> takeBridgeCalls() override { return {}; }
    std::vector<std::string> takeSounds() override;

  private:
    Showcase& showcase_;
    engine::SdlBackend& backend_;
    engine::HeadlessAudio& audio_;
};
